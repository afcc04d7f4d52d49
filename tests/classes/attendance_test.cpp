// Attendance: the end of a roll call, the pictures of the seats, the
// attendance that follows a student, a latecomer's report, box logins and
// the boxes' help switch.
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "hostlink/command_frame.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "support/memory_serial_port.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <gtest/gtest.h>

namespace {

// Fixture around a TestConsole whose state each test edits directly through t; the constructor
// applies message text set 2 before every test.
class AttendanceTest : public ::testing::Test {
protected:
    AttendanceTest() { ApplyMessageTexts(t.console(), 2); }
    ClassState &classes() { return t->classes; }
    PresenceRow &presence(int seat) { return t->classes.Presence[seat]; }
    // Puts one student number into both the seat's text and its student field and sets whether the
    // seat is in use.
    void seat(int seat, int student, bool active = true)
    {
        SeatInfoRow &row = t->seats.SeatInfo[seat];
        row.Active = active;
        row.SeatText = qint16(student);
        row.StudentNo = qint16(student);
    }
    TestConsole t;
};

// One roll-call evaluation: the roll-call kind, whether the box answered, and the seat state
// before and after.
struct Outcome {
    int kind;
    bool answered;
    int before;
    int after;
};

} // namespace

TEST_F(AttendanceTest, EvaluationFollowsTheKindOfRollCall)
{
    // For example {3, true, 3, 2}: under kind 3 a seat in state 3 that answers ends in 2, while
    // {3, false, 1, 4} turns an unanswered 1 into 4.
    const Outcome cases[] = {
        // A new roll call decides afresh.
        {1, true, 0, 1}, {1, false, 0, 3}, {1, true, 3, 1}, {1, false, 1, 3},
        // A continuous one only adds presence.
        {2, true, 0, 1}, {2, true, 3, 1}, {2, false, 0, 0}, {2, false, 1, 1}, {2, false, 3, 3}, {2, false, 4, 4},
        // A spot check tells late from present and left early from absent.
        {3, true, 1, 1}, {3, true, 2, 1}, {3, true, 0, 1}, {3, true, 3, 2}, {3, true, 4, 2},
        {3, false, 1, 4}, {3, false, 2, 4}, {3, false, 3, 3}, {3, false, 0, 3}, {3, false, 4, 3},
    };
    for (const Outcome &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " answered " << c.answered << " before " << c.before);
        classes().RollCallType = TakeTheRoll;
        classes().RollCallKind = quint8(c.kind);
        seat(1, 7);
        // PresenceRow takes BoxAnswer first and State second; 5 serves as an answer here and 0 as
        // none.
        presence(1) = {quint8(c.answered ? 5 : 0), quint8(c.before)};
        EvaluateRollCall(t.console());
        EXPECT_EQ(presence(1).State, c.after);
        // Evaluation consumes the box answer, so the next roll call starts from 0.
        EXPECT_EQ(presence(1).BoxAnswer, 0);
        // SeatCallMark is indexed by student number (7), not by seat, and must follow the seat's
        // new state.
        EXPECT_EQ(classes().SeatCallMark[7], c.after);
    }
}

TEST_F(AttendanceTest, EvaluationLeavesSeatsOutOfUseAndViewedRollCalls)
{
    classes().RollCallType = TakeTheRoll;
    classes().RollCallKind = NewRollCall;
    // Seat 2 is out of use; its state and answer must come through unchanged.
    seat(2, 4, false);
    presence(2) = {5, 2};
    seat(3, 4);
    presence(3) = {1, 1}; // a correction wrote 1: not an answer
    seat(5, 9);
    presence(5) = {5, 0};
    EvaluateRollCall(t.console());
    EXPECT_EQ(presence(2).State, 2);
    EXPECT_EQ(presence(2).BoxAnswer, 5) << "a seat out of use keeps its answer";
    EXPECT_EQ(presence(3).State, 3);
    EXPECT_EQ(classes().SeatCallMark[4], 3) << "two seats of one student: the later seat wins";
    // Seat 5 answered from state 0, so student 9 is marked 1.
    EXPECT_EQ(classes().SeatCallMark[9], 1);

    // A viewed roll call is only looked at: evaluating it changes neither state nor answer.
    classes().RollCallType = ViewRollCall;
    presence(5) = {5, 3};
    EvaluateRollCall(t.console());
    EXPECT_EQ(presence(5).State, 3);
    EXPECT_EQ(presence(5).BoxAnswer, 5);
}

