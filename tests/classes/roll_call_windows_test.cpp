// The roll-call windows' rules: the counts, what the roll-call window
// offers and what its Call and Clear leave, the correction list and its
// store, the report's pictures and the export's folder memory.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "grouping_fixture.h"
#include "records/roll_call_window.h"

#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "classes/roll_call_dialog.h"
#include "classes/teacher_files.h"
#include "core/seat_tables_state.h"
#include "modes/modes_state.h"
#include "seatfaces/face_pictures.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class RollCallWindows : public ::testing::Test {
protected:
    RollCallWindows()
    {
        // This loads the message texts that the questions checked below are compared against.
        ApplyMessageTexts(room.console(), 2);
        // Each of seats 1 to 6 gets a desk, so six seats are in use for every test.
        for (int seat = 1; seat <= 6; ++seat)
            room.desk(seat, 1, seat);
    }
    Console &c() { return room.console(); }
    // Only the State of each listed seat is set. BoxAnswer is left as it is.
    void attendance(std::initializer_list<std::pair<int, int>> seats)
    {
        for (const auto &[seat, state] : seats)
            c().classes.Presence[seat].State = quint8(state);
    }
    Room room;
};

} // namespace

TEST_F(RollCallWindows, TheSevenCountsReadTheAttendance)
{
    // Before the first roll call every seat in use counts as present.
    AttendanceCounts counts = CountAttendance(c());
    // Without a current class, the all count is an empty string.
    EXPECT_EQ(counts.all, QString()) << "no class chosen";
    EXPECT_EQ(counts.attend, 6);
    EXPECT_EQ(counts.noAttend + counts.present + counts.late + counts.absent + counts.leftEarly, 0);

    attendance({{1, Present}, {2, Late}, {3, Absent}, {4, LeftEarly}, {5, Absent}});
    // Seat 6 is taken out of use. The five remaining seats give attend 2 (present 1 plus late 1)
    // and noAttend 3 (absent 2 plus left-early 1).
    c().seats.SeatInfo[6].Active = false;
    counts = CountAttendance(c());
    EXPECT_EQ(counts.attend, 2) << "present and late";
    EXPECT_EQ(counts.noAttend, 3);
    EXPECT_EQ(counts.present, 1);
    EXPECT_EQ(counts.late, 1);
    EXPECT_EQ(counts.absent, 2) << "without a class every absent seat counts";
    EXPECT_EQ(counts.leftEarly, 1);

    // With a class, an absent seat counts only with a name on its plate.
    c().core.CurrentClass = QStringLiteral("7B");
    c().classes.Students[1].Name = QStringLiteral("Ann");
    c().classes.Students[2].Name = QStringLiteral("Bo");
    // The face panel has to be loaded before the name label of seat 3 can be edited. Seat 3 then
    // has a name on its plate while seat 5 does not.
    LoadSeatFacePanel(c());
    c().seats.controls.edit(SeatElement::StdNameLabel, 3).Caption = QStringLiteral("Cy");
    counts = CountAttendance(c());
    // The class has two named students, Ann and Bo, so all reads "2". Only seat 3 of the two
    // absent seats counts, which makes noAttend 1 absent plus 1 left early.
    EXPECT_EQ(counts.all, QStringLiteral("2"));
    EXPECT_EQ(counts.absent, 1);
    EXPECT_EQ(counts.noAttend, 2);
}

