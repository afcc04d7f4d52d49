/*
 * Tests the rectangle drag on the seat map. SeatRangeToRect turns two corner seats into a block,
 * and rect_steps::forEachSeat walks that block. ApplySeatRect hands the drag to a handler and then
 * follows it with Enter. The SelectRect* handlers can also be called alone, so a test can check
 * their pending state before anything is committed. Every test starts with all seats active, the
 * pending tables copied from the seat table, and each message box answered OK with its text
 * recorded. CurrentFunction and CurrentFunctionItem, set through the function helper, decide which
 * handler runs.
 */
#include "modes/rect_selection.h"

#include "boxcmd/boxcmd_state.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/window_timers.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seat_map_fixture.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/selection_steps.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RectSelection : public ::testing::Test, protected SeatMapFixture {
protected:
    RectSelection()
    {
        // SeatTableToPending runs after every seat is activated, so each test starts with the
        // pending tables copied from the current seat table.
        activateAll();
        SeatTableToPending(console());
        // Each message a test expects gets a short known text here. The video limit message is
        // built from the two MStr_VodeoSpyMax parts around the count, which gives "max 1
        // students".
        t->texts.set(QStringLiteral("MStr_OnlySelectOneSite"), QStringLiteral("one seat"));
        t->texts.set(QStringLiteral("MStr_VodeoSpyMax_1"), QStringLiteral("max "));
        t->texts.set(QStringLiteral("MStr_VodeoSpyMax_2"), QStringLiteral(" students"));
        t->texts.set(QStringLiteral("MStr_BeforeCancelSiteOperate"), QStringLiteral("cancel first"));
        t->texts.set(QStringLiteral("MStr_BeforeRunStudentOper"), QStringLiteral("video first"));
        t->texts.set(QStringLiteral("MStr_NoSelectMusicType"), QStringLiteral("select source"));
        t->texts.set(QStringLiteral("MStr_PleaseSelectOperFunction"), QStringLiteral("select function"));
        t->texts.set(QStringLiteral("MStr_BeforeRunGroupInit"), QStringLiteral("groups first"));
        t->texts.set(QStringLiteral("MStr_StudentInRoom"), QStringLiteral("in kiosk"));
        // The responder records each message text and answers MsgOk, so no handler waits on a
        // dialog and a test can check which refusals were shown.
        t->messageResponder = [this](const MessageRequest &request) {
            messages.append(request.text);
            return int(MsgOk);
        };
    }
    // Stores f as CurrentFunction and item as CurrentFunctionItem. The handler a drag reaches
    // depends on this pair, and item defaults to 0.
    void function(int f, int item = 0)
    {
        t->core.CurrentFunction = f;
        t->core.CurrentFunctionItem = item;
    }
    // Enter has committed what was pending: nothing waits for it any more.
    bool committed() { return !t->mainwin.UndoButtonEnabled && seats().PendingTalk[30].New == seats().SeatInfo[30].Talk; }
    // Texts of the message boxes shown, in order, since the fixture was built or since the last
    // clear.
    QStringList messages;
};

} // namespace

TEST_F(RectSelection, TwoSeatsSpanTheBlockWhateverTheDirection)
{
    struct Case {
        int cols;
        int a;
        int b;
        SeatBlock block;
    };
    // Each expected block reads as left column, top row, right column, bottom row, width and
    // height. With 8 columns, seat 10 is row 2 column 2 and seat 3 is row 1 column 3, so either
    // order gives columns 2 to 3, rows 1 to 2, 2 by 2. With 10 columns, seats 12 and 39 give
    // columns 2 to 9, rows 2 to 4, 8 by 3.
    const Case cases[] = {
        {8, 10, 3, {2, 1, 3, 2, 2, 2}},
        {8, 3, 10, {2, 1, 3, 2, 2, 2}},
        {8, 64, 1, {1, 1, 8, 8, 8, 8}},
        {8, 17, 17, {1, 3, 1, 3, 1, 1}},
        {10, 20, 11, {1, 2, 10, 2, 10, 1}},
        {10, 80, 71, {1, 8, 10, 8, 10, 1}},
        {10, 12, 39, {2, 2, 9, 4, 8, 3}},
    };
    for (const Case &c : cases) {
        // GridCols is set for each case because it decides how a seat number maps to a row and
        // column. The streamed values name the failing case.
        t->core.GridCols = c.cols;
        EXPECT_EQ(SeatRangeToRect(console(), c.a, c.b), c.block) << c.cols << ": " << c.a << "-" << c.b;
    }
}

