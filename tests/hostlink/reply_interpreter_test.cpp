/*
 * Calls HandleHostFrame with single frames and checks what each reply does under the expected
 * reply mode and console state. The cases are link tests of seats, the teacher box and ZYL boxes;
 * help keys and roll call; phone calls; tape acknowledgements; free-source keys; both exam types
 * with live statistics; rush answers; box-call tests; recorder times; disk-full entries; unified
 * answer fetch; login by student number; instant roll call; malformed frames; camera seat picks;
 * and interpreter booth keys. ReplyTest prepares 64 active seats on box type 3 with the seat
 * controls loaded. Its helpers read back the frames written to the host port and the state of
 * individual seat boxes.
 */
#include "hostlink_fixture.h"

#include "camera/camera_state.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/reply_interpreter.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_model.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "recorders/box_recorder_engine.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"

#include <QLineEdit>

namespace {

struct ReplyTest : HostLinkTest {
    // Only seats 1 to 64 are active, so seat 65 acts as an inactive seat in the malformed-frame
    // test.
    void SetUp() override
    {
        HostLinkTest::SetUp();
        c().options.OptBoxType = 3;
        for (int seat = 1; seat <= 64; ++seat)
            c().seats.SeatInfo[seat].Active = true;
        c().hostlink.AcceptBoxReplies = true;
        c().options.OptNoDelay = true;
        // The roll-call tooltips are built from these texts, " Attend " and " Now attend ".
        c().texts.set(QStringLiteral("MStr_Attend"), QStringLiteral("Attend"));
        c().texts.set(QStringLiteral("MStr_NowAttend"), QStringLiteral("Now attend"));
        // The seat controls the interpreter writes: pairing marks, answer
        // boxes, roll-call pictures, box-call boxes.
        BuildSeatGrid(c());
        for (auto load : {LoadConnectPanel, LoadExamIcons, LoadCallIcons, LoadBoxCallPanel, LoadSeatBackShapes,
                          LoadSeatFacePanel})
            load(c());
        // The loaders may write to the port, so clearing here leaves frames() with only what each
        // test causes.
        ports.host->clearWritten();
    }
    const SeatControl &at(SeatElement element, int seat) { return c().seats.controls.at(element, seat); }
    // The frames on the host port, each without its CR.
    QStringList frames()
    {
        QStringList out;
        for (const QByteArray &frame : ports.host->written)
            out << QString::fromLatin1(frame.chopped(1));
        return out;
    }
    // A seat's exam answer box: "text #rrggbb tooltip".
    QString answerBox(int seat)
    {
        const SeatControl &box = at(SeatElement::ExamAnswerText, seat);
        // For example, "2 #c0ffc0 " is caption 2 on the green used for a correct answer, with an
        // empty tooltip.
        return box.Caption + QLatin1Char(' ') + storedToQColor(box.BackColor).name() + QLatin1Char(' ') + box.ToolTip;
    }
    void mode(int m) { c().hostlink.ExpectedReplyMode = quint8(m); }
    // AA, the seat's two digits, the rest, CR.
    void frame(const char *seat, const QByteArray &rest)
    {
        // For example, frame("07", "F") builds AA '0' '7' 'F' CR.
        HandleHostFrame(c(), bytes({0xAA}) + QByteArray(seat) + rest + bytes({13}));
    }
};

} // namespace