TEST_F(RollCallWindows, TheWindowOffersWhatTheResultsAllow)
{
    // Each case gives the stored results, whether the spreadsheet works, and the stored type and
    // kind, followed by what the loaded window shows and enables.
    struct Case {
        bool unsaved;
        bool excel;
        quint8 type, kind;
        int shownType, shownKind;
        bool viewOn, spotOn, exportOn, excelOn;
    };
    // typeEnabled[2] is the view type and kindEnabled[3] is the spot check. Clear and modify are
    // expected to follow unsaved alone.
    const Case cases[] = {
        // Without results: only a new roll call, nothing to export, clear or modify.
        {false, true, 1, 1, 1, 1, false, false, false, false},
        {false, true, 1, 3, 1, 3, false, false, false, false},
        // With results everything is offered; the spreadsheet only while it works.
        {true, true, 1, 3, 1, 3, true, true, true, true},
        {true, false, 1, 3, 1, 3, true, true, true, false},
        // Viewing: the kinds wait for a roll call that is taken.
        {true, true, 2, 1, 2, 1, true, false, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "unsaved " << k.unsaved << " type " << int(k.type) << " kind "
                                        << int(k.kind));
        c().classes.RollCallUnsaved = k.unsaved;
        c().runtime.ExcelAvailable = k.excel;
        c().classes.RollCallType = k.type;
        c().classes.RollCallKind = k.kind;
        // DialogConfirmed is set first so the check below shows that loading the window resets it.
        c().runtime.dialogs.DialogConfirmed = true;
        const RollCallDialog d = LoadRollCallDialog(c());
        EXPECT_FALSE(c().runtime.dialogs.DialogConfirmed);
        EXPECT_EQ(d.type, k.shownType);
        EXPECT_EQ(d.kind, k.shownKind);
        EXPECT_EQ(d.typeEnabled[2], k.viewOn);
        EXPECT_EQ(d.kindEnabled[3], k.spotOn);
        EXPECT_EQ(d.outEnabled, k.exportOn);
        EXPECT_EQ(d.clearEnabled, k.unsaved);
        EXPECT_EQ(d.modifyEnabled, k.unsaved);
        EXPECT_EQ(d.excelEnabled, k.excelOn);
        EXPECT_EQ(d.format, 1) << "the text format is chosen";
    }
}

TEST_F(RollCallWindows, CallAsksOnlyWhenResultsWouldBeReplaced)
{
    int asked = 0;
    room.answer = MsgCancel;
    // The responder counts every question and answers with room.answer. Cancel is set above.
    c().messageResponder = [&](const MessageRequest &request) {
        ++asked;
        EXPECT_EQ(request.text, QStringLiteral("Do you want to do roll call procedure?"));
        EXPECT_TRUE(request.showCancel);
        return room.answer;
    };
    // A marker value. A restarted monitoring cycle shows up as 0.
    c().modes.SpyCycle[2] = 9;
    c().classes.RollCallType = TakeTheRoll;
    c().classes.RollCallKind = SpotCheck;

    // With results the question comes first; Cancel changes nothing.
    c().classes.RollCallUnsaved = true;
    RollCallDialog d = LoadRollCallDialog(c());
    EXPECT_FALSE(ConfirmRollCallDialog(c(), d));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(c().classes.RollCallTaken);
    EXPECT_EQ(c().modes.SpyCycle[2], 9);
    EXPECT_FALSE(c().runtime.dialogs.DialogConfirmed);

    // A view asks nothing, deletes the class's team file and restarts the
    // monitoring cycle.
    c().core.CurrentTeacher = QStringLiteral("Lee");
    c().core.CurrentClass = QStringLiteral("7B");
    // The team file is created where TeamInfoPath points for teacher Lee and class 7B, so its
    // deletion by the view can be seen.
    const QString teamFile = TeamInfoPath(c());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(teamFile).path()));
    QFile file(teamFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Switching the type to 2 selects the view. asked stays at 1 because no further question is
    // put.
    ClickRollCallType(d, 2);
    EXPECT_TRUE(ConfirmRollCallDialog(c(), d));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c().classes.RollCallType, ViewRollCall);
    EXPECT_EQ(c().classes.RollCallKind, SpotCheck);
    EXPECT_FALSE(QFile::exists(teamFile));
    EXPECT_EQ(c().modes.SpyCycle[2], 0);
    EXPECT_TRUE(c().runtime.dialogs.DialogConfirmed);

    // Without results a new roll call is taken at once.
    c().classes.RollCallUnsaved = false;
    c().classes.RollCallType = TakeTheRoll;
    // With no unsaved results the new roll call is confirmed without a question, so asked is still
    // 1.
    d = LoadRollCallDialog(c());
    d.kind = NewRollCall;
    EXPECT_TRUE(ConfirmRollCallDialog(c(), d));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c().classes.RollCallKind, NewRollCall);
    EXPECT_TRUE(c().classes.RollCallTaken);
}

