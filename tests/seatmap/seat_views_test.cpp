/*
 * Tests how seat faces are chosen and drawn. SeatFacts packs a seat's flags, taken from the table
 * or from the pending New columns, into a Fact* bitmask. SeatViewState maps a view, that mask and
 * whether the seat has a student to a face state. The DrawSeats* functions and the RefreshSeatMap
 * dispatcher draw those states through the fixture's controls, recording lines such as "seat 12
 * shows 2" that drawn() returns, while fill() and tag() read back a seat's colour and tag. The
 * tests load each view's icons first; the exam checks show that without them nothing is drawn or
 * hidden.
 */
#include "seatfaces/seat_views.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seat_map_fixture.h"
#include "seatmap/seat_table_ops.h"

#include <gtest/gtest.h>

namespace {

// One expected row. The same facts go to SeatViewState twice, without and with a student, and both
// resulting states are compared.
struct ViewCase {
    SeatView view;
    quint32 facts;
    int noStudent; // expected state with student number 0
    int student;   // expected state with a student
    const char *what;
};

// Short names for the Fact* bits keep each row on one line. In the table, absence decides first in
// every view except TranSys, where absent seats get the present states, and RollCall, which gives
// 29/30 whatever the facts. A booth seat gets the same state with or without a student. Exercise
// and Broadcast give state 0 for rows with no pick bit.
constexpr quint32 A = FactAbsent, Sel = FactSelected, T = FactTalk, S = FactScreen, K = FactKeyboard,
                  L = FactListenIn, J = FactJoin, Tr = FactTranslate, R = FactRecorderOn, PI = FactPickIdle,
                  P1 = FactPicked, Src = FactSource, Role = FactRoleShown, B = FactBooth, M = FactMonitored;

// Cases of each view's table: the rows, their order and the edges between them.
const ViewCase Cases[] = {
    {SeatView::Idle, A | T | M, 51, 52, "absent wins over everything"},
    {SeatView::Idle, M | L, 84, 86, "monitored, whatever the listen-in"},
    {SeatView::Idle, M | T | L, 85, 87, "monitored and talking"},
    {SeatView::Idle, 0, 1, 3, "plain"},
    {SeatView::Idle, L, 25, 27, "listen-in"},
    {SeatView::Idle, T | L, 2, 4, "talk hides listen-in"},

    {SeatView::Tuition, A | Sel, 51, 52, "absent"},
    {SeatView::Tuition, T | K | Tr, 5, 6, "not selected"},
    {SeatView::Tuition, Sel | R | T | K | Tr, 39, 41, "recorder wins over talk, keyboard, translate"},
    {SeatView::Tuition, Sel | R | S, 57, 58, "recorder and screen"},
    {SeatView::Tuition, Sel | Tr | T | K | L, 53, 54, "translate wins once the recorder is stopped"},
    {SeatView::Tuition, Sel | Tr | S, 55, 56, "translate and screen"},
    {SeatView::Tuition, Sel, 1, 3, "plain"},
    {SeatView::Tuition, Sel | L, 25, 27, "listen-in"},
    {SeatView::Tuition, Sel | K | L, 11, 15, "keyboard"},
    {SeatView::Tuition, Sel | S, 7, 9, "screen"},
    {SeatView::Tuition, Sel | S | L, 98, 99, "screen and listen-in"},
    {SeatView::Tuition, Sel | S | K, 12, 16, "screen and keyboard"},
    {SeatView::Tuition, Sel | T | L, 2, 4, "talk ignores listen-in"},
    {SeatView::Tuition, Sel | T | K, 13, 17, "talk and keyboard"},
    {SeatView::Tuition, Sel | T | S, 8, 10, "talk and screen"},
    {SeatView::Tuition, Sel | T | S | K, 14, 18, "talk, screen and keyboard"},

    {SeatView::Exercise, A, 51, 52, "absent"},
    {SeatView::Exercise, L | J | P1, 5, 6, "left out whatever its team flags"},
    {SeatView::Exercise, Sel | PI, 1, 3, "plain (pick 0 or 2)"},
    {SeatView::Exercise, Sel | PI | S, 7, 9, "screen"},
    {SeatView::Exercise, Sel | L | P1, 25, 27, "listen-in wins over picked"},
    {SeatView::Exercise, Sel | L | S, 98, 99, "listen-in and screen"},
    {SeatView::Exercise, Sel | J | P1, 26, 28, "join wins over picked"},
    {SeatView::Exercise, Sel | J | S, 100, 101, "join and screen"},
    {SeatView::Exercise, Sel | P1 | S, 23, 24, "picked"},
    {SeatView::Exercise, Sel, 0, 0, "pick state beyond 2: no face"},

    {SeatView::Broadcast, A | T, 51, 52, "absent"},
    {SeatView::Broadcast, PI, 1, 3, "plain"},
    {SeatView::Broadcast, PI | S, 7, 9, "screen"},
    {SeatView::Broadcast, P1 | S, 23, 24, "picked"},
    {SeatView::Broadcast, Src | P1, 19, 21, "a source wins over picked"},
    {SeatView::Broadcast, Src | S, 88, 90, "source and screen"},
    {SeatView::Broadcast, T | P1, 2, 4, "talk"},
    {SeatView::Broadcast, T | S, 8, 10, "talk and screen"},
    {SeatView::Broadcast, T | Src, 20, 22, "talk and source"},
    {SeatView::Broadcast, T | Src | S, 102, 103, "talk, source and screen"},
    {SeatView::Broadcast, 0, 0, 0, "silent seat without source and pick beyond 2"},

    {SeatView::FreeMusic, A, 51, 52, "absent"},
    {SeatView::FreeMusic, P1, 1, 3, "ignores the pick state"},
    {SeatView::FreeMusic, S, 7, 9, "screen"},
    {SeatView::FreeMusic, Src, 19, 21, "source"},
    {SeatView::FreeMusic, Src | S, 88, 90, "source and screen"},
    {SeatView::FreeMusic, T, 2, 4, "talk"},
    {SeatView::FreeMusic, T | S, 8, 10, "talk and screen"},
    {SeatView::FreeMusic, T | Src, 20, 22, "talk and source"},
    {SeatView::FreeMusic, T | Src | S, 89, 91, "talk, source, screen"},

    {SeatView::Exam, A | R, 51, 52, "absent"},
    {SeatView::Exam, R | T | L, 74, 75, "playing recorder wins over talk and listen-in"},
    {SeatView::Exam, R | S, 76, 77, "recorder and screen"},
    {SeatView::Exam, L, 78, 80, "listen-in"},
    {SeatView::Exam, S | L, 79, 81, "listen-in and screen"},
    {SeatView::Exam, 0, 31, 35, "answer box"},
    {SeatView::Exam, S, 32, 36, "screen"},
    {SeatView::Exam, T | L, 33, 37, "talking never shows listen-in"},
    {SeatView::Exam, T | S | L, 34, 38, "talk and screen"},

    {SeatView::NetPhone, A | Role, 51, 52, "absent"},
    {SeatView::NetPhone, Role, 92, 95, "role"},
    {SeatView::NetPhone, Role | L | J, 93, 96, "role and listen-in"},
    {SeatView::NetPhone, Role | J, 94, 97, "role and join"},
    {SeatView::NetPhone, T | S, 1, 3, "plain: talk and screen not read"},
    {SeatView::NetPhone, L, 25, 27, "listen-in"},
    {SeatView::NetPhone, J, 26, 28, "join"},

    {SeatView::TranSys, A | B | R, 65, 65, "booth recording, absent drawn like present"},
    {SeatView::TranSys, B | S, 68, 68, "booth screen"},
    {SeatView::TranSys, B | S | L, 83, 83, "booth screen listen-in"},
    {SeatView::TranSys, B, 61, 61, "booth"},
    {SeatView::TranSys, B | L, 82, 82, "booth listen-in"},
    {SeatView::TranSys, B | T | S | R, 71, 71, "talking booth with screen"},
    {SeatView::TranSys, B | T, 62, 62, "talking booth"},
    {SeatView::TranSys, T | S, 8, 10, "ordinary seat talk and screen"},
    {SeatView::TranSys, T | R, 2, 4, "ordinary seat talk"},
    {SeatView::TranSys, S, 7, 9, "ordinary seat screen"},
    {SeatView::TranSys, A, 1, 3, "ordinary seat"},

    {SeatView::RollCall, A | T | S, 29, 30, "every seat, absent or not"},
};

// Joins gtest's Test with SeatMapFixture, so each TEST_F gets a new fixture with its helpers.
class SeatViews : public ::testing::Test, protected SeatMapFixture {};

} // namespace