TEST_F(ReplyTest, SeatLinkTestTakesOnlyTheSeatUnderTestAndMovesOnAlongTheRow)
{
    c().options.OptAutoNext = true;
    c().options.OptVoqBeep = false;
    c().seats.SeatLocate[12] = {QStringLiteral("2"), QStringLiteral("5")};
    c().seats.SeatLocate[20] = {QStringLiteral("2"), QStringLiteral("6")};
    for (int seat : {12, 20}) {
        c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c().seats.controls.edit(SeatElement::A_ConnectButton, seat).Visible = true;
    }
    // Starts the pairing of seat 12, which puts the link into reply mode 2.
    A_ConnectButton_Click(c(), 12); // the pairing of seat 12 starts its link test
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 2);
    // Seat 13 is not the seat under test, so its reply does not finish the test.
    frame("13", "W");
    EXPECT_EQ(c().hostlink.LinkTestSeat, 12);
    EXPECT_TRUE(at(SeatElement::A_Image, 12).Picture != u"RedImage");
    frame("12", "W");
    // The reply of seat 12 marks its pairing image red, with the seat number as tooltip.
    EXPECT_EQ(at(SeatElement::A_Image, 12).Picture, QStringLiteral("RedImage"));
    EXPECT_EQ(at(SeatElement::A_Image, 12).ToolTip, QStringLiteral(" 12 "));
    EXPECT_TRUE(at(SeatElement::A_ConnectButton, 12).Tag.isEmpty()) << "seat 12's pairing is complete";
    // Desk 2-6 is next: its link test is under way.
    EXPECT_EQ(c().seatmap.pairing.TimerTag, QStringLiteral("A20"));
    EXPECT_EQ(c().hostlink.LinkTestSeat, 20);
    // One W frame starts each seat's link test: first seat 12, then seat 20.
    EXPECT_EQ(frames(), (QStringList{QStringLiteral("W1212"), QStringLiteral("W2020")}));
}

TEST_F(ReplyTest, TeacherLinkTestEndsOnTheTeacherBox)
{
    c().options.OptVoqBeep = false;
    // The linkage window's link test, started by its VOQ button.
    MusicConnectModel linkage(c());
    // The VOQ button tests the teacher box, seat 81, in reply mode 1.
    linkage.pressVoqButton();
    ASSERT_TRUE(linkage.linkTestRunning());
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 1);
    EXPECT_EQ(c().hostlink.LinkTestSeat, 81);
    ports.host->clearWritten();
    // Another box's answer is not the teacher's.
    frame("12", "F");
    EXPECT_TRUE(linkage.linkTestRunning());
    EXPECT_EQ(linkage.teacherPicture, QStringLiteral("WhiteImage"));
    // Only seat 81's reply ends the test. That resets the reply mode and test seat, stops taking
    // box replies and writes the w frame that ends the box's test.
    frame("81", "F");
    EXPECT_EQ(linkage.teacherPicture, QStringLiteral("RedImage"));
    EXPECT_EQ(linkage.teacherTip, QStringLiteral(" 81 "));
    EXPECT_FALSE(linkage.linkTestRunning());
    EXPECT_TRUE(linkage.musicFrameEnabled);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 0);
    EXPECT_EQ(c().hostlink.LinkTestSeat, 0);
    EXPECT_FALSE(c().hostlink.AcceptBoxReplies);
    ASSERT_FALSE(frames().isEmpty());
    EXPECT_EQ(frames().first(), QStringLiteral("w0000")) << "the box's link test ends";
}

TEST_F(ReplyTest, ZylLinkTestCompletesOnAnyZylReply)
{
    c().options.OptZylVer = 1;
    c().options.OptZylBeep = false;
    c().seats.BoxCodes[9] = {QStringLiteral("9"), QString(), QStringLiteral("1"), QStringLiteral("1")};
    c().seats.controls.edit(SeatElement::M_ConnectButton, 9).Visible = true;
    // The ZYL pairing switches the link to ZYL mode with reply mode 3.
    M_ConnectButton_Click(c(), 9); // the pairing of seat 9's ZYL box
    EXPECT_EQ(c().hostlink.LinkMode, ZylLinkMode);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 3);
    // The third byte 0x11 is not seat 9, yet the pairing of seat 9 still completes and the link
    // returns to VOQ.
    HandleHostFrame(c(), bytes({0xA5, 0, 0x11}));
    EXPECT_EQ(at(SeatElement::M_Image, 9).Picture, QStringLiteral("RedImage"));
    EXPECT_EQ(at(SeatElement::M_Image, 9).ToolTip, QStringLiteral(" 9 "));
    EXPECT_FALSE(c().seatmap.pairing.running());
    EXPECT_EQ(c().hostlink.LinkMode, VoqLinkMode);
    EXPECT_EQ(c().hostlink.ZylLinkTestSeat, 0);
}

