#include "boxcmd/box_recorder_frames.h"

#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "hostlink/command_frame.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Every recorder frame is a letter and four bytes. A row of the table below
// is one frame of one sequence; a sender picks the sequence, gives it up to
// four values, and the rows of that sequence go out in order.
enum class Sequence : quint8 {
    UsbLink,
    UsbUnlink,
    ChannelLink,
    ChannelUnlink,
    UsbLinkMode,
    FormatBox,
    FormatAll,
    LockAll,
    Lock,
    Unlock,
    ModeM,
    PauseAll,
    PauseBox,
    StopAll,
    Record,
    SourceToSeat,
    EraseAll,
    TeacherPause,
    TeacherStop,
    TeacherPlayFrom,
    TeacherRecord,
    TeacherQuery,
    IAll,
    HAll,
    AudioPath,
    // The audio path of each function (RestoreBoxAudioPath).
    PathNoFunction,
    PathTeaching,
    PathGroups,
    PathFreeSource,
    PathExam,
    PathPhone,
    PathMaterial,
    PathInterpreter,
    // One A-B repeat point: the segment, the point's number, its A and its
    // B time (raw bytes), then the boxes' time to take it in.
    AbSegment,
    AbPointNumber,
    AbPointA,
    AbPointB,
    // The boxes' tape decks: "k" "0" with a deck code drives them.
    DeckStopAll,
    DeckRewindAll,
    DeckRecordAll,
    DeckSelect,
    DeckModeOn,
    DeckModeOff,
    DeckPlaySeat,
    DeckRewindSeat,
    DeckStopSeat,
    DeckPathJ,
    // The boxes' audio path J, then E: what a window that operated the
    // boxes' recorders sends as it goes.
    PathJE,
};

// Bytes 2 to 5: two numbers of two digits each (SetCommandHeader), or two
// raw bytes and the digits 00 (SetBoxCommandBytes).
enum class Fill : quint8 { Numbers, Raw };

// The sequence's values stand in for a byte or number.
constexpr int V1 = -1;
constexpr int V2 = -2;
constexpr int V3 = -3;
constexpr int V4 = -4;
using Values = std::array<int, 4>;

// After each A-B repeat point.
constexpr int AbPointWaitMs = 300;

// Full: letter, bytes 2 to 5 (and the bitmap of "S"), CR. In the single-box
// demonstration a ShortInDemo frame ends after byte 3 (SendShortBoxCommand),
// a ThreeSlotInDemo frame is a cleared buffer of letter and bytes 2 and 3
// sent as a full frame; both put letter, two bytes and CR on the wire, but
// the full sender keeps out of the way while the hardware is skipped.
enum class Length : quint8 { Full, ShortInDemo, ThreeSlotInDemo };

enum class When : quint8 { Always, InDemo, NotInDemo, BoxTypeSix, NotBoxTypeSix };

// The recorder options a sequence needs.
enum class Needs : quint8 { Nothing, StudentRecorders, AnyRecorders };

struct FrameRow {
    Sequence sequence;
    char letter;
    Fill fill;
    int byte2; // first number, or raw byte 2
    int byte3; // second number, or raw byte 3
    Length length = Length::Full;
    When when = When::Always;
    Needs needs = Needs::Nothing;
    int waitMs = 0; // after the frame, on top of the link's own delay
    int replyMode = 0;
    bool keepsMarks = false; // the sender marked the channels of the bitmap
};

using S = Sequence;
using F = Fill;
using L = Length;
using W = When;
using N = Needs;

