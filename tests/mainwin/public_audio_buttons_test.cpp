// The public and audio buttons of the started console: real mouse presses
// on the main window's panel reach the boxes through the fake host unit,
// open the volume dialog on a right press, and the console frames carry
// the scheme's two-tone border.
#include "boxcmd/channel_info_file.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console_look.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/vol_form.h"
#include "mainwin/audio_button_clicks.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/public_button_clicks.h"
#include "mouse_events.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/frame_borders.h"
#include "panel/panel_frames.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"
#include "support/panel_input.h"
#include "support/running_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>

#include <string>
#include <vector>

namespace {

// A lab whose public panel shows the roll-call button, with an amplifier
// on channel 70 and a source panel of the teacher, the control PC and a
// music CD on channel 12.
void lab(Console &c)
{
    c.options.OptSpeaker = true;
    c.options.OptSpeakerChannel = 70;
    c.options.OptStEar = c.options.OptInstantCall = true;
    auto &setup = c.settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    setup[12] = {1, 6};
    SaveChannelInfo(c);
}

class PublicAudioButtons : public ::testing::Test {
protected:
    void start(const std::function<void(Console &)> &more = {})
    {
        running_ = std::make_unique<RunningConsole>(64, [more](Console &c) {
            lab(c);
            if (more)
                more(c);
        });
        ASSERT_TRUE(running_->started());
        host().waitForFrames(1000, 300);
        host().clearFrames();
    }
    Console &c() { return running_->console(); }
    FakeHostUnit &host() { return running_->hostUnit(); }
    ConsolePanelView &panel() { return *c().mainwin.MainWindow->ConsolePanel(); }

    bool press(PanelFrameKind kind, int index, Qt::MouseButton button = Qt::LeftButton)
    {
        return pressPanelButton(panel(), c(), PanelWindow::Main, kind, 0, index, button);
    }

    // The frames the host received, count of them, then nothing more.
    std::vector<QByteArray> received(size_t count)
    {
        EXPECT_TRUE(host().waitForFrames(count)) << "got " << host().frames().size();
        host().waitForFrames(count + 1, 200);
        std::vector<QByteArray> out;
        for (const auto &f : host().frames())
            out.push_back(f.bytes);
        host().clearFrames();
        return out;
    }

    int sourceButtonOfType(int type)
    {
        for (int i = 1; i <= 9; ++i)
            if (c().panel.SourceButtons[size_t(i)].SourceType == type)
                return i;
        return 0;
    }