// A plain TEST with no fixture, since SeatViewState needs only its three arguments. Each failure
// names the view number and the row's label.
TEST(SeatViewTables, EveryViewGivesItsStateForBothTwins)
{
    for (const ViewCase &c : Cases) {
        EXPECT_EQ(SeatViewState(c.view, c.facts, false).state, c.noStudent) << int(c.view) << ": " << c.what;
        EXPECT_EQ(SeatViewState(c.view, c.facts, true).state, c.student) << int(c.view) << ": " << c.what;
    }
}

TEST_F(SeatViews, FactsComeFromTheTableOrThePendingCopies)
{
    activate({5});
    SeatInfoRow &row = seats().SeatInfo[5];
    row.Talk = true;
    row.MusicType = 2;
    seats().PendingFlag7[5].New = true;
    seats().SeatRecState[5].New = 4;
    seats().GroupState[5].New = 1;
    t->classes.Presence[5].State = 4;
    // From the table (third argument false): presence state 4 gives A, the active selected row
    // gives Sel, its Talk gives T, group state 0 gives PI and music type 2 gives Src. The pending
    // New values written above are not read.
    EXPECT_EQ(SeatFacts(console(), 5, false, 0), A | Sel | T | PI | Src);
    // From the pending New values: the screen flag, recorder state 4 and group state 1 give S, R
    // and P1. The table's talk and music type are not read, and a last argument of 5 adds M.
    EXPECT_EQ(SeatFacts(console(), 5, true, 5), A | S | R | P1 | M);
    row.PhoneRole = 1;
    // PhoneRole alone adds no Role bit; OptCallCenter must be on too. A nonzero booth-table entry
    // then adds B.
    EXPECT_EQ(SeatFacts(console(), 5, false, 0) & Role, 0u);
    t->options.OptCallCenter = true;
    EXPECT_EQ(SeatFacts(console(), 5, false, 0) & Role, Role);
    t->settings.SeatBoothTable[5] = 2;
    EXPECT_EQ(SeatFacts(console(), 5, false, 0) & B, B);
}

