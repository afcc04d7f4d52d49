// The started console's panel: its buttons are where the layouts put them
// and a press on one reaches the handler of that button.
#include "boxcmd/source_table.h"
#include "classes/class_state.h"
#include "classes/switch_forms.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/settings_tables.h"
#include "interpreter/ear_source_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/vol_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/panel_presses.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/item_marks.h"
#include "panel/panel_frames.h"
#include "panel/panel_state.h"
#include "platform/twips.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/running_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

ConsolePanelView &mainPanel(Console &c) { return *c.mainwin.MainWindow->ConsolePanel(); }

// The drawn button of a frame of the main window, or an empty one.
DrawnButton drawn(Console &c, PanelFrameKind kind, int family, int index)
{
    return drawnPanelButton(c, PanelWindow::Main, kind, family, index);
}

bool pressButton(Console &c, PanelFrameKind kind, int family, int index, Qt::MouseButton button = Qt::LeftButton)
{
    return pressPanelButton(mainPanel(c), c, PanelWindow::Main, kind, family, index, button);
}

// A lab whose source panel has a teacher, a control PC and a tape, with
// the roll-call button and items in no function.
void lab(Console &c)
{
    c.options.OptSpeaker = true;
    c.options.OptSpeakerChannel = 70;
    c.options.OptNullModeTeaching = QStringLiteral("True");
    c.options.OptStEar = c.options.OptInstantCall = true;
    auto &setup = c.settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    setup[9] = {1, 4};
}

} // namespace

TEST(PanelClicks, TheStartedConsoleShowsItsLaidOutFrames)
{
    RunningConsole console(64, lab);
    ASSERT_TRUE(console.started());
    Console &c = console.console();
    ConsolePanelView &view = mainPanel(c);
    view.sync();
    for (PanelFrameKind kind : {PanelFrameKind::Public, PanelFrameKind::Function, PanelFrameKind::Music}) {
        QWidget *frame = view.frameWidget(kind);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible()) << int(kind);
        const PanelFrame &model = FrameOf(c, PanelWindow::Main, kind);
        EXPECT_EQ(frame->geometry(), QRect(model.Left, model.Top, model.Width, model.Height)) << int(kind);
    }
    // The function buttons drawn are the ones the layout shows, with their
    // tooltips; the source panel shows the three wired sources.
    int shown = 0;
    for (int n = 1; n <= 11; ++n)
        shown += c.panel.FunctionButton[size_t(n)].Visible ? 1 : 0;
    int drawnFunctions = 0;
    for (const DrawnButton &b : FrameButtons(c, PanelWindow::Main, PanelFrameKind::Function))
        if (b.Index <= 11) {
            ++drawnFunctions;
            EXPECT_EQ(b.ToolTip, c.panel.FunctionButton[size_t(b.Index)].ToolTip);
            EXPECT_FALSE(b.ToolTip.isEmpty()) << b.Index;
        }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(drawnFunctions, shown);
    EXPECT_EQ(c.panel.SourceButtonCount, 3);
}

