// Saved records read back into the aggregations: the worked examples, the
// results of a refused file, how a row finds its student, and that the
// totals always equal the files listed.
#include "records_fixture.h"

#include "core/core_state.h"
#include "exam/results_fixture.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_text.h"
#include "records/aggregation_totals.h"
#include "records/record_import.h"
#include "records/record_text.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the import tests: every test starts from the class that HannasClass builds, in which
// seats 1 to 4 hold Tomas, Ilse, Bram and Nora, and from empty roll-call, bonus and score
// aggregations. Imports read from the test's own folder.
class RecordImport : public ::testing::Test {
protected:
    // Clearing all three families first means any total a test checks comes only from that test's
    // own imports.
    RecordImport()
    {
        HannasClass(room);
        for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
            ClearAggregation(room.console(), f);
    }
    // A file of the given lines in the test's folder, in the code page.
    void file(const QString &name, const QStringList &lines) { room.write(name, room.ansi(lines)); }
    // Imports one file of the folder into the family's aggregation and returns the ImportResult
    // code. The tests compare it with Imported, ImportFailed, TeacherDiffers, ClassDiffers,
    // NoDataArea and AlreadyImported.
    ImportResult import(RecordFamily family, const QString &name)
    {
        return ImportRecord(room.console(), family, room.t.folder(), name);
    }
    // The example records of the class, as the writers make them.
    void exampleRollCall(const QString &name = QStringLiteral("5A(2024-5-3 1504)"))
    {
        // The record always carries "5A(2024-5-3 1504)" in its first header line, even when it is
        // saved under another file name; the duplicate test depends on this. It writes rows for
        // students 1 to 4.
        file(name, RollCallRecordLines(room.console(), QStringLiteral("5A(2024-5-3 1504)"), ExampleTime, 4));
    }
    // Writes a bonus record of the example, with the given name used both as the file name and as
    // the name in the header.
    void exampleBonus(const QString &name = QStringLiteral("bonus"))
    {
        RecordsState &r = room->records;
        // The class's bonus table is copied here and put back after writing, so the example
        // amounts never stay in the live table.
        const auto kept = r.BonusTable;
        r.BonusTable[1] = {QStringLiteral("   2.5"), QStringLiteral("helped a classmate")};
        r.BonusTable[2] = {QStringLiteral("  -1.0"), QStringLiteral("late homework")};
        // Bram (3) gets no entry, so his bracket is written empty; Nora (4) has an amount but no
        // memo.
        r.BonusTable[4] = {QStringLiteral("  10.0"), QString()};
        file(name, BonusRecordLines(room.console(), name, ExampleTime, 4));
        r.BonusTable = kept;
    }
    // A record of the common header with the kind's header lines and rows.
    QStringList record(const QString &fileName, const QStringList &ownHeader, const QStringList &rows,
                       const QString &teacher = QStringLiteral("Hanna"), const QString &className = QStringLiteral("5A"))
    {
        // Nine common header lines: a blank, the file name, a blank, date, time, a blank, teacher,
        // class and a blank. After them come the kind's own lines, each with "* " in front. With
        // rollCallHeader this is 13 header lines, then two blanks, the heads, the dashes and "
        // *", so rows begin at list index 18.
        QStringList lines{"", "* File name : " + fileName, "", "* Date : 2024/5/3", "* Time : 15:04:05", "",
                          "* Teacher : " + teacher, "* Class : " + className, ""};
        for (const QString &h : ownHeader)
            lines << "* " + h;
        // The rows sit between two "  *" lines that mark the data area; the nodata case removes
        // both of them.
        return lines + QStringList{"", "", "heads", "-----", "  *"} + rows + QStringList{"  *"};
    }
    // The counts here are fixed text and do not depend on the rows. The roll-call test therefore
    // checks its header against the example file instead.
    QStringList rollCallHeader() { return {"( o ) P : 1", "( ! ) T : 0", "( x ) A : 0", "( ? ) M : 0"}; }
    // On a score import the values after " : " become header entries 5 to 7, following the five
    // common ones.
    QStringList scoreHeader() { return {"Type : Single", "Questions : 10", "Full mark : 100"}; }
    AggregationTables &tables(RecordFamily f) { return TablesOf(room.console(), f); }
    // Totals are stored as text and indexed [student][column]. Column 1 is the first total column
    // (Present for roll calls, the amount for bonus and score). Roll-call columns 2 to 4 follow
    // the marks !, x and ?.
    const QString &total(RecordFamily f, int student, int column = 1)
    {
        return tables(f).Totals[size_t(student)][size_t(column)];
    }
    QStringList listed(RecordFamily f) { return ListedFileNames(room.console(), f); }