constexpr std::array FrameTable{
    FrameRow{S::UsbLink, 'L', F::Raw, V1, V2, L::ShortInDemo},
    FrameRow{S::UsbUnlink, 'l', F::Raw, V1, V2, L::ShortInDemo},
    // The interpreter's channel recorders: "A" or "B" and the recorder's
    // digit.
    FrameRow{S::ChannelLink, 'L', F::Raw, 'A', V1},
    FrameRow{S::ChannelUnlink, 'l', F::Raw, 'B', V1},
    FrameRow{S::UsbLinkMode, 'N', F::Raw, 'L', V1},
    FrameRow{S::FormatBox, 't', F::Numbers, V1, 0, L::ShortInDemo},
    FrameRow{S::FormatBox, 'e', F::Raw, 0x00, 'A', L::ShortInDemo},
    FrameRow{S::FormatAll, 'e', F::Numbers, 0, 0, L::ShortInDemo},
    FrameRow{S::LockAll, 'n', F::Numbers, 0, 0, L::ThreeSlotInDemo},
    FrameRow{S::Lock, 'n', F::Numbers, V1, 0, L::ThreeSlotInDemo},
    FrameRow{S::Unlock, 'd', F::Numbers, V1, 0, L::ThreeSlotInDemo},
    FrameRow{S::ModeM, 'M', F::Numbers, 0, 0, L::Full, W::Always, N::StudentRecorders},
    FrameRow{S::PauseAll, 'f', F::Numbers, 0, 0},
    FrameRow{S::PauseBox, 'f', F::Numbers, V1, 0},
    FrameRow{S::StopAll, 's', F::Numbers, 0, 0, L::Full, W::Always, N::StudentRecorders},
    FrameRow{S::Record, 'r', F::Numbers, V1, 0},
    FrameRow{S::SourceToSeat, 'S', F::Numbers, V1, V2, L::Full, W::Always, N::Nothing, 0, 0, true},
    FrameRow{S::EraseAll, 't', F::Raw, '0', 'A'},
    FrameRow{S::EraseAll, 'e', F::Numbers, V1, 0, L::Full, W::Always, N::Nothing, 120},
    FrameRow{S::TeacherPause, 'f', F::Numbers, 81, 0},
    FrameRow{S::TeacherStop, 's', F::Numbers, 81, 0},
    FrameRow{S::TeacherPlayFrom, 't', F::Numbers, 81, 0, L::Full, W::Always, N::Nothing, 150},
    FrameRow{S::TeacherPlayFrom, 'I', F::Raw, V1, V2},
    FrameRow{S::TeacherPlayFrom, 'o', F::Raw, V3, V4},
    FrameRow{S::TeacherRecord, 't', F::Numbers, 81, 0},
    FrameRow{S::TeacherRecord, 'Q', F::Numbers, V1, 0},
    FrameRow{S::TeacherRecord, 't', F::Raw, '9', '9'},
    FrameRow{S::TeacherQuery, 't', F::Numbers, 81, 0},
    FrameRow{S::TeacherQuery, 'X', F::Numbers, V1, 0, L::Full, W::Always, N::Nothing, 0, 9},
    FrameRow{S::IAll, 'I', F::Raw, 'A', 'A', L::ShortInDemo},
    FrameRow{S::HAll, 'h', F::Raw, 'A', 'A'},
    FrameRow{S::AudioPath, 'P', F::Numbers, V1, 0},
    FrameRow{S::PathNoFunction, 'P', F::Numbers, 2, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathNoFunction, 'P', F::Raw, '0', 'R', L::Full, W::NotInDemo, N::AnyRecorders},
    FrameRow{S::PathNoFunction, 'P', F::Raw, '0', 'O', L::ThreeSlotInDemo, W::InDemo, N::AnyRecorders},
    FrameRow{S::PathTeaching, 'P', F::Numbers, 1, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathTeaching, 'P', F::Raw, '0', 'P', L::ThreeSlotInDemo, W::Always, N::AnyRecorders},
    FrameRow{S::PathGroups, 'P', F::Numbers, 1, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathGroups, 'P', F::Raw, '0', 'O', L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathFreeSource, 'P', F::Numbers, 1, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathFreeSource, 'P', F::Raw, '0', 'P', L::Full, W::BoxTypeSix, N::AnyRecorders},
    FrameRow{S::PathFreeSource, 'P', F::Raw, '0', 'O', L::Full, W::NotBoxTypeSix, N::AnyRecorders},
    FrameRow{S::PathExam, 'P', F::Numbers, 2, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathExam, 'P', F::Raw, '0', 'P', L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathPhone, 'P', F::Raw, '0', 'O', L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathMaterial, 'P', F::Numbers, 1, 0, L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathMaterial, 'P', F::Raw, '0', 'Q', L::Full, W::Always, N::AnyRecorders},
    FrameRow{S::PathInterpreter, 'P', F::Numbers, 1, 0, L::Full, W::Always, N::AnyRecorders},
    // A-B repeat points.
    FrameRow{S::AbSegment, 'N', F::Raw, 'I', V1},
    FrameRow{S::AbPointNumber, 'N', F::Raw, 'H', V1},
    FrameRow{S::AbPointA, 'U', F::Raw, V1, V2},
    FrameRow{S::AbPointB, 'X', F::Raw, V1, V2, L::Full, W::Always, N::Nothing, AbPointWaitMs},
    // The tape decks. V1 is the seat or the deck code, V2 the code after
    // a seat.
    FrameRow{S::DeckStopAll, 'k', F::Raw, '0', 'A'},
    FrameRow{S::DeckRewindAll, 'k', F::Raw, '0', V1},
    FrameRow{S::DeckRecordAll, 'k', F::Raw, '0', V1},
    FrameRow{S::DeckSelect, 'k', F::Raw, '0', V1},
    FrameRow{S::DeckModeOn, 'M', F::Numbers, 0, 0},
    FrameRow{S::DeckModeOff, 'm', F::Numbers, 0, 0},
    FrameRow{S::DeckPlaySeat, 't', F::Numbers, V1, 0},
    FrameRow{S::DeckPlaySeat, 'P', F::Raw, '0', 'G'},
    FrameRow{S::DeckPlaySeat, 't', F::Numbers, V1, 0},
    FrameRow{S::DeckPlaySeat, 'k', F::Raw, '0', V2},
    FrameRow{S::DeckRewindSeat, 't', F::Numbers, V1, 0},
    FrameRow{S::DeckRewindSeat, 'k', F::Raw, '0', V2},
    FrameRow{S::DeckStopSeat, 'P', F::Raw, '0', 'J'},
    FrameRow{S::DeckStopSeat, 'P', F::Raw, '0', 'E'},
    FrameRow{S::DeckStopSeat, 's', F::Numbers, V1, 0},
    FrameRow{S::DeckStopSeat, 't', F::Numbers, V1, 0},
    FrameRow{S::DeckStopSeat, 'k', F::Raw, '0', 'B'},
    FrameRow{S::DeckPathJ, 'P', F::Raw, '0', 'J'},
    FrameRow{S::PathJE, 'P', F::Raw, '0', 'J'},
    FrameRow{S::PathJE, 'P', F::Raw, '0', 'E'},
};

