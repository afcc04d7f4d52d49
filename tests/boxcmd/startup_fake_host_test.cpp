// The whole program's start-up against the fake host unit: a console with
// box codes and VOQ_COM1 naming the pseudo-terminal opens the host port
// and sends the box start-up frames of its box type; a key frame from the
// host then reaches the reply interpreter through the poll.
#include "boxcmd_fixture.h"

#include "core/option_record.h"
#include "core/settings_files.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/receive_poll.h"
#include "platform/display_metrics.h"
#include "support/fake_host_unit.h"
#include "support/test_console.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <poll.h>

namespace {

class StartupFakeHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
        Console &c = t.console();
        c.runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1024, 768), 16, 120, true);
        c.messageResponder = [](const MessageRequest &) { return int(MsgOk); };
    }
    void TearDown() override
    {
        CloseHostLink(t.console());
        qunsetenv("VOQ_COM1");
    }
    // The settings a lab would have on disk: options and one seat's box code.
    void writeSettings(int boxType, int hostVersion)
    {
        Console &c = t.console();
        c.options.OptBoxType = quint8(boxType);
        c.options.OptVoqHostVer = quint8(hostVersion);
        c.options.OptCom = 1;
        c.options.OptNoDelay = true;
        c.options.OptBackupPending = false;
        c.options.OptSysFileBackup = false;
        ASSERT_TRUE(SaveAdvanceOptions(c));
        c.seats.BoxCodes[1].Voq1 = QStringLiteral("1");
        ASSERT_TRUE(SaveBoxCodes(c, -1));
        c.seats.BoxCodes[1] = {};
        host.setHostVersion(hostVersion);
    }

    FakeHostUnit host;
    TestConsole t;
};

} // namespace

TEST_F(StartupFakeHost, StartUpOpensThePortAndSendsTheBoxStartUpFrames)
{
    writeSettings(4, 2);
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    ASSERT_TRUE(HostPortOpen(t.console()));
    EXPECT_EQ(t->seats.BoxCodes[1].Voq1, QStringLiteral("1")) << "box codes were read from the file";
    ASSERT_TRUE(host.waitForFrames(10));
    std::vector<std::string> frames;
    for (const auto &f : host.frames())
        frames.push_back(renderFrame(f.bytes, 2));
    // Type 4 on host version 2, no amplifier, box help on: lock, stop,
    // free the channels, teacher, help, mode, unlock; then the teacher's
    // earphone hears the boxes ("B") at level 3.
    EXPECT_EQ(frames, (std::vector<std::string>{"l 00 00", "s 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
                                                "D 00 00", "P 02 00", "L 00 00", "B 81 00", "V 03 00"}));
}
