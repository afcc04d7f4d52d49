// The rules of the public and audio buttons: what a press refuses, which
// dialog it opens and how the buttons of both consoles show the result.
#include "classes/switch_forms.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "mainwin/audio_button_clicks.h"
#include "mainwin/public_button_clicks.h"

#include "camera/camera_state.h"
#include "camera/video_spy_form.h"
#include "classes/class_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "interpreter/ear_source_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/vol_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin_fixture.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "seatmap/seatmap_state.h"
#include "support/modal_answerer.h"
#include "usbxfer/hub_pos_form.h"

#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

// Each test runs the click handlers directly on the fixture's windowless console of 64 seats.
// Message boxes answer OK, and their texts collect in f.messages, so a test can check both what a
// press refused and what it changed.
class PublicButtonClicks : public ::testing::Test {
protected:
    Console &c() { return f.console(); }
    // The member pointer picks the same button on the given console window, so one check can cover
    // every window in BothWindows.
    MarkedButton &button(PanelWindow w, MarkedButton ConsoleWindowPanel::*which) { return c().panel.window(w).*which; }
    // Marked means Tag "1" and the active colour. Unmarked means an empty Tag and the button-face
    // colour. The window number is streamed so a failure names the console that disagrees.
    void expectMarked(MarkedButton ConsoleWindowPanel::*which, bool on)
    {
        for (PanelWindow w : BothWindows) {
            EXPECT_EQ(button(w, which).Tag, on ? QStringLiteral("1") : QString()) << int(w);
            EXPECT_EQ(button(w, which).BackColor, on ? c().colors.ActiveButtonColor : SysButtonFaceColor) << int(w);
        }
    }

    // Built fresh for each test, so paging starts on and options start at the fixture's values.
    MainWinFixture f;
};

TEST_F(PublicButtonClicks, SourcePressesRefusedWhileTheTeacherRecords)
{
    c().core.CurrentFunction = 2;
    c().panel.SourceButtonSlots[1].SourceType = 1; // the teacher's source
    c().panel.SourceButtonSlots[3].SourceType = 6;
    c().panel.SourceButtons[1].SourceType = 1;
    c().panel.SourceButtons[3].SourceType = 6;
    struct Case {
        bool winRecorder;
        int recorderState;
        int index;
        QString message; // empty: the press goes through
    };
    // With the virtual recorder option on, state 1 or 4 refuses the teacher's source as well as
    // the CD. With it off, state 4 refuses only the CD, and state 3 lets the CD through.
    const Case cases[] = {
        {true, 1, 1, QStringLiteral("Please turn off the Virtual Recorder.")},
        {true, 4, 3, QStringLiteral("Please turn off the Virtual Recorder.")},
        {false, 4, 3, QStringLiteral("It is prohibited to change audio source during broadcasting.")},
        {false, 4, 1, QString()},
        {false, 3, 3, QString()},
    };
    // Every case runs twice. The recorder is held once by the record button and once by the
    // teaching item, and both must give the same messages.
    for (bool byItem : {false, true}) {
        // The recorder in use: the record button, or the teaching item.
        c().panel.RecButtonOn = !byItem;
        c().panel.ItemButtonOn[2][4] = byItem;
        for (const Case &k : cases) {
            // The trace prints the loop values so a failing row can be told apart.
            SCOPED_TRACE(testing::Message() << byItem << " " << k.winRecorder << " " << k.recorderState << " " << k.index);
            c().options.OptWinRecorder = k.winRecorder;
            c().rating.RecorderState = k.recorderState;
            f.messages.clear();
            MusicButton_MouseDown(c(), k.index, 1);
            EXPECT_EQ(f.messages, k.message.isEmpty() ? QStringList() : QStringList{k.message});
            // Neither a refused press nor one that went through leaves RoutingBusy set.
            EXPECT_FALSE(c().core.RoutingBusy);
        }
    }
    // Outside teaching the recorder keeps no source.
    c().core.CurrentFunction = 5;
    c().options.OptWinRecorder = true;
    f.messages.clear();
    // Index 3 is the CD slot; in function 5 it brings no recorder message.
    MusicButton_MouseDown(c(), 3, 1);
    EXPECT_TRUE(f.messages.isEmpty());
    // A press while a routing runs does nothing at all.
    c().core.CurrentFunction = 2;
    c().core.RoutingBusy = true;
    MusicButton_MouseDown(c(), 3, 1);
    EXPECT_TRUE(f.messages.isEmpty());
    // A press made while RoutingBusy is already set shows no message and leaves the flag as it
    // was.
    EXPECT_TRUE(c().core.RoutingBusy);
}

