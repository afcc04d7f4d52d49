// The status bar's texts: the numbered hints with their context, the plan
// hints, the panels' tooltips per function and the team or group details
// of the seat under the mouse.
#include "mainwin_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/status_bar.h"
#include "modes/modes_state.h"

#include "modes/plan_hints.h"
#include "seatmap/seat_map_widget.h"

#include <QCursor>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

// The helpers set up seat labels, teams and functions, and read the status panels back from
// StatusPanelText.
class StatusBar : public ::testing::Test, protected MainWinFixture {
protected:
    QString panel(int k) { return console().mainwin.StatusPanelText[size_t(k)]; }
    // ShowStatusHint writes the hint into panel 1, which is read back; the level defaults to 0.
    QString hint(int number, int level = 0)
    {
        ShowStatusHint(console(), number, level);
        return panel(1);
    }
    // Seats show their student numbers (or their seat-locate codes).
    void showNumber(int seat, const QString &number)
    {
        // Makes the student number the visible label and hides the seat-locate code, so the number
        // is what the seat shows.
        control(E::StdNoLabel, seat).Caption = number;
        control(E::StdNoLabel, seat).Visible = true;
        control(E::SiteLocateLabel, seat).Visible = false;
    }
    void showCode(int seat, const QString &code)
    {
        control(E::SiteLocateLabel, seat).Caption = code;
        control(E::SiteLocateLabel, seat).Visible = true;
        control(E::StdNoLabel, seat).Visible = false;
    }
    // TeamNo is stored as qint16, and a seat with team 0 has no members listed.
    void team(int seat, int number) { console().seats.SeatInfo[size_t(seat)].TeamNo = qint16(number); }
    // Function 3 with a plan is the setting in which the group details below are shown; the plan
    // defaults to 1.
    void groupExercise(int plan = 1)
    {
        console().core.CurrentFunction = 3;
        console().modes.ExercisePlan = plan;
    }
};

} // namespace

// Hint 3 carries the team size only in function 3 with plan 1. Plan 5 drops it, and so does
// function 4 with plan 5 still set. Hint 14 takes OptBoxNumber in any function.
TEST_F(StatusBar, HintsCarryTheirContext)
{
    ModeState &modes = console().modes;
    console().core.CurrentFunction = 3;
    modes.ExercisePlan = 1;
    modes.ExerciseTeamSize = 4;
    EXPECT_EQ(hint(3), QStringLiteral("  Vertical team mode ( 4 peoples. ) "));
    modes.ExercisePlan = 5;
    EXPECT_EQ(hint(3), QStringLiteral("  Vertical team mode")) << "hand-made teams carry no size";
    console().core.CurrentFunction = 4;
    EXPECT_EQ(hint(3), QStringLiteral("  Vertical team mode"));
    console().options.OptBoxNumber = 2;
    EXPECT_EQ(hint(14), QStringLiteral("  Team fix mode ( 2 peoples. ) ")) << "the boxes per channel, in any function";

    console().core.CurrentFunction = 6;
    console().exam.ExamCollectSeconds = 30;
    // A nonzero ExamCollectSeconds puts [Fixed time] before the exam hint, and 0 leaves it out.
    EXPECT_EQ(hint(18), QStringLiteral("  [Fixed time] Single correct answer, Wait for question"));
    console().exam.ExamCollectSeconds = 0;
    EXPECT_EQ(hint(18), QStringLiteral("  Single correct answer, Wait for question"));

    EXPECT_EQ(hint(17), QStringLiteral("   System Management "));
    // Level 1 puts a tag before the System Management text.
    EXPECT_EQ(hint(17, 1), QStringLiteral("  [Progammer]  System Management "));
    EXPECT_EQ(hint(32), QStringLiteral("  [ Contents made ]"));
    // Numbers with no hint, such as 0, 1 and 35, leave only the two leading spaces.
    for (int number : {0, 1, 35})
        EXPECT_EQ(hint(number), QStringLiteral("  ")) << number;
}

// RollCallType 2 shows the viewing text whatever the kind; only type 1 chooses its text by
// RollCallKind.
TEST_F(StatusBar, RollCallHintFollowsTypeThenKind)
{
    ClassState &classes = console().classes;
    classes.RollCallType = 2;
    classes.RollCallKind = 3;
    EXPECT_EQ(hint(16), QStringLiteral("  ") + text("MStr_ViewCallingData"));
    classes.RollCallType = 1;
    const std::vector<std::pair<int, const char *>> kinds{{1, "MStr_FirstCalling"},
                                                          {2, "MStr_ContinusCalling"},
                                                          {3, "MStr_AttackCalling"},
                                                          {7, "MStr_WaitStudentPressCallKey"}};
    for (const auto &[kind, key] : kinds) {
        classes.RollCallKind = quint8(kind);
        EXPECT_EQ(hint(16), QStringLiteral("  ") + text(key)) << kind;
    }
}

