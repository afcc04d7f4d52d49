// The image-monitoring button by function and camera options, its reset,
// and the stage-area buttons over the first seat of each area.
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "panel/panel_state.h"
#include "seatmap/seatmap_state.h"
#include "support/memory_serial_port.h"
#include "support/panel_input.h"
#include "support/running_console.h"
#include "support/test_console_app.h"

#include <gtest/gtest.h>

namespace {

class VideoSpyButton : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(t.start(), StartupResult::Running); }
    Console &c() { return t.console(); }
    TestConsoleApp t;
};

// Each row gives a function number, the four camera and mother options, and whether the monitoring
// button must show.
struct Case {
    int function;
    bool mother;
    bool posCamera;
    bool studentMove;
    bool studentFixed;
    bool shown;
};

TEST_F(VideoSpyButton, OfferedInTeachingAndWithTheIntegratorInGroupExerciseWhenACameraIsThere)
{
    // In these rows, function 2 shows the button when any one of the three camera options is on.
    // Function 3 shows it only with the mother option and the fixed student camera both on.
    // Functions 0 and 6 stay hidden even with every option on.
    const Case cases[] = {
        {2, false, false, false, false, false}, {2, false, true, false, false, true},
        {2, false, false, true, false, true},   {2, false, false, false, true, true},
        {3, false, true, false, false, false},  {3, true, false, false, true, true},
        {3, true, false, false, false, false},  {0, true, true, true, true, false},
        {6, true, true, true, true, false},
    };
    for (const Case &k : cases) {
        AdvanceOptions &o = c().options;
        o.OptKindMother = k.mother;
        o.OptPosMoveCcd = k.posCamera;
        o.OptStudentMoveCcd = k.studentMove;
        o.OptStudentFixCcd = k.studentFixed;
        // The options persist between rows, but each row sets all four before the call, so no row
        // depends on the one before it.
        ShowVideoSpyButton(c(), k.function);
        // The button is read on whichever panel window is active at the time.
        EXPECT_EQ(c().panel.window(ActivePanelWindow(c())).VideoSpyButton.Visible, k.shown) << k.function << k.mother << k.posCamera;
    }
}

TEST_F(VideoSpyButton, TheResetEndsImageMonitoringAndSelectsTheDefaultInput)
{
    // With the video integrator option on, the reset also writes a frame to the host link. The
    // memory port captures that frame.
    c().options.OptVideoComb = true;
    const MemoryPorts ports = openMemoryHostLink(c());
    // Bytes written while opening the link are cleared, so that only the reset's frame is
    // compared.
    ports.host->clearWritten();
    c().mainwinState.VideoSpyOn = true;
    MarkedButton &spy = c().panel.window(ActivePanelWindow(c())).VideoSpyButton;
    spy.Tag = QStringLiteral("1");
    spy.BackColor = c().colors.ActiveButtonColor;
    ResetVideoSpyButton(c());
    EXPECT_FALSE(c().mainwinState.VideoSpyOn);
    EXPECT_TRUE(spy.Tag.isEmpty());
    EXPECT_EQ(spy.BackColor, SysButtonFaceColor);
    EXPECT_EQ(ports.host->allWritten(), "KAA02\r") << "the material integrator back to the teaching-material PC";
}