TEST_F(AttendanceTest, ClearingStartsANewRollCall)
{
    presence(4) = {5, 2};
    classes().SeatCallMark[4] = 2;
    classes().RollCallType = ViewRollCall;
    classes().RollCallKind = SpotCheck;
    classes().RollCallUnsaved = classes().RollCallRunning = classes().RollCallTaken = true;
    // ClearAttendance resets the seat's state and answer, the student's mark and the roll-call
    // type and kind, and clears the unsaved and running flags.
    ClearAttendance(t.console());
    EXPECT_EQ(presence(4).State, 0);
    EXPECT_EQ(presence(4).BoxAnswer, 0);
    EXPECT_EQ(classes().SeatCallMark[4], 0);
    EXPECT_EQ(classes().RollCallType, TakeTheRoll);
    EXPECT_EQ(classes().RollCallKind, NewRollCall);
    EXPECT_FALSE(classes().RollCallUnsaved || classes().RollCallRunning);
    EXPECT_TRUE(classes().RollCallTaken) << "only ClearRollCall forgets the roll";

    seat(6, 6);
    seat(7, 7, false);
    t->seats.SeatInfo[6].Selected = false;
    // ClearRollCall also selects seat 6, which is in use, and queues it as a new selection, while
    // seat 7, out of use, stays unselected.
    ClearRollCall(t.console());
    EXPECT_FALSE(classes().RollCallTaken);
    EXPECT_TRUE(t->seats.SeatInfo[6].Selected);
    EXPECT_TRUE(t->seats.PendingSelect[6].New);
    EXPECT_FALSE(t->seats.SeatInfo[7].Selected);
}

TEST_F(AttendanceTest, PicturesAndTooltipsFollowTheAttendance)
{
    LoadCallIcons(t.console());
    const QString unchanged = QStringLiteral("untouched");
    struct PictureCase {
        int type, kind, state;
        FacePicture picture;
        const char *tip;
    };
    // A present seat under kind 3 shows the last-time picture with type 1 but the plain present
    // picture with type 2.
    const PictureCase cases[] = {
        {1, 1, 0, FacePicture::CallWhite, " Absent "},
        {1, 1, 3, FacePicture::CallWhite, " Absent "},
        {1, 1, 2, FacePicture::CallBlue, " Tardy "},
        {1, 1, 4, FacePicture::CallBlack, " Missing "},
        {1, 2, 1, FacePicture::CallRed, " Present "},
        {1, 3, 1, FacePicture::CallWhiteRed, " The last time presence "},
        {2, 3, 1, FacePicture::CallRed, " Present "},
        {1, 1, 1, FacePicture::None, nullptr}, // a new roll call leaves a present seat as it is
    };
    for (const PictureCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind << " state " << c.state);
        SeatControl &image = t->seats.controls.edit(SeatElement::Call_Image, 9);
        // Both fields start as a sentinel, so a case with no tip proves nothing was written.
        image.Picture = unchanged;
        image.ToolTip = unchanged;
        classes().RollCallType = quint8(c.type);
        classes().RollCallKind = quint8(c.kind);
        presence(9).State = quint8(c.state);
        ShowSeatAttendance(t.console());
        const SeatControl &shown = t->seats.controls.at(SeatElement::Call_Image, 9);
        EXPECT_EQ(shown.Picture, c.tip ? facePictureKey(c.picture) : unchanged);
        EXPECT_EQ(shown.ToolTip, c.tip ? QString::fromLatin1(c.tip) : unchanged);
        EXPECT_FALSE(shown.Visible) << "visibility is the views' business";
    }
}

TEST_F(AttendanceTest, RenumberedSeatsTakeTheirStudentsAttendance)
{
    classes().SeatCallMark[3] = 2;
    classes().SeatCallMark[8] = 4;
    seat(1, 8);
    seat(2, 3);
    seat(4, 3); // the second seat of student 3 keeps its own value
    // Student 0 has no mark, so seat 5 keeps both state 3 and answer 5.
    seat(5, 0);
    presence(4).State = 1;
    presence(5) = {5, 3};
    // Each seat takes its student's SeatCallMark as state: seat 1 (student 8) gets 4 and seat 2
    // (student 3) gets 2.
    RestoreSeatAttendance(t.console());
    EXPECT_EQ(presence(1).State, 4);
    EXPECT_EQ(presence(2).State, 2);
    EXPECT_EQ(presence(4).State, 1);
    EXPECT_EQ(presence(5).State, 3);
    EXPECT_EQ(presence(5).BoxAnswer, 5);
}