    RecordsRoom room;
};

// Imports the example roll call and checks its slot, its per-file marks, the totals and the file
// list.
TEST_F(RecordImport, TheRollCallExample)
{
    exampleRollCall();
    ASSERT_EQ(import(RecordFamily::RollCall, QStringLiteral("5A(2024-5-3 1504)")), Imported);
    // This is the first import into a cleared aggregation, so it lands in slot 1.
    const RecordFileSlot &slot = tables(RecordFamily::RollCall).Files[1];
    EXPECT_TRUE(slot.InUse);
    // The header holds the name, date, time, teacher and class, then the four counts taken from
    // the file's own header lines.
    EXPECT_EQ(slot.Header, QStringList({"5A(2024-5-3 1504)", "2024/5/3", "15:04:05", "Hanna", "5A", "1", "1", "1", "0"}));
    EXPECT_EQ(slot.ValidRows, 3) << "Nora's row has no mark";
    EXPECT_EQ(total(RecordFamily::RollCall, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(total(RecordFamily::RollCall, 2, 2), QStringLiteral("1"));
    // Each marked student adds 1 to the column of the mark: Tomas to Present, Ilse to Tardy, Bram
    // to Absent.
    EXPECT_EQ(total(RecordFamily::RollCall, 3, 3), QStringLiteral("1"));
    EXPECT_EQ(total(RecordFamily::RollCall, 4, 1), QStringLiteral("0"));
    const auto &marks = tables(RecordFamily::RollCall).PerFile[1];
    // PerFile keeps the mark code for each student: 1 o, 2 !, 3 x, with 0 where a row had no mark.
    EXPECT_EQ((std::vector<double>{marks[1], marks[2], marks[3], marks[4]}), (std::vector<double>{1, 2, 3, 0}));
    EXPECT_EQ(listed(RecordFamily::RollCall), QStringList{"5A(2024-5-3 1504)"});
}

TEST_F(RecordImport, TheBonusExample)
{
    exampleBonus();
    ASSERT_EQ(import(RecordFamily::Bonus, QStringLiteral("bonus")), Imported);
    // Three of the four rows have an amount and count as valid.
    EXPECT_EQ(tables(RecordFamily::Bonus).Files[1].ValidRows, 3) << "Bram's empty bracket is skipped";
    // The totals keep the amounts' text with the blanks dropped. Bram, untouched, still reads "0".
    EXPECT_EQ((QStringList{total(RecordFamily::Bonus, 1), total(RecordFamily::Bonus, 2), total(RecordFamily::Bonus, 3),
                           total(RecordFamily::Bonus, 4)}),
              QStringList({"2.5", "-1.0", "0", "10.0"}));
    const auto &cells = tables(RecordFamily::Bonus).PerFile[1];
    EXPECT_EQ((std::vector<double>{cells[1], cells[2], cells[3], cells[4]}), (std::vector<double>{2.5, -1, 0, 10}));
    // Deleting the file takes back exactly what it gave.
    DeleteListedFiles(room.console(), RecordFamily::Bonus, {"bonus"});
    // After deleting the file, a total that had been added to reads "0.0", not the untouched "0".
    EXPECT_EQ(total(RecordFamily::Bonus, 1), QStringLiteral("0.0"));
    EXPECT_EQ(total(RecordFamily::Bonus, 2), QStringLiteral("0.0"));
    EXPECT_TRUE(listed(RecordFamily::Bonus).isEmpty());
}

TEST_F(RecordImport, RefusedFilesAndTheirResults)
{
    // Kim is not the current teacher Hanna, so this file is refused with TeacherDiffers.
    file("teacher", record("teacher", rollCallHeader(), {"  1 Tomas S001 o"}, "Kim"));
    file("class", record("class", rollCallHeader(), {"  1 Tomas S001 o"}, "Hanna", "5B"));
    // Taking only the first ten lines keeps the nine common lines and one own line, so the file
    // ends before any heads or rows.
    file("short", record("short", {"( o ) P : 1"}, {"  1 Tomas S001 o"}).mid(0, 10));
    QStringList noData = record("nodata", rollCallHeader(), {});
    // Without either "  *" marker there is no data area, and the import gives NoDataArea.
    noData.removeAll(QStringLiteral("  *"));
    file("nodata", noData);
    exampleRollCall();
    // The cases run in order. "missing" was never written. The example is imported twice, and the
    // second attempt is refused because the first has been listed.
    struct Case {
        const char *file;
        ImportResult result;
    } cases[] = {
        {"missing", ImportFailed},  {"short", ImportFailed},   {"teacher", TeacherDiffers},
        {"class", ClassDiffers},    {"nodata", NoDataArea},    {"5A(2024-5-3 1504)", Imported},
        {"5A(2024-5-3 1504)", AlreadyImported},
    };
    for (const Case &c : cases)
        EXPECT_EQ(import(RecordFamily::RollCall, QLatin1String(c.file)), c.result) << c.file;
    // Refused files leave no slot and no count behind.
    EXPECT_EQ(listed(RecordFamily::RollCall), QStringList{"5A(2024-5-3 1504)"});
    // Tomas's Present total is 1 after all seven attempts, so neither the refused files nor the
    // duplicate added anything.
    EXPECT_EQ(total(RecordFamily::RollCall, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(QString::fromLatin1(ImportResultMessageKey(NoDataArea)), QStringLiteral("MStr_NoFindStudentInfo"));
}

// The bonus window holds 200 files. Also, a record whose teacher is Public imports only while the
// current teacher is blank.
TEST_F(RecordImport, TheTwoHundredAndFirstFileFailsAndPublicMatchesOnlyWithoutATeacher)
{
    // Each file gives Tomas 1.0 in one row and has no header lines of its own.
    for (int i = 1; i <= 201; ++i)
        file(QStringLiteral("f%1").arg(i), record(QStringLiteral("f%1").arg(i), {}, {"  1 Tomas [ 1.0]"}));
    for (int i = 1; i <= 200; ++i)
        ASSERT_EQ(import(RecordFamily::Bonus, QStringLiteral("f%1").arg(i)), Imported) << i;
    EXPECT_EQ(import(RecordFamily::Bonus, QStringLiteral("f201")), ImportFailed);
    // 200 imports of 1.0 each give 200.0; the refused 201st added nothing.
    EXPECT_EQ(total(RecordFamily::Bonus, 1), QStringLiteral("200.0"));

    file("public", record("public", {}, {"  1 Tomas [ 1.0]"}, "Public"));
    file("public-exam", record("public-exam", scoreHeader(), {"  1 Tomas [ 1.0]"}, "Public"));
    // With Hanna as the current teacher, the Public score record is refused.
    EXPECT_EQ(import(RecordFamily::Score, QStringLiteral("public-exam")), TeacherDiffers);
    EXPECT_EQ(import(RecordFamily::Score, QStringLiteral("public")), ImportFailed)
        << "five header lines where the score window reads eight";
    // A teacher name of blanks only lets the Public record in.
    room->core.CurrentTeacher = QStringLiteral("  ");
    EXPECT_EQ(import(RecordFamily::Score, QStringLiteral("public-exam")), Imported);
    EXPECT_EQ(import(RecordFamily::Bonus, QStringLiteral("public")), ImportFailed) << "the bonus window is full";
    // Deleting f7 frees its slot, and the next bonus import takes slot 7 instead of failing.
    DeleteListedFiles(room.console(), RecordFamily::Bonus, {"f7"});
    EXPECT_EQ(import(RecordFamily::Bonus, QStringLiteral("public")), Imported);
    EXPECT_EQ(tables(RecordFamily::Bonus).Files[7].fileName(), QStringLiteral("public")) << "the freed slot is reused";
}

// How a roll-call row finds its student and mark.
TEST_F(RecordImport, RollCallRows)
{
    // A fifth student also named Ilse, so one case can check which of two students with the same
    // name a row finds.
    room.student(5, QStringLiteral("Ilse"));
    struct Case {
        const char *row;
        bool counted;
        int student; // whose total of the mark went up (0 none)
        int code;
    } cases[] = {
        {"  2        Ilse    S002          !", true, 2, 2},
        {"  3        Bram                  x", true, 3, 3},
        {"  4                              o", true, 4, 1},       // no name: the row's number
        {"  4        S004                  o", true, 0, 0},       // a school number taken as the name
        {"  1        Anne Marie            ?", true, 0, 0},       // a name with a blank: its first word
        {"  1        Anne Marie   S9       o", false, 0, 0},      // ... and the school number its mark
        {"  9        Ilse    S005          o", true, 2, 1},       // two Ilses: the lower number
        {"  1        Tomas   S001          *", false, 0, 0},      // no mark
        {"  0        Tomas   S001          o", false, 0, 0},      // number 0
        {" 65        Tomas   S001          o", false, 0, 0},      // beyond the 64 seats
        {"  1\tTomas\t   S001          o", true, 0, 0},          // tabs belong to the token
        {"  1        \tTomas\t  S001       o", true, 1, 1},      // tabs around a name go
    };
    // Each case gets its own file name and a cleared aggregation. Otherwise the duplicate check
    // and earlier cases' totals would mix into the result.
    int n = 0;
    for (const Case &c : cases) {
        ClearAggregation(room.console(), RecordFamily::RollCall);
        const QString name = QStringLiteral("r%1").arg(++n);
        file(name, record(name, rollCallHeader(), {QLatin1String(c.row)}));
        ASSERT_EQ(import(RecordFamily::RollCall, name), Imported) << c.row;
        const AggregationTables &t = tables(RecordFamily::RollCall);
        const int slot = SlotOfFile(t, name);
        // A counted row raises ValidRows even when no student is found, as in the S004 and Anne
        // Marie cases.
        EXPECT_EQ(t.Files[size_t(slot)].ValidRows, c.counted ? 1 : 0) << c.row;
        // Every student and every mark column is checked, so a row that adds to the wrong student
        // or mark also fails.
        for (int s = 1; s <= 5; ++s)
            for (int code = 1; code <= 4; ++code)
                EXPECT_EQ(t.Totals[size_t(s)][size_t(code)],
                          s == c.student && code == c.code ? QStringLiteral("1") : QStringLiteral("0"))
                    << c.row << " student " << s << " mark " << code;
    }
}

TEST_F(RecordImport, ARollCallMarkingAStudentTwiceAddsTwoAndTakesBackOne)
{
    // The same student is marked present in both rows of one file.
    file("twice", record("twice", rollCallHeader(), {"  1 Tomas S001 o", "  1 Tomas S001 o"}));
    ASSERT_EQ(import(RecordFamily::RollCall, QStringLiteral("twice")), Imported);
    EXPECT_EQ(total(RecordFamily::RollCall, 1, 1), QStringLiteral("2"));
    DeleteListedFiles(room.console(), RecordFamily::RollCall, {"twice"});
    // The import added 2 but deleting the file takes back only 1, and that is the total the test
    // expects.
    EXPECT_EQ(total(RecordFamily::RollCall, 1, 1), QStringLiteral("1"));
}

TEST_F(RecordImport, ScoreRowsAndTheirTakeBack)
{
    // Tomas's 85.5 counts. Ilse's 120 is above the full mark of 100. Bram has two rows, Nora an
    // empty bracket, and the last row has its brackets reversed. That leaves three valid rows.
    file("exam", record("exam", scoreHeader(),
                        {"  1 Tomas S001 [85.5] 7 ABC", "  2 Ilse  S002 [120] 10", "  3 Bram [ 40]", "  3 Bram [ 20]",
                         "  4 Nora [   ]", "  1 Tomas ] [ 9"}));
    ASSERT_EQ(import(RecordFamily::Score, QStringLiteral("exam")), Imported);
    EXPECT_EQ(tables(RecordFamily::Score).Files[1].ValidRows, 3);
    EXPECT_EQ(tables(RecordFamily::Score).Files[1].Header.mid(5),
              QStringList({"Single", "10", "100"}));
    EXPECT_EQ(total(RecordFamily::Score, 1), QStringLiteral("85.5"));
    EXPECT_EQ(total(RecordFamily::Score, 2), QStringLiteral("0")) << "120 is skipped";
    EXPECT_EQ(total(RecordFamily::Score, 3), QStringLiteral("60")) << "Bram twice: both count";
    EXPECT_EQ(total(RecordFamily::Score, 3, 3), QStringLiteral("60.0")) << "the total follows";
    // A second file gives Bram 15, so the deletion below can be checked against a total that does
    // not fall to zero.
    file("again", record("again", scoreHeader(), {"  3 Bram [ 15]"}));
    ASSERT_EQ(import(RecordFamily::Score, QStringLiteral("again")), Imported);
    DeleteListedFiles(room.console(), RecordFamily::Score, {"exam"});
    EXPECT_EQ(total(RecordFamily::Score, 1), QStringLiteral("0"));
    // Both of Bram's rows from "exam" are subtracted (40 + 20), leaving only the 15 from "again".
    EXPECT_EQ(total(RecordFamily::Score, 3), QStringLiteral("15")) << "both of Bram's scores go with the file";
}

TEST_F(RecordImport, AFileThatFailsInItsDataTakesBackWhatItAdded)
{
    file("good", record("good", {}, {"  1 Tomas [ 2.0]"}));
    // "bad" adds Tomas 1.5 and Ilse 3.0 before Bram's "abc" fails the file.
    file("bad", record("bad", {}, {"  1 Tomas [ 1.5]", "  2 Ilse [  3.0]", "  3 Bram [ abc ]"}));
    // A row number of 99999 fails the file after Ilse's row has been read.
    file("huge", record("huge", {}, {"  2 Ilse [ 1.0]", "99999 [ 1.0]"}));
    file("negative", record("negative", {}, {"  2 Ilse [ 1.0]", " -1 [ 1.0]"}));
    ASSERT_EQ(import(RecordFamily::Bonus, QStringLiteral("good")), Imported);
    for (const char *name : {"bad", "huge", "negative"})
        EXPECT_EQ(import(RecordFamily::Bonus, QLatin1String(name)), ImportFailed) << name;
    // The failed files' amounts are taken back: Tomas keeps only the 2.0 from "good", and Ilse
    // reads the untouched "0".
    EXPECT_EQ(total(RecordFamily::Bonus, 1), QStringLiteral("2.0"));
    EXPECT_EQ(total(RecordFamily::Bonus, 2), QStringLiteral("0"));
    EXPECT_EQ(listed(RecordFamily::Bonus), QStringList{"good"});
    // A value that is no number is harmless when its student is not found.
    file("stranger", record("stranger", {}, {"  1 Zed [ abc ]", " -4 Tomas [ 1.0]"}));
    EXPECT_EQ(import(RecordFamily::Bonus, QStringLiteral("stranger")), Imported);
    EXPECT_EQ(total(RecordFamily::Bonus, 1), QStringLiteral("3.0"));
}

// A record imported as another family keeps its header values, and only rows matching the family
// are read.
TEST_F(RecordImport, RecordsOfAnotherKindAreReadByTheirHeaderLinesOnly)
{
    exampleRollCall(QStringLiteral("calls"));
    EXPECT_EQ(import(RecordFamily::Score, QStringLiteral("calls")), Imported);
    // The roll-call rows have no bracketed values, so none of them counts as a score.
    EXPECT_EQ(tables(RecordFamily::Score).Files[1].ValidRows, 0);
    // The first three of the roll-call counts fill the score header entries that are usually type,
    // questions and full mark.
    EXPECT_EQ(tables(RecordFamily::Score).Files[1].Header.mid(5), QStringList({"1", "1", "1"}));
    file("exam", record("exam", scoreHeader(), {"  1 Tomas [ 70]"}));
    EXPECT_EQ(import(RecordFamily::Bonus, QStringLiteral("exam")), Imported);
    // The score rows are read as bonus amounts, and the score header lines are ignored.
    EXPECT_EQ(total(RecordFamily::Bonus, 1), QStringLiteral("70.0"));
}

TEST_F(RecordImport, TheDuplicateTestLooksAtTheNameInTheFirstHeaderLine)
{
    // The file is saved as "renamed.txt" but its first header line names it "5A(2024-5-3 1504)",
    // and that name is what gets listed.
    exampleRollCall(QStringLiteral("renamed.txt"));
    EXPECT_EQ(import(RecordFamily::RollCall, QStringLiteral("renamed.txt")), Imported);
    // The import is checked against the listed names. "renamed.txt" is not among them, so the same
    // file imports a second time.
    EXPECT_EQ(import(RecordFamily::RollCall, QStringLiteral("renamed.txt")), Imported) << "listed by its old name";
    exampleRollCall(QStringLiteral("5A(2024-5-3 1504)"));
    EXPECT_EQ(import(RecordFamily::RollCall, QStringLiteral("5A(2024-5-3 1504)")), AlreadyImported);
    // Tomas is counted present by both imports of "renamed.txt".
    EXPECT_EQ(total(RecordFamily::RollCall, 1, 1), QStringLiteral("2"));
}

// A score sheet as the exam results export it imports with its scores.
class ExamScoresImport : public ResultsTest {};

// A score sheet made by the exam results is written as a text file and imported as a score record.
TEST_F(ExamScoresImport, TheScoreSheetOfTheExamResults)
{
    // Four single-choice questions, whose answers are A to D.
    paper(SingleChoice, {"A", "B", "C", "D"});
    roster({"Ann", "Bob", "Cy"});
    c().core.CurrentTeacher = QStringLiteral("Lee");
    // Ann answers all four correctly, Bob two, Cy none. Out of 100 this gives 100, 50 and 0.
    answers(1, {"A", "B", "C", "D"});
    answers(2, {"A", "B", "X", "X"});
    answers(3, {"X", "X", "X", "X"});
    // The 3 writes one row for each of the three students.
    const QStringList lines = ScoreSheetTextLines(c(), FillScoreSheet(c()), QStringLiteral("quiz"),
                                                  QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 3);
    QFile out(QDir(t.folder()).filePath(QStringLiteral("quiz")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(AnsiTextFile(c(), lines));
    out.close();
    ClearAggregation(c(), RecordFamily::Score);
    ASSERT_EQ(ImportRecord(c(), RecordFamily::Score, t.folder(), QStringLiteral("quiz")), Imported);
    const AggregationTables &scores = c().records.Scores;
    // Header entries 3 and on: teacher, class, the sheet's type, the number of questions and the
    // full mark.
    EXPECT_EQ(scores.Files[1].Header.mid(3), QStringList({"Lee", "3A", "Single answer", "4", "100"}));
    EXPECT_EQ(scores.Files[1].ValidRows, 3);
    EXPECT_EQ((QStringList{scores.Totals[1][1], scores.Totals[2][1], scores.Totals[3][1]}),
              QStringList({"100", "50", "0"}));
}

} // namespace
