// The earphone-source and port-volume windows on the console started as
// the program starts it, its host port on the fake host unit: opened from
// the main window's public and source buttons with the mouse, worked with
// the mouse and the keyboard, their frames at the host byte for byte and
// the volume kept in "MusicComb.Par".
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/runtime_state.h"
#include "link_files.h"
#include "music_connect_lab.h"

#include "core/main_windows_state.h"
#include "core/settings_files.h"
#include "interpreter/ear_source_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/vol_form.h"
#include "mainwin/main_form.h"
#include "options/window_input.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "panel/panel_settings_files.h"
#include "panel/panel_state.h"
#include "support/fake_host_console.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The arrow keys move a slider by one step.
void stepSlider(QSlider *slider, int direction)
{
    ASSERT_TRUE(slider->isVisible());
    pressKey(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
}

// A point on the groove of a horizontal slider, a few pixels before its
// right end, where the style draws it.
QPointF grooveNearItsEnd(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    return QPointF(groove.right() - 3, groove.center().y());
}

void clickOption(QRadioButton *option)
{
    mouseClick(option);
    ASSERT_TRUE(option->isChecked());
}

class AudioWindows : public ::testing::Test {
protected:
    // Boxes of type 4 at seats 1 to 4; the earphone button on the public
    // panel; a DVD on channel 12 at port 4 and the amplifier on channel 40
    // at port 5 with their stored levels.
    void start(int hostVersion, bool sendDelays = false)
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, hostVersion, {1, 2, 3, 4}, [sendDelays](AdvanceOptions &o) {
            o.OptNoDelay = !sendDelays;
            o.OptStEar = true;
            o.OptStPc = true;
            o.OptInstantCall = false;
            o.OptSpeaker = true;
            o.OptSpeakerChannel = 40;
        });
        lab.app.writeFile(QStringLiteral("ParFile/ChannelInfo.Par"),
                          channelInfoFile({{2, Teacher}, {3, ControlPc}, {12, Dvd}}));
        lab.app.writeFile(QStringLiteral("ParFile/MusicComb.Par"),
                          musicCombFile({MusicRow{12, 4, 7}, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                                         {40, 5, 2}}));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.framesWithin(300);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    ConsolePanelView &panel() { return *main().ConsolePanel(); }
    QByteArray file(const char *name) { return lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(name)); }
    int sourceButtonOfType(int type)
    {
        for (int i = 1; i <= 9; ++i)
            if (c().panel.SourceButtons[size_t(i)].SourceType == type)
                return i;
        return 0;
    }

    FakeHostConsole lab{TestConsoleApp::RealTime};
};

TEST_F(AudioWindows, TheEarphoneSourceAndLevelReachTheTeachersBox)
{
    start(2);
    // The start-up put the teacher's earphones on the box at level 3.
    ASSERT_EQ(c().runtime.EarSourceType, 2);
    ASSERT_EQ(c().runtime.EarSourceVolume, 3);
    const auto press = [&] {
        ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Public, 0, PublicEarSource));
    };

    ModalAnswerer<EarSourceForm> window([&](EarSourceForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Earphone adjustment"));
        EXPECT_TRUE(form.TypeOption(2)->isChecked());
        EXPECT_EQ(form.VolSlider()->value(), 3);
        EXPECT_TRUE(form.SourceFrame()->isVisible());
        EXPECT_EQ(FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Public)[1].BackColor,
                  c().colors.ActiveButtonColor)
            << "the button is lit while its window is open";
        // The PC alone: sent at once.
        clickOption(form.TypeOption(3));
        EXPECT_THAT(lab.frames(1), ElementsAre("b 81 00"));
        // Two steps up, each sent at the slider's next look.
        stepSlider(form.VolSlider(), +1);
        EXPECT_THAT(lab.frames(1), ElementsAre("V 04 00"));
        stepSlider(form.VolSlider(), +1);
        EXPECT_THAT(lab.frames(1), ElementsAre("V 05 00"));
        // A last step and OK before the slider is looked at again: OK sends
        // the source and the level that the box must end at.
        stepSlider(form.VolSlider(), +1);
        pressKey(form.VolSlider(), Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
    });
    press();
    EXPECT_EQ(window.shown(), 1);
    EXPECT_THAT(lab.framesWithin(700), ElementsAre("b 81 00", "V 06 00"));
    EXPECT_EQ(c().runtime.EarSourceType, 3);
    EXPECT_EQ(c().runtime.EarSourceVolume, 6);
    EXPECT_NE(FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Public)[1].BackColor,
              c().colors.ActiveButtonColor);

    // The box and the PC, then Close (Esc): what was sent stays; the level
    // cannot go past 6.
    window.answerWith([&](EarSourceForm &form) {
        EXPECT_TRUE(form.TypeOption(3)->isChecked());
        clickOption(form.TypeOption(1));
        stepSlider(form.VolSlider(), +1);
        EXPECT_EQ(form.VolSlider()->value(), 6);
        pressKey(form.VolSlider(), Qt::Key_Escape);
    });
    press();
    EXPECT_THAT(lab.framesWithin(700), ElementsAre("A 81 00"));
    EXPECT_EQ(c().runtime.EarSourceType, 1);

    // Opened and confirmed at once: nothing is sent.
    window.answerWith([](EarSourceForm &form) { mouseClick(form.SetButton()); });
    press();
    EXPECT_THAT(lab.framesWithin(700), IsEmpty());

    // A step and OK before the slider was ever looked at: the box still
    // ends at the level shown.
    window.answerWith([](EarSourceForm &form) {
        stepSlider(form.VolSlider(), -1);
        mouseClick(form.SetButton());
    });
    press();
    EXPECT_THAT(lab.framesWithin(700), ElementsAre("V 05 00"));
    EXPECT_EQ(c().runtime.EarSourceVolume, 5);
    EXPECT_EQ(window.shown(), 4);
}