// The audio path of each function; the student data, digital recorder,
// console and system settings functions keep theirs.
struct FunctionPath {
    int function;
    Sequence sequence;
};
constexpr std::array FunctionPaths{
    FunctionPath{0, S::PathNoFunction}, FunctionPath{2, S::PathTeaching},   FunctionPath{3, S::PathGroups},
    FunctionPath{4, S::PathGroups},     FunctionPath{5, S::PathFreeSource}, FunctionPath{6, S::PathExam},
    FunctionPath{8, S::PathPhone},      FunctionPath{9, S::PathMaterial},   FunctionPath{10, S::PathInterpreter},
};

// "P" path of a recorder state.
struct StatePath {
    int state;
    int path;
};
constexpr std::array StatePaths{StatePath{3, 1}, StatePath{12, 1}, StatePath{4, 2}, StatePath{5, 3},
                                StatePath{11, 4}};

// The deck code of a side: 1 the A side, any other value the B side.
struct DeckSideCodes {
    Sequence sequence;
    char sideA;
    char sideB;
};
constexpr std::array DeckSides{
    DeckSideCodes{S::DeckRewindAll, 'I', 'K'},
    DeckSideCodes{S::DeckRecordAll, 'G', 'g'},
    DeckSideCodes{S::DeckPlaySeat, 'F', 'D'},
    DeckSideCodes{S::DeckRewindSeat, 'J', 'L'},
};
// The decks chosen by selector 1, 2 and 3.
constexpr std::array DeckSelectors{'X', 'Y', 'Z'};

int deckCode(Sequence sequence, int side)
{
    for (const DeckSideCodes &codes : DeckSides) {
        if (codes.sequence == sequence)
            return side == 1 ? codes.sideA : codes.sideB;
    }
    return 0;
}

