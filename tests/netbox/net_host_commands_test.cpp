// The network side's host commands, byte for byte at the fake host unit on
// a pseudo-terminal: the transfer's open and close, address setup, and the
// published addresses; and the transfer frames the type-6 boxes get on
// their command links.
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "netbox/frame_links.h"
#include "netbox/net_host_commands.h"
#include "netbox/netbox_state.h"
#include "support/run_events.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Short names for the two links of a ScriptedNetBox.
constexpr ScriptedNetBox::Link Command = ScriptedNetBox::Command;
constexpr ScriptedNetBox::Link File = ScriptedNetBox::File;

class NetHostCommands : public ::testing::Test {
protected:
    void start(const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        // Type-6 boxes at seats 1, 2, 3 and 7. Seat 7 gives host octet 27 (1b) and a two-digit
        // seat field "07".
        lab = std::make_unique<NetBoxLab>(6, std::vector<int>{1, 2, 3, 7}, adjust);
        ASSERT_TRUE(lab->start());
        // Drains the frames the start sent to the host, and clears the clock's recorded waits, so
        // each case sees only its own.
        hostBytes();
        lab->lab.app.clock().clearWaits();
    }
    Console &c() { return lab->c(); }
    // Every frame the host received since the last look, as hex.
    std::vector<std::string> hostBytes()
    {
        FakeHostUnit &host = lab->lab.host;
        // The predicate collects on each pass and never ends the wait early, so frames arriving
        // within 150 ms are gathered.
        runEventsUntil([&] {
            host.collect();
            return false;
        }, 150);
        std::vector<std::string> out;
        for (const FakeHostUnit::Frame &frame : host.frames())
            out.push_back(frame.bytes.toHex(' ').toStdString());
        // Cleared so that the next call returns only newer frames.
        host.clearFrames();
        return out;
    }

    // Built in start(); a test that never calls start() has no lab.
    std::unique_ptr<NetBoxLab> lab;
};

} // namespace

TEST_F(NetHostCommands, TheCommandsReachTheHostByteForByte)
{
    start();
    struct Case {
        const char *what;
        std::function<void(Console &)> run;
        std::vector<std::string> bytes;
        std::vector<int> waits;
    };
    // Prefix 192.168.1; seat 7's host octet 27, the control PC's 102.
    const Case cases[] = {
        {"the transfer opens", NetTransferBeginCommand, {"4e 51 01 30 30 0d"}, {}},
        {"the transfer closes", NetTransferEndCommand, {"4e 51 02 30 30 0d"}, {}},
        {"into address setup", [](Console &c) { SendIpSetupMode(c, true); }, {"4e 52 30 30 30 0d"}, {}},
        {"out of address setup", [](Console &c) { SendIpSetupMode(c, false); }, {"4e 4a 4a 30 30 0d"}, {}},
        {"the network's prefix and the control PC",
         PublishNetPrefix,
         {"4e 31 c0 30 30 0d", "4e 32 a8 30 30 0d", "4e 33 01 30 30 0d", "4e 34 66 30 30 0d"},
         {200}},
        {"seat 7's address",
         [](Console &c) { PublishSeatIp(c, 7); },
         {"74 30 37 30 30 0d", "4e 35 c0 30 30 0d", "4e 36 a8 30 30 0d", "4e 37 01 30 30 0d", "4e 38 1b 30 30 0d"},
         {200}},
        {"the teacher's box", [](Console &c) { PublishSeatIp(c, 81); },
         {"74 38 31 30 30 0d", "4e 35 c0 30 30 0d", "4e 36 a8 30 30 0d", "4e 37 01 30 30 0d", "4e 38 65 30 30 0d"},
         {200}},
    };
    // Each case checks both the host frames and the waits it recorded, then clears the waits. The
    // publishing commands record a single 200-unit wait.
    for (const Case &k : cases) {
        k.run(c());
        EXPECT_EQ(hostBytes(), k.bytes) << k.what;
        EXPECT_EQ(lab->lab.app.clock().waits(), k.waits) << k.what;
        lab->lab.app.clock().clearWaits();
    }
    // Changing the table after publishing changes the next frame's last octet to 14, so
    // PublishSeatIp reads the table each time it runs.
    c().settings.IpTable[7][3] = QStringLiteral("20");
    PublishSeatIp(c(), 7);
    EXPECT_EQ(hostBytes().back(), "4e 38 14 30 30 0d");
}

TEST_F(NetHostCommands, TheUploadSessionFollowsItsCommands)
{
    start();
    BeginTcpUpload(c());
    EXPECT_EQ(hostBytes(), std::vector<std::string>{"4e 51 01 30 30 0d"});
    // Opening the upload also sends the host's transfer-open frame; closing it clears the
    // file-busy flag too, even when that was set.
    EXPECT_TRUE(c().netbox.TcpUploadSession);
    c().netbox.TcpUploadFileBusy = true;
    EndTcpUpload(c());
    EXPECT_EQ(hostBytes(), std::vector<std::string>{"4e 51 02 30 30 0d"});
    EXPECT_FALSE(c().netbox.TcpUploadSession || c().netbox.TcpUploadFileBusy);
}

