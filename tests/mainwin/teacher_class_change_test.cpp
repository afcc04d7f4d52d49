// The teacher and class selectors of both consoles: the guards of a choice
// (skip byte, loading, hidden floating console, pending work, password),
// the ordered resets that follow it, and the pictures.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "coursework/coursework_state.h"
#include "mainwin_fixture.h"

#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "classes/teacher_files.h"
#include "classes/teacher_form.h"
#include "core/ask_form.h"
#include "core/main_windows_state.h"
#include "core/program_folders.h"
#include "exam/exam_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_change.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "rating/rating_state.h"
#include "rating/voice_rating.h"
#include "rating/work_rating.h"
#include "records/records_state.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"
#include "support/modal_answerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using W = ConsoleWindow;


// Every test starts on the fixture's console with its program folders set, teachers in rows 3 and
// 7 only, both teacher selectors filled and choices accepted; the prompt member answers each
// password form a test expects.
class TeacherClassChange : public ::testing::Test, protected MainWinFixture {
protected:
    void SetUp() override
    {
        Console &c = console();
        SetProgramFolders(c);
        // Rows 3 and 7 in use: "Ann" with a password, "Bob" without one.
        teacher(3, "Ann ", "sesame");
        teacher(7, "Bob", "");
        // Cells 6, 7 and 8 of Bob's row are what the floating console takes on his choice: layout
        // 2 and left and top 1200 and 900, as the floating-console test checks.
        c.core.Teachers[7][6] = SettingsCell::number(2);
        c.core.Teachers[7][7] = SettingsCell::number(1200);
        c.core.Teachers[7][8] = SettingsCell::number(900);
        // The selectors must be filled after the rows are written; otherwise the entries would not
        // list Ann and Bob.
        FillTeacherCombos(c);
        // While this flag is set, a choice changes nothing, as the skip test shows, so it is
        // cleared here for the other tests.
        c.mainwinState.selectors.MainFormLoading = false;
        // An empty tag marks the floating console as hidden, and its choices are then ignored; the
        // star makes its selector usable.
        c.mainwinState.HandBoxTag = QStringLiteral("*");
    }
    // The password prompt answers the entry typed and OK, or Cancel
    // (nullptr); asked tells whether it was shown.
    void answerPassword(const char *entry, bool *asked = nullptr, QString *prompted = nullptr)
    {
        // The handler answers the next password form: a null entry rejects it, which counts as
        // Cancel; any other entry is typed and submitted with Return, so an empty string submits
        // an empty password.
        prompt.answerWith([entry, asked, prompted](AskForm &form) {
            if (asked)
                *asked = true;
            if (prompted)
                *prompted = form.PasswordText()->placeholderText();
            if (!entry) {
                form.reject();
                return;
            }
            form.PasswordText()->setText(QString::fromLatin1(entry));
            emit form.PasswordText()->returnPressed();
        });
    }
    ModalAnswerer<AskForm> prompt;
    // Cell 1 set to a star puts the row in use; cell 2 holds the name and cell 5 the password.
    void teacher(int row, const char *name, const char *password)
    {
        TeacherRow &r = console().core.Teachers[size_t(row)];
        r[1] = SettingsCell::text(QStringLiteral("*"));
        // The name is stored exactly as given, so Ann's trailing space stays in the selector
        // entry, while the current teacher becomes "Ann" once she is chosen.
        r[2] = SettingsCell::text(QString::fromLatin1(name));
        r[5] = SettingsCell::text(QString::fromLatin1(password));
    }
    SelectorState &sel() { return console().mainwinState.selectors; }
};

