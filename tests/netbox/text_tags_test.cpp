// The text-tag messages of the type-5 network boxes, byte for byte:
// cutting messages out of what a link received, reading keys and
// seat-locate codes, and the messages the console writes.
#include "netbox/text_tags.h"
#include "platform/ansi_codec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace texttag;

namespace {

// Each message cut out in turn, as "tag|data".
std::vector<std::string> cutAll(QByteArray &buffer)
{
    // Loops while findMessage finds a span. cutMessage takes it out of the buffer, and the tests
    // then compare what remains. A message with no data yields "tag|".
    std::vector<std::string> out;
    while (const std::optional<Span> span = findMessage(buffer)) {
        const Message message = cutMessage(buffer, *span);
        out.push_back((message.tag + '|' + message.data).toStdString());
    }
    return out;
}

} // namespace

TEST(TextTags, MessagesAreCutOutOfWhatArrived)
{
    struct Case {
        const char *what;
        QByteArray arrived;
        std::vector<std::string> messages;
        QByteArray left;
    };
    const Case cases[] = {
        {"two messages in one read, in order", "\x11!\x12[ZYL=1-2]\x13\x11[BoxCall]\x12[ZYL=1-3]\x13",
         {"!|[ZYL=1-2]", "[BoxCall]|[ZYL=1-3]"}, ""},
        {"noise and an unanswered DC1 go with the next message",
         "ab\x11[Nothing]\x11[BoxCall]\x12[ZYL=1-2]\x13", {"[BoxCall]|[ZYL=1-2]"}, ""},
        {"a message without DC2 has no data", "\x11[ZylAvoid]\x13", {"[ZylAvoid]|"}, ""},
        {"a second DC2 goes on with the data", "\x11[NoCode]\x12[ZYL=1-2]\x12[No=3]\x13",
         {"[NoCode]|[ZYL=1-2][No=3]"}, ""},
        {"half a message waits", "\x11[SendIP]\x12[ZYL=", {}, "\x11[SendIP]\x12[ZYL="},
        {"a DC3 before any DC1 is noise", "\x13\x13\x11!\x13", {"!|"}, ""},
        {"a message and the start of the next", "\x11!\x13\x11[Box", {"!|"}, "\x11[Box"},
    };
    for (const Case &c : cases) {
        // Copied, since cutting consumes the buffer that is then compared with what should be
        // left.
        QByteArray buffer = c.arrived;
        EXPECT_EQ(cutAll(buffer), c.messages) << c.what;
        EXPECT_EQ(buffer, c.left) << c.what;
    }
}

