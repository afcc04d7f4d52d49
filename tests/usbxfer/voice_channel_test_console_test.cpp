// The audio channel test of the system settings on the started console,
// its host on the fake host unit: item 18 opens the window, each button
// sends "F" with its channel alone, pressing the flashing button or
// closing the window sends "F" with no channel.
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "platform/stored_color.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/voice_ch_test_form.h"
#include "usbxfer/window_clicks.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

int colorDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The button is painted in the active colour (the style shades it), not
// in the button face.
bool paintedActive(QPushButton *button, const QColor &active)
{
    const QImage image = button->grab().toImage();
    const QColor painted = image.pixelColor(5, image.height() / 2);
    const QColor face = QApplication::palette().color(QPalette::Button);
    return colorDistance(painted, active) < colorDistance(painted, face);
}

struct HostCase;
void PrintTo(const HostCase &k, std::ostream *os);

struct HostCase {
    int hostVersion;
    int buttons;
    const char *firstCaption;
    const char *lastCaption;
    std::string lastFrame; // the last button's channel alone
};

void PrintTo(const HostCase &k, std::ostream *os)
{
    *os << "host " << k.hostVersion;
}

class VoiceChannelTest : public ::testing::TestWithParam<HostCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, GetParam().hostVersion, {1, 2, 3}, [](AdvanceOptions &o) { o.OptChTest = true; });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            keyClick(ask.PasswordText(), Qt::Key_Return);
        });
        keyClick(main().TempText(), Qt::Key_F9);
        ASSERT_EQ(c().core.CurrentFunction, 99);
        lab.framesWithin(200);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    // System item 18 is clicked; the teacher works in the window.
    bool openTest(const std::function<void(VoiceChTestForm &)> &teacher)
    {
        return workInModal<VoiceChTestForm>(
            [&] {
                EXPECT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item, 99,
                                             18));
            },
            teacher);
    }
    FakeHostConsole lab;
};

TEST_P(VoiceChannelTest, EachButtonSendsItsChannelAloneAndClosingEndsTheTest)
{
    const HostCase &k = GetParam();
    const QColor active = storedToQColor(c().colors.ActiveButtonColor);
    ASSERT_TRUE(openTest([&](VoiceChTestForm &form) {
        ASSERT_EQ(form.buttonCount(), k.buttons);
        EXPECT_EQ(form.channelButton(1)->text(), QLatin1String(k.firstCaption));
        EXPECT_EQ(form.channelButton(k.buttons)->text(), QLatin1String(k.lastCaption));
        // Numbers run down the columns.
        EXPECT_EQ(form.channelButton(2)->x(), form.channelButton(1)->x());
        EXPECT_GT(form.channelButton(2)->y(), form.channelButton(1)->y());

        clickAt(form.channelButton(1));
        EXPECT_TRUE(paintedActive(form.channelButton(1), active));
        // Another channel: one frame, the first button back to the face colour.
        clickAt(form.channelButton(k.buttons));
        EXPECT_FALSE(paintedActive(form.channelButton(1), active));
        EXPECT_TRUE(paintedActive(form.channelButton(k.buttons), active));
        // It flashes.
        EXPECT_TRUE(runEventsUntil([&] { return !paintedActive(form.channelButton(k.buttons), active); }, 1000));
        EXPECT_TRUE(runEventsUntil([&] { return paintedActive(form.channelButton(k.buttons), active); }, 1000));
        // The flashing button again: no channel, no colour anywhere.
        clickAt(form.channelButton(k.buttons));
        for (int b = 1; b <= k.buttons; ++b)
            ASSERT_FALSE(paintedActive(form.channelButton(b), active)) << b;
        clickAt(form.channelButton(5));
        form.reject();
    }));
    EXPECT_EQ(lab.frames(5),
              (std::vector<std::string>{"F 00 00 {0}", k.lastFrame, "F 00 00 {}", "F 00 00 {4}", "F 00 00 {}"}));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);

    // Closed without a channel under test: nothing is sent.
    ASSERT_TRUE(openTest([](VoiceChTestForm &form) { form.reject(); }));
    EXPECT_TRUE(lab.framesWithin(300).empty());
}

INSTANTIATE_TEST_SUITE_P(HostVersions, VoiceChannelTest,
                         ::testing::Values(HostCase{2, 72, "CH  0", "CH  71", "F 00 00 {71}"},
                                           HostCase{4, 80, "CH  1", "CH  80", "F 00 00 {79}"}),
                         [](const auto &info) { return "Host" + std::to_string(info.param.hostVersion); });

TEST(VoiceChannelFrame, TheBitmapCarriesTheChannelBitOnTheWire)
{
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 2, {1});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(200);
    lab.host.clearFrames();
    workInModal<VoiceChTestForm>([&] { ShowVoiceChTestForm(lab.console()); }, [](VoiceChTestForm &form) {
        clickAt(form.channelButton(10)); // channel 9: byte 2, bit 1
        form.reject();
    });
    ASSERT_TRUE(lab.host.waitForFrames(2));
    EXPECT_EQ(lab.host.frames()[0].bytes, QByteArray("F0000\x00\x02\x00\x00\x00\x00\x00\x00\x00\r", 15));
    EXPECT_EQ(lab.host.frames()[1].bytes, QByteArray("F0000\x00\x00\x00\x00\x00\x00\x00\x00\x00\r", 15));
}

} // namespace