TEST_F(VideoSpyButton, StageAreaButtonsSitOnTheFirstSeatOfEachArea)
{
    MainWinState &w = c().mainwinState;
    c().options.OptPosMoveCcd = true;
    // No seat in an area: no button.
    ShowVideoSpyButton(c(), 2);
    EXPECT_FALSE(w.AreaButtonVisible[1] || w.AreaButtonVisible[2]);

    // Seats 12 and 30 go to area 1 and seat 7 to area 2, so the area buttons sit on seats 12 and
    // 7.
    c().seatmap.SeatAreaTable[12] = 1;
    c().seatmap.SeatAreaTable[30] = 1;
    c().seatmap.SeatAreaTable[7] = 2;
    c().seatmap.PlayAreaColor = 0x00AA00;
    ShowVideoSpyButton(c(), 2);
    const QRect seat12 = c().seats.SeatPos[12];
    ASSERT_TRUE(w.AreaButtonVisible[1]);
    // The button is 48 by 46, placed 18 right and 16 down from the seat's top-left corner. For
    // example, a seat at (100, 200) gives QRect(118, 216, 48, 46).
    EXPECT_EQ(w.AreaButtonBounds[1], QRect(seat12.left() + 18, seat12.top() + 16, 48, 46));
    EXPECT_TRUE(w.AreaButtonVisible[2]);
    EXPECT_EQ(w.AreaButtonBounds[2].topLeft(), c().seats.SeatPos[7].topLeft() + QPoint(18, 16));
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 12).BackColor, 0x00AA00);
    // Only the seat carrying the button takes the play-area colour; seat 30, in the same area,
    // does not.
    EXPECT_NE(c().seats.controls.at(SeatElement::BackColorShap, 30).BackColor, 0x00AA00);

    // Another function hides them and gives the seats their colour back.
    ShowVideoSpyButton(c(), 4);
    EXPECT_FALSE(w.AreaButtonVisible[1] || w.AreaButtonVisible[2]);
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 12).BackColor, c().colors.SeatNormalColor);
    // Without the stage camera, none in teaching either.
    c().options.OptPosMoveCcd = false;
    // The fixed student camera alone still shows the monitoring button in teaching, but no area
    // button appears without the stage camera.
    c().options.OptStudentFixCcd = true;
    ShowVideoSpyButton(c(), 2);
    EXPECT_TRUE(c().panel.window(ActivePanelWindow(c())).VideoSpyButton.Visible);
    EXPECT_FALSE(w.AreaButtonVisible[1]);
}

} // namespace

namespace {

// Image monitoring used in teaching, then a switch to another function and
// back: the switch cleared the mark of both consoles, so the next press on
// the image-monitoring button starts it, and the contest (teaching item 9),
// which needs it, is armed.
TEST(ImageMonitoringAfterASwitch, TheFirstPressStartsItAndTheContestArms)
{
    RunningConsole lab(64, [](Console &c) {
        // The callback turns on the fixed student camera, OptRob and OptBoxHelp before the console
        // starts.
        c.options.OptStudentFixCcd = true;
        c.options.OptRob = true;
        c.options.OptBoxHelp = true;
    });
    ASSERT_TRUE(lab.started());
    Console &c = lab.console();
    ConsolePanelView &panel = *c.mainwin.MainWindow->ConsolePanel();
    // Presses a button through the drawn main panel, addressed by frame kind, family and index;
    // every call below must report success.
    const auto press = [&](PanelFrameKind kind, int family, int index) {
        return pressPanelButton(panel, c, PanelWindow::Main, kind, family, index);
    };
    const auto spyLit = [&](PanelWindow window) {
        // A lit monitoring button has a non-empty Tag. Both the main window and the hand box carry
        // their own button.
        return !c.panel.window(window).VideoSpyButton.Tag.isEmpty();
    };
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 2));
    ASSERT_TRUE(press(PanelFrameKind::Public, 0, PublicVideoSpy));
    ASSERT_TRUE(c.mainwinState.VideoSpyOn);
    ASSERT_TRUE(spyLit(PanelWindow::Main) && spyLit(PanelWindow::HandBox));

    // The switch to function 6 must clear the Tag on both windows; otherwise the next press would
    // find monitoring marked and toggle it off.
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 6));
    EXPECT_FALSE(spyLit(PanelWindow::Main) || spyLit(PanelWindow::HandBox)) << "the switch resets both consoles";
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 2));
    ASSERT_TRUE(press(PanelFrameKind::Public, 0, PublicVideoSpy));
    EXPECT_TRUE(c.mainwinState.VideoSpyOn);
    // The drawn button's back colour must also show it as active, not only the state flag.
    EXPECT_EQ(drawnPanelButton(c, PanelWindow::Main, PanelFrameKind::Public, 0, PublicVideoSpy).BackColor,
              c.colors.ActiveButtonColor);

    // Once more through a switch: the contest starts the monitoring itself.
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 6));
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 2));
    // Monitoring is off after the switch, so the contest press starts monitoring itself and then
    // arms.
    ASSERT_TRUE(press(PanelFrameKind::Item, 2, 9));
    EXPECT_TRUE(c.modes.RushAnswerOn);
    EXPECT_TRUE(c.mainwinState.VideoSpyOn);
    EXPECT_TRUE(c.panel.ItemButtonOn[2][9]);
}

} // namespace