    std::unique_ptr<RunningConsole> running_;
};

QByteArray frame(const char *text)
{
    return QByteArray(text) + '\r';
}

// A routing frame with the nine bitmap bytes of host version 2: channel c
// is bit c mod 8 of byte c div 8.
QByteArray routed(const char *text, std::initializer_list<int> channels = {})
{
    QByteArray bitmap(9, '\0');
    for (int channel : channels)
        bitmap[channel / 8] = char(bitmap[channel / 8] | (1 << (channel % 8)));
    return QByteArray(text) + bitmap + '\r';
}

TEST_F(PublicAudioButtons, RollCallPagingClearsTheCallLampsOfAbsentSeats)
{
    start();
    ClassState &classes = c().classes;
    ASSERT_TRUE(classes.CallButtonOn);
    classes.RollCallTaken = true;
    classes.Presence[3].State = 3; // absent
    classes.Presence[7].State = 4; // left early
    classes.Presence[4].State = 1; // present
    classes.Presence[9].State = 2; // late

    // Paging on: the first press switches it off on both consoles.
    ASSERT_TRUE(press(PanelFrameKind::Public, PublicCall));
    EXPECT_FALSE(classes.CallButtonOn);
    for (PanelWindow w : BothWindows) {
        EXPECT_TRUE(c().panel.window(w).CallButton.Tag.isEmpty());
        EXPECT_EQ(c().panel.window(w).CallButton.BackColor, SysButtonFaceColor);
    }
    EXPECT_FALSE(host().waitForFrames(1, 200));

    // The second press switches it on again and resets the call lamps of
    // the absent and gone seats, in seat order.
    ASSERT_TRUE(press(PanelFrameKind::Public, PublicCall));
    EXPECT_TRUE(classes.CallButtonOn);
    for (PanelWindow w : BothWindows) {
        EXPECT_EQ(c().panel.window(w).CallButton.Tag, QStringLiteral("1"));
        EXPECT_EQ(c().panel.window(w).CallButton.BackColor, c().colors.ActiveButtonColor);
    }
    EXPECT_EQ(received(2), (std::vector<QByteArray>{frame("q0300"), frame("q0700")}));
}

TEST_F(PublicAudioButtons, ARightPressOpensTheSourcesVolumeDialog)
{
    start([](Console &c) {
        auto &comb = c.settings.MusicCombTable;
        comb[1].SourceCode = SettingsCell::number(40);
        comb[2].SourceCode = SettingsCell::number(12);
        comb[2].VolumeChannel = SettingsCell::number(33);
        comb[3].SourceCode = SettingsCell::number(12); // the first row counts
        comb[3].VolumeChannel = SettingsCell::number(34);
        SaveMusicComb(c);
        // With a recorder in the teacher's box, the teacher's right press
        // opens that recorder (tests/recorders).
        c.options.OptTeacherDigRecorder = false;
    });
    const int cd = sourceButtonOfType(6);
    const int teacher = sourceButtonOfType(1);
    ASSERT_GT(cd, 0);
    ASSERT_GT(teacher, 0);
    // The sources show in no function until one is entered.
    c().panel.MusicButton[size_t(cd)].Visible = true;
    c().panel.MusicButton[size_t(teacher)].Visible = true;
    c().panel.window(PanelWindow::Main).MusicFrame.Visible = true;

    ModalAnswerer<VolForm> volume([](VolForm &form) { form.reject(); });
    ASSERT_TRUE(press(PanelFrameKind::Music, teacher, Qt::RightButton));
    EXPECT_EQ(volume.shown(), 0);

    ASSERT_TRUE(press(PanelFrameKind::Music, cd, Qt::RightButton));
    EXPECT_EQ(volume.shown(), 1);
    const InterpreterState &audio = c().interpreter;
    EXPECT_EQ(audio.VolumeButton, 2);
    EXPECT_EQ(audio.VolumeChannel, 33);
    EXPECT_EQ(audio.VolumeCaption, c().panel.MusicButton[size_t(cd)].ToolTip);
    EXPECT_FALSE(audio.VolumeCaption.isEmpty());
    // A volume press routes nothing.
    EXPECT_FALSE(host().waitForFrames(1, 200));
}

TEST_F(PublicAudioButtons, TheFramesCarryTheSchemesBorder)
{
    start();
    QWidget *frame = panel().frameWidget(PanelFrameKind::Public);
    ASSERT_NE(frame, nullptr);
    // The public frame's dark top line lies at 80 twips, the light one at
    // 90 (pixels 7 and 8 at 12 twips a pixel); the dark left line at X 0.
    const auto expectBorder = [&](const QColor &dark, const QColor &light) {
        panel().sync();
        QApplication::processEvents();
        const QImage shot = frame->grab().toImage();
        const int middle = shot.width() / 2;
        EXPECT_EQ(QColor(shot.pixel(middle, 7)), dark);
        EXPECT_EQ(QColor(shot.pixel(middle, 8)), light);
        EXPECT_EQ(QColor(shot.pixel(0, shot.height() / 2)), dark);
    };
    // Start-up applies the scheme: the defaults of "Window XP".
    ASSERT_EQ(c().options.OptSystem, 6);
    expectBorder(QColor(0x9F, 0x9F, 0x9F), QColor(0xFF, 0xFF, 0xFF));
    // The colour dialog's new colours (stored 0x00BBGGRR), applied.
    c().colors.DarkLineColor = 0x203040;
    c().colors.LightLineColor = 0xE0F0D0;
    ApplyColorScheme(c());
    expectBorder(QColor(0x40, 0x30, 0x20), QColor(0xD0, 0xF0, 0xE0));
}

TEST_F(PublicAudioButtons, ReadingABoxCodeOneSeatAtATime)
{
    start();
    // The box-code reading buttons of seats 5 and 9, as their page shows
    // them.
    LoadBoxCallPanel(c());
    SeatControlModel &controls = c().seats.controls;
    for (int seat : {5, 9})
        for (SeatElement e : {SeatElement::BoxCallButton, SeatElement::ReadA_CodeText1, SeatElement::ReadA_CodeText2})
            controls.edit(e, seat).Visible = true;
    SeatMapWidget &map = running_->seatMap();
    const auto click = [&](int seat) {
        map.syncWithModel();
        auto *button = map.findChild<QPushButton *>(QStringLiteral("BoxCallButton_%1").arg(seat));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        mouseClick(button);
    };

    click(5);
    EXPECT_EQ(received(1), (std::vector<QByteArray>{frame("N0500")}));
    EXPECT_EQ(controls.at(SeatElement::BoxCallButton, 5).Tag, QStringLiteral("*"));
    EXPECT_EQ(c().hostlink.BoxCallSeat, 5);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 8);
    EXPECT_TRUE(c().hostlink.AcceptBoxReplies);
    EXPECT_EQ(controls.at(SeatElement::ReadA_CodeText1, 5).Caption, QStringLiteral("?"));
    EXPECT_EQ(controls.at(SeatElement::ReadA_CodeText2, 5).ToolTip, QStringLiteral(" Count : 0 "));
    EXPECT_TRUE(c().mainwinState.timers[QStringLiteral("BoxCallTimer")].isActive());