TEST_F(ReplyTest, HelpKeyQueuesTheSeatWhileRollCallMarksAttendance)
{
    mode(0);
    c().seats.SeatInfo[7].Selected = true;
    // In mode 0 an F from a selected seat is a help key and queues the seat.
    frame("07", "F");
    EXPECT_TRUE(c().seats.SeatInfo[7].HelpRequested);
    EXPECT_EQ(c().seats.HelpQueueCount, 1);
    // The teacher box, seat 81, is never queued for help.
    frame("81", "F");
    EXPECT_EQ(c().seats.HelpQueueCount, 1);

    c().core.CurrentFunction = 1;
    c().core.CurrentFunctionItem = 1;
    c().classes.RollCallKind = 3;
    // During roll call of kind 3 the same F key records BoxAnswer 5 and shows the seat's call
    // image.
    frame("08", "F");
    EXPECT_EQ(c().classes.Presence[8].BoxAnswer, 5);
    EXPECT_TRUE(at(SeatElement::Call_Image, 8).Visible);
    EXPECT_EQ(at(SeatElement::Call_Image, 8).Picture, QStringLiteral("RedImage"));
    EXPECT_EQ(at(SeatElement::Call_Image, 8).ToolTip, QStringLiteral(" Now attend "));
}

TEST_F(ReplyTest, PhoneRunningTakesOnlyPhoneKeys)
{
    c().modes.NetPhoneStarted = true;
    c().seats.SeatInfo[7].Selected = true;
    c().recorders.TapeSeatBusy[7] = true;
    // While the phone runs, the help key and the tape acknowledgement are both ignored.
    frame("07", "F");
    frame("07", "O");
    EXPECT_FALSE(c().seats.SeatInfo[7].HelpRequested);
    EXPECT_TRUE(c().recorders.TapeSeatBusy[7]);

    // Seat 3 dials student 12, who sits at seat 9; seat 9 answers.
    const auto state = [&](int seat) { return c().modes.PhoneSeatTable[seat].State; };
    for (int seat : {3, 9})
        c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
    c().seats.SeatInfo[9].SeatText = 12;
    c().seats.SeatInfo[3].SeatText = 3;
    // J12 looks up the seat whose SeatText is 12, which is seat 9: the caller, seat 3, goes to
    // state 1 and seat 9 to state 2.
    frame("03", "J12");
    EXPECT_EQ(state(3), 1) << "calling";
    EXPECT_EQ(state(9), 2) << "ringing";
    frame("0x", "J12"); // no seat: ignored
    // A bare J from the ringing seat connects both seats, so each is in state 3.
    frame("09", "J");
    EXPECT_EQ(state(3), 3) << "in a call";
    EXPECT_EQ(state(9), 3);
    // "K" hangs up only on box types 4 to 6; "j" on every type.
    frame("03", "K");
    EXPECT_EQ(state(3), 3);
    c().options.OptBoxType = 4;
    frame("03", "K");
    EXPECT_EQ(state(3), 0);
    EXPECT_EQ(state(9), 0);
    // Dialling one's own number stops the seat's ringing ("j" to the seat).
    ports.host->clearWritten();
    // Seat 3's own number is 3, so it is sent a j frame addressed from seat 3 to seat 3.
    frame("03", "J03");
    EXPECT_EQ(frames(), QStringList{QStringLiteral("j0303")});
}

TEST_F(ReplyTest, TapeAcknowledgementsClearTheirFlagsInEveryMode)
{
    // Mode 15 is the exam's answer fetch on box types 4 to 6: a deck's
    // answer there is neither lost nor taken for the student's answers.
    c().seats.SeatInfo[4].SeatText = 7;
    c().exam.ExamType = 1;
    c().exam.ExamQuestionsCollected = 50;
    // Runs the same three acknowledgements in mode 0 and in mode 15. O clears seat 4's busy flag,
    // N clears seat 5's, and n clears seat 6's pending flag.
    for (const int m : {0, 15}) {
        SCOPED_TRACE(m);
        mode(m);
        c().core.CurrentFunction = m == 15 ? 6 : 0;
        c().hostlink.AcceptBoxReplies = false;
        c().recorders.TapeSeatBusy[4] = true;
        c().recorders.TapeSeatBusy[5] = true;
        c().recorders.TapeSeatPending[6] = true;
        frame("04", "O");
        frame("05", "N");
        frame("06", "n");
        EXPECT_FALSE(c().recorders.TapeSeatBusy[4]);
        EXPECT_FALSE(c().recorders.TapeSeatBusy[5]);
        EXPECT_FALSE(c().recorders.TapeSeatPending[6]);
        // Student 7 sits at seat 4, and the O acknowledgement must not leave an answer for
        // question 1.
        EXPECT_EQ(c().exam.StudentAnswers[7][1], QString());
    }
    // With more bytes behind it, the same letter is a multiple-choice
    // answer frame of question 79 ("O").
    c().exam.ExamType = 2;
    frame("04", bytes({'O', 2, 0, 0, 0, 0}));
    // The answer 2 lands at slot 5 * 78 + 1 = 391 of student 7.
    EXPECT_EQ(c().exam.StudentAnswers[7][5 * 78 + 1], QStringLiteral("2"));
}