TEST_F(SeatViews, RefreshDispatchesByFunctionAndItem)
{
    activateAll();
    LoadTuitionIcons(console());
    LoadCallIcons(console());
    struct Case {
        int group;
        int item;
        int drawnSeats;
    };
    // Only tuition and call icons are loaded. Of these group/item pairs, only 2/0, 0/3 and 1/1
    // draw all 64 seats; the rest draw none.
    for (const Case c : {Case{1, 2, 0}, Case{99, 1, 0}, Case{99, 8, 0}, Case{7, 0, 0}, Case{2, 0, 64},
                         Case{0, 3, 64}, Case{1, 1, 64}}) {
        markUndrawn();
        RefreshSeatMap(console(), c.group, c.item);
        EXPECT_EQ(drawn().size(), c.drawnSeats) << c.group << "/" << c.item;
    }
    markUndrawn();
    // Group 1 item 1 draws seat 1 with state 29, the RollCall row of the table for a seat without
    // a student.
    RefreshSeatMap(console(), 1, 1);
    EXPECT_EQ(drawn().value(0), QStringLiteral("seat 1 shows 29"));

    // While an item mode is closing, the refresh returns at once. The unchanged control revision
    // shows that no control was edited.
    t->modes.ItemModeClosing = true;
    markUndrawn();
    const quint64 before = controls().revision();
    RefreshSeatMap(console(), 2, 0);
    EXPECT_TRUE(drawn().isEmpty());
    EXPECT_EQ(controls().revision(), before) << "nothing at all is touched";
}