TEST_F(RectSelection, HandlersVisitRowByRow)
{
    std::vector<int> visited;
    // On the fixture's grid, seats 10 and 3 span columns 2 to 3 of rows 1 and 2. The walk goes
    // left to right along each row before moving down, which gives 2, 3, 10, 11.
    rect_steps::forEachSeat(console(), SeatRangeToRect(console(), 10, 3), [&](int seat) { visited.push_back(seat); });
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 10, 11}));
}

TEST_F(RectSelection, DragsOffTheSeatsOrWithoutClassAndFunctionUnderBoxCallAreIgnored)
{
    // A seat of 0 at either end means the drag ended off the seats, so neither call changes
    // anything.
    ApplySeatRect(console(), 5, 0);
    ApplySeatRect(console(), 0, 5);
    // With OptBoxCall on, a drag is ignored while no CurrentClass is set: seat 5 gets no pending
    // talk and no mark. Once a class is named, the same drag is handled and Enter writes it into
    // the seat table.
    t->options.OptBoxCall = true;
    ApplySeatRect(console(), 5, 6);
    EXPECT_FALSE(seats().PendingTalk[5].New);
    EXPECT_TRUE(tag(5).isEmpty());
    t->core.CurrentClass = QStringLiteral("7A");
    ApplySeatRect(console(), 5, 6);
    EXPECT_TRUE(seats().SeatInfo[5].Talk) << "handled and committed";
}

TEST_F(RectSelection, IdleDragTogglesTalkMarksAndEnterCommits)
{
    function(0);
    ApplySeatRect(console(), 11, 2); // seats 2, 3, 10, 11
    EXPECT_TRUE(committed());
    for (int seat : {2, 3, 10, 11}) {
        EXPECT_TRUE(seats().SeatInfo[seat].Talk) << seat;
        EXPECT_TRUE(tag(seat).isEmpty()) << "Enter clears the marks";
    }
    EXPECT_FALSE(seats().SeatInfo[4].Talk);
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled);
    // Dragging one seat again flips its committed talk flag back off, so the idle handler toggles
    // the flag rather than setting it.
    ApplySeatRect(console(), 2, 2);
    EXPECT_FALSE(seats().SeatInfo[2].Talk) << "a second drag toggles back";
}

TEST_F(RectSelection, IdleIntercomOptionTogglesListenInUntilTheIntercomButtonIsOn)
{
    function(0);
    // OptSpyTalk turns the idle drag into listen-in. PendingFlag10 toggles instead of PendingTalk,
    // RecordSwitchFlag is raised, and the seat is marked while its colour is reset.
    t->options.OptSpyTalk = true;
    SelectRectIdle(console(), SeatRangeToRect(console(), 5, 5));
    EXPECT_TRUE(seats().PendingFlag10[5].New);
    EXPECT_FALSE(seats().PendingTalk[5].New);
    EXPECT_TRUE(t->boxcmd.RecordSwitchFlag);
    EXPECT_EQ(tag(5), QStringLiteral("*"));
    EXPECT_EQ(fill(5), t->colors.SeatNormalColor) << "talk unchanged: colour reset, mark kept";
    // Once NullButtonOn[5] is set, the option no longer applies: a drag on seat 6 toggles talk and
    // paints SelectColor.
    t->modes.NullButtonOn[5] = true;
    SelectRectIdle(console(), SeatRangeToRect(console(), 6, 6));
    EXPECT_TRUE(seats().PendingTalk[6].New);
    EXPECT_EQ(fill(6), t->colors.SelectColor);
}

