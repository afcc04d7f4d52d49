// The function panel (function buttons, Enter and Undo, their tooltips,
// the hover frame) and the public buttons of the active console.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "panel/button_panel.h"
#include "panel/panel_fixture.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using O = AdvanceOptions;

// Sets each listed AdvanceOptions flag to true through its member pointer. Flags not listed keep
// their values, so callers clear the layout options first.
void on(std::initializer_list<bool AdvanceOptions::*> flags, PanelConsole &t)
{
    for (auto flag : flags)
        t->options.*flag = true;
}

// One layout case: its test name, the options it switches on, and the expected description of the
// first 11 function-button entries.
struct FunctionCase {
    const char *name;
    std::function<void(PanelConsole &)> setUp;
    const char *expected;
};

// The first case turns nothing on, so only entry 1 is expected. The other cases each add a group
// of options.
const FunctionCase FunctionCases[] = {
    {"EveryOptionOffShowsStudentDataOnly", [](PanelConsole &) {}, "1@1"},
    {"GeneralTeachingWithTheUsualOptions",
     [](PanelConsole &t) {
         on({&O::OptStEar, &O::OptNetPhone, &O::OptAnonExam, &O::OptStudentDigRecorder, &O::OptTranSys}, t);
     },
     "1@1 2@2 3@3 4@4 5@5 8@6 6@7 9@8 10@9"},
    {"AllRoundTeachingWithoutTheQuiz",
     [](PanelConsole &t) {
         // With TeachType 2 the expected row shrinks to entries 2 and 3. The next case's
         // OptAnonExam adds 6.
         t->runtime.TeachType = 2;
         on({&O::OptStEar, &O::OptEarExam, &O::OptNetPhone, &O::OptTranSys}, t);
     },
     "2@1 3@2"},
    {"AllRoundTeachingWithTheQuiz",
     [](PanelConsole &t) {
         t->runtime.TeachType = 2;
         on({&O::OptStEar, &O::OptEarExam, &O::OptAnonExam}, t);
     },
     "2@1 3@2 6@3"},
    {"CompanionProgramPutsTheConsoleFirst",
     [](PanelConsole &t) {
         // PellarPresent puts 11 at the head of the expected row.
         t->runtime.PellarPresent = true;
         on({&O::OptStEar, &O::OptStudentDigRecorder, &O::OptTranSys, &O::OptCallCenter}, t);
     },
     "11@1 2@2 3@3 4@4 5@5 8@6"},
    {"VoiceTalkHidesTheGroupBroadcast", [](PanelConsole &t) { on({&O::OptStEar, &O::OptPellar}, t); },
     "1@1 2@2 3@3 5@4"},
    {"TwoBoxesPerChannelHideFreeSourceAndPhone",
     [](PanelConsole &t) {
         // With OptBoxNumber 2 the expected row stops at entry 4.
         t->options.OptBoxNumber = 2;
         on({&O::OptStEar, &O::OptNetPhone, &O::OptCallCenter}, t);
     },
     "1@1 2@2 3@3 4@4"},
};

class FunctionButtonLayout : public ::testing::TestWithParam<FunctionCase> {};

} // namespace

TEST_P(FunctionButtonLayout, PacksTheAllowedFunctionsInTheirOrder)
{
    PanelConsole t;
    // clearLayoutOptions runs before setUp, so each case starts with the layout options off and
    // only the case's own flags on.
    t.clearLayoutOptions();
    GetParam().setUp(t);
    LayoutFunctionButtons(t.console());
    const PanelState &panel = t->panel;
    // describeSlots reads 11 entries from the FunctionButton data, so the array must hold at least
    // that many.
    EXPECT_EQ(describeSlots(panel.FunctionButton.data(), 11), QString::fromLatin1(GetParam().expected));
    // Entry 7 stays hidden in every case, whichever options are on.
    EXPECT_FALSE(panel.FunctionButton[7].Visible) << "the digital recorder is never shown";
    // Undo and Enter keep slots 8 and 9, hidden, whatever the functions take.
    EXPECT_EQ(QRect(panel.UndoButton.Left, panel.UndoButton.Top, panel.UndoButton.Width, panel.UndoButton.Height),
              QRect(1014, 1392, 660, 540));
    // Enter sits 858 right of Undo (1014 + 858 = 1872), the same step as the public button slots
    // 156, 1014 and 1872 further down.
    EXPECT_EQ(QRect(panel.EnterButton.Left, panel.EnterButton.Top, panel.EnterButton.Width, panel.EnterButton.Height),
              QRect(1872, 1392, 660, 540));
    // Both are laid out but left hidden.
    EXPECT_FALSE(panel.UndoButton.Visible);
    EXPECT_FALSE(panel.EnterButton.Visible);
}