TEST(TextTags, AMessageSplitOverReadsIsCutWhenItsDc3Arrives)
{
    QByteArray buffer("\x11[BoxCall]\x12[ZYL=");
    // Until DC3 arrives, nothing is found and the buffer is kept whole for the next read.
    EXPECT_FALSE(findMessage(buffer));
    buffer += "1-2]";
    EXPECT_FALSE(findMessage(buffer));
    buffer += '\x13';
    EXPECT_EQ(cutAll(buffer), std::vector<std::string>{"[BoxCall]|[ZYL=1-2]"});
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(TextTags, TagsAreKnownOnlyAsWritten)
{
    // Tags match only exactly as written: a change in case, a trailing space or an empty text
    // gives nothing.
    EXPECT_EQ(findTag("[BoxCall]")->tag, Tag::BoxCall);
    EXPECT_EQ(findTag("!")->tag, Tag::KeepAlive);
    EXPECT_FALSE(findTag("[boxcall]")) << "case counts";
    EXPECT_FALSE(findTag("[BoxCall] "));
    EXPECT_FALSE(findTag(""));
}

TEST(TextTags, KeysAreReadUpToTheirClosingBracket)
{
    const QByteArray data("[NAME=Li Lei][IP=10.0.0.3][ZYL=2-5][INDEX=12]");
    EXPECT_EQ(keyValue(data, "NAME"), QByteArray("Li Lei"));
    EXPECT_EQ(keyValue(data, "IP"), QByteArray("10.0.0.3"));
    EXPECT_EQ(keyNumber(data, "INDEX"), 12);
    EXPECT_FALSE(keyValue(data, "No")) << "a key the message lacks";
    // A value with no closing bracket is not read at all.
    EXPECT_FALSE(keyValue("[IP=10.0.0.3", "IP")) << "a value never closed";
    // A key that is present but empty gives an empty value, which differs from a missing key.
    EXPECT_EQ(keyValue("[NAME=][IP=1]", "NAME"), QByteArray());

    struct Case {
        QByteArray value;
        int number;
    };
    // Numbers read by their leading number; fractions round half to even.
    const Case numbers[] = {{"7", 7},      {" 12", 12}, {QByteArray("1\0" "2", 3), 1}, {"3.5", 4}, {"2.5", 2},
                            {"abc", 0},    {"", 0},     {"08", 8},                      {"-4", -4}, {"9x", 9}};
    for (const Case &c : numbers)
        EXPECT_EQ(keyNumber("[No=" + c.value + "]", "No"), c.number) << c.value.toStdString();
}

TEST(TextTags, SeatLocateCodesAreRowDashColumn)
{
    struct Case {
        QByteArray value;
        std::optional<LocateCode> code;
    };
    // Row and column must be one whole number each around a single dash; spaces and NULs around
    // them are allowed. Extra parts, a missing part, letters or fractions give nothing.
    const Case cases[] = {
        {"3-4", LocateCode{3, 4}},
        {" 3 - 4  ", LocateCode{3, 4}},
        {QByteArray("3\0-4\0", 5), LocateCode{3, 4}},
        {"10-12", LocateCode{10, 12}},
        {"3-4-5", std::nullopt},
        {"34", std::nullopt},
        {"3-", std::nullopt},
        {"-4", std::nullopt},
        {"a-4", std::nullopt},
        {"3-4.5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keyLocateCode("[ZYL=" + c.value + "]"), c.code) << c.value.toStdString();
    EXPECT_FALSE(keyLocateCode("[No=3-4]")) << "no ZYL key";

    // Short codes are padded with spaces to four characters, as "3-4 "; "10-12" shows a longer
    // code is kept uncut.
    EXPECT_EQ(writtenLocateCode(3, 4), QByteArray("3-4 "));
    EXPECT_EQ(writtenLocateCode(3, 12), QByteArray("3-12"));
    EXPECT_EQ(writtenLocateCode(10, 12), QByteArray("10-12")) << "a longer code as it is";
}

TEST(TextTags, TheConsolesMessagesAreWrittenWhole)
{
    // A message is DC1, the tag, DC2 and the data, then DC3. With no data, as for StopIpTalk, the
    // DC2 is left out.
    EXPECT_EQ(writeMessage(Tag::AcceptConnect, field("INDEX", 12) + field("LANG", 2) + field("FIX", 0)),
              QByteArray("\x11[AcceptConnect]\x12[INDEX=12][LANG=2][FIX=0]\x13"));
    EXPECT_EQ(writeMessage(Tag::StopIpTalk), QByteArray("\x11[StopIpTalk]\x13"));
    EXPECT_EQ(writeMessage(Tag::OnLineState, "[OnLineOk]"), QByteArray("\x11[OnLineState]\x12[OnLineOk]\x13"));
}

TEST(TextTags, DoubleByteCharactersAreLeftOut)
{
    AnsiCodec big5("Big5");
    // "Li" + a Chinese character (A4 A4) + "n": the name arrives without it.
    EXPECT_EQ(singleByteCharacters(big5, QByteArray("\x11[NAME=Li\xA4\xA4n]\x13")), QByteArray("\x11[NAME=Lin]\x13"));
    AnsiCodec western("windows-1252");
    EXPECT_EQ(singleByteCharacters(western, QByteArray("[NAME=Jos\xE9]")), QByteArray("[NAME=Jos\xE9]"))
        << "a single-byte accent stays";
}