TEST_F(RollCallWindows, ClearAsksThenForgetsTheRollCall)
{
    attendance({{1, Present}, {2, Absent}});
    c().classes.RollCallUnsaved = true;
    c().classes.RollCallTaken = true;
    c().classes.RollCallKind = SpotCheck;
    // After the busy answer the attendance is untouched: seat 2 is still Absent.
    room.answer = MsgBusy; // another box open counts as Cancel
    EXPECT_FALSE(AskClearRollCall(c()));
    EXPECT_EQ(c().classes.Presence[2].State, Absent);
    room.answer = MsgOk;
    EXPECT_TRUE(AskClearRollCall(c()));
    EXPECT_EQ(room.messages.last(), QStringLiteral("Do you want to clear the data of roll call?"));
    // After OK every trace of the roll call is gone: state NotTaken, nothing taken or unsaved, and
    // the kind is back to a new roll call.
    EXPECT_EQ(c().classes.Presence[2].State, NotTaken);
    EXPECT_FALSE(c().classes.RollCallTaken);
    EXPECT_FALSE(c().classes.RollCallUnsaved);
    EXPECT_EQ(c().classes.RollCallKind, NewRollCall);
    // The window now offers a new roll call only.
    const RollCallDialog d = LoadRollCallDialog(c());
    EXPECT_EQ(d.kind, NewRollCall);
    EXPECT_FALSE(d.kindEnabled[3]);
    EXPECT_FALSE(d.clearEnabled);
}

TEST_F(RollCallWindows, TheCorrectionListsSeatedStudentsAndStoresAtOnce)
{
    c().core.SeatCount2 = 64;
    // All six desks are switched off first, so only the three seats set by login below are listed.
    for (int seat = 1; seat <= 6; ++seat)
        c().seats.SeatInfo[seat].Active = false;
    // Students 12, 3 and 7 seated by their logins.
    const std::pair<int, int> seated[] = {{2, 12}, {4, 3}, {5, 7}};
    for (const auto &[seat, student] : seated) {
        c().seats.SeatInfo[seat].Active = true;
        c().seats.SeatInfo[seat].StudentNo = qint16(student);
    }
    c().classes.Students[3].Name = QStringLiteral(" Ann ");
    c().classes.Students[7].Name = QStringLiteral("Bob");
    QStringList texts;
    for (const CorrectionEntry &entry : AttendanceCorrectionList(c()))
        texts.append(entry.text);
    // The list is ordered by student number (3, 7, 12), not by seat (4, 5, 2). Ann's name is
    // trimmed, and student 12 has no name, so only the number shows.
    EXPECT_EQ(texts, QStringList({"   3.  Ann", "   7.  Bob", "  12.  "}));

    attendance({{5, Absent}});
    // Lookup goes through the student's seat. Student 7 sits at seat 5, which is Absent. Student
    // 12 sits at seat 2, which was never set. Student 9 has no seat, so the result is -1.
    EXPECT_EQ(StudentAttendance(c(), 7), Absent);
    EXPECT_EQ(StudentAttendance(c(), 12), NotTaken);
    EXPECT_EQ(StudentAttendance(c(), 9), -1) << "no seat";
    c().modes.SpyCycle[2] = 4;
    // The correction is written at once to seat 5's state and answer and to the student's call
    // mark, and the monitoring cycle restarts.
    EXPECT_TRUE(StoreAttendanceCorrection(c(), 7, Late));
    EXPECT_EQ(c().classes.Presence[5].State, Late);
    EXPECT_EQ(c().classes.Presence[5].BoxAnswer, Late);
    EXPECT_EQ(c().classes.SeatCallMark[7], Late);
    EXPECT_EQ(c().modes.SpyCycle[2], 0);
    // A student without a seat cannot be corrected.
    EXPECT_FALSE(StoreAttendanceCorrection(c(), 9, Present));

    // Nobody seated: an empty list.
    for (const auto &[seat, student] : seated)
        c().seats.SeatInfo[seat].Active = false;
    EXPECT_TRUE(AttendanceCorrectionList(c()).isEmpty());
}