TEST_F(NetHostCommands, TheSingleBoxDemonstrationSendsTheShortForm)
{
    start([](AdvanceOptions &o) { o.OptOneBoxDemo = true; });
    BeginTcpUpload(c());
    // In the single-box demonstration every frame drops the 30 30 pair before 0d.
    EXPECT_EQ(hostBytes(), std::vector<std::string>{"4e 51 01 0d"});
    PublishNetPrefix(c());
    EXPECT_EQ(hostBytes(), (std::vector<std::string>{"4e 31 c0 0d", "4e 32 a8 0d", "4e 33 01 0d", "4e 34 66 0d"}));
}

TEST_F(NetHostCommands, AnOctetOutsideAByteIsNotPublished)
{
    start();
    c().settings.IpTable[7][3] = QStringLiteral("300");
    PublishSeatIp(c(), 7);
    // Octet "300" does not fit a byte: the seat frame and the first three octets still go out, but
    // the fourth octet's frame (4e 38) is left out.
    EXPECT_EQ(hostBytes(),
              (std::vector<std::string>{"74 30 37 30 30 0d", "4e 35 c0 30 30 0d", "4e 36 a8 30 30 0d",
                                        "4e 37 01 30 30 0d"}));
}

// The transfer frames: each box is addressed by its own address; the
// download's begin and end go to every online box after the host's
// transfer command; a box without a link is sent nothing.
TEST_F(NetHostCommands, TransferFramesGoToTheBoxesCommandLinks)
{
    start();
    auto one = lab->onlineBox(1);
    auto three = lab->onlineBox(3);
    auto seven = lab->onlineBox(7);
    auto teacher = lab->box();
    // The teacher's box is connected by hand and greeted on both links with 192.168.1.101. Slot 81
    // going online is what the console records for it.
    ASSERT_TRUE(one && three && seven && teacher->connectBoth());
    teacher->greet(Command, {192, 168, 1, 101});
    teacher->greet(File, {192, 168, 1, 101});
    ASSERT_TRUE(runEventsUntil([&] { return c().netbox.TcpClientTable[81].Online; }));
    for (ScriptedNetBox *box : {one.get(), three.get(), seven.get(), teacher.get()})
        box->clear();

    BeginTcpDownload(c());
    EXPECT_EQ(hostBytes(), std::vector<std::string>{"4e 51 01 30 30 0d"});
    // The download's begin is addressed to nobody: sender and address all zero, and every box gets
    // the same bytes.
    const QByteArray begin = QByteArray::fromHex("11 15 23 00 00 00 00 00 23 00 13");
    ASSERT_TRUE(teacher->waitForFrames(Command, 1));
    for (ScriptedNetBox *box : {one.get(), three.get(), seven.get(), teacher.get()})
        EXPECT_EQ(box->received(Command), begin);

    for (ScriptedNetBox *box : {one.get(), three.get(), seven.get(), teacher.get()})
        box->clear();
    EndTcpDownload(c());
    EXPECT_EQ(hostBytes(), std::vector<std::string>{"4e 51 02 30 30 0d"});
    ASSERT_TRUE(teacher->waitForFrames(Command, 1));
    // The end carries each box's own address in its frame: seat 1 gets 15, seat 7 gets 1b, the
    // teacher 65.
    EXPECT_EQ(one->received(Command).toHex(' ').toStdString(), "11 16 23 01 c0 a8 01 15 23 00 13");
    EXPECT_EQ(seven->received(Command).toHex(' ').toStdString(), "11 16 23 01 c0 a8 01 1b 23 00 13");
    EXPECT_EQ(teacher->received(Command).toHex(' ').toStdString(), "11 16 23 01 c0 a8 01 65 23 00 13");

    // A student's box by the seat the student sits at; student 0 is the
    // teacher's box.
    const int atThree = GetSeatStudentNo(c(), 3);
    ASSERT_NE(atThree, 0);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("firmAB.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // A one-byte file, so the announcement's size field reads 01 00 00 00.
    file.close();
    for (ScriptedNetBox *box : {one.get(), three.get(), seven.get(), teacher.get()})
        box->clear();
    SendUploadRequest(c(), atThree, 12);
    EXPECT_TRUE(SendDownloadAnnounce(c(), 0, file.fileName(), QStringLiteral("firmAB"), QStringLiteral("BIN"), 3));
    EXPECT_FALSE(SendDownloadAnnounce(c(), 0, file.fileName(), QStringLiteral("a.voa"), QStringLiteral("VOA"), 3));
    ASSERT_TRUE(three->waitForFrames(Command, 1));
    ASSERT_TRUE(teacher->waitForFrames(Command, 1));
    EXPECT_EQ(three->received(Command).toHex(' ').toStdString(), "11 06 23 01 c0 a8 01 17 23 06 0c 00 00 00 00 00 13");
    EXPECT_EQ(teacher->received(Command).toHex(' ').toStdString(), "11 17 23 01 c0 a8 01 65 23 06 42 41 01 00 00 00 03 13");
    EXPECT_TRUE(one->received(Command).isEmpty());
    EXPECT_TRUE(seven->received(Command).isEmpty());
    // Student 2's seat has no online box; the flag is still expected to be set.
    SendUploadStart(c(), 2); // student 2 has no box online
    EXPECT_TRUE(c().netbox.TcpUploadFileBusy);
}