TEST_F(SeatViews, OneSeatOrAllAndTheUndoButtonForcesThePendingCopies)
{
    activateAll();
    LoadTuitionIcons(console());
    // The pending columns are first made equal to the table, then only seat 12's pending talk is
    // set.
    SeatTableToPending(console());
    seats().PendingTalk[12].New = true;
    // With false the draw reads the table, so seat 12 shows the plain state 1.
    DrawSeatsTuition(console(), 12, false);
    EXPECT_EQ(drawn(), QStringList{QStringLiteral("seat 12 shows 1")});
    markUndrawn();
    // With the undo button enabled, the same call reads the pending talk and shows 2, even though
    // false is passed.
    t->mainwin.UndoButtonEnabled = true;
    DrawSeatsTuition(console(), 12, false);
    EXPECT_EQ(drawn(), QStringList{QStringLiteral("seat 12 shows 2")});
    markUndrawn();
    seats().SeatInfo[70].Active = true;
    DrawSeatsTuition(console(), 70, false);
    EXPECT_TRUE(drawn().isEmpty()) << "a seat above the seat count is not drawn";
    // Seat 0 draws every seat up to the count in order, so entry 63 is seat 64.
    DrawSeatsTuition(console(), 0, false);
    EXPECT_EQ(drawn().size(), 64);
    EXPECT_EQ(drawn().value(63), QStringLiteral("seat 64 shows 1"));
}

TEST_F(SeatViews, ViewsHideTheFaceControlsBeforeDrawingAndNothingWithoutTheirIcons)
{
    activateAll();
    controls().edit(SeatElement::StdNoLabel, 3).Visible = true;
    // Exam icons are not loaded, so the call neither draws nor hides anything.
    DrawSeatsExam(console(), 3, false);
    EXPECT_TRUE(drawn().isEmpty());
    EXPECT_TRUE(controls().at(SeatElement::StdNoLabel, 3).Visible) << "exam icons not loaded: nothing hidden";

    LoadTuitionIcons(console());
    controls().edit(SeatElement::ScreenImage, 3).Visible = true;
    controls().edit(SeatElement::Mp3RecImage, 3).Visible = true;
    controls().edit(SeatElement::StdNoLabel, 4).Visible = true;
    controls().edit(SeatElement::TalkPointImage, 3).Visible = true;
    // Drawing seat 3 hides its talk, screen and recorder face controls; seat 4's label is not
    // touched.
    DrawSeatsTuition(console(), 3, false);
    EXPECT_FALSE(controls().at(SeatElement::TalkPointImage, 3).Visible);
    EXPECT_FALSE(controls().at(SeatElement::ScreenImage, 3).Visible);
    EXPECT_FALSE(controls().at(SeatElement::Mp3RecImage, 3).Visible);
    EXPECT_TRUE(controls().at(SeatElement::StdNoLabel, 4).Visible) << "only the seat asked for";
}

TEST_F(SeatViews, IdleViewPaintsIneligibleSeatsNormalAndMarksTheMonitoredSeat)
{
    activateAll();
    seats().SeatInfo[2].Active = false;
    // With OptExcludeTranSite, booth seat 3 is treated like inactive seat 2: painted the normal
    // colour over the earlier fill and given no face.
    t->options.OptExcludeTranSite = true;
    t->settings.SeatBoothTable[3] = 1;
    controls().edit(SeatElement::BackColorShap, 2).BackColor = 0x123456;
    controls().edit(SeatElement::BackColorShap, 3).BackColor = 0x123456;
    seats().SeatInfo[9].StudentNo = 17;
    seats().SeatInfo[9].ListenIn = true;
    // Seat 9's student 17 is in the spy cycle, so the seat counts as monitored. Having a student,
    // it shows 86 from the Idle rows even while listening in.
    t->modes.SpyCycle[1] = 17;
    DrawSeatsIdle(console(), 0, false);
    EXPECT_EQ(fill(2), t->colors.SeatNormalColor);
    EXPECT_EQ(fill(3), t->colors.SeatNormalColor);
    EXPECT_TRUE(drawn().filter(QStringLiteral("seat 2 ")).isEmpty());
    EXPECT_TRUE(drawn().filter(QStringLiteral("seat 3 ")).isEmpty());
    EXPECT_TRUE(drawn().contains(QStringLiteral("seat 9 shows 86")));
}

TEST_F(SeatViews, IdleViewShowsTheBoxCallHintOnlyOutsideTheSettings)
{
    activate({1});
    // After the box-call panel is loaded, the idle draw writes two spaces and the box-call text
    // into status panel 1.
    LoadBoxCallPanel(console());
    const QString boxCallHint = QStringLiteral("  ") + t->texts.value("MStr_BoxCallMode");
    DrawSeatsIdle(console(), 0, false);
    EXPECT_EQ(t->mainwin.StatusPanelText[1], boxCallHint);
    t->mainwin.StatusPanelText[1] = QStringLiteral("  ");
    // With the main panel's system item frame visible, the draw leaves the panel text as it is.
    t->panel.window(PanelWindow::Main).ItemFrame[SystemFamilyIndex].Visible = true;
    DrawSeatsIdle(console(), 0, false);
    EXPECT_EQ(t->mainwin.StatusPanelText[1], QStringLiteral("  "));
}