bool applies(const Console &console, const FrameRow &row)
{
    const AdvanceOptions &o = console.options;
    switch (row.needs) {
    case N::Nothing: break;
    case N::StudentRecorders:
        if (!o.OptStudentDigRecorder)
            return false;
        break;
    case N::AnyRecorders:
        if (!o.OptStudentDigRecorder && !o.OptTeacherDigRecorder)
            return false;
        break;
    }
    switch (row.when) {
    case W::Always: return true;
    case W::InDemo: return o.OptOneBoxDemo;
    case W::NotInDemo: return !o.OptOneBoxDemo;
    case W::BoxTypeSix: return o.OptBoxType == 6;
    case W::NotBoxTypeSix: return o.OptBoxType != 6;
    }
    return false;
}

// True when the frame went to the host.
bool sendRow(Console &console, const FrameRow &row, const Values &values, int replyMode)
{
    const auto value = [&](int byte) { return byte < 0 ? values[size_t(-byte - 1)] : byte; };
    const QString letter(QChar::fromLatin1(row.letter));
    // A cleared buffer: a bitmap packed for fewer channel bytes than the
    // last one leaves no bytes of that one behind.
    ClearCommandBuffer(console);
    if (!row.keepsMarks)
        ClearChannelMarks(console);
    PackChannelBitmap(console);
    if (row.fill == F::Numbers)
        SetCommandHeader(console, letter, value(row.byte2), value(row.byte3), false);
    else
        SetBoxCommandBytes(console, letter, quint8(value(row.byte2)), quint8(value(row.byte3)), 0, false);

    const bool demo = console.options.OptOneBoxDemo;
    QByteArray written;
    if (demo && row.length == L::ShortInDemo) {
        written = SendShortBoxCommand(console, replyMode);
    } else if (demo && row.length == L::ThreeSlotInDemo) {
        BoxCommandBuffer &buffer = console.hostlink.CommandBuffer;
        std::fill(buffer.begin() + 4, buffer.end(), qint16(-1));
        written = SendBoxCommand(console, replyMode);
    } else {
        written = SendBoxCommand(console, replyMode);
    }
    if (row.waitMs > 0)
        console.WaitMs(row.waitMs);
    return !written.isEmpty();
}

// No reply mode of the caller's own: each row's.
constexpr int RowReplyMode = -1;

// The one place the table is read: the rows of a sequence, in order; every
// row with the caller's reply mode when it gives one. True when frames went
// out and each of them reached the host.
bool send(Console &console, Sequence sequence, const Values &values = {}, int replyMode = RowReplyMode)
{
    // The sends and waits pump events; a handler that runs meanwhile gets
    // the buffer back as it left it.
    CommandSequence guard(console);
    bool sent = false;
    bool lost = false;
    for (const FrameRow &row : FrameTable) {
        if (row.sequence == sequence && applies(console, row)) {
            if (sendRow(console, row, values, replyMode == RowReplyMode ? row.replyMode : replyMode))
                sent = true;
            else
                lost = true;
        }
    }
    return sent && !lost;
}

// Segment 00 would address every segment of the boxes.
void sendForSegment(Console &console, Sequence sequence, int segment, int replyMode = RowReplyMode)
{
    if (IsBoxSegment(segment))
        send(console, sequence, {segment}, replyMode);
}

bool isLabSeat(const Console &console, int seat)
{
    return seat >= 1 && seat <= console.core.SeatCount;
}

// A seat of the lab whose recorder state waits for the next command.
bool recorderPending(const Console &console, int seat)
{
    const PendingValue<quint8> &state = console.seats.SeatRecState[size_t(seat)];
    return console.seats.SeatInfo[size_t(seat)].Active && state.New != state.Committed;
}

// The first two characters of a number's two-digit text, as raw bytes.
std::array<int, 2> digitBytes(int number)
{
    const QString text = QString::number(number).rightJustified(2, QLatin1Char('0'));
    return {text.at(0).toLatin1(), text.at(1).toLatin1()};
}

} // namespace