// ShowModeHintB writes the team block hint with the size for plan 3. For plan 7 it writes nothing,
// so panel 1 keeps the earlier text.
TEST_F(StatusBar, PlanHintsAndThePlansWithout)
{
    ModeState &modes = console().modes;
    console().core.CurrentFunction = 3;
    modes.ExerciseTeamSize = 6;
    modes.ExercisePlan = 3;
    ShowModeHintB(console());
    EXPECT_EQ(panel(1), QStringLiteral("  Team block mode ( 6 peoples. ) "));
    modes.ExercisePlan = 7;
    ShowModeHintB(console());
    EXPECT_EQ(panel(1), QStringLiteral("  Team block mode ( 6 peoples. ) ")) << "plan 7 keeps the hint";
    // Pairs of broadcast plan and the hint number ShowModeHintA shows for it in function 4; plan
    // 0, for example, shows hint 11.
    const std::vector<std::pair<int, int>> broadcast{{0, 11}, {1, 3}, {2, 4}, {3, 5}, {4, 7}};
    console().core.CurrentFunction = 4;
    for (const auto &[plan, number] : broadcast) {
        modes.BroadcastPlan = plan;
        ShowModeHintA(console());
        EXPECT_EQ(panel(1), QStringLiteral("  ") + StatusHintText(console(), number)) << plan;
    }
}

// Tips 1, 5 and 6 are the same in every function. Tips 2 to 4 describe the exam in function 6,
// teams in functions 3 and 8, and groups in function 4.
TEST_F(StatusBar, TooltipsFollowTheFunction)
{
    const std::vector<std::pair<int, std::array<const char *, 3>>> cases{
        {6, {"MStr_SB_ExamTotal", "MStr_ExamNo", "MStr_Answer"}},
        {3, {"MStr_TeamTotal", "MStr_TeamNumber", "MStr_TeamPeople"}},
        {8, {"MStr_TeamTotal", "MStr_TeamNumber", "MStr_TeamPeople"}},
        {4, {"MStr_GroupTotal", "MStr_GroupNumber", "MStr_GroupPeople"}},
    };
    const auto &tips = console().mainwin.StatusPanelTip;
    for (const auto &[function, keys] : cases) {
        console().core.CurrentFunction = function;
        SetStatusBarTips(console());
        EXPECT_EQ(tips[1], text("MStr_MessageField"));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(tips[k + 2], text(keys[k])) << function << " panel " << k + 2;
        EXPECT_EQ(tips[5], text("MStr_Date"));
        EXPECT_EQ(tips[6], text("MStr_Time"));
    }
    // Function 2 has no such details, so its three tips are empty.
    console().core.CurrentFunction = 2;
    SetStatusBarTips(console());
    EXPECT_TRUE(tips[2].isEmpty() && tips[3].isEmpty() && tips[4].isEmpty());
}

// The ten members of team 2 sort by number to 1, 3, 5, 7, 9, 12, 14, 18, 21, 30, and panel 4 shows
// eight of them starting at the hovered member. Number 18 is eighth, so the eight clamp to the end
// and run 5 through 30. Number 3 is second, so they run 3 through 21 and leave 1 out. The sort is
// numeric, putting 5 before 12.
TEST_F(StatusBar, TenMembersShowTheEightAroundTheSeat)
{
    groupExercise();
    const int numbers[] = {12, 5, 30, 7, 18, 3, 21, 9, 14, 1};
    for (int i = 0; i < 10; ++i) {
        const int seat = 20 + i;
        showNumber(seat, QString::number(numbers[i]));
        team(seat, 2);
    }
    team(40, 5); // the highest team number anywhere
    showNumber(40, QStringLiteral("40"));

    ShowSeatGroupHint(console(), 24); // number 18
    // Panel 2 shows the highest team number, 5 from seat 40, and panel 3 the hovered seat's team.
    EXPECT_EQ(panel(2), QStringLiteral("5"));
    EXPECT_EQ(panel(3), QStringLiteral("2"));
    EXPECT_EQ(panel(4), QStringLiteral("5 , 7 , 9 , 12 , 14 , 18 , 21 , 30"));
    ShowSeatGroupHint(console(), 25); // number 3
    EXPECT_EQ(panel(4), QStringLiteral("3 , 5 , 7 , 9 , 12 , 14 , 18 , 21"));
}

// Locate codes are trimmed, then ordered by the row before the dash and the column after it, both
// compared as numbers: 3-5 comes before 3-10, and row 12 comes last.
TEST_F(StatusBar, SeatLocateCodesSortByRowAndColumn)
{
    groupExercise();
    showCode(5, QStringLiteral(" 3-5 "));
    showCode(6, QStringLiteral("12-1 "));
    showCode(7, QStringLiteral(" 3-10"));
    for (int seat : {5, 6, 7})
        team(seat, 1);
    ShowSeatGroupHint(console(), 6);
    EXPECT_EQ(panel(4), QStringLiteral("3-5 , 3-10 , 12-1"));
}