TEST_F(SeatViews, TeachingFromTheTableGreysUnselectedSeats)
{
    activateAll();
    // Function 2 draws from the table. Unselected seats are filled 0xCDD5DA and tagged "*". Seat 6
    // shows the not-selected state 5, and seat 7, absent through presence state 3, shows 51.
    t->core.CurrentFunction = 2;
    LoadTuitionIcons(console());
    seats().SeatInfo[6].Selected = false;
    seats().SeatInfo[7].Selected = false;
    t->classes.Presence[7].State = 3;
    DrawSeatsTuition(console(), 0, false);
    EXPECT_EQ(fill(6), 0xCDD5DA);
    EXPECT_EQ(tag(6), QStringLiteral("*"));
    EXPECT_EQ(fill(7), 0xCDD5DA);
    EXPECT_TRUE(drawn().contains(QStringLiteral("seat 6 shows 5")));
    EXPECT_TRUE(drawn().contains(QStringLiteral("seat 7 shows 51")));

    controls().edit(SeatElement::BackColorShap, 8).BackColor = 0x111111;
    seats().SeatInfo[8].Selected = false;
    seats().PendingSelect[8].New = false;
    // Drawn from the pending copies (true), an unselected seat keeps its earlier fill.
    DrawSeatsTuition(console(), 8, true);
    EXPECT_EQ(fill(8), 0x111111) << "from the pending copies the colour is left alone";
}

TEST_F(SeatViews, MusicViewsTellTheFacesWhichSourceColumn)
{
    activateAll();
    LoadBroadcastIcons(console());
    LoadFreeMusicIcons(console());
    // The broadcast draw sets the face column to 1; refreshing group 5 item 0 sets it to 2.
    DrawSeatsBroadcast(console(), 0, true);
    EXPECT_EQ(seatmap().FaceColumn, 1);
    RefreshSeatMap(console(), 5, 0);
    EXPECT_EQ(seatmap().FaceColumn, 2);
}

TEST_F(SeatViews, ExamRedrawClearsTheAnswerFlagAndRollCallSetsTheWhitePicture)
{
    activateAll();
    t->exam.ClearExamAnswerFlag = true;
    // Without exam icons the redraw keeps the answer flag; once they are loaded, the same call
    // clears it.
    DrawSeatsExam(console(), 5, false);
    EXPECT_TRUE(t->exam.ClearExamAnswerFlag) << "icons not loaded: the flag stays";
    LoadExamIcons(console());
    DrawSeatsExam(console(), 5, false);
    EXPECT_FALSE(t->exam.ClearExamAnswerFlag);

    LoadCallIcons(console());
    seatmap().CallWhiteFlag = false;
    // Drawing roll call for all seats sets the white-picture flag that was cleared just before.
    DrawSeatsRollCall(console(), 0);
    EXPECT_TRUE(seatmap().CallWhiteFlag);
}

TEST_F(SeatViews, InterpreterViewDrawsBoothSeatsAndColoursThemAfterwards)
{
    activateAll();
    LoadTranSysIcons(console());
    // Seat 4 is a booth (table value 2) recording with state 5, so it shows 65 and takes the booth
    // colour. Ordinary seat 5, talking with screen and without a student, shows 8. Inactive booth
    // seat 6 draws nothing.
    t->options.OptExcludeTranSite = true;
    t->settings.SeatBoothTable[4] = 2;
    t->settings.BoothColor = 0x00AA00;
    seats().SeatInfo[4].RecState = 5;
    seats().SeatInfo[5].Talk = true;
    seats().SeatInfo[5].Screen = true;
    seats().SeatInfo[6].Active = false;
    t->settings.SeatBoothTable[6] = 1;
    DrawSeatsTranSys(console(), 0, false);
    EXPECT_TRUE(drawn().contains(QStringLiteral("seat 4 shows 65")));
    EXPECT_TRUE(drawn().contains(QStringLiteral("seat 5 shows 8")));
    EXPECT_EQ(drawn().filter(QStringLiteral("seat 6 ")).size(), 0);
    EXPECT_EQ(fill(4), 0x00AA00);
}
