// The binary frames of the type-6 network boxes, byte for byte: finding
// complete frames in what a link received, the frames the console writes,
// and the upload size a box announces.
#include "netbox/net_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace netframe;

namespace {

// Turns the spaced hex strings of the tables into bytes; QByteArray::fromHex skips the spaces
// between the pairs.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Lowercase pairs with single spaces, so results compare directly with the tables' strings; an
// empty array gives "".
std::string hexOf(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

// A heartbeat of box 192.168.1.20 and a command greeting of the same box.
const char *Heartbeat = "11 21 23 00 c0 a8 01 14 23 00 13";
const char *Greeting = "11 01 23 00 c0 a8 01 14 23 00 13";

// Every complete frame, as the link's reader takes them out one by one
// (with any bytes before each).
std::vector<std::string> takeAll(QByteArray &buffer)
{
    // The span's end is inclusive, so a frame is end - start + 1 bytes long.
    std::vector<std::string> out;
    while (const std::optional<Span> span = findFrame(buffer)) {
        out.push_back(hexOf(buffer.mid(span->start, span->end - span->start + 1)));
        // Removing through end + 1 also drops any garbage before the frame. The loop stops at the
        // first incomplete frame, leaving its bytes in the buffer.
        buffer.remove(0, span->end + 1);
    }
    return out;
}

} // namespace

TEST(NetFrame, CompleteFramesAreFoundInWhatArrived)
{
    struct Case {
        const char *what;
        QByteArray arrived;
        std::vector<std::string> frames;
        const char *left; // what stays for the next arrival
    };
    // The length byte decides where a frame ends. In "11 06 … 23 03 13 13 01 13" the three payload
    // bytes are 13 13 01, and only the fourth 13 closes the frame. The 255-byte case, whose
    // payload is all 13, shows the same rule. In the "later start" case the first frame announces
    // 05 but a new 11 23 start arrives first, so the greeting is taken and the unfinished bytes
    // are dropped with it.
    const Case cases[] = {
        {"two frames in one read, in order", hex(Heartbeat) + hex(Greeting), {Heartbeat, Greeting}, ""},
        {"the first half of a frame waits", hex(Heartbeat).left(6), {}, "11 21 23 00 c0 a8"},
        {"everything but the end byte waits", hex(Heartbeat).chopped(1), {}, "11 21 23 00 c0 a8 01 14 23 00"},
        {"garbage before the start goes with the frame", hex("00 13 13 ff") + hex(Heartbeat), {Heartbeat}, ""},
        {"an end byte in the payload does not end the frame",
         hex("11 06 23 00 c0 a8 01 14 23 03 13 13 01 13"),
         {"11 06 23 00 c0 a8 01 14 23 03 13 13 01 13"},
         ""},
        {"start, end and # bytes in the address", hex("11 21 23 00 11 13 23 14 23 00 13"),
         {"11 21 23 00 11 13 23 14 23 00 13"}, ""},
        {"a start without its # bytes is no start", hex("11 21 24 00 c0 a8 01 14 23 00 13"), {},
         "11 21 24 00 c0 a8 01 14 23 00 13"},
        {"a later start replaces an unfinished one", hex("11 21 23 00 c0 a8 01 14 23 05 00") + hex(Greeting),
         {Greeting}, ""},
        {"a frame and the start of the next", hex(Greeting) + hex(Heartbeat).left(10), {Greeting},
         "11 21 23 00 c0 a8 01 14 23 00"},
        {"a 255-byte payload", hex("11 21 23 00 c0 a8 01 14 23 ff") + QByteArray(255, '\x13') + hex("13"),
         {hexOf(hex("11 21 23 00 c0 a8 01 14 23 ff") + QByteArray(255, '\x13') + hex("13"))}, ""},
    };
    for (const Case &c : cases) {
        // Each case works on its own copy, so what is left over can be checked afterwards.
        QByteArray buffer = c.arrived;
        EXPECT_EQ(takeAll(buffer), c.frames) << c.what;
        EXPECT_EQ(hexOf(buffer), c.left) << c.what;
    }
}

TEST(NetFrame, AFrameSplitOverReadsIsFoundWhenItsEndArrives)
{
    const QByteArray frame = hex(Greeting);
    QByteArray buffer;
    // Feeds the greeting one byte at a time; up to the tenth of its 11 bytes, no frame may be
    // reported.
    for (qsizetype i = 0; i + 1 < frame.size(); ++i) {
        buffer += frame[i];
        EXPECT_FALSE(findFrame(buffer)) << "after " << i + 1 << " bytes";
    }
    buffer += frame.back();
    // With the end byte in place the span covers the whole buffer, {0, 10}.
    EXPECT_EQ(findFrame(buffer), (Span{0, frame.size() - 1}));
}

TEST(NetFrame, ReadingAFrameTakesItsFieldsAfterAnyGarbage)
{
    // Two garbage bytes, then a frame with code 06, sender 07, address 0a 00 00 05, length 02 and
    // payload 33 44. readFrame reads the fields from the span's start, not from offset 0.
    const QByteArray buffer = hex("aa bb 11 06 23 07 0a 00 00 05 23 02 33 44 13");
    const Frame frame = readFrame(buffer, *findFrame(buffer));
    EXPECT_EQ(frame.code, 0x06);
    EXPECT_EQ(frame.sender, 7);
    EXPECT_EQ(frame.address, (Address{10, 0, 0, 5}));
    EXPECT_EQ(hexOf(frame.payload), "33 44");
}

TEST(NetFrame, TheConsolesFramesAreWrittenAsTheTableSays)
{
    const Address box{192, 168, 1, 20};
    struct Case {
        const char *what;
        QByteArray written;
        const char *bytes;
    };
    // Frames with a box address carry sender byte 01, and those given an empty Address carry 00.
    // The greetings carry 01 with a zero address and a two-byte payload: the slot, then 00 (12 is
    // 0c, 81 is 51). The one-byte item of the upload request comes out as a six-byte payload, 07
    // and five zeros.
    const Case cases[] = {
        {"command greeting for slot 12", helloFrame(Command::CommandLinkHello, 12),
         "11 01 23 01 00 00 00 00 23 02 0c 00 13"},
        {"file greeting for slot 81", helloFrame(Command::FileLinkHello, 81), "11 20 23 01 00 00 00 00 23 02 51 00 13"},
        {"upload request for item 7", writeFrame(commandRow(Command::UploadRequest), box, QByteArray(1, 7)),
         "11 06 23 01 c0 a8 01 14 23 06 07 00 00 00 00 00 13"},
        {"upload start", writeFrame(commandRow(Command::UploadStart), box), "11 07 23 01 c0 a8 01 14 23 00 13"},
        {"upload cancel", writeFrame(commandRow(Command::UploadCancel), box), "11 08 23 01 c0 a8 01 14 23 00 13"},
        {"download begins, from nobody", writeFrame(commandRow(Command::DownloadBegin), Address{}),
         "11 15 23 00 00 00 00 00 23 00 13"},
        {"download ends", writeFrame(commandRow(Command::DownloadEnd), box), "11 16 23 01 c0 a8 01 14 23 00 13"},
        {"download start", writeFrame(commandRow(Command::DownloadStart), Address{}),
         "11 18 23 00 00 00 00 00 23 00 13"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hexOf(c.written), c.bytes) << c.what;
}

TEST(NetFrame, TheDownloadAnnouncementCarriesSizeAndTypeAfterItsPayload)
{
    const Address box{192, 168, 1, 20};
    struct Case {
        const char *what;
        int item;
        qint64 size;
        const char *type;
        const char *name;
        const char *bytes;
    };
    // The length byte counts six payload bytes: two item bytes and four size bytes, lowest first,
    // truncated to the low 32 bits (0x1'0000'0102 gives 02 01 00 00). The type code follows
    // outside the counted payload: mp3 01, Wav 02, BIN 03, whatever the case of the letters. For
    // BIN the item bytes come from the name instead of the item number, and a one-byte name leaves
    // the second byte 00.
    const Case cases[] = {
        {"a one-byte BIN file ending AB: the name's last bytes in place of the item", 5, 1, "BIN", "FIRMAB",
         "11 17 23 01 c0 a8 01 14 23 06 42 41 01 00 00 00 03 13"},
        {"MP3, least significant byte first", 7, 0x12345678, "mp3", "x.mp3",
         "11 17 23 01 c0 a8 01 14 23 06 07 00 78 56 34 12 01 13"},
        {"WAV above 4 GiB: the low 32 bits", 99, 0x1'0000'0102LL, "Wav", "x.wav",
         "11 17 23 01 c0 a8 01 14 23 06 63 00 02 01 00 00 02 13"},
        {"a BIN name of one byte", 1, 0, "BIN", "B", "11 17 23 01 c0 a8 01 14 23 06 42 00 00 00 00 00 03 13"},
    };
    for (const Case &c : cases) {
        const std::optional<QByteArray> frame = downloadAnnounceFrame(box, c.item, c.size, c.type, c.name);
        ASSERT_TRUE(frame) << c.what;
        EXPECT_EQ(hexOf(*frame), c.bytes) << c.what;
        // Every announcement has the same length: 11 bytes of framing and length, 6 payload bytes
        // and the type byte.
        EXPECT_EQ(frame->size(), 18) << c.what;
    }
    // A type without a code is not announced: the box would wait for a
    // type and an end byte that never come.
    EXPECT_FALSE(downloadAnnounceFrame(box, 1, 10, "VOA", "x.voa"));
}

TEST(NetFrame, TheUploadReplyAnnouncesSizeAndType)
{
    struct Case {
        const char *what;
        const char *payload;
        qint32 size;
        quint8 type;
    };
    // The size is read from payload bytes 2 to 5, lowest first: 00 10 00 00 gives 0x1000, 4096.
    // The type is byte 6.
    const Case cases[] = {
        {"00 10 00 00 is 4096, type MP3", "01 00 00 10 00 00 01", 4096, 1},
        {"the largest size", "01 00 ff ff ff 7f 02", 0x7fffffff, 2},
        {"a payload of six bytes has no type byte: WAV, never the next frame's", "01 00 10 00 00 00", 16, 0},
        {"a short payload reads the missing bytes as 0", "01 00 20", 32, 0},
    };
    for (const Case &c : cases) {
        const QByteArray payload = hex(c.payload);
        // A heartbeat follows the reply in the buffer, so reading past a short payload would reach
        // real bytes. The expected zeros show the reader stays inside the payload.
        const QByteArray buffer =
            hex("11 06 23 00 c0 a8 01 14 23") + char(payload.size()) + payload + hex("13") + hex(Heartbeat);
        const UploadReply reply = readUploadReply(readFrame(buffer, *findFrame(buffer)));
        EXPECT_EQ(reply.size, c.size) << c.what;
        EXPECT_EQ(reply.type, c.type) << c.what;
    }
}

TEST(NetFrame, OnlyTheBoxesCodesOfTheirLinkAreRead)
{
    // The same code means different things per link: 01 and 21 are read on the command link only,
    // and 20 on the file link only.
    EXPECT_EQ(receivedCommand(LinkKind::Command, 0x01)->command, Command::CommandGreeting);
    EXPECT_EQ(receivedCommand(LinkKind::Command, 0x21)->command, Command::Heartbeat);
    EXPECT_EQ(receivedCommand(LinkKind::File, 0x20)->command, Command::FileGreeting);
    EXPECT_FALSE(receivedCommand(LinkKind::File, 0x01)) << "the file link acts on its greeting only";
    EXPECT_FALSE(receivedCommand(LinkKind::Command, 0x20));
    EXPECT_FALSE(receivedCommand(LinkKind::Command, 0x07)) << "a code only the console sends";
}