TEST(PanelClicks, EachButtonReachesItsHandler)
{
    RunningConsole console(64, lab);
    ASSERT_TRUE(console.started());
    Console &c = console.console();
    // The item frame of no function is shown at start-up; with the talk
    // monitoring it shows its button 5, a plain toggle.
    c.options.OptSpyTalk = true;
    LayoutNullButtons(c);
    const int firstItem = 5;
    ASSERT_EQ(drawn(c, PanelFrameKind::Item, 0, firstItem).Index, firstItem);
    int firstFunction = 0;
    for (int n = 11; n >= 1; --n)
        if (c.panel.FunctionButton[size_t(n)].Visible)
            firstFunction = n;
    ASSERT_GT(firstFunction, 0);

    // The item and function handlers are the main window's own: the item of
    // no function switches on, then the function is entered.
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Item, 0, firstItem));
    EXPECT_TRUE(ItemButtonOn(c, 0, firstItem));
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Item, 0, firstItem));
    EXPECT_FALSE(ItemButtonOn(c, 0, firstItem));
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Function, 0, firstFunction));
    EXPECT_EQ(c.core.CurrentFunction, firstFunction);
    EXPECT_TRUE(c.panel.window(PanelWindow::Main).FunctionButtonOn[size_t(firstFunction)]);

    // The public and source buttons reach their handlers: paging switches,
    // the teacher's source comes on, a right press asks for a volume. With
    // the instant roll call student data hides the Call button; it is back
    // once the function is left.
    SetSourceButtonMode(c, 1);
    if (firstFunction == 1) {
        EXPECT_EQ(drawn(c, PanelFrameKind::Public, 0, PublicCall).Index, 0);
        ASSERT_TRUE(pressButton(c, PanelFrameKind::Function, 0, firstFunction));
    }
    const bool paging = c.classes.CallButtonOn;
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Public, 0, PublicCall));
    EXPECT_EQ(c.classes.CallButtonOn, !paging);
    // In free source a press routes the tape and marks its button; a right
    // press opens the tape's volume dialog.
    c.settings.ChannelSetup[9] = {1, 4};
    BuildSourceButtonTable(c);
    LayoutSourceButtons(c, 0, 0);
    SetSourceButtonMode(c, 1);
    int tape = 0;
    for (int i = 1; i <= 9; ++i)
        if (c.panel.SourceButtons[size_t(i)].SourceType == 4)
            tape = i;
    ASSERT_GT(tape, 0);
    c.core.CurrentFunction = 5;
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Music, 0, tape));
    EXPECT_TRUE(MusicButtonOn(c, tape));
    c.settings.MusicCombTable[1].SourceCode = SettingsCell::number(c.panel.SourceButtons[size_t(tape)].Channel);
    ModalAnswerer<VolForm> volume;
    ASSERT_TRUE(pressButton(c, PanelFrameKind::Music, 0, tape, Qt::RightButton));
    EXPECT_EQ(volume.shown(), 1);
    EXPECT_EQ(c.interpreter.VolumeButton, 1);
}

TEST(PanelClicks, HandlersForEveryButtonOfTheFrames)
{
    // The dispatch of every button, including those a lab shows rarely.
    RunningConsole console(64);
    ASSERT_TRUE(console.started());
    Console &c = console.console();
    struct Case {
        PanelFrameKind kind;
        int index, mouseButton;
        int earphoneWindows; // the earphone window opened by the handler
    } cases[] = {
        {PanelFrameKind::Public, PublicHelp, 1, 0}, // the help window, answered below
        {PanelFrameKind::Public, PublicEarSource, 1, 1},
        {PanelFrameKind::Public, PublicVideoSpy, 2, 0},
        {PanelFrameKind::Music, SourceMOut, 2, 0},
        {PanelFrameKind::Music, SourceRec, 1, 0},
    };
    // The help-request and earphone windows come up and are closed.
    ModalAnswerer<BoxHelpForm> helpWindow;
    ModalAnswerer<EarSourceForm> earphoneWindow;
    for (const Case &k : cases) {
        const int before = earphoneWindow.shown();
        PressPanelButton(c, PanelWindow::Main, k.kind, 0, k.index, k.mouseButton);
        EXPECT_EQ(earphoneWindow.shown() - before, k.earphoneWindows) << int(k.kind) << " " << k.index;
    }
    EXPECT_EQ(helpWindow.shown(), 1);
    // Image monitoring and the monitor output switch on.
    PressPanelButton(c, PanelWindow::Main, PanelFrameKind::Public, 0, PublicVideoSpy, 1);
    EXPECT_TRUE(c.mainwinState.VideoSpyOn);
    PressPanelButton(c, PanelWindow::Main, PanelFrameKind::Music, 0, SourceMOut, 1);
    EXPECT_TRUE(c.panel.MOutButtonOn);
    // The amplifier's right press: its volume dialog once it has a channel.
    c.settings.MusicCombTable[9].VolumeChannel = SettingsCell::number(50);
    ModalAnswerer<VolForm> volume;
    PressPanelButton(c, PanelWindow::Main, PanelFrameKind::Music, 0, SourceSpeaker, 2);
    EXPECT_EQ(volume.shown(), 1);
    EXPECT_EQ(c.interpreter.VolumeButton, 9);
    // A system item of the floating console reaches the main window's item
    // handler: its button is on.
    ASSERT_FALSE(ItemButtonOn(c, 99, 5));
    c.core.CurrentFunction = 99;
    PressPanelButton(c, PanelWindow::HandBox, PanelFrameKind::Item, 99, 5, 1);
    EXPECT_TRUE(ItemButtonOn(c, 99, 5));
}