TEST_F(PublicButtonClicks, VolumeDialogsOfSourcesAndAmplifier)
{
    auto &comb = c().settings.MusicCombTable;
    comb[4].SourceCode = SettingsCell::number(12);
    comb[4].VolumeChannel = SettingsCell::number(44);
    c().panel.SourceButtons[2] = {6, 12, QStringLiteral("Music CD"), 0};
    c().panel.SourceButtons[3] = {1, 12, QStringLiteral("Teacher"), 0}; // no volume for the teacher
    c().panel.SourceButtons[4] = {7, 0, QStringLiteral("VCD"), 0};      // no channel
    c().panel.SourceButtons[5] = {8, 13, QStringLiteral("DVD"), 0};     // no table row
    // SourceVolumeRow looks for the table row whose SourceCode equals the button's second value.
    // The CD's 12 matches row 4. The teacher's type gets 0 even with channel 12, the VCD has no
    // channel, and DVD's 13 is in no row.
    EXPECT_EQ(SourceVolumeRow(c(), 2), 4);
    for (int index : {3, 4, 5})
        EXPECT_EQ(SourceVolumeRow(c(), index), 0) << index;

    comb[4].Volume = SettingsCell::number(7);
    comb[9].Volume = SettingsCell::number(2);
    // The dialog shows the row's caption and stored level.
    QStringList shown;
    // While the dialog is open, the answerer records "title=slider value" and then rejects it.
    ModalAnswerer<VolForm> volume([&](VolForm &form) {
        shown << form.windowTitle() + QStringLiteral("=") + QString::number(form.Slider()->value());
        form.reject();
    });
    c().panel.MusicButton[2].ToolTip = QStringLiteral(" Music CD ");
    // The right-button press takes its caption from the button's tooltip and its level, 7, from
    // row 4. It also leaves the row, the volume channel 44 and the caption in the interpreter
    // state.
    MusicButton_MouseDown(c(), 2, VolumeMouseButton);
    EXPECT_EQ(shown, QStringList{QStringLiteral(" Music CD =7")});
    EXPECT_EQ(c().interpreter.VolumeButton, 4);
    EXPECT_EQ(c().interpreter.VolumeChannel, 44);
    EXPECT_EQ(c().interpreter.VolumeCaption, QStringLiteral(" Music CD "));

    // A button without a dialog leaves the dialog's inputs cleared.
    shown.clear();
    MusicButton_MouseDown(c(), 5, VolumeMouseButton);
    EXPECT_TRUE(shown.isEmpty());
    // The DVD has no row, so no dialog opens and VolumeButton falls back to 0.
    EXPECT_EQ(c().interpreter.VolumeButton, 0);

    // The amplifier: only with its volume channel.
    SpeakerButton_MouseDown(c(), VolumeMouseButton);
    EXPECT_TRUE(shown.isEmpty());
    comb[9].VolumeChannel = SettingsCell::number(50);
    c().panel.SpeakerButton.ToolTip = QStringLiteral(" Amplifier ");
    SpeakerButton_MouseDown(c(), VolumeMouseButton);
    EXPECT_EQ(shown, QStringList{QStringLiteral(" Amplifier =2")});
    EXPECT_EQ(c().interpreter.VolumeButton, 9);
    EXPECT_EQ(c().interpreter.VolumeChannel, 50);
    EXPECT_EQ(c().interpreter.VolumeCaption, QStringLiteral(" Amplifier "));
}

TEST_F(PublicButtonClicks, AmplifierWithoutChannelTellsSo)
{
    c().options.OptSpeakerChannel = -1;
    SpeakerButton_MouseDown(c(), 1);
    // A channel of -1 brings this message and leaves the amplifier off.
    EXPECT_EQ(f.messages, QStringList{QStringLiteral("The channel number of amplifier doesn't define.")});
    EXPECT_FALSE(c().panel.SpeakerButtonOn);
}

TEST_F(PublicButtonClicks, PagingTwiceReturnsToTheFirstStateAndTurnsHelpOn)
{
    ClassState &classes = c().classes;
    classes.BoxHelpMode = false;
    ASSERT_TRUE(classes.CallButtonOn);
    // Paging starts on, so the first click switches it off and unmarks it on both consoles.
    CallButton_Click(c());
    EXPECT_FALSE(classes.CallButtonOn);
    expectMarked(&ConsoleWindowPanel::CallButton, false);
    EXPECT_FALSE(classes.BoxHelpMode) << "switching paging off leaves help requests alone";
    CallButton_Click(c());
    EXPECT_TRUE(classes.CallButtonOn);
    expectMarked(&ConsoleWindowPanel::CallButton, true);
    // Switching paging back on also turns BoxHelpMode on.
    EXPECT_TRUE(classes.BoxHelpMode);
}