    // Another seat waits until the reading ends.
    click(9);
    EXPECT_FALSE(host().waitForFrames(1, 200));
    EXPECT_TRUE(controls.at(SeatElement::BoxCallButton, 9).Tag.isEmpty());

    // The reading seat's button ends it: the boxes that got no code turn
    // light red and the host stops asking.
    click(5);
    EXPECT_EQ(received(1), (std::vector<QByteArray>{frame("N0000")}));
    EXPECT_TRUE(controls.at(SeatElement::BoxCallButton, 5).Tag.isEmpty());
    EXPECT_EQ(controls.at(SeatElement::ReadA_CodeText1, 5).BackColor, 0x8080FF);
    EXPECT_EQ(controls.at(SeatElement::ReadA_CodeText2, 5).BackColor, 0x8080FF);
    EXPECT_FALSE(c().hostlink.AcceptBoxReplies);
    EXPECT_FALSE(c().mainwinState.timers[QStringLiteral("BoxCallTimer")].isActive());
}

TEST_F(PublicAudioButtons, AmplifierAndMonitorOutputThroughTheAudioFrame)
{
    start();
    PanelState &p = c().panel;
    // The source panel as teaching shows it, with its side buttons.
    c().core.CurrentFunction = 2;
    SetSourceButtonMode(c(), 1);
    c().panel.window(PanelWindow::Main).MusicFrame.Visible = true;

    // The amplifier: switched on and fed with the sources that are on (none
    // yet), the boxes held busy meanwhile.
    ASSERT_TRUE(press(PanelFrameKind::Music, SourceSpeaker));
    EXPECT_TRUE(p.SpeakerButtonOn);
    EXPECT_EQ(received(3), (std::vector<QByteArray>{frame("l0000"), routed("S0070"), frame("L0000")}));

    // The monitor output: switched on, the seats and sources routed again.
    ASSERT_TRUE(press(PanelFrameKind::Music, SourceMOut));
    EXPECT_TRUE(p.MOutButtonOn);
    const std::vector<QByteArray> routing = received(1);
    ASSERT_FALSE(routing.empty());
    EXPECT_EQ(routing.front(), frame("z0000")) << "the routing goes out as one batch";
}

} // namespace

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The frames look at the panel model every 200 ms; a look that finds
// nothing changed paints nothing, a button the teacher switched on is
// painted at once.
TEST_F(PublicAudioButtons, AFrameRepaintsWhenItsButtonsChangeAndOnlyThen)
{
    start();
    c().core.CurrentFunction = 2;
    SetSourceButtonMode(c(), 1);
    c().panel.window(PanelWindow::Main).MusicFrame.Visible = true;
    panel().sync();
    auto *frame = qobject_cast<QScrollArea *>(panel().frameWidget(PanelFrameKind::Music, 0));
    ASSERT_TRUE(frame && frame->isVisible());
    PaintCounter counter(frame->widget());
    QApplication::processEvents();
    counter.paints = 0;

    for (int look = 0; look < 3; ++look) {
        panel().sync();
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0) << "an unchanged frame is painted again";

    const qint32 before = drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, SourceSpeaker).BackColor;
    ASSERT_TRUE(press(PanelFrameKind::Music, SourceSpeaker));
    received(3);
    ASSERT_NE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, SourceSpeaker).BackColor, before);
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1) << "the switched button is not painted";
}

} // namespace