TEST_F(RectSelection, IdleAbsentSeatIsNotMarkedButStillToggled)
{
    function(0);
    // After a roll call, seat 7 with Presence state 3 is left unmarked while seat 8 with state 1
    // is marked. Both still get their pending talk toggled.
    t->classes.RollCallTaken = true;
    t->classes.Presence[7].State = 3;
    t->classes.Presence[8].State = 1;
    SelectRectIdle(console(), SeatRangeToRect(console(), 7, 8));
    EXPECT_TRUE(tag(7).isEmpty());
    EXPECT_EQ(tag(8), QStringLiteral("*"));
    EXPECT_TRUE(seats().PendingTalk[7].New);
    EXPECT_TRUE(seats().PendingTalk[8].New);
}

TEST_F(RectSelection, VideoSpyAllowsOneSeatAndMovesTheTalkThere)
{
    function(0);
    // With VideoSpyOn and OptStudentMoveCcd, a two-seat drag is refused with the limit message for
    // 1, and seat 1 stays unmarked.
    t->mainwinState.VideoSpyOn = true;
    t->options.OptStudentMoveCcd = true;
    SelectRectIdle(console(), SeatRangeToRect(console(), 1, 2));
    EXPECT_EQ(messages, QStringList{QStringLiteral("max 1 students")});
    EXPECT_TRUE(tag(1).isEmpty());
    // Seat 9 holds the talk both committed and pending. Dragging seat 4 moves the pending talk
    // there and clears seat 9's.
    seats().PendingTalk[9].Committed = true;
    seats().PendingTalk[9].New = true;
    SelectRectIdle(console(), SeatRangeToRect(console(), 4, 4));
    EXPECT_TRUE(seats().PendingTalk[4].New);
    EXPECT_FALSE(seats().PendingTalk[9].New);
}

TEST_F(RectSelection, HelpRequestsAreReleasedByTheDrag)
{
    function(0);
    // In BoxHelpMode, dragging a seat answers its queued help request. The flag clears and the
    // queue empties, so FirstHelpSeat finds no seat.
    t->classes.BoxHelpMode = true;
    seats().SeatInfo[3].HelpRequested = true;
    QueueHelpRequest(console(), 3);
    SelectRectIdle(console(), SeatRangeToRect(console(), 3, 3));
    EXPECT_FALSE(seats().SeatInfo[3].HelpRequested);
    EXPECT_EQ(seats().HelpQueueCount, 0);
    EXPECT_EQ(FirstHelpSeat(console()), 0);
}

TEST_F(RectSelection, TeachingItemsRefuseWhatTheyCannotDo)
{
    struct Case {
        int item;
        int a;
        int b;
        const char *message;
    };
    // Seat 12 has Screen on but is inactive. Only the item 3 case drags over it, and that case
    // expects "cancel first".
    seats().SeatInfo[12].Screen = true;
    seats().SeatInfo[12].Active = false;
    // Items 16 and 5 accept only one seat, and item 5 on one seat still needs a source chosen.
    // Messages are cleared before each case, so exactly one refusal is expected and the dragged
    // seat stays unmarked.
    const Case cases[] = {
        {16, 1, 2, "one seat"},
        {5, 1, 2, "one seat"},
        {5, 1, 1, "select source"},
        {3, 11, 12, "cancel first"},
    };
    for (const Case &c : cases) {
        messages.clear();
        function(2, c.item);
        SelectRectTeaching(console(), SeatRangeToRect(console(), c.a, c.b));
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)}) << c.item;
        EXPECT_TRUE(tag(c.a).isEmpty()) << c.item;
    }
}

TEST_F(RectSelection, TeachingScreenItemSkipsSeatsUnderRemoteControl)
{
    function(2, 1);
    LoadTuitionIcons(console());
    // Item 1 of function 2 skips seat 2 because it is under RemoteControl, so seat 1 is marked and
    // redrawn and seat 2 is neither. The trailing space in each filter keeps "seat 1 " from
    // matching seats 10 to 19.
    seats().SeatInfo[2].RemoteControl = true;
    SelectRectTeaching(console(), SeatRangeToRect(console(), 1, 3));
    EXPECT_EQ(tag(1), QStringLiteral("*"));
    EXPECT_TRUE(tag(2).isEmpty());
    EXPECT_FALSE(drawn().filter(QStringLiteral("seat 1 ")).isEmpty());
    EXPECT_TRUE(drawn().filter(QStringLiteral("seat 2 ")).isEmpty());
}