TEST_F(PublicButtonClicks, EarphoneSourceIsMarkedOnlyWhileItsDialogIsOpen)
{
    ModalAnswerer<EarSourceForm> earphones([&](EarSourceForm &form) {
        // The check runs while the dialog is still open.
        expectMarked(&ConsoleWindowPanel::EarMSourceButton, true);
        // A press while the dialog is open (its button marked) opens no second.
        EarMSourceButton_Click(c());
        form.reject();
    });
    // The nested press inside the answerer does not raise the count above one, and after the
    // reject both consoles are unmarked.
    EarMSourceButton_Click(c());
    EXPECT_EQ(earphones.shown(), 1);
    expectMarked(&ConsoleWindowPanel::EarMSourceButton, false);
}

TEST_F(PublicButtonClicks, HelpDialogsAndTheEndOfHelpRequests)
{
    c().options.OptInstantCall = true;
    c().options.OptStPc = true;
    ModalAnswerer<HelpCallForm> helpCallWindow;
    ModalAnswerer<BoxHelpForm> helpWindow;
    // With OptStPc on, the help button opens the call form and not the box help form.
    BoxHelpButton_Click(c());
    EXPECT_EQ(helpCallWindow.shown(), 1);
    EXPECT_EQ(helpWindow.shown(), 0);

    c().options.OptStPc = false;
    CallButton_Click(c());
    // Two clicks leave paging on and marked before the help button is pressed.
    CallButton_Click(c()); // paging on, marked
    c().classes.BoxHelpMode = false; // what the dialog leaves
    BoxHelpButton_Click(c());
    EXPECT_EQ(helpWindow.shown(), 1);
    // After the box help form closes, paging is off and unmarked on both consoles.
    EXPECT_FALSE(c().classes.CallButtonOn);
    expectMarked(&ConsoleWindowPanel::CallButton, false);
}

TEST_F(PublicButtonClicks, ImageMonitoringOnAndOff)
{
    c().core.CurrentFunction = 2;
    // Switching on marks both consoles and calls the camera preview once.
    VideoSpyButton_Click(c());
    EXPECT_TRUE(c().mainwinState.VideoSpyOn);
    expectMarked(&ConsoleWindowPanel::VideoSpyButton, true);
    EXPECT_EQ(c().camera.PreviewCallCount, 1) << "the preview follows";
    // Marked on the floating console only still counts as running.
    button(PanelWindow::Main, &ConsoleWindowPanel::VideoSpyButton).Tag.clear();
    // Only the floating console still carries the mark, yet this click switches monitoring off and
    // calls the preview a second time.
    VideoSpyButton_Click(c());
    EXPECT_FALSE(c().mainwinState.VideoSpyOn);
    expectMarked(&ConsoleWindowPanel::VideoSpyButton, false);
    EXPECT_EQ(c().camera.PreviewCallCount, 2);
}

TEST_F(PublicButtonClicks, StageAreaAimsTheCameraWithNoItemOn)
{
    c().core.CurrentFunction = 5;
    c().core.CurrentFunctionItem = 2;
    QString area;
    ModalAnswerer<VideoSpyForm> viewWindow([&](VideoSpyForm &form) {
        area = c().camera.SpyArea;
        // SpyArea is read while the window is open; clicking its set button closes the window.
        form.SetButton()->click();
    });
    AreaButtonSub(c(), QStringLiteral("B"));
    // The area press clears the current function item to 0 before the window shows.
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ(viewWindow.shown(), 1);
    EXPECT_EQ(area, QStringLiteral("B")) << "the window lists area B's cameras";
    EXPECT_TRUE(c().core.UiIdle);
    EXPECT_EQ(c().camera.PreviewCallCount, 1) << "the preview follows once the window closed";
}

TEST_F(PublicButtonClicks, HubButtonShowsWhetherTheSeatHasAHubPosition)
{
    LoadHubPanel(c());
    auto &hub = c().settings.HubPosTable;
    // A blank position leaves the seat's button at face colour, while "2-3" marks it with the
    // active colour.
    hub[6].Edit = QStringLiteral("  ");
    hub[7].Edit = QStringLiteral("2-3");
    ModalAnswerer<HubPosForm> hubWindow; // closed at once
    HubButton_Click(c(), 6);
    EXPECT_EQ(hubWindow.shown(), 1);
    // Closing the hub window records the hub page as the changed settings page.
    EXPECT_EQ(c().seatmap.ChangedSettingsPage, ChangedPageHubs);
    EXPECT_EQ(c().seats.controls.at(E::HubButton, 6).BackColor, SysButtonFaceColor);
    HubButton_Click(c(), 7);
    EXPECT_EQ(c().seats.controls.at(E::HubButton, 7).BackColor, c().colors.ActiveButtonColor);
}

} // namespace