TEST_F(AttendanceTest, ALatecomerIsMarkedPresentExceptInPhoneAndMaterialMaking)
{
    // Seat 12's panel, shapes and visible name label are set up before the redraw checks below.
    LoadSeatFacePanel(t.console());
    LoadSeatBackShapes(t.console());
    t->seats.controls.edit(SeatElement::StdNameLabel, 12).Visible = true;
    seat(12, 12);
    // In functions 8 and 9 the latecomer is refused and state 3 stays.
    for (int function : {8, 9}) {
        t->core.CurrentFunction = function;
        presence(12) = {0, 3};
        EXPECT_FALSE(MarkSeatPresent(t.console(), 12)) << function;
        EXPECT_EQ(presence(12).State, 3);
    }
    // In student data the seat is marked but not redrawn.
    t->core.CurrentFunction = 1;
    // The controls' revision counter shows whether the seat was redrawn.
    quint64 revision = t->seats.controls.revision();
    EXPECT_TRUE(MarkSeatPresent(t.console(), 12));
    EXPECT_EQ(presence(12).State, 1);
    EXPECT_EQ(presence(12).BoxAnswer, 1);
    EXPECT_EQ(t->seats.controls.revision(), revision);
    // Without a function the idle view draws it again.
    t->core.CurrentFunction = 0;
    // State 4 becomes 1 just as 3 does.
    presence(12) = {0, 4};
    revision = t->seats.controls.revision();
    EXPECT_TRUE(MarkSeatPresent(t.console(), 12));
    EXPECT_EQ(presence(12).State, 1);
    EXPECT_NE(t->seats.controls.revision(), revision);
    // Seat 0 is refused.
    EXPECT_FALSE(MarkSeatPresent(t.console(), 0));
}

TEST_F(AttendanceTest, ALoginIsRefusedForAStudentSeatedElsewhere)
{
    seat(3, 17);
    seat(4, 18, false);
    const struct {
        int student, seat;
        bool refused;
    } cases[] = {{17, 3, false}, {17, 5, true}, {18, 5, false}, {0, 5, true}, {17, 0, true}, {19, 80, false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsStudentSeatedElsewhere(t.console(), c.student, c.seat), c.refused) << c.student << "@" << c.seat;
}

TEST_F(AttendanceTest, HelpSwitchSendsTheCallKeysUnlessTheRollCallRuns)
{
    Console &c = t.console();
    // No delay, box type 4 and host version 2 fix the frames expected below.
    c.options.OptNoDelay = true;
    c.options.OptBoxType = 4;
    c.options.OptVoqHostVer = 2;
    const MemoryPorts ports = openMemoryHostLink(c);
    ClearCommandBuffer(c);
    seat(6, 6);
    t->seats.SeatInfo[6].HelpRequested = true;
    QueueHelpRequest(c, 6);
    // Cleared after queueing, so allWritten below holds only what SetBoxHelpMode sends.
    ports.host->clearWritten();

    // Turning help off empties the help queue, clears the seat's request and sends d0000.
    SetBoxHelpMode(c, false);
    EXPECT_FALSE(classes().BoxHelpMode);
    EXPECT_EQ(t->seats.HelpQueueCount, 0);
    EXPECT_FALSE(t->seats.SeatInfo[6].HelpRequested);
    EXPECT_EQ(ports.host->allWritten(), QByteArray("d0000\r"));

    ports.host->clearWritten();
    // Turning help on sends D0000.
    SetBoxHelpMode(c, true);
    EXPECT_TRUE(classes().BoxHelpMode);
    EXPECT_EQ(ports.host->allWritten(), QByteArray("D0000\r"));

    // The roll-call item keeps the call keys as the roll call set them.
    t->core.CurrentFunction = 1;
    t->core.CurrentFunctionItem = 1;
    QueueHelpRequest(c, 6);
    ports.host->clearWritten();
    SetBoxHelpMode(c, false);
    EXPECT_EQ(t->seats.HelpQueueCount, 0);
    EXPECT_TRUE(ports.host->allWritten().isEmpty());
}
