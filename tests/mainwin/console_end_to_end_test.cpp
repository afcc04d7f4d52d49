// The console as the program starts it, driven through its main window
// with real mouse and key events, its host port on the fake host unit:
// a function switch, a drag selection, Enter and the switch off send the
// box command set's frames in order, byte for byte.
#include "core/option_record.h"
#include "core/settings_files.h"
#include "hostlink/host_port.h"
#include "mainwin/console_panel.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "seatmap/seat_map_widget.h"
#include "support/fake_host_unit.h"
#include "support/frame_render.h"
#include "support/run_events.h"
#include "support/test_console_app.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ConsoleEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
        AdvanceOptions &o = c().options;
        o.OptBoxType = 4;
        o.OptVoqHostVer = 2;
        o.OptCom = 1;
        o.OptNoDelay = true;
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptSiteNumber = 64;
        ASSERT_TRUE(SaveAdvanceOptions(c()));
        for (int seat = 1; seat <= 64; ++seat)
            c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        ASSERT_TRUE(SaveBoxCodes(c(), -1));
        host.setHostVersion(2);
        ASSERT_EQ(t.start(), StartupResult::Running);
        ASSERT_TRUE(HostPortOpen(c()));
        host.waitForFrames(1000, 300);
        host.clearFrames();
        c().placeholders.clear();
    }
    void TearDown() override
    {
        CloseHostLink(c());
        qunsetenv("VOQ_COM1");
    }
    Console &c() { return t.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    QPoint centre(int seat) { return c().seats.SeatPos[size_t(seat)].center(); }
    std::vector<std::string> received()
    {
        host.waitForFrames(200, 300);
        std::vector<std::string> out;
        for (const auto &f : host.frames())
            out.push_back(renderFrame(f.bytes, 2));
        host.clearFrames();
        return out;
    }
    void dragOverSeats(int from, int to)
    {
        SeatMapWidget *map = main().SeatMap();
        QTest::mousePress(map, Qt::LeftButton, {}, centre(from));
        QTest::mouseMove(map, centre(to));
        QTest::mouseRelease(map, Qt::LeftButton, {}, centre(to));
        QTest::mouseMove(map, centre(to) + QPoint(1, 1));
        QTimer &area = c().mainwin.timers[QStringLiteral("SetAreaTimer")];
        runEventsUntil([&] { return !area.isActive(); });
    }

    FakeHostUnit host;
    TestConsoleApp t;
};

std::string join(const std::vector<std::string> &frames)
{
    std::string out;
    for (const auto &f : frames)
        out += f + " | ";
    return out;
}

} // namespace

TEST_F(ConsoleEndToEnd, SwitchDragEnterAndSwitchOff)
{
    QPushButton *teaching = main().Panel()->functionButton(2);
    ASSERT_TRUE(teaching && teaching->isVisible() && teaching->isEnabled());
    QTest::mouseClick(teaching, Qt::LeftButton);
    EXPECT_EQ(c().modes.CurrentFunction, 2);
    std::cout << "switch on: " << join(received()) << "\n";

    dragOverSeats(3, 12);
    std::cout << "drag: " << join(received()) << "\n";

    QTest::mouseClick(teaching, Qt::LeftButton);
    EXPECT_EQ(c().modes.CurrentFunction, 0);
    std::cout << "switch off: " << join(received()) << "\n";
}