TEST_F(ReplyTest, FreeSourceKeyTogglesTheSeatsSource)
{
    mode(4);
    c().core.CurrentFunction = 5; // keeps the reply mode at 4 across the "Y" send
    c().options.OptDispControlPc = false;
    c().modes.FreeSourceKeys[1] = true;
    c().panel.CascadeChannels[1] = {2, 33};
    // Free source 1 maps to cascade channel {2, 33}. The seat takes music type 2 on channel 33,
    // and the channel is committed.
    frame("05", "0");
    EXPECT_EQ(c().seats.SeatInfo[5].MusicType, 2);
    EXPECT_EQ(c().seats.SeatInfo[5].MusicChannel, 33);
    EXPECT_EQ(c().seats.SeatMusicChannel[5].Committed, 33);
    // The key's acknowledgement, then the seat's route resent.
    ASSERT_GE(frames().size(), 2);
    EXPECT_EQ(frames().first(), QStringLiteral("Y0500"));
    // Pressing the same key again toggles the seat back to channel 0.
    frame("05", "0");
    EXPECT_EQ(c().seats.SeatInfo[5].MusicChannel, 0);
    // A key beyond the free sources changes nothing.
    frame("05", "7");
    EXPECT_EQ(c().seats.SeatInfo[5].MusicChannel, 0);
}

TEST_F(ReplyTest, TypeOneExamKeyAndTheTeacherBoxEndingTheCollection)
{
    c().options.OptBoxType = 1;
    mode(5);
    c().core.CurrentFunction = 6;
    c().exam.ExamType = 1;
    c().exam.ExamRunState = 1;
    c().exam.StdAnswers[1] = QStringLiteral("2");
    for (int seat = 4; seat <= 5; ++seat)
        c().seats.controls.edit(SeatElement::ExamAnswerText, seat).Visible = true;
    ToggleOneStatisticsForm(c());
    OneStatisticsForm *live = c().results.OneStatisticsWindow;
    ASSERT_NE(live, nullptr);
    // A type-one frame has no start byte. Seat 4's B reads as answer 2, which matches
    // StdAnswers[1], and the live window counts it right away.
    HandleHostFrame(c(), QByteArray("04B\r"));
    EXPECT_EQ(live->countBox(2)->text(), QStringLiteral("1")) << "the live window counts each key at once";
    HandleHostFrame(c(), QByteArray("05C\r"));
    // Correct answers show on green c0ffc0, and wrong ones (C read as 3) on red ff8080.
    EXPECT_EQ(answerBox(4), QStringLiteral("2 #c0ffc0 "));
    EXPECT_EQ(answerBox(5), QStringLiteral("3 #ff8080 "));
    EXPECT_EQ(live->countBox(3)->text(), QStringLiteral("1"));
    UnloadOneStatisticsForm(c());
    // An F from the teacher box does not end the collection.
    HandleHostFrame(c(), QByteArray("81F\r"));
    EXPECT_FALSE(c().hostlink.AnswerReplyReceived);
    mode(5);
    // The mode is set back to 5, and the teacher box's A then sets AnswerReplyReceived.
    HandleHostFrame(c(), QByteArray("81A\r"));
    EXPECT_TRUE(c().hostlink.AnswerReplyReceived);
}

