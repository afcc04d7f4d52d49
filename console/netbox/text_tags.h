#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class AnsiCodec;

// The text-tag messages of the type-5 network boxes and software terminals,
// as pure functions over the ANSI bytes of a link:
//
//   DC1 (0x11)  tag ("[SendIP]", or "!")  [DC2 (0x12)  data]  DC3 (0x13)
//
// The data is a run of key fields "[KEY=value]". There is no length, no
// escaping and no line end; a value never holds "]", DC1, DC2 or DC3.
namespace texttag {

inline constexpr char DC1 = 0x11;
inline constexpr char DC2 = 0x12;
inline constexpr char DC3 = 0x13;

enum class Tag : quint8 {
    AcceptConnect,
    SendIP,
    OnLineState,
    KeepAlive,
    ClientCut,
    BoxCall,
    NoCode,
    DialOut,
    AcceptDial,
    InterruptTalk,
    AbortDial,
    ZylAvoid,
    AskHear,
    AcceptTalk,
    TalkList,
    OpenPlayer,
    ClosePlayer,
    OpenRecorder,
    CloseRecorder,
    OpenControl,
    CloseControl,
    StopIpTalk,
    StartIpTalk,
    RemoveTalkIp,
};

// The links a box sends a tag on.
enum class From : quint8 { Nowhere, CommandLink, BothLinks };

struct TagRow {
    Tag tag;
    const char *text;
    From from;       // a box or terminal sends it
    bool sent;       // the console sends it
    bool peerControl; // one of the tags sent to every online box
};

// Every message in both directions.
inline constexpr std::array<TagRow, 24> TagTable{{
    {Tag::AcceptConnect, "[AcceptConnect]", From::Nowhere, true, false},
    {Tag::SendIP, "[SendIP]", From::BothLinks, false, false},
    {Tag::OnLineState, "[OnLineState]", From::Nowhere, true, false},
    {Tag::KeepAlive, "!", From::CommandLink, true, false},
    {Tag::ClientCut, "[ClientCut]", From::CommandLink, false, false},
    {Tag::BoxCall, "[BoxCall]", From::CommandLink, false, false},
    {Tag::NoCode, "[NoCode]", From::CommandLink, false, false},
    {Tag::DialOut, "[DialOut]", From::CommandLink, false, false},
    {Tag::AcceptDial, "[AcceptDial]", From::CommandLink, false, false},
    {Tag::InterruptTalk, "[InterruptTalk]", From::CommandLink, true, false},
    {Tag::AbortDial, "[AbortDial]", From::CommandLink, true, false},
    {Tag::ZylAvoid, "[ZylAvoid]", From::Nowhere, true, false},
    {Tag::AskHear, "[AskHear]", From::Nowhere, true, false},
    {Tag::AcceptTalk, "[AcceptTalk]", From::Nowhere, true, false},
    {Tag::TalkList, "[TalkList]", From::Nowhere, true, false},
    {Tag::OpenPlayer, "[OpenPlayer]", From::Nowhere, true, true},
    {Tag::ClosePlayer, "[ClosePlayer]", From::Nowhere, true, true},
    {Tag::OpenRecorder, "[OpenRecorder]", From::Nowhere, true, true},
    {Tag::CloseRecorder, "[CloseRecorder]", From::Nowhere, true, true},
    {Tag::OpenControl, "[OpenControl]", From::Nowhere, true, true},
    {Tag::CloseControl, "[CloseControl]", From::Nowhere, true, true},
    {Tag::StopIpTalk, "[StopIpTalk]", From::Nowhere, true, true},
    {Tag::StartIpTalk, "[StartIpTalk]", From::Nowhere, true, false},
    {Tag::RemoveTalkIp, "[RemoveTalkIp]", From::Nowhere, true, false},
}};

const TagRow &tagRow(Tag tag);
// The row of a tag text exactly as written (case counts); null when none.
const TagRow *findTag(const QByteArray &text);

// A complete message in a buffer: the positions (from 0) of its DC1 (the
// last one before its DC3) and of the first DC3 after a DC1.
struct Span {
    qsizetype first = 0;
    qsizetype last = 0;
    bool operator==(const Span &) const = default;
};
std::optional<Span> findMessage(const QByteArray &buffer);

// The tag and data of the message, which leaves the buffer together with
// every byte before it. DC1 starts the tag, DC2 the data (a second DC2 goes
// on with the data), DC3 ends; other bytes go to the part being read.
struct Message {
    QByteArray tag;
    QByteArray data;
};
Message cutMessage(QByteArray &buffer, Span span);

// The value of KEY between "KEY=" and the next "]"; none when the data has
// no such key or the value is not closed.
std::optional<QByteArray> keyValue(const QByteArray &data, const char *key);
// A value read as a number: NULs become blanks, the leading number counts
// (an empty or other value reads 0; a fraction rounds, halves to even).
std::optional<int> keyNumber(const QByteArray &data, const char *key);

// A seat-locate code "row-col" of the key "ZYL=": NULs become blanks, the
// two parts split at the first "-" are whole numbers with blanks around
// them allowed. None when the key is missing or the code is not of that form.
struct LocateCode {
    int row = 0;
    int col = 0;
    bool operator==(const LocateCode &) const = default;
};
std::optional<LocateCode> keyLocateCode(const QByteArray &data);
// The code as the console writes it: row "-" col, blanks up to 4
// characters (a longer code as it is).
QByteArray writtenLocateCode(int row, int col);

// "[KEY=value]".
QByteArray field(const char *key, const QByteArray &value);
QByteArray field(const char *key, qint64 number);
// The message as it goes on the link: DC1, tag, DC2 and data when there is
// any, DC3.
QByteArray writeMessage(Tag tag, const QByteArray &data = {});

// The link's bytes as the reader keeps them: text through the ANSI code
// page, every character outside one byte (a double-byte character) left
// out.
QByteArray singleByteCharacters(const AnsiCodec &codec, const QByteArray &bytes);
} // namespace texttag