TEST_F(StatusBar, AbsentSeatsAndSeatsWithoutTeamEmptyThePanels)
{
    groupExercise();
    for (int seat : {1, 2, 3}) {
        showNumber(seat, QString::number(seat));
        team(seat, 1);
    }
    // Presence state 3 marks seat 2 as absent.
    console().classes.Presence[2].State = 3;
    // Seat 1's list leaves out the absent seat 2.
    ShowSeatGroupHint(console(), 1);
    EXPECT_EQ(panel(4), QStringLiteral("1 , 3")) << "the absent member is left out";
    // Hovering the absent seat itself empties panels 2 to 4 but still records it in HintSeat, so a
    // second move over it changes nothing.
    ShowSeatGroupHint(console(), 2);
    EXPECT_TRUE(panel(2).isEmpty() && panel(3).isEmpty() && panel(4).isEmpty());
    EXPECT_EQ(console().mainwinState.HintSeat, 2);
    console().mainwin.StatusPanelText[4] = QStringLiteral("kept");
    ShowSeatGroupHint(console(), 2);
    EXPECT_EQ(panel(4), QStringLiteral("kept")) << "a second move on the same seat does nothing";
    // A seat with team 0 has no members to list.
    team(4, 0);
    showNumber(4, QStringLiteral("4"));
    ShowSeatGroupHint(console(), 4);
    EXPECT_TRUE(panel(4).isEmpty());
}

TEST_F(StatusBar, FunctionsWithoutGroupsShowNothing)
{
    showNumber(1, QStringLiteral("1"));
    console().seats.SeatInfo[1].GroupNo = 3;
    console().core.CurrentFunction = 4;
    console().modes.BroadcastPlan = 0;
    ShowSeatGroupHint(console(), 1);
    // Function 4 with broadcast plan 0 has no groups, so HintSeat is reset to -1 and panel 3 stays
    // empty.
    EXPECT_EQ(console().mainwinState.HintSeat, -1);
    EXPECT_TRUE(panel(3).isEmpty());
    console().core.CurrentFunction = 8; // the phone's call groups need no plan
    ShowSeatGroupHint(console(), 1);
    EXPECT_EQ(panel(3), QStringLiteral("3"));
}

TEST_F(StatusBar, LeavingTheSeatsClearsTheDetailsButTheExamSummary)
{
    auto &panels = console().mainwin.StatusPanelText;
    console().mainwinState.HintSeat = 5;
    console().core.CurrentFunction = 6;
    panels[2] = QStringLiteral("10");
    // Moving over the status bar forgets the hovered seat. In function 6 the exam summary in panel
    // 2 is kept; in function 3 it is cleared.
    StatusBar_MouseMove(console());
    EXPECT_EQ(console().mainwinState.HintSeat, -1);
    EXPECT_EQ(panels[2], QStringLiteral("10"));
    console().core.CurrentFunction = 3;
    StatusBar_MouseMove(console());
    EXPECT_TRUE(panels[2].isEmpty());
    // A right click on the status bar calls up the floating console.
    console().options.OptSiteNumber = 80;
    // Button 2 is the right button, and it sets the floating console's tag to an asterisk.
    StatusBar_MouseUp(console(), 2);
    EXPECT_EQ(console().mainwinState.HandBoxTag, QStringLiteral("*"));
}

// After a hand-made team is complete, the details of the seat under the
// resting pointer are shown again, found in the seat map's own
// coordinates; over no seat nothing changes.
TEST_F(StatusBar, TheSeatUnderTheRestingPointerShowsItsNewTeam)
{
    groupExercise();
    for (int seat : {20, 21}) {
        showNumber(seat, QString::number(seat));
        team(seat, 2);
    }
    // A shown window is needed so the seat map can map its own coordinates to screen positions for
    // the cursor.
    console().mainwin.MainWindow = std::make_shared<MainForm>(console());
    MainForm &main = *console().mainwin.MainWindow;
    main.show();
    // The centre of seat 21 in the seat map's own coordinates, turned into a screen position for
    // the cursor.
    const QPoint over21 = main.SeatMap()->mapToGlobal(console().seats.SeatPos[21].center());
    QCursor::setPos(over21);
    ShowSeatGroupHint(console(), 21);
    // The team changes after the hint was shown for seat 21. ShowSeatUnderCursor still draws again
    // for the same seat, unlike a second move of the mouse.
    team(21, 4);
    ShowSeatUnderCursor(console());
    EXPECT_EQ(console().mainwinState.HintSeat, 21);
    EXPECT_EQ(panel(3), QStringLiteral("4")) << "drawn again for the same seat";

    console().mainwin.StatusPanelText[3] = QStringLiteral("x");
    // A point above and to the left of the seat map lies over no seat, so panel 3 keeps the marker
    // x.
    QCursor::setPos(main.SeatMap()->mapToGlobal(QPoint(-50, -50)));
    ShowSeatUnderCursor(console());
    EXPECT_EQ(panel(3), QStringLiteral("x"));
    // Drops the window made for this test.
    console().mainwin.MainWindow.reset();
}