void SendBoxUsbLink(Console &console, int mode, int first, int last)
{
    int low = 0;
    int high = 0;
    if (first == -1 && last == -1) {
        low = high = TeacherSeat;
    } else if (first == 0 && last == 0) {
        low = 1;
        high = console.core.SeatCount;
    } else {
        if (first == 0 && last > 0)
            first = last;
        else if (last == 0 && first > 0)
            last = first;
        low = FindSeatOfStudent(console, first);
        high = FindSeatOfStudent(console, last);
        if (high == 0)
            high = low;
        if (low > high)
            std::swap(low, high);
    }
    // Box 0 (byte 100) would stand for no box of this range at all.
    if (low < 1)
        return;
    send(console, mode == 1 ? S::UsbLink : S::UsbUnlink, {low + 100, high + 100});
}

void SendSeatBoxUsbLink(Console &console, int mode, int seat)
{
    if (isLabSeat(console, seat))
        send(console, mode == 1 ? S::UsbLink : S::UsbUnlink, {seat + 100, seat + 100});
}

void SendChannelUsbLink(Console &console, int mode, int channel)
{
    const char digit = ChannelRecorderDigit(channel);
    if (digit != 0)
        send(console, mode == 1 ? S::ChannelLink : S::ChannelUnlink, {digit});
}

char ChannelRecorderDigit(int channel)
{
    // Booths 1 to 6 are recorders 0 to 5, the audio source 6, the teacher
    // 7; booths 7 to 12 have no recorder of their own.
    constexpr int Booths = 6;
    constexpr int AudioSource = 13;
    constexpr int Teacher = 14;
    if (channel >= 1 && channel <= Booths)
        return char('0' + channel - 1);
    if (channel == AudioSource)
        return '6';
    if (channel == Teacher)
        return '7';
    return 0;
}

void SendBoxUsbLinkMode(Console &console, bool open)
{
    send(console, S::UsbLinkMode, {open ? '1' : '2'});
}

void SendFormatBoxStorage(Console &console, int box)
{
    if (box == TeacherSeat || isLabSeat(console, box))
        send(console, S::FormatBox, {box});
}

bool SendFormatAllBoxes(Console &console)
{
    return send(console, S::FormatAll);
}

void SendLockAllSegments(Console &console)
{
    send(console, S::LockAll);
}

void SendSegmentLock(Console &console, int segment)
{
    sendForSegment(console, S::Lock, segment);
}

void SendSegmentUnlock(Console &console, int segment)
{
    sendForSegment(console, S::Unlock, segment);
}

void SendBoxModeMBySelection(Console &console, bool)
{
    send(console, S::ModeM);
}

void SendAllBoxesPause(Console &console)
{
    send(console, S::PauseAll);
}

void SendSeatBoxPause(Console &console, int seat)
{
    if (seat != -1) {
        if (isLabSeat(console, seat))
            send(console, S::PauseBox, {seat});
        return;
    }
    for (int s = 1; s <= console.core.SeatCount; ++s) {
        if (recorderPending(console, s))
            send(console, S::PauseBox, {s});
    }
}

void SendAllBoxesStop(Console &console)
{
    send(console, S::StopAll);
}

void SendRecordSegmentWithSources(Console &console, int segment, bool perSeat)
{
    if (!IsBoxSegment(segment))
        return;
    CommandSequence guard(console);
    send(console, S::Record, {segment});
    if (!perSeat)
        return;
    const SourceTable &sources = console.sourceTable;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        if (!recorderPending(console, seat))
            continue;
        // Column 23 is -1 after a seat-table reset: no source, like 0.
        const int source = console.seats.SeatInfo[size_t(seat)].SourceChannel;
        int channel = 0;
        if (source > 0 && source < ChannelMarkCount)
            channel = source;
        else if (sources.ActiveSourceButton == sources.SourceButtonCount + 1)
            channel = GetTeacherChannel(console);
        else
            continue;
        ClearChannelMarks(console);
        MarkChannel(console, channel);
        const int seatChannel = console.seats.BoxCodes[size_t(seat)].Voq1.trimmed().toInt();
        send(console, S::SourceToSeat, {seat, seatChannel});
    }
}

void SendAllBoxesRecord(Console &console, int segment)
{
    sendForSegment(console, S::Record, segment);
}

void SendEraseSegmentAll(Console &console, int segment)
{
    sendForSegment(console, S::EraseAll, segment);
}

void SendTeacherBoxPause(Console &console)
{
    send(console, S::TeacherPause);
}