INSTANTIATE_TEST_SUITE_P(Panel, FunctionButtonLayout, ::testing::ValuesIn(FunctionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FunctionButtons, SelectorsWaitForTheFirstBoxCode)
{
    PanelConsole t;
    LayoutFunctionButtons(t.console());
    for (PanelWindow w : BothWindows) {
        // Before any box code exists, the layout disables both selectors on both console windows.
        EXPECT_FALSE(t->panel.window(w).TeacherComboEnabled);
        EXPECT_FALSE(t->panel.window(w).ClassComboEnabled);
    }
    // Once a box code exists the layout leaves the selectors as they are.
    t.giveBoxCode();
    // After giveBoxCode the test turns the main teacher selector on by hand. The next layout must
    // keep it on and the hand box's class selector off, since it no longer touches them.
    t->panel.window(PanelWindow::Main).TeacherComboEnabled = true;
    LayoutFunctionButtons(t.console());
    EXPECT_TRUE(t->panel.window(PanelWindow::Main).TeacherComboEnabled);
    EXPECT_FALSE(t->panel.window(PanelWindow::HandBox).ClassComboEnabled);
}

// Every tooltip of the function panel in the built-in English texts, as
// the function-button layout gives them, by the options that change them.
TEST(FunctionButtons, TooltipsFollowTheOptions)
{
    struct Case {
        std::vector<bool O::*> options;
        int button; // 12 Undo, 13 Enter
        const char *tip;
    };
    // Tips are compared exactly, padding spaces included. Button 7 has an empty tip, and 11 is
    // padded with two spaces on each side.
    const Case cases[] = {
        {{}, 1, " Data management "},
        {{}, 2, " Teaching mode "},
        {{}, 3, " Team practice mode "},
        {{}, 4, " Group broadcast "},
        {{}, 5, " Audio Buffet "},
        {{}, 6, " Examination mode "},
        {{&O::OptAnonExam}, 6, " Quiz "},
        {{&O::OptEarExam}, 6, " List comprehension test "},
        {{&O::OptAnonExam, &O::OptEarExam}, 6, " List comprehension test "}, // the listening exam wins
        {{}, 7, ""},
        {{}, 8, " Telephone function "},
        {{&O::OptCallCenter}, 8, " Call center "},
        {{}, 9, " Materials editing "},
        {{}, 10, " International mode "},
        {{&O::OptTranVoice}, 10, " Interpreter grading "},
        {{}, 11, "  Console  "},
        {{}, 12, " Cancel "},
        {{}, 13, " OK "},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh console with the layout options cleared, so an option set in one
        // case cannot leak into the next.
        PanelConsole t;
        t.clearLayoutOptions();
        for (bool O::*option : c.options)
            t->options.*option = true;
        SetFunctionButtonTips(t.console());
        const PanelState &panel = t->panel;
        // 12 and 13 pick Undo and Enter; any other number indexes FunctionButton directly, so the
        // cases stay within 1 to 11.
        const PanelButton &b = c.button == 12   ? panel.UndoButton
                               : c.button == 13 ? panel.EnterButton
                                                : panel.FunctionButton[size_t(c.button)];
        EXPECT_EQ(b.ToolTip, QString::fromUtf8(c.tip)) << c.button;
    }
}

TEST(FunctionButtons, EnterAndUndoStopOnceNoSeatIsMarked)
{
    PanelConsole t;
    BuildSeatGrid(t.console());
    LoadSeatBackShapes(t.console());
    MainWindowsState &w = t->mainwin;
    // Resets both buttons to enabled and the Enter picture to moving before each check. Each check
    // then shows whether CheckEnterUndoState changed them.
    const auto pending = [&] {
        w.EnterButtonEnabled = w.UndoButtonEnabled = true;
        w.EnterPictureAtRest = false;
    };
    // A seat still marked, or still under the selection cursor: nothing changes.
    pending();
    // Seat 9's back shape tagged "*" counts as marked.
    t->seats.controls.edit(SeatElement::BackColorShap, 9).Tag = QStringLiteral("*");
    CheckEnterUndoState(t.console());
    EXPECT_TRUE(w.UndoButtonEnabled);
    t->seats.controls.edit(SeatElement::BackColorShap, 9).Tag.clear();
    // An untagged seat still painted in the select colour counts too.
    t->seats.controls.edit(SeatElement::BackColorShap, 9).BackColor = t->colors.SelectColor;
    CheckEnterUndoState(t.console());
    EXPECT_TRUE(w.UndoButtonEnabled);
    // None left: both consoles' Enter and Undo go off and the flash stops.
    t->seats.controls.edit(SeatElement::BackColorShap, 9).BackColor = t->colors.SeatNormalColor;
    CheckEnterUndoState(t.console());
    EXPECT_FALSE(w.UndoButtonEnabled);
    EXPECT_FALSE(w.EnterButtonEnabled);
    EXPECT_TRUE(w.EnterPictureAtRest);
}

TEST(FunctionButtons, HoverFrameIsDrawnOncePerPicture)
{
    PanelConsole t;
    // Picture positions on the main console window; only the active console's frame is drawn.
    ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    w.TeacherImageLeft = 300;
    w.TeacherImageTop = 200;
    w.ClassImageLeft = 1500;
    w.ClassImageTop = 200;
    // The frame sits 70 up and left of the picture: 300 - 70 = 230, 200 - 70 = 130. The top line
    // runs from 230 to 757, and the left line runs down from 130 to 657.
    DrawImageHoverFrame(t.console(), 2, 2);
    EXPECT_TRUE(w.FlatShapeVisible);
    EXPECT_EQ(w.FlatShapeLeft, 230);
    EXPECT_EQ(w.FlatShapeTop, 130);
    EXPECT_EQ(w.FlatLine1, (std::array<int, 4>{230, 130, 757, 130})) << "along the top edge";
    EXPECT_EQ(w.FlatLine2, (std::array<int, 4>{230, 130, 230, 657})) << "along the left edge";
    // Moving on over the same picture draws nothing anew.
    w.FlatShapeLeft = 0;
    DrawImageHoverFrame(t.console(), 2, 2);
    EXPECT_EQ(w.FlatShapeLeft, 0);
    // Straight to the other picture: the frame moves there.
    DrawImageHoverFrame(t.console(), 2, 3);
    EXPECT_EQ(w.FlatShapeLeft, 1430);
    EXPECT_EQ(t->panel.HoverFramePicture, 3);
    // Pressed: the lines go to the bottom and the right edge.
    DrawImageHoverFrame(t.console(), 3, 3);
    EXPECT_EQ(w.FlatLine1, (std::array<int, 4>{1430, 648, 1957, 648}));
    EXPECT_EQ(w.FlatLine2, (std::array<int, 4>{1948, 130, 1948, 657}));
    // This call hides the frame, resets the remembered picture to 0 and leaves the hand box's
    // frame hidden.
    DrawImageHoverFrame(t.console(), 1, 0);
    EXPECT_FALSE(w.FlatShapeVisible);
    EXPECT_EQ(t->panel.HoverFramePicture, 0);
    EXPECT_FALSE(t->panel.window(PanelWindow::HandBox).FlatShapeVisible) << "the active console only";
}

TEST(FunctionButtons, FrameIsPlacedOnTheActiveConsole)
{
    PanelConsole t;
    // A caption set beforehand is expected to be cleared by placing.
    t->panel.window(PanelWindow::Main).FunctionFrame.Caption = QStringLiteral("design");
    PlaceFunctionFrame(t.console());
    const PanelFrame &main = t->panel.window(PanelWindow::Main).FunctionFrame;
    // Same left 792 and width 224 as the public frame placed at top 115 in HelpThenRollCall below.
    EXPECT_EQ(QRect(main.Left, main.Top, main.Width, main.Height), QRect(792, 184, 224, 170));
    EXPECT_EQ(main.Caption, QString());
    // With 80 sites the frame on the hand box is not moved: a Left of 77 set by hand must survive
    // placing.
    t->options.OptSiteNumber = 80;
    t->panel.window(PanelWindow::HandBox).FunctionFrame.Left = 77;
    PlaceFunctionFrame(t.console());
    EXPECT_EQ(t->panel.window(PanelWindow::HandBox).FunctionFrame.Left, 77) << "the floating console keeps its place";
}

namespace {

// Case a of the public buttons: help, then roll call.
void rollCallSite(PanelConsole &t)
{
    // Base site for the public button tests: layout options cleared, a box code given, then help,
    // box type 2, the ear and instant call on. Tests change single options from here.
    t.clearLayoutOptions();
    t.giveBoxCode();
    t->options.OptBoxHelp = true;
    t->options.OptBoxType = 2;
    t->options.OptStEar = true;
    t->options.OptInstantCall = true;
}

QString publicRow(const ConsoleWindowPanel &w)
{
    // Lists each visible button as name@Left in the fixed order help, ear, spy, call, and trims
    // the trailing space. Hidden buttons leave no entry, so an empty string means none is shown.
    QString row;
    const std::pair<const char *, const MarkedButton *> buttons[] = {
        {"help", &w.BoxHelpButton}, {"ear", &w.EarMSourceButton}, {"spy", &w.VideoSpyButton}, {"call", &w.CallButton}};
    for (const auto &[name, b] : buttons) {
        if (b->Visible)
            row += QStringLiteral("%1@%2 ").arg(QLatin1String(name)).arg(b->Left);
    }
    return row.trimmed();
}

} // namespace

TEST(PublicButtons, HelpThenRollCall)
{
    PanelConsole t;
    rollCallSite(t);
    // With help mode and the call button both on, each button is tagged "1" and painted in the
    // active colour.
    t->classes.BoxHelpMode = true;
    t->classes.CallButtonOn = true;
    LayoutPublicButtons(t.console());
    const ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    // Help takes the first slot at 156 and call the second at 1014, both at top 200 with the 660
    // by 540 size.
    EXPECT_EQ(publicRow(w), QStringLiteral("help@156 call@1014"));
    EXPECT_EQ(QRect(w.BoxHelpButton.Left, w.BoxHelpButton.Top, w.BoxHelpButton.Width, w.BoxHelpButton.Height),
              QRect(156, 200, 660, 540));
    EXPECT_EQ(w.CallButton.Top, 200);
    EXPECT_EQ(w.CallButton.Tag, QStringLiteral("1"));
    EXPECT_EQ(w.CallButton.BackColor, t->colors.ActiveButtonColor);
    EXPECT_EQ(w.BoxHelpButton.Tag, QStringLiteral("1"));
    EXPECT_EQ(w.BoxHelpButton.BackColor, t->colors.ActiveButtonColor);
    EXPECT_EQ(QRect(w.PublicFunctionFrame.Left, w.PublicFunctionFrame.Top, w.PublicFunctionFrame.Width,
                    w.PublicFunctionFrame.Height),
              QRect(792, 115, 224, 72));
    // The hand box's call button is untouched: slot 0 and no tag.
    EXPECT_EQ(t->panel.window(PanelWindow::HandBox).CallButton.Slot, 0) << "the active console only";
    EXPECT_EQ(t->panel.window(PanelWindow::HandBox).CallButton.Tag, QString());
}

TEST(PublicButtons, StudentPcsPutTheEarphoneInPlaceOfRollCall)
{
    PanelConsole t;
    rollCallSite(t);
    // With student PCs and an earphone port, the ear button takes the call button's slot at 1014.
    // The call tag preset to "1" is then expected to be cleared.
    t->options.OptStPc = true;
    t->options.OptEarphonePort = true;
    t->panel.window(PanelWindow::Main).CallButton.Tag = QStringLiteral("1");
    LayoutPublicButtons(t.console());
    SetPublicButtonTips(t.console());
    const ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    EXPECT_EQ(publicRow(w), QStringLiteral("help@156 ear@1014"));
    EXPECT_EQ(w.CallButton.Tag, QString());
    // Tips are set on both windows. With OptStPc the help tip also names the roll call.
    for (PanelWindow window : BothWindows) {
        EXPECT_EQ(t->panel.window(window).BoxHelpButton.ToolTip, QStringLiteral(" Ask help from student / Roll call "));
        EXPECT_EQ(t->panel.window(window).CallButton.ToolTip, QStringLiteral(" Roll call "));
    }
    t->options.OptStPc = false;
    SetPublicButtonTips(t.console());
    EXPECT_EQ(w.BoxHelpButton.ToolTip, QStringLiteral(" Ask help from student "));
    EXPECT_EQ(w.EarMSourceButton.ToolTip, QStringLiteral(" Earphone adjustment "));
}

TEST(PublicButtons, WithoutTheHelpButtonTheFirstTakesSlotOneAtTheDesignSize)
{
    PanelConsole t;
    rollCallSite(t);
    // Without help the call button alone takes slot 1 at 156. It gets the 600 wide size at top
    // 216, not the 660 size at top 200 used beside help.
    t->options.OptBoxHelp = false;
    LayoutPublicButtons(t.console());
    const ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    EXPECT_EQ(publicRow(w), QStringLiteral("call@156"));
    EXPECT_EQ(QRect(w.CallButton.Left, w.CallButton.Top, w.CallButton.Width, w.CallButton.Height),
              QRect(156, 216, 600, 540));
}

TEST(PublicButtons, BoxTypeOneHasOnlyTheHelpButton)
{
    PanelConsole t;
    rollCallSite(t);
    // Box type 1 keeps only help, even with OptStudentFixCcd on.
    t->options.OptBoxType = 1;
    t->options.OptStudentFixCcd = true;
    LayoutPublicButtons(t.console());
    EXPECT_EQ(publicRow(t->panel.window(PanelWindow::Main)), QStringLiteral("help@156"));
}

TEST(PublicButtons, VoiceTalkHidesThePairOnTheMainWindowOnly)
{
    PanelConsole t;
    rollCallSite(t);
    // On the main window OptPellar hides ear and call. With 80 sites the hand box is laid out and
    // still shows call, tagged "1".
    t->options.OptPellar = true;
    t->options.OptEarphonePort = true;
    LayoutPublicButtons(t.console());
    EXPECT_EQ(publicRow(t->panel.window(PanelWindow::Main)), QStringLiteral("help@156"));
    t->options.OptSiteNumber = 80;
    LayoutPublicButtons(t.console());
    const ConsoleWindowPanel &handBox = t->panel.window(PanelWindow::HandBox);
    EXPECT_EQ(publicRow(handBox), QStringLiteral("help@156 call@1014"));
    EXPECT_EQ(handBox.CallButton.Tag, QStringLiteral("1"));
}

TEST(PublicButtons, ImageMonitoringIsPlacedButShownByTheFunctions)
{
    PanelConsole t;
    rollCallSite(t);
    t->options.OptPosMoveCcd = true;
    ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    // Layout does not change visibility: the spy button is placed in the third slot at 1872, top
    // 200, and keeps whatever Visible it had.
    w.VideoSpyButton.Visible = false;
    LayoutPublicButtons(t.console());
    EXPECT_FALSE(w.VideoSpyButton.Visible);
    EXPECT_EQ(w.VideoSpyButton.Left, 1872);
    EXPECT_EQ(w.VideoSpyButton.Top, 200);
    w.VideoSpyButton.Visible = true;
    LayoutPublicButtons(t.console());
    EXPECT_TRUE(w.VideoSpyButton.Visible);
}

TEST(PublicButtons, NoBoxCodesHideAllFour)
{
    PanelConsole t;
    rollCallSite(t);
    // With seat 1's Voq1 cleared, the test expects no public button, no spy button and no call
    // tag, even with OptStudentFixCcd on.
    t->seats.BoxCodes[1].Voq1.clear();
    t->options.OptStudentFixCcd = true;
    ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    LayoutPublicButtons(t.console());
    EXPECT_EQ(publicRow(w), QString());
    EXPECT_FALSE(w.VideoSpyButton.Visible);
    EXPECT_EQ(w.CallButton.Tag, QString());
}

TEST(ConsoleWindow, StartUpLaysOutBothConsolesAndShowsTheMainOne)
{
    PanelConsole t;
    t.clearLayoutOptions();
    t.giveBoxCode();
    t->options.OptBoxHelp = true;
    t->options.OptStEar = true;
    t->options.OptSiteNumber = 64;
    // The three calls lay out the 64- and 80-seat consoles and then show the 64-seat one.
    // OptSiteNumber must end as it was, 64.
    ShowConsoleWindow(t.console(), 64, true, false, false);
    ShowConsoleWindow(t.console(), 80, true, false, false);
    ShowConsoleWindow(t.console(), 64, false, false, true);
    EXPECT_EQ(t->options.OptSiteNumber, 64) << "restored after the pass";
    // Both consoles have their public buttons; only the main one is shown.
    for (PanelWindow w : BothWindows)
        EXPECT_TRUE(t->panel.window(w).BoxHelpButton.Visible);
    const ConsoleWindowPanel &main = t->panel.window(PanelWindow::Main);
    EXPECT_TRUE(main.FunctionFrame.Visible);
    EXPECT_TRUE(main.ItemFrame[0].Visible);
    EXPECT_FALSE(main.ItemFrame[2].Visible);
    EXPECT_TRUE(t->mainwinState.HandBoxTag.isEmpty());
    // With 80 seats the floating console carries it.
    ShowConsoleWindow(t.console(), 80, false, true, true);
    EXPECT_FALSE(main.FunctionFrame.Visible);
    EXPECT_FALSE(main.ItemFrame[0].Visible);
    EXPECT_EQ(t->mainwinState.HandBoxTag, QStringLiteral("*"));
    ShowConsoleWindow(t.console(), 80, false, false, false);
    EXPECT_TRUE(t->mainwinState.HandBoxTag.isEmpty());
}