struct PortCase {
    int hostVersion;
    const char *dvdFrame;       // the DVD's port 4 at level 8
    const char *amplifierFrame; // the amplifier's port 5 at level 1
};

class PortVolumes : public AudioWindows, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortVolumes, ARightPressOpensThePortsVolumeAndTheSliderSendsIt)
{
    const PortCase &k = GetParam();
    start(k.hostVersion);
    // In teaching the source panel shows the DVD and the amplifier.
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 2));
    lab.framesWithin(300);
    const int dvd = sourceButtonOfType(Dvd);
    ASSERT_GT(dvd, 0);

    ModalAnswerer<VolForm> window([&](VolForm &form) {
        EXPECT_EQ(form.windowTitle(), c().panel.MusicButton[size_t(dvd)].ToolTip);
        EXPECT_EQ(form.Slider()->value(), 7);
        stepSlider(form.Slider(), +1);
        EXPECT_THAT(lab.frames(1), ElementsAre(k.dvdFrame));
        mouseClick(form.CloseButton());
    });
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Music, 0, dvd, Qt::RightButton));
    EXPECT_EQ(window.shown(), 1);
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({MusicRow{12, 4, 8}, Unset, Unset, Unset, Unset, Unset, Unset,
                                                    Unset, {40, 5, 2}}));

    // The amplifier, down to the bottom of the range.
    window.answerWith([&](VolForm &form) {
        EXPECT_EQ(form.Slider()->value(), 2);
        stepSlider(form.Slider(), -1);
        stepSlider(form.Slider(), -1);
        EXPECT_EQ(form.Slider()->value(), 1);
        EXPECT_THAT(lab.frames(1), ElementsAre(k.amplifierFrame));
        form.close();
    });
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Music, 0, SourceSpeaker,
                                 Qt::RightButton));
    EXPECT_EQ(window.shown(), 2);
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({MusicRow{12, 4, 8}, Unset, Unset, Unset, Unset, Unset, Unset,
                                                    Unset, {40, 5, 1}}));
    EXPECT_THAT(lab.framesWithin(300), IsEmpty()) << "a right press routes nothing";

    // The teacher's source has no volume of its own.
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Music, 0,
                                 sourceButtonOfType(Teacher), Qt::RightButton));
    EXPECT_EQ(window.shown(), 2);
}

// One click on the slider's groove is one step and one frame, even when
// the button comes up while the level is still on its way to the host
// (on a desktop the release reaches the program during the send's wait).
TEST_F(AudioWindows, AClickOnTheGrooveIsOneStepAndOneFrame)
{
    start(2, true);
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 2));
    lab.framesWithin(300);
    const int dvd = sourceButtonOfType(Dvd);
    ASSERT_GT(dvd, 0);

    ModalAnswerer<VolForm> window([&](VolForm &form) {
        QSlider *slider = form.Slider();
        ASSERT_EQ(slider->value(), 7);
        const QPointF nearRightEnd = grooveNearItsEnd(slider);
        const QPointF global = slider->mapToGlobal(nearRightEnd);
        QCoreApplication::postEvent(slider, new QMouseEvent(QEvent::MouseButtonRelease, nearRightEnd, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QMouseEvent press(QEvent::MouseButtonPress, nearRightEnd, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        EXPECT_THAT(lab.framesWithin(1500), ElementsAre("KD800"));
        EXPECT_EQ(slider->value(), 8);
        mouseClick(form.CloseButton());
    });
    ASSERT_TRUE(pressPanelButton(panel(), c(), PanelWindow::Main, PanelFrameKind::Music, 0, dvd, Qt::RightButton));
    EXPECT_EQ(window.shown(), 1);
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({MusicRow{12, 4, 8}, Unset, Unset, Unset, Unset, Unset, Unset,
                                                    Unset, {40, 5, 2}}));
}

// Port 4 is "D" on the VOQ-PB of host versions 1 and 2 and "C" on the
// VOQ-VB of 3 and 4; port 5 is "G" and "D".
INSTANTIATE_TEST_SUITE_P(HostVersions, PortVolumes,
                         ::testing::Values(PortCase{2, "KD800", "KG100"}, PortCase{4, "KC800", "KD100"}));

// Closing without touching the slider writes the level as it was; a
// stored level beyond the slider's range opens at its nearest end.
TEST(PortVolumeWindow, ClosingKeepsTheLevelAndWritesTheTableWhole)
{
    for (const auto &[stored, shown] : {std::pair{7, 7}, std::pair{12, 9}, std::pair{0, 1}}) {
        MusicConnectLab lab;
        Console &c = lab.c();
        lab.music(3, 20, 2, stored);
        c.interpreter.VolumeButton = 3;
        c.interpreter.VolumeChannel = 2;
        {
            VolForm form(c);
            EXPECT_EQ(form.Slider()->value(), shown) << stored;
            form.reject();
        }
        EXPECT_EQ(lab.t.readFile(QStringLiteral("ParFile/MusicComb.Par")),
                  musicCombFile({Unset, Unset, MusicRow{20, 2, shown}, Unset, Unset, Unset, Unset, Unset, Unset}))
            << stored;
    }
}

} // namespace