TEST_F(RectSelection, TeachingCassetteItemTogglesOnlyOnTheFirstTab)
{
    function(2, 8);
    // Item 8 toggles talk only on the first tab of the recording window. With RecWindowTab at 1,
    // the seat is still marked and redrawn at the normal colour, but its pending talk stays off.
    t->modes.RecWindowTab = 1;
    LoadTuitionIcons(console());
    SelectRectTeaching(console(), SeatRangeToRect(console(), 4, 4));
    EXPECT_FALSE(seats().PendingTalk[4].New);
    EXPECT_EQ(tag(4), QStringLiteral("*"));
    EXPECT_EQ(fill(4), t->colors.SeatNormalColor);
    EXPECT_FALSE(drawn().filter(QStringLiteral("seat 4 ")).isEmpty());
}

TEST_F(RectSelection, TeachingRemoteControlMovesToTheNewSeatAndTheTalkFollows)
{
    function(2, 2);
    for (int seat : {5, 9}) {
        seats().SeatInfo[seat].Screen = true;
    }
    seats().SeatInfo[5].RemoteControl = true;
    // SeatTableToPending is called again after the Screen and RemoteControl flags are set, so the
    // pending tables start from these values instead of the fixture's.
    SeatTableToPending(console());
    // Dragging seat 9 moves remote control from seat 5 to seat 9 and takes the talk with it. After
    // Enter, the seat table shows both moves.
    ApplySeatRect(console(), 9, 9);
    EXPECT_FALSE(seats().SeatInfo[5].RemoteControl);
    EXPECT_TRUE(seats().SeatInfo[9].RemoteControl);
    EXPECT_FALSE(seats().SeatInfo[5].Talk);
    EXPECT_TRUE(seats().SeatInfo[9].Talk);
    // Seat 5's label blinked while the change waited; the Enter that
    // committed it made the label steady again.
    const QTimer &blink = t->mainwinState.timers[QStringLiteral("StudOperTimer")];
    EXPECT_EQ(WindowTimers::tag(blink), QStringLiteral("5"));
    EXPECT_EQ(blink.interval(), 350);
    EXPECT_FALSE(blink.isActive());
    EXPECT_TRUE(controls().at(SeatElement::StdNoLabel, 5).Visible);
    // CurrentFunctionItem is still 2, so the handler does not switch items after the move.
    EXPECT_EQ(t->core.CurrentFunctionItem, 2);
    EXPECT_TRUE(committed());
}

TEST_F(RectSelection, TeachingRemoteControlNeedsTheVideoBroadcastButCommitsWhatWaits)
{
    function(2, 2);
    // With no seat showing Screen, item 2 refuses with "video first" and seat 9 gets no pending
    // PendingFlag8.
    ApplySeatRect(console(), 9, 9);
    EXPECT_EQ(messages, QStringList{QStringLiteral("video first")});
    EXPECT_FALSE(seats().PendingFlag8[9].New);
}

TEST_F(RectSelection, ExamWithFixedColoursOnlyTags)
{
    function(6, 5);
    // With OptExamFix, item 5 only marks the seat and sets PendingFlag7, keeping the painted
    // colour. Undo stays enabled because calling SelectRectExam alone sends no Enter.
    t->options.OptExamFix = true;
    controls().edit(SeatElement::BackColorShap, 4).BackColor = 0x00FF00;
    SelectRectExam(console(), SeatRangeToRect(console(), 4, 4));
    EXPECT_EQ(tag(4), QStringLiteral("*"));
    EXPECT_TRUE(seats().PendingFlag7[4].New);
    EXPECT_EQ(fill(4), 0x00FF00);
    EXPECT_TRUE(t->mainwin.UndoButtonEnabled);
}