void SendTeacherBoxStop(Console &console)
{
    send(console, S::TeacherStop);
}

void SendTeacherBoxRecord(Console &console, int segment)
{
    sendForSegment(console, S::TeacherRecord, segment);
}

void SendTeacherBoxSegmentQuery(Console &console, int segment)
{
    sendForSegment(console, S::TeacherQuery, segment);
}

void SendBoxCommandIAll(Console &console)
{
    send(console, S::IAll);
}

void SendBoxCommandHAll(Console &console)
{
    send(console, S::HAll);
}

void SendBoxAudioPath(Console &console, int state)
{
    for (const StatePath &entry : StatePaths) {
        if (entry.state == state) {
            send(console, S::AudioPath, {entry.path});
            return;
        }
    }
}

void RestoreBoxAudioPath(Console &console)
{
    for (const FunctionPath &entry : FunctionPaths) {
        if (entry.function == console.core.CurrentFunction) {
            send(console, entry.sequence);
            return;
        }
    }
}

// The teacher-box recorder window's frames (TeacherDigRecForm).
void SendTeacherBoxPauseTimed(Console &console)
{
    send(console, S::TeacherPause, {}, TeacherBoxTimeReplyMode);
}

void SendTeacherBoxPlayFromTimed(Console &console, int seconds)
{
    if (seconds < 0)
        return;
    const auto minutes = digitBytes(seconds / 60);
    const auto rest = digitBytes(seconds % 60);
    send(console, S::TeacherPlayFrom, {minutes[0], minutes[1], rest[0], rest[1]}, TeacherBoxTimeReplyMode);
}

void SendTeacherBoxRecordTimed(Console &console, int segment)
{
    sendForSegment(console, S::TeacherRecord, segment, TeacherBoxTimeReplyMode);
}

bool AbPointBytesFit(int segment, int point, const AbPoint &times)
{
    for (const int value : {segment, point, int(times.AMinute), int(times.ASecond), int(times.BMinute),
                            int(times.BSecond)}) {
        // The host reads a frame by its length, so 13 is a byte like any
        // other there (segment 13, a point at 0:13).
        if (value < 0 || value > 255)
            return false;
    }
    return true;
}

bool SendAbRepeatPoint(Console &console, int segment, int point, const AbPoint &times)
{
    if (!IsBoxSegment(segment) || !AbPointBytesFit(segment, point, times))
        return false;
    CommandSequence guard(console);
    send(console, S::AbSegment, {segment});
    send(console, S::AbPointNumber, {point});
    send(console, S::AbPointA, {times.AMinute, times.ASecond});
    send(console, S::AbPointB, {times.BMinute, times.BSecond});
    return true;
}

void SendDeckStopAll(Console &console)
{
    send(console, S::DeckStopAll);
}

void SendDeckRewindAll(Console &console, int side)
{
    send(console, S::DeckRewindAll, {deckCode(S::DeckRewindAll, side)});
}

void SendDeckRecordAll(Console &console, int side)
{
    send(console, S::DeckRecordAll, {deckCode(S::DeckRecordAll, side)});
}

void SendDeckSelect(Console &console, int selector)
{
    if (selector >= 1 && selector <= int(DeckSelectors.size()))
        send(console, S::DeckSelect, {DeckSelectors[size_t(selector - 1)]});
}

void SendDeckBoxMode(Console &console, bool on)
{
    send(console, on ? S::DeckModeOn : S::DeckModeOff);
}

void SendDeckPlaySeat(Console &console, int side, int seat)
{
    if (isLabSeat(console, seat))
        send(console, S::DeckPlaySeat, {seat, deckCode(S::DeckPlaySeat, side)});
}

void SendDeckRewindSeat(Console &console, int side, int seat)
{
    if (isLabSeat(console, seat))
        send(console, S::DeckRewindSeat, {seat, deckCode(S::DeckRewindSeat, side)});
}

void SendDeckStopSeat(Console &console, int seat)
{
    if (isLabSeat(console, seat))
        send(console, S::DeckStopSeat, {seat});
}

void SendDeckPathJ(Console &console)
{
    send(console, S::DeckPathJ);
}

void SendBoxPathJE(Console &console)
{
    send(console, S::PathJE);
}