TEST_F(TeacherClassChange, BothSelectorsListTheTeachersInUseAfterAnEmptyEntry)
{
    // Entry 0 is the empty entry, then one entry per row in use in row order, each keeping its row
    // number.
    ASSERT_EQ(sel().TeacherEntries.size(), 3);
    EXPECT_EQ(sel().TeacherEntries[0].Name, QString());
    EXPECT_EQ(sel().TeacherEntries[1].Name, QStringLiteral("Ann ")) << "the name as stored";
    EXPECT_EQ(sel().TeacherEntries[1].Row, 3);
    EXPECT_EQ(sel().TeacherEntries[2].Row, 7);
    // Both consoles' selectors show the empty entry, and no teacher is current.
    EXPECT_EQ(sel().TeacherComboIndex, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(console().runtime.TeacherIndex, 0);
    EXPECT_TRUE(console().core.CurrentTeacher.isEmpty());
}

// The main window's teacher change and the floating console's run the
// same resets in their own orders; a class change runs fewer.
TEST_F(TeacherClassChange, TheResetsRunInTheOrderOfEachConsoleAndOfAClassChange)
{
    // Every change also empties the bonus sheet, the three aggregations
    // and the homework scores.
    RecordsState &records = console().records;
    // A teacher change also empties the material download's script.
    LoadScriptRow &scriptRow = console().download.Material.LoadScriptTable[9];
    // The floating console's also empties the course-work download's.
    LoadScriptRow &accRow = console().coursework.AccDownload.LoadScriptTable[4];
    // Each line dirties one thing that a change should reset or keep, so that after each choice
    // the checks can tell which resets ran.
    const auto keepRecords = [&] {
        records.BonusTable[1].Score = QStringLiteral("   2.0");
        for (AggregationTables *t : {&records.RollCalls, &records.Bonuses, &records.Scores})
            t->Files[5].InUse = true;
        // recordsCleared expects this work item's row 3 to return to item -1 and the work list to
        // be not ready.
        AddWorkItem(console(), 3, 7);
        SetVoiceScore(console(), 2, 4, 60);
        console().rating.Voice.Unsaved = true;
        scriptRow.Selected = scriptRow.ForTeacher = true;
        accRow.Selected = accRow.ForStudents = true;
        // Only the main console's teacher change resets this turn-in range.
        console().coursework.AccTurnIn.Submit.SegFirst = 5;
    };
    // This is true only when every reset of the records and ratings has run, so one missing reset
    // fails the whole check.
    const auto recordsCleared = [&] {
        return records.BonusTable[1].Score.isEmpty() && !records.RollCalls.Files[5].InUse
               && !records.Bonuses.Files[5].InUse && !records.Scores.Files[5].InUse && !console().rating.Work.ListReady
               && console().rating.Work.Table[3][0].Item == -1 && VoiceScore(console(), 2, 4) == VoiceNotRated
               && !console().rating.Voice.Unsaved;
    };
    // And the interpreter's examinee list and transfer range.
    SettingsTables &tran = console().settings;
    const auto keepInterpreter = [&] {
        tran.ExamineeList[2][4] = SettingsCell::text(QStringLiteral(" 3.  Ann"));
        tran.TranListFirst = 5;
    };
    const auto interpreterReset = [&] {
        return tran.ExamineeList[2][4] == SettingsCell::text({}) && tran.TranListFirst == 0;
    };
    keepRecords();
    keepInterpreter();
    // Bob's stored password is empty, so the empty entry is accepted.
    answerPassword("");
    ChooseTeacherEntry(console(), W::Main, 2);
    EXPECT_EQ(console().core.CurrentTeacher, QStringLiteral("Bob"));
    EXPECT_EQ(console().coursework.AccTurnIn.Submit.SegFirst, 0) << "the main console's resets the turn-in";
    EXPECT_TRUE(recordsCleared());
    EXPECT_TRUE(interpreterReset());
    EXPECT_FALSE(scriptRow.Selected);
    // The main console's teacher change leaves the course-work download's script alone.
    EXPECT_TRUE(accRow.Selected);
    keepRecords();
    keepInterpreter();
    console().options.OptSiteNumber = 80;
    console().options.OptBoxType = 6;
    // The network collection's choice and table of the last run.
    console().usbxfer.Collection.Submit.SegFirst = 4;
    console().usbxfer.Collection.SubmitSeatTable[3].StudentNo = 3;
    answerPassword("");
    // Bob is chosen again even though he is already current; the floating console's change still
    // runs all its resets.
    ChooseTeacherEntry(console(), W::HandBox, 2);
    EXPECT_FALSE(accRow.Selected);
    EXPECT_EQ(console().coursework.AccTurnIn.Submit.SegFirst, 5) << "the floating console's keeps the turn-in";
    EXPECT_EQ(console().usbxfer.Collection.Submit.SegFirst, 0);
    EXPECT_EQ(console().usbxfer.Collection.SubmitSeatTable[3].StudentNo, 0);
    EXPECT_TRUE(recordsCleared());
    EXPECT_TRUE(interpreterReset());
    EXPECT_FALSE(scriptRow.Selected);
    keepRecords();
    keepInterpreter();
    // Bob's classes are listed in both consoles' class selectors so that entry 0 can be chosen on
    // the floating console.
    FillClassCombos(console(), console().core.CurrentTeacher, ClassCombosOfConsoles);
    console().usbxfer.Collection.Submit.SegFirst = 5;
    // A class change resets the collection, records and interpreter, but not the material
    // download's script.
    ChooseClassEntry(console(), W::HandBox, 0);
    EXPECT_EQ(console().usbxfer.Collection.Submit.SegFirst, 0);
    EXPECT_TRUE(recordsCleared());
    EXPECT_TRUE(interpreterReset());
    EXPECT_TRUE(scriptRow.Selected) << "a class change keeps the download's script";
}

TEST_F(TeacherClassChange, ATeacherChangeMakesTheTeacherCurrentAndEverythingIdle)
{
    Console &c = console();
    c.runtime.ClassIndex = 2;
    c.core.CurrentClass = QStringLiteral("7A");
    c.classes.Students[4].Name = QStringLiteral("Zoe");
    c.classes.RollCallTaken = true;
    c.recorders.AssignSegment = 4;
    c.recorders.TapeDirection = 2;
    c.modes.SpyCycle[2] = 9;
    c.runtime.EarSourceType = 1;
    c.exam.ExamQuestionCount = 12;
    // This value is set before the change so that reading the table back afterwards can show it
    // was saved.
    c.core.Teachers[7][9] = SettingsCell::number(77);

    answerPassword("");
    ChooseTeacherEntry(c, W::Main, 2);
    EXPECT_EQ(c.runtime.TeacherIndex, 2);
    // -1 means no class is selected after a teacher change.
    EXPECT_EQ(c.runtime.ClassIndex, -1);
    EXPECT_EQ(c.core.CurrentTeacherRow, 7);
    EXPECT_TRUE(c.core.CurrentClass.isEmpty());
    EXPECT_TRUE(c.classes.Students[4].Name.isEmpty()) << "the roster emptied";
    EXPECT_FALSE(c.classes.RollCallTaken);
    EXPECT_EQ(c.recorders.AssignSegment, -1);
    EXPECT_EQ(c.recorders.TapeDirection, 1);
    EXPECT_EQ(c.modes.SpyCycle[2], 0);
    EXPECT_EQ(c.runtime.EarSourceType, 2);
    EXPECT_EQ(c.runtime.EarSourceVolume, 3);
    EXPECT_EQ(c.exam.ExamQuestionCount, 1) << "the exam settings reset";
    EXPECT_TRUE(c.folders.WorkFolder.contains(QStringLiteral("Bob"))) << c.folders.WorkFolder.toStdString();
    // The teacher table was written.
    TeacherRow saved = c.core.Teachers[7];
    // The cell is overwritten in memory before reloading, so reading 77 back can only come from
    // the table written during the change.
    c.core.Teachers[7][9] = SettingsCell::number(0);
    LoadTeacherInfo(c);
    EXPECT_EQ(c.core.Teachers[7][9].toNumber(), 77);
    // A change for a teacher without a password and with no pending work shows no message at all.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(TeacherClassChange, TheFloatingConsoleTakesTheTeachersLayoutAndPlace)
{
    Console &c = console();
    c.options.OptSiteNumber = 80;
    answerPassword("");
    ChooseTeacherEntry(c, W::HandBox, 2);
    EXPECT_EQ(c.runtime.ConsoleLayout, 2);
    EXPECT_EQ(c.core.CurrentTeacherRow, 7);
    EXPECT_EQ(QPoint(c.mainwinState.HandBoxLeft, c.mainwinState.HandBoxTop), QPoint(1200, 900));
    EXPECT_EQ(c.mainwinState.HandBoxWidth, 5810) << "laid out as layout 2";

    // A teacher without a layout gets the default place and no row, so the
    // place is not stored.
    answerPassword("sesame");
    // Ann's row has no layout cells set, so the defaults asserted below apply and no row is kept
    // for storing the place.
    ChooseTeacherEntry(c, W::HandBox, 1);
    EXPECT_EQ(c.core.CurrentTeacher, QStringLiteral("Ann"));
    EXPECT_EQ(c.runtime.ConsoleLayout, 4);
    EXPECT_EQ(c.core.CurrentTeacherRow, 0);
    EXPECT_EQ(QPoint(c.mainwinState.HandBoxLeft, c.mainwinState.HandBoxTop), QPoint(4635, 200));
    EXPECT_EQ(c.mainwinState.HandBoxWidth, 3000);
    EXPECT_EQ(c.mainwinState.HandBoxHeight, 9000);
}

// Cancel, a wrong password and pending work put the choice back through
// the skip byte; the next genuine choice is handled.
TEST_F(TeacherClassChange, PasswordsAndPendingWorkGuardTheChoice)
{
    Console &c = console();
    struct Case {
        const char *entry; // nullptr: Cancel
        bool ignorePasswords;
        bool taken;
    };
    // Besides Ann's own password, one more entry is accepted; both must match exactly, since a
    // case change or an added space is refused. With passwords ignored, no prompt is shown, so
    // even the Cancel answer is never used.
    const Case cases[] = {
        {nullptr, false, false}, {"wrong", false, false}, {"sesame", false, true}, {"GoRidge", false, true},
        {"goridge", false, false}, {" GoRidge", false, false}, {"sesame ", false, false}, {nullptr, true, true},
    };
    for (const Case &k : cases) {
        c.options.OptIgnorePassword = k.ignorePasswords;
        // Each case starts from the empty entry with no teacher current, so a refused choice must
        // put the selector back to 0.
        SelectTeacherEntry(c, W::Main, 0);
        // Messages are cleared after the reset, so only the messages of the case's own choice are
        // compared.
        messages.clear();
        bool asked = false;
        answerPassword(k.entry, &asked);
        ChooseTeacherEntry(c, W::Main, 1);
        const std::string label = k.entry ? k.entry : "(cancel)";
        EXPECT_EQ(asked, !k.ignorePasswords) << label;
        EXPECT_EQ(c.core.CurrentTeacher, k.taken ? QStringLiteral("Ann") : QString()) << label;
        EXPECT_EQ(sel().TeacherComboIndex[0], k.taken ? 1 : 0) << label << ": the selector shows the choice in force";
        EXPECT_EQ(c.runtime.TeacherIndex, k.taken ? 1 : 0) << label;
        // A refused choice sets the skip byte to put the selector back, and that put-back uses it
        // up, leaving 0 for the next real choice.
        EXPECT_EQ(sel().SkipTeacherComboClick, 0) << label << ": the put-back used up its skip byte";
        const bool wrong = k.entry && !k.taken;
        // Only a typed entry that is refused reports the password error; Cancel is silent.
        EXPECT_EQ(messages, wrong ? QStringList{text("MStr_PasswordErr")} : QStringList()) << label;
    }

    // An empty stored password takes an empty entry; the prompt says whose
    // password it asks for.
    c.options.OptIgnorePassword = false;
    QString prompted;
    answerPassword("", nullptr, &prompted);
    ChooseTeacherEntry(c, W::Main, 2);
    EXPECT_EQ(c.core.CurrentTeacher, QStringLiteral("Bob")) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompted, QStringLiteral("Password: Bob"));

    // Work not saved yet, and the teacher keeps it: nothing changes.
    c.exam.ExamQuestionsCollected = 3;
    c.exam.ExamIssueQuestion = 1;
    // The fixture answers the question with Cancel, which keeps the work and abandons the change.
    answer = MsgCancel;
    messages.clear();
    ChooseTeacherEntry(c, W::Main, 0);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(c.core.CurrentTeacher, QStringLiteral("Bob"));
    // The selector goes back to Bob, the teacher still in force.
    EXPECT_EQ(sel().TeacherComboIndex[0], 2);
}

TEST_F(TeacherClassChange, SkippedLoadingAndHiddenSelectionsChangeNothing)
{
    Console &c = console();
    // A skip byte of 255 swallows a single choice and drops straight to 0.
    sel().SkipTeacherComboClick = 255;
    ChooseTeacherEntry(c, W::Main, 2);
    EXPECT_EQ(sel().SkipTeacherComboClick, 0);
    EXPECT_TRUE(c.core.CurrentTeacher.isEmpty());

    // The loading flag stays set from here to the end of the test.
    sel().MainFormLoading = true;
    ChooseTeacherEntry(c, W::Main, 2);
    EXPECT_TRUE(c.core.CurrentTeacher.isEmpty());

    c.mainwinState.HandBoxTag.clear();
    ChooseTeacherEntry(c, W::HandBox, 2);
    EXPECT_TRUE(c.core.CurrentTeacher.isEmpty()) << "the floating console is hidden";

    sel().SkipClassComboClick = 255;
    c.core.CurrentClass = QStringLiteral("old");
    ChooseClassEntry(c, W::Main, 0);
    EXPECT_EQ(sel().SkipClassComboClick, 0);
    EXPECT_EQ(c.core.CurrentClass, QStringLiteral("old"));
}

TEST_F(TeacherClassChange, AClassChangeLoadsTheRosterOntoTheSeats)
{
    Console &c = console();
    answerPassword("");
    ChooseTeacherEntry(c, W::Main, 2);
    Roster roster{};
    roster[1].Name = QStringLiteral("Ada");
    roster[2].Name = QStringLiteral("Ben");
    ASSERT_TRUE(WriteClassFile(c, QStringLiteral("Bob"), QStringLiteral("8C"), roster));
    FillClassCombos(c, c.core.CurrentTeacher, ClassCombosOfConsoles);
    // The class list's order decides the index, so it is looked up rather than assumed.
    const int index = int(c.mainwinState.selectors.ClassComboItems.indexOf(QStringLiteral("8C")));
    ASSERT_GE(index, 0) << c.mainwinState.selectors.ClassComboItems.join(QLatin1Char(',')).toStdString();
    // Roll call and tape side are set so the assertions can show which ones a class change resets
    // and which it leaves.
    c.classes.RollCallTaken = true;
    c.recorders.TapeDirection = 2;
    c.download.Material.LoadScriptTable[4].Selected = true;
    ChooseClassEntry(c, W::Main, index);
    EXPECT_EQ(c.core.CurrentClass, QStringLiteral("8C"));
    EXPECT_EQ(c.runtime.ClassIndex, index);
    EXPECT_EQ(c.classes.Students[1].Name, QStringLiteral("Ada"));
    EXPECT_EQ(c.classes.Students[2].Name, QStringLiteral("Ben"));
    EXPECT_FALSE(c.classes.RollCallTaken);
    EXPECT_EQ(c.recorders.TapeDirection, 2) << "a class change leaves the tape side";
    EXPECT_TRUE(c.download.Material.LoadScriptTable[4].Selected) << "a class change keeps the download's script";
}

TEST_F(TeacherClassChange, ThePicturesOpenTheirEditorsOnceTheSeatMapIsUsable)
{
    Console &c = console();
    const ConsoleWindowPanel &panel = c.panel.window(PanelWindow::Main);
    // Hovering over a picture shows the flat shape and records which picture is framed.
    Picture_MouseMove(c, TeacherPicture, true);
    EXPECT_TRUE(panel.FlatShapeVisible);
    EXPECT_EQ(c.panel.HoverFramePicture, TeacherPicture);
    Picture_MouseDown(c, TeacherPicture);
    Picture_MouseUp(c, TeacherPicture);
    EXPECT_FALSE(panel.FlatShapeVisible);
    ASSERT_TRUE(c.classes.TeacherFormWindow) << "the teacher editor opens";
    EXPECT_TRUE(c.classes.TeacherFormWindow->isVisible());
    // The editor is closed so it does not stay open for the class-picture step.
    c.classes.TeacherFormWindow->close();

    // The class picture asks for a teacher first.
    Picture_MouseUp(c, ClassPicture);
    EXPECT_EQ(messages, QStringList{text("MStr_SelectTeacher")});
    EXPECT_FALSE(c.classes.ClassFormWindow);

    // While the system settings show, the pictures do nothing.
    SetItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction, true);
    Picture_MouseMove(c, ClassPicture, true);
    EXPECT_FALSE(panel.FlatShapeVisible);
    Picture_MouseUp(c, TeacherPicture);
}

} // namespace