TEST_F(ReplyTest, MultipleChoiceAnswersAreCountedSortedAndMarked)
{
    mode(7);
    c().core.CurrentFunction = 6;
    c().exam.ExamType = 2;
    c().exam.ExamRunState = 1;
    c().exam.AnswerGroups[1].Answer = QStringLiteral("A");
    c().exam.AnswerGroups[2].Answer = QStringLiteral("C");
    for (int seat = 3; seat <= 5; ++seat)
        c().seats.controls.edit(SeatElement::ExamAnswerText, seat).Visible = true;
    ToggleOneStatisticsForm(c());
    OneStatisticsForm *live = c().results.OneStatisticsWindow;
    ASSERT_NE(live, nullptr);
    // CA is stored sorted as " A , C ". It matches both answer groups, which gives count 2 on
    // green.
    frame("03", "CA");
    EXPECT_EQ(live->countBox(1)->text(), QStringLiteral("1")) << "recounted at once";
    // A alone is a partial answer: count 1 on red.
    frame("04", "A");
    // An empty answer shows 0 on white with no tooltip.
    frame("05", "");
    EXPECT_EQ(answerBox(3), QStringLiteral("2 #c0ffc0  A , C "));
    EXPECT_EQ(answerBox(4), QStringLiteral("1 #ff8080  A "));
    EXPECT_EQ(answerBox(5), QStringLiteral("0 #ffffff "));
    // The live statistics count the options of every answer shown.
    EXPECT_EQ(live->countBox(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(live->shareBox(1)->text(), QStringLiteral("66.7 %"));
    EXPECT_EQ(live->countBox(3)->text(), QStringLiteral("1"));
    EXPECT_EQ(live->shareBox(3)->text(), QStringLiteral("33.3 %"));
    UnloadOneStatisticsForm(c());
}

TEST_F(ReplyTest, RushAnswerFirstHelpKeyTakesTheTalkChannel)
{
    mode(6);
    c().modes.RushAnswerOn = true;
    c().core.CurrentFunctionItem = 9;
    c().panel.ItemButtonOn[2][9] = true;
    c().seats.SeatInfo[2].Selected = true;
    c().seats.SeatInfo[3].Selected = true;
    // Seat 1 has a pending talk, so the test can check that the rush winner replaces it.
    c().seats.PendingTalk[1] = {true, true};
    // The first help key ends the rush: the mode, its item and its button are cleared, and seat
    // 2's talk is committed.
    frame("02", "F");
    EXPECT_FALSE(c().modes.RushAnswerOn);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c().panel.ItemButtonOn[2][9]) << "the contest's button is released";
    // Enter committed the talk of the first seat to answer.
    EXPECT_TRUE(c().seats.SeatInfo[2].Talk);
    EXPECT_FALSE(c().seats.SeatInfo[1].Talk);
    EXPECT_TRUE(c().seats.PendingTalk[2].New);
    EXPECT_FALSE(c().seats.PendingTalk[1].New);
    // Started again with the queue not empty: later keys are ignored.
    c().modes.RushAnswerOn = true;
    // Because the queue already holds seat 2, seat 3's key is not taken while the rush is on
    // again.
    frame("03", "F");
    EXPECT_FALSE(c().seats.SeatInfo[3].HelpRequested);
}

TEST_F(ReplyTest, BoxCallTestCountsReplies)
{
    mode(8);
    c().hostlink.BoxCallSeat = 6;
    const SeatControl &box = at(SeatElement::ReadA_CodeText1, 6);
    // A reply from the seat being called marks its box O on green.
    frame("06", "1");
    EXPECT_EQ(box.Caption, QStringLiteral("O"));
    EXPECT_EQ(box.BackColor, packRgb(192, 255, 192));
    EXPECT_EQ(box.ToolTip, QStringLiteral(" Count : 1 "));
    // A reply from any other seat still raises the count, but marks seat 6's box X on red.
    frame("07", "1");
    EXPECT_EQ(box.Caption, QStringLiteral("X"));
    EXPECT_EQ(box.BackColor, packRgb(255, 128, 128));
    EXPECT_EQ(box.ToolTip, QStringLiteral(" Count : 2 "));
}

TEST_F(ReplyTest, TeacherRecorderTimeShowsThePosition)
{
    mode(9);
    c().recorders.RecorderWindowOpen = true;
    c().recorders.TeacherRecState = 4;
    c().recorders.TeacherRecSliderMax = 200;
    // The digits 0, 1, 3, 0 read as 1 minute 30 seconds, that is 90 seconds, on a slider of 200.
    frame("81", bytes({'T', 0, 1, 3, 0}));
    EXPECT_EQ(c().recorders.TeacherRecSliderValue, 90);
    // A blank digit, or a short frame, is no time: read as one it would
    // pass the end (630 s) or move the slider.
    frame("81", bytes({'T', 0, 10, 3, 0}));
    frame("81", bytes({'T', 0, 1}));
    EXPECT_EQ(c().recorders.TeacherRecSliderValue, 90);
    EXPECT_EQ(c().recorders.TeacherRecState, 4);
}

TEST_F(ReplyTest, StorageFullEntryNamesTheStudent)
{
    ShowAssignRecForm(c());
    c().recorders.AssignRecording = true;
    c().core.CurrentClass = QStringLiteral("3A");
    c().seats.SeatInfo[4].SeatText = 7;
    c().classes.Students[7].Name = QStringLiteral(" Lin ");
    // The entry shows student 7's number with the name trimmed of its spaces.
    frame("04", "U");
    EXPECT_EQ(BoxRec_FullList(c()), QStringList{QStringLiteral("DISK FULL  >    7.  Lin")});
    frame("81", "U");
    EXPECT_EQ(BoxRec_FullList(c()).size(), 1) << "the teacher's box is no student's";
    UnloadAssignRecForm(c());
}

TEST_F(ReplyTest, UnifiedAnswersFillOnlyWhatTheFrameHolds)
{
    mode(15);
    c().core.CurrentFunction = 6;
    c().seats.SeatInfo[2].SeatText = 5;
    c().exam.ExamType = 2;
    c().exam.AnswerSeatAsked = 2;
    // The first byte 3 picks the position, and the values 1, 0 and 3 fill slots 11 to 13. A 0
    // leaves its slot empty.
    frame("02", bytes({3, 1, 0, 3, 0, 0}));
    EXPECT_EQ(c().exam.StudentAnswers[5][11], QStringLiteral("1"));
    EXPECT_EQ(c().exam.StudentAnswers[5][12], QString());
    EXPECT_EQ(c().exam.StudentAnswers[5][13], QStringLiteral("3"));
    // Question numbers outside the exam and short frames write nothing.
    frame("02", bytes({0, 1, 1}));
    frame("02", bytes({200, 1, 1}));
    c().exam.ExamType = 1;
    c().exam.ExamQuestionsCollected = 50;
    // In type 1 the bytes are answers from question 1 on, so 4, 0 and 9 set questions 1 and 3 and
    // leave question 2 empty.
    frame("02", bytes({4, 0, 9}));
    EXPECT_EQ(c().exam.StudentAnswers[5][1], QStringLiteral("4"));
    EXPECT_EQ(c().exam.StudentAnswers[5][3], QStringLiteral("9"));
    EXPECT_EQ(c().exam.AnswerBytesReceived, 1 + 3);
    // A late reply of another seat is that seat's answers and does not
    // count for the seat asked.
    c().seats.SeatInfo[3].SeatText = 6;
    // Seat 3's reply fills student 6's answers but leaves the byte count of the seat asked, seat
    // 2, unchanged.
    frame("03", bytes({2, 2}));
    EXPECT_EQ(c().exam.StudentAnswers[6][1], QStringLiteral("2"));
    EXPECT_EQ(c().exam.AnswerBytesReceived, 1 + 3);
}

TEST_F(ReplyTest, LoginByStudentNumberSeatsTheStudent)
{
    c().options.OptSchoolNoCall = true;
    c().core.CurrentFunction = 1;
    c().core.CurrentFunctionItem = 1;
    c().core.CurrentClass = QStringLiteral("3A");
    c().classes.Students[6].Note = QStringLiteral("2024007");
    // The student whose Note matches the sent number, student 6, is seated at seat 9 and marked
    // present.
    frame("09", "2024007");
    EXPECT_EQ(c().seats.SeatInfo[9].SeatText, 6);
    EXPECT_EQ(c().classes.Presence[9].State, 1);
    EXPECT_EQ(c().classes.Presence[9].BoxAnswer, 5);
    EXPECT_EQ(at(SeatElement::Call_Image, 9).ToolTip, QStringLiteral(" Attend "));
    // The same student at a second seat is refused.
    const qint16 before = c().seats.SeatInfo[10].SeatText;
    ASSERT_NE(before, 6);
    // Student 6 already sits at seat 9, so seat 10 keeps its previous student and gets no answer
    // mark.
    frame("10", "2024007");
    EXPECT_EQ(c().seats.SeatInfo[10].SeatText, before);
    EXPECT_NE(c().classes.Presence[10].BoxAnswer, 5);
}

TEST_F(ReplyTest, InstantRollCallMarksAnAbsentSeatPresent)
{
    c().options.OptInstantCall = true;
    c().classes.Presence[5].State = 3;
    // The lowercase f turns an absent seat (state 3) present and records BoxAnswer 1.
    frame("05", "f");
    EXPECT_EQ(c().classes.Presence[5].State, 1);
    EXPECT_EQ(c().classes.Presence[5].BoxAnswer, 1);
}

TEST_F(ReplyTest, MalformedFramesChangeNothing)
{
    c().options.OptInstantCall = true;
    c().seats.SeatInfo[7].Selected = true;
    const auto before = c().classes.Presence;
    // The bad frames are a non-digit seat, seat 99, seat 00, inactive seat 65, cut-short frames, a
    // lone start byte and an empty frame.
    for (const QByteArray &bad :
         {bytes({0xAA, 'x', '7', 'F', 13}), bytes({0xAA, '9', '9', 'F', 13}), bytes({0xAA, '0', '0', 'F', 13}),
          bytes({0xAA, '6', '5', 'O', 13}), bytes({0xAA, '0', 13}), bytes({0xAA, 13}), bytes({0xAA}), QByteArray()}) {
        // Each bad frame is tried in all 16 reply modes.
        for (int m = 0; m <= 15; ++m) {
            mode(m);
            HandleHostFrame(c(), bad);
        }
    }
    EXPECT_EQ(c().seats.HelpQueueCount, 0);
    for (int seat = 1; seat <= 80; ++seat)
        EXPECT_EQ(c().classes.Presence[seat].State, before[seat].State);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ReplyTest, MaterialRecorderTimeInMaterialMaking)
{
    c().core.CurrentFunction = 9;
    mode(0);
    ShowStuffMakeRecordForm(c());
    // The seat field "A1" addresses the material recorder, and its digits 1, 0, 0, 5 show as 10
    // minutes 5 seconds.
    HandleHostFrame(c(), bytes({0xAA, 'A', '1', 'T', 1, 0, 0, 5, 13}));
    EXPECT_EQ(c().recorders.StuffRecorder.LenText, QStringLiteral("00 : 10 : 05"));
    UnloadStuffMakeRecordForm(c());
}

TEST_F(ReplyTest, CameraSeatPickWhileAPresetPageWaits)
{
    c().camera.CameraSetupActive = true;
    // With camera setup active, a help key picks no seat until a preset kind is set.
    frame("06", "F");
    EXPECT_EQ(c().camera.CameraPresetSeat, 0); // the page is not picking seats
    c().camera.CameraPresetKind = {0, 1, 1};
    frame("06", "F");
    EXPECT_EQ(c().camera.CameraPresetSeat, 6);
}

TEST_F(ReplyTest, InterpreterRecorderKeysGoToTheBoxCommandSet)
{
    // Key 3 of seat 5 chooses booth 4, whose interpreter sits at seat 20.
    mode(12);
    c().settings.SeatBoothTable[20] = 4;
    for (int seat : {5, 20})
        c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
    // Neither the teacher box's key nor a key x from seat 5 sends any frame.
    frame("81", "7");
    frame("05", "x");
    EXPECT_TRUE(frames().isEmpty());
    // Seat 5 is mapped to seat 20, the seat assigned to booth 4, while seat 81 stays unmapped at
    // -1.
    frame("05", "3");
    EXPECT_EQ(c().interpreter.SeatBoothMap[5], 20);
    EXPECT_EQ(c().interpreter.SeatBoothMap[81], -1);
    EXPECT_FALSE(frames().isEmpty());
}