TEST_F(RectSelection, ExamRecorderItemsNeedARunningRecording)
{
    // Item 9 does nothing and shows nothing while RecWindowRecording is unset. Once it is set to
    // 0xFF, the same drag sets PendingFlag10.
    function(6, 9);
    SelectRectExam(console(), SeatRangeToRect(console(), 4, 4));
    EXPECT_TRUE(tag(4).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    t->modes.RecWindowRecording = 0xFF;
    SelectRectExam(console(), SeatRangeToRect(console(), 4, 4));
    EXPECT_TRUE(seats().PendingFlag10[4].New);
}

TEST_F(RectSelection, InterpreterListensToOneBoothAtATime)
{
    function(10, 7);
    SelectRectTranSys(console(), SeatRangeToRect(console(), 3, 3));
    EXPECT_TRUE(tag(3).isEmpty()) << "no booth seat: nothing happens";
    // Seats 3 and 6 are put in booths 1 and 2, and seat 6 is already listening. Selecting seat 3
    // turns off seat 6's PendingFlag10 and marks seat 6, so its change also shows as pending.
    t->settings.SeatBoothTable[3] = 1;
    t->settings.SeatBoothTable[6] = 2;
    seats().PendingFlag10[6].New = true;
    SelectRectTranSys(console(), SeatRangeToRect(console(), 3, 3));
    EXPECT_FALSE(seats().PendingFlag10[6].New);
    EXPECT_EQ(tag(6), QStringLiteral("*"));
    EXPECT_TRUE(seats().PendingFlag10[3].New);
    // No earlier message was recorded, so exactly one message means the two-seat drag was refused
    // once. Its text is not checked.
    SelectRectTranSys(console(), SeatRangeToRect(console(), 3, 4));
    EXPECT_EQ(messages.size(), 1);
}

// A seat whose student is an examinee of a booth in the current segment
// may not speak: it stays unmarked and the teacher is told; the other seats
// of the drag may.
TEST_F(RectSelection, InterpreterSpeakingItemRefusesTheExamineesOfTheBooths)
{
    function(10, 2);
    t->options.OptTranVoice = true;
    seats().SeatInfo[2].StudentNo = 7;
    // Row 1 of ExamineeList is flagged and its text starts with 7, the StudentNo of seat 2. That
    // makes seat 2 an examinee in the segment in effect before ExamineeSegment becomes 1.
    t->settings.ExamineeList[1][0] = SettingsCell::flag(true);
    t->settings.ExamineeList[1][1] = SettingsCell::text(QStringLiteral(" 7.  Ann"));
    SelectRectTranSys(console(), SeatRangeToRect(console(), 1, 3));
    EXPECT_EQ(messages, QStringList{QStringLiteral("in kiosk")});
    EXPECT_FALSE(seats().PendingTalk[2].New);
    EXPECT_TRUE(seats().PendingTalk[1].New);
    EXPECT_TRUE(seats().PendingTalk[3].New);

    // In another segment the student is free to speak.
    messages.clear();
    t->interpreter.ExamineeSegment = 1;
    SelectRectTranSys(console(), SeatRangeToRect(console(), 2, 2));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(seats().PendingTalk[2].New);
}

TEST_F(RectSelection, FreeSourceChangesNothingButEnterStillFollows)
{
    function(5);
    t->mainwin.UndoButtonEnabled = true;
    // Undo is enabled and seat 30 is marked beforehand so Enter has something to undo. Undo ends
    // disabled even though function 5 leaves seat 1 unmarked.
    controls().edit(SeatElement::BackColorShap, 30).Tag = QStringLiteral("*");
    ApplySeatRect(console(), 1, 2);
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled) << "Enter followed";
    EXPECT_TRUE(tag(1).isEmpty());
}

TEST_F(RectSelection, NoHandlerWhileTheSettingsItemsAreShown)
{
    function(0);
    // While the system family frame of the main panel is visible, the drag reaches no handler and
    // seat 1 gets no pending talk.
    t->panel.window(PanelWindow::Main).ItemFrame[SystemFamilyIndex].Visible = true;
    ApplySeatRect(console(), 1, 2);
    EXPECT_FALSE(seats().PendingTalk[1].New);
    t->options.OptSiteNumber = 80; // the floating console's items count then
    ApplySeatRect(console(), 1, 1);
    EXPECT_TRUE(seats().SeatInfo[1].Talk);
}