TEST_F(RollCallWindows, TheReportShowsEveryPresentSeatRedAndKeepsTheKind)
{
    // Call icons are loaded first so the report has pictures to place.
    LoadCallIcons(c());
    c().classes.RollCallType = TakeTheRoll;
    c().classes.RollCallKind = SpotCheck;
    // Seat 1 answered after being absent, seat 2 stayed silent after being present.
    c().classes.Presence[1] = {BoxAnswered, Absent};
    c().classes.Presence[2] = {0, Present};
    c().classes.Presence[3] = {BoxAnswered, Present};
    EvaluateRollCall(c());
    ShowFinalRollCallPictures(c());
    const auto picture = [&](int seat) { return c().seats.controls.at(SeatElement::Call_Image, seat).Picture; };
    EXPECT_EQ(picture(1), facePictureKey(FacePicture::CallBlue));
    EXPECT_EQ(picture(2), facePictureKey(FacePicture::CallBlack));
    EXPECT_EQ(picture(3), facePictureKey(FacePicture::CallRed));
    EXPECT_EQ(c().seats.controls.at(SeatElement::Call_Image, 3).ToolTip, QStringLiteral(" Present "));
    EXPECT_EQ(c().classes.RollCallKind, SpotCheck);
}

TEST_F(RollCallWindows, TheExportRemembersItsFolderButNotDriveA)
{
    QTemporaryDir out;
    const QString floppy = out.filePath(QStringLiteral("floppy"));
    QDir().mkpath(floppy);
    QDir().mkpath(out.filePath(QStringLiteral("calls")));
    // Drive A is mapped to a removable folder inside the temporary directory.
    c().folders.drives.setDrive(QLatin1Char('A'), floppy, DriveRemovable);
    // With last-path recording on, the chosen folder is also kept in cell 15 of teacher row 2.
    c().options.OptRecLastPath = true;
    c().core.CurrentTeacherRow = 2;
    c().folders.RollCallOutFolder = QStringLiteral("/start");
    QString offeredFolder, offeredName, offeredFilter, chosen;
    // The responder records what the save box offers and returns the path the test picked.
    c().saveFileResponder = [&](const QString &folder, const QString &filter, const QString &name) {
        offeredFolder = folder;
        offeredName = name;
        offeredFilter = filter;
        return chosen;
    };
    c().core.CurrentClass = QStringLiteral("7B");
    RollCallDialog d = LoadRollCallDialog(c());
    chosen = out.filePath(QStringLiteral("calls/7B.txt"));
    ExportRollCallClick(c(), nullptr, d);
    EXPECT_EQ(offeredFolder, QStringLiteral("/start"));
    EXPECT_TRUE(offeredFilter.startsWith(QLatin1String("Text Files")));
    EXPECT_TRUE(offeredName.startsWith(QLatin1String("7B(")));
    EXPECT_TRUE(QFile::exists(chosen)) << "the record is written";
    // The folder of the chosen file, not the file itself, is remembered in both places.
    EXPECT_EQ(c().folders.RollCallOutFolder, out.filePath(QStringLiteral("calls")));
    EXPECT_EQ(c().core.Teachers[2][15].toText(), out.filePath(QStringLiteral("calls")));

    chosen = QDir(floppy).filePath(QStringLiteral("7B.txt"));
    ExportRollCallClick(c(), nullptr, d);
    // The file on drive A is written, but the remembered folder stays the earlier one.
    EXPECT_EQ(c().folders.RollCallOutFolder, out.filePath(QStringLiteral("calls"))) << "drive A is not kept";

    EXPECT_TRUE(QFile::exists(chosen));

    // A second click while an export runs does nothing.
    c().runtime.ExportBusy = true;
    chosen = out.filePath(QStringLiteral("calls/busy.txt"));
    ExportRollCallClick(c(), nullptr, d);
    EXPECT_FALSE(QFile::exists(chosen));
    c().runtime.ExportBusy = false;

    // Once the spreadsheet failed the text format is chosen again.
    d.format = 2;
    c().runtime.ExcelAvailable = false;
    chosen.clear();
    ExportRollCallClick(c(), nullptr, d);
    EXPECT_EQ(d.format, 1);
    EXPECT_FALSE(d.excelEnabled);
}
