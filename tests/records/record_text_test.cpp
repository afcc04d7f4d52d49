// The record text files byte for byte: the roll-call and bonus records of
// a lesson and the totals of the three aggregations, in English and in
// Chinese (widths in bytes of the code page), and how their writers end.
#include "records_fixture.h"

#include "core/advance_options.h"
#include "records/aggregation_totals.h"
#include "records/class_records.h"
#include "records/record_text.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

namespace {

// The nine common header lines that the roll-call and bonus examples written below share.
const QStringList RollCallHead{
    "",
    "* File name : 5A(2024-5-3 1504)",
    "",
    "* Date : 2024/5/3",
    "* Time : 15:04:05",
    "",
    "* Teacher : Hanna",
    "* Class : 5A",
    "",
};

// The roll-call record of the example, compared line by line.
TEST(RecordText, TheRollCallRecordOfTheExample)
{
    RecordsRoom room;
    HannasClass(room);
    // The last argument, 4, gives one row for each of students 1 to 4.
    const QStringList lines =
        RollCallRecordLines(room.console(), QStringLiteral("5A(2024-5-3 1504)"), ExampleTime, 4);
    // Marked rows run to the full width of 70 bytes; Nora's ends after her
    // school number's column.
    const QStringList expected = RollCallHead
        + QStringList{
            "* ( o ) Present persons : 1",
            "* ( ! ) Tardy persons : 1",
            "* ( x ) Absentees : 1",
            "* ( ? ) Missing students : 0",
            "",
            "",
            "Seat No.   Name    Student No.   Present   Tardy   Absent   Missing   ",
            QString(70, u'-'),
            "  *",
            "  1        Tomas   S001           o                                   ",
            "  2        Ilse    S002                     !                         ",
            "  3        Bram                                     x                 ",
            "  4        Nora    S004          ",
            "  *",
        };
    // Column widths are 11, 8, 14, 10, 8, 9 and 10, which add up to 70. Each mark is written as a
    // blank and the sign at the start of its column. The header counts 1, 1, 1, 0 match the three
    // marks.
    EXPECT_EQ(lines, expected);
}

TEST(RecordText, TheBonusRecordOfTheExample)
{
    RecordsRoom room;
    HannasClass(room);
    RecordsState &r = room->records;
    r.BonusTable[1] = {QStringLiteral("   2.5"), QStringLiteral("helped a classmate")};
    r.BonusTable[2] = {QStringLiteral("  -1.0"), QStringLiteral("late homework")};
    r.BonusTable[4] = {QStringLiteral("  10.0"), QString()};
    // Rows are written for students 1 to 4. Bram has no table entry.
    const QStringList lines = BonusRecordLines(room.console(), QStringLiteral("5A(2024-5-3 1504)"), ExampleTime, 4);
    // Score 11 bytes wide, memo 39: every row is 83 bytes.
    const QStringList expected = RollCallHead
        + QStringList{
            "",
            "",
            padded("Seat No.   Name    Student No.   Score      Memo", 83),
            QString(83, u'-'),
            "  *",
            padded("  1        Tomas   S001          [   2.5]   helped a classmate", 83),
            padded("  2        Ilse    S002          [  -1.0]   late homework", 83),
            padded("  3        Bram                  [      ]", 83),
            padded("  4        Nora    S004          [  10.0]", 83),
            "  *",
        };
    // The widths 11 + 8 + 14 + 11 + 39 make 83. Bram's empty amount keeps its brackets, with six
    // blanks inside.
    EXPECT_EQ(lines, expected);
}

TEST(RecordText, ChineseRecordsCountDoubleByteCharactersTwice)
{
    // This room writes the record with Chinese labels, and widths are counted in bytes of its code
    // page.
    RecordsRoom room(1);
    room.teacherAndClass(QStringLiteral("王老師"), QStringLiteral("五年二班"));
    room.student(1, QStringLiteral("陳大文"), QStringLiteral("A01"));
    room.student(2, QStringLiteral("林一"), QStringLiteral("A02"));
    // Student 1 sits at seat 1 with mark 4 (?), and student 2 at seat 2 with mark 1 (o). The
    // header counts one early leaver and one present.
    room.seat(1, 1, 4);
    room.seat(2, 2, 1);
    const QStringList lines = RollCallRecordLines(room.console(), QStringLiteral("x"), ExampleTime, 2);
    // Seat No. 4 + 3, names 6 + 3, school number 8 + 3, marks 4 + 3 bytes.
    EXPECT_EQ(lines.mid(6, 7), QStringList({"* 老師 : 王老師", "* 班級 : 五年二班", "", "* ( o ) 出席人數 : 1",
                                            "* ( ! ) 遲到人數 : 0", "* ( x ) 缺席人數 : 0", "* ( ? ) 早退人數 : 1"}));
    const QString heads = QStringLiteral("座號   姓名     學號       出席   遲到   缺席   早退   ");
    // Row 1: 7 + 9 + 3 + 8 bytes bring it to the marks. Three empty mark columns of 7 come before
    // " ?", then 5 blanks, for 55 in all. In row 2, 林一 is 4 bytes, so 5 blanks follow it.
    EXPECT_EQ(lines.mid(15, 6),
              QStringList({heads, QString(55, u'-'), "  *",
                           QStringLiteral("  1    陳大文   A01") + QString(8 + 21, u' ') + " ?" + QString(5, u' '),
                           QStringLiteral("  2    林一     A02") + QString(8, u' ') + " o" + QString(5 + 21, u' '),
                           "  *"}));
    EXPECT_EQ(room->codec.AnsiByteLength(lines[15]), 55);
    EXPECT_EQ(room->codec.AnsiByteLength(lines[18]), 55);

    // The memo is 20 double-byte characters, which is 40 bytes.
    room->records.BonusTable[2] = {QStringLiteral("  -0.5"), QStringLiteral("課堂上幫助同學完成練習並且主動回答問題好")};
    const QStringList bonus = BonusRecordLines(room.console(), QStringLiteral("x"), ExampleTime, 2);
    // Score 6 + 5 bytes; a memo of 40 bytes is cut to 39 at a character:
    // 19 characters and one blank.
    EXPECT_EQ(bonus[11], QStringLiteral("座號   姓名     學號       分數       備註") + QString(35, u' '));
    EXPECT_EQ(room->codec.AnsiByteLength(bonus[11]), 7 + 9 + 11 + 11 + 39);
    // The memo keeps 19 characters (38 bytes) plus a blank. A cut after byte 39 would split a
    // character.
    EXPECT_EQ(bonus[15], QStringLiteral("  2    林一     A02        [  -0.5]   課堂上幫助同學完成練習並且主動回答問題 "));
    EXPECT_EQ(room->codec.AnsiByteLength(bonus[15]), 77);
}

// Otto's student number is 15 bytes, one more than its 14-byte column.
TEST(RecordText, AWideNoteKeepsABlankAfterItAndStudentsWithoutSeatsGoByTheOption)
{
    RecordsRoom room;
    HannasClass(room);
    room.student(5, QStringLiteral("Otto"), QStringLiteral("S00000000000005"));
    room.student(6, QStringLiteral("Ute"));
    room.seat(5, 5, 1);
    // Rows for students start at index 18, so student n is at index 17 + n.
    const auto row = [&](int n) { return RollCallRecordLines(room.console(), QStringLiteral("x"), ExampleTime, 6)[17 + n]; };
    // A note of 15 bytes in the 14 of its column.
    EXPECT_EQ(row(5), padded("  5        Otto    S00000000000005  o", 72));
    // Ute has no seat: no mark, unless the roll call goes by student number.
    EXPECT_EQ(row(6), QStringLiteral("  6        Ute                   "));
    room->options.OptSchoolNoCall = true;
    // With OptSchoolNoCall set, Ute gets the x at byte 52, in the Absent column (11 + 8 + 14 + 10
    // + 8 bytes come before it).
    EXPECT_EQ(row(6), padded(padded("  6        Ute", 52) + "x", 70));
    // ... and she is not counted among the absent seats.
    EXPECT_EQ(RollCallRecordLines(room.console(), QStringLiteral("x"), ExampleTime, 6)[11],
              QStringLiteral("* ( x ) Absentees : 1"));
}

// A room without HannasClass has no teacher, class or students.
TEST(RecordText, APublicRecordWithoutStudentsHasItsFrameOnly)
{
    RecordsRoom room;
    // Zero students, so no rows are written between the "  *" lines.
    const QStringList lines = BonusRecordLines(room.console(), QStringLiteral("Public(2024-3-5 907)"), ExampleTime, 0);
    EXPECT_EQ(lines.mid(6, 2), QStringList({"* Teacher : Public", "* Class : Public"}));
    // The 15 lines are the nine common lines, two blanks, the heads, the dashes and the two
    // markers.
    EXPECT_EQ(lines.size(), 15);
    // The name column is as wide as its head: 7 bytes.
    EXPECT_EQ(lines.mid(12), QStringList({QString(82, u'-'), "  *", "  *"}));
}

// The totals of each aggregation: the head line and widths, the header
// lines of the family, the file names in the list's order, the rows.
class TotalsText : public ::testing::Test {
protected:
    // Fixture for the totals tests: Hanna's class plus Stu07 at student 7, which leaves students 5
    // and 6 empty. All three aggregations start cleared.
    TotalsText()
    {
        HannasClass(room);
        room.student(7, QStringLiteral("Stu07"), QStringLiteral("AB-107"));
        for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
            ClearAggregation(room.console(), f);
    }
    // Marks slots 1 and on as in use, with only a file name in the header. The totals text can
    // then list the files without importing any of them.
    void listFiles(AggregationTables &t, const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            t.Files[size_t(i + 1)] = {true, {names[i]}, 0};
    }
    QStringList lines(RecordFamily family, int last = 7)
    {
        // Writes the family's totals text with a row for each student from 1 to last.
        return TotalsLines(room.console(), family, QStringLiteral("t"), ExampleTime, last);
    }
    RecordsRoom room;
};

TEST_F(TotalsText, RollCallTotals)
{
    AggregationTables &t = room->records.RollCalls;
    // The slots hold b-call first, but the text lists A-call, b-call, c-call.
    listFiles(t, {"b-call", "A-call", "c-call"});
    t.Totals[1] = {QString(), "12", "0", "?", "1"};
    // "0" and the empty string are both written blank. "?" is written as it is. "1000" takes the
    // whole Missing column from byte 60, with no leading blank.
    t.Totals[3] = {QString(), "", "0", "0", "1000"};
    const QStringList l = lines(RecordFamily::RollCall);
    // Seats 5 and 6 have no student, so only their numbers are written, padded to 70.
    EXPECT_EQ(l.mid(7), QStringList({"* Class : 5A",
                                     "",
                                     "* Quantity of files : 3",
                                     "  A-call",
                                     "  b-call",
                                     "  c-call",
                                     "",
                                     "",
                                     "Seat No.   Name    Student No.   Present   Tardy   Absent   Missing   ",
                                     QString(70, u'-'),
                                     "  *",
                                     "  1        Tomas   S001           12                 ?        1       ",
                                     padded("  2        Ilse    S002", 70),
                                     padded(padded("  3        Bram", 60) + "1000", 70),
                                     padded("  4        Nora    S004", 70),
                                     padded("  5", 70),
                                     padded("  6", 70),
                                     padded("  7        Stu07   AB-107", 70),
                                     "  *"}));
}

TEST_F(TotalsText, ScoreTotalsWithTheFormulaRangeAndAverage)
{
    RecordsState &r = room->records;
    listFiles(r.Scores, {"exam1"});
    // These settings produce the formula line "( Summary x 0.5 ) + 10 + Incentive".
    r.Formulas = {3, QStringLiteral("0.5"), 1, QStringLiteral("10")};
    r.ScoreTotalLow = QStringLiteral("0.0");
    r.ScoreTotalHigh = QStringLiteral("90.0");
    r.ScoreTotalAverage = QStringLiteral("45.0");
    // Stu07's totals are the ones used in the worked width example below.
    r.Scores.Totals[7] = {QString(), "170", "5.0", "90.0"};
    r.Scores.Totals[1] = {QString(), "0.4", "0", "0.4"};
    r.Scores.Totals[2] = {QString(), "0", "-2.5", "-2.5"};
    const QStringList l = lines(RecordFamily::Score);
    EXPECT_EQ(l.mid(8, 11), QStringList({"",
                                         "* Formula : ( Summary x 0.5 ) + 10 + Incentive",
                                         "* The range of total : 0.0 - 90.0",
                                         "* Average score : 45.0",
                                         "",
                                         "* Quantity of files : 1",
                                         "  exam1",
                                         "",
                                         "",
                                         "Seat No.   Name    Student No.   Summary      Incentive      Total      ",
                                         QString(72, u'-')}));
    // Widths 11, 8, 14, 13, 15, 11; a total whose rounded sum is 0 is blank.
    EXPECT_EQ(l[20], padded("  1        Tomas   S001             0.4", 72));
    // Ilse's summary "0" is blank and her -2.5 appears only under Incentive, as "  -2.5" starting
    // at byte 46. Her Total column is blank.
    EXPECT_EQ(l[21], padded(padded("  2        Ilse    S002", 46) + "  -2.5", 72));
    // The Part's example: "  7" and 8 blanks; Stu07 and 3; AB-107 and 8;
    // 3 blanks, 170 and 7; 3 blanks, 5.0 and 9; 4 blanks, 90.0 and 3.
    EXPECT_EQ(l[26], QStringLiteral("  7") + QString(8, u' ') + "Stu07" + QString(3, u' ') + "AB-107" + QString(8, u' ')
                         + "   170" + QString(7, u' ') + "   5.0" + QString(9, u' ') + "    90.0" + QString(3, u' '));

    // Without formula 1 there is no formula line.
    r.Formulas = {};
    // With no formula line, the range line moves up to index 9.
    EXPECT_EQ(lines(RecordFamily::Score)[9], QStringLiteral("* The range of total : 0.0 - 90.0"));
}

TEST_F(TotalsText, BonusTotalsWriteZeroBlankButNotZeroPointZero)
{
    AggregationTables &t = room->records.Bonuses;
    // Stu07's 12.5 is right-aligned in 8 bytes within the 15-byte Incentive column.
    t.Totals[7][1] = QStringLiteral("12.5");
    t.Totals[2][1] = QStringLiteral("0.0");
    t.Totals[3][1] = QString();
    const QStringList l = lines(RecordFamily::Bonus);
    // The head is 11 + 8 + 14 + 15 = 48 bytes wide.
    EXPECT_EQ(l[12], QStringLiteral("Seat No.   Name    Student No.   Incentive      "));
    EXPECT_EQ(l[16], padded("  2        Ilse    S002               0.0", 48));
    EXPECT_EQ(l[17], padded("  3        Bram", 48));
    // The Part's example: 4 blanks, 12.5 and 7 blanks in the 15 bytes.
    EXPECT_EQ(l[21], QStringLiteral("  7        Stu07   AB-107        ") + "    12.5" + QString(7, u' '));
    // The name column is as wide as the longest name of the 64 students,
    // also when later students are not written.
    room.student(40, QStringLiteral("Maximilian"));
    // Maximilian has 10 letters, so the name column becomes 10 + 3 bytes, even though only
    // students 1 and 2 are written.
    EXPECT_EQ(lines(RecordFamily::Bonus, 2)[12], QStringLiteral("Seat No.   Name         Student No.   Incentive      "));
}

TEST_F(TotalsText, ChineseTotalsWidths)
{
    // A Chinese room with one student. Its heads are checked for all three families.
    RecordsRoom chinese(1);
    chinese.student(1, QStringLiteral("陳大文"));
    const auto head = [&](RecordFamily f) {
        // Score totals have formula, range and average lines, so their head is at index 15 instead
        // of 12.
        return TotalsLines(chinese.console(), f, QStringLiteral("t"), ExampleTime, 1)[f == RecordFamily::Score ? 15 : 12];
    };
    ClearAggregation(chinese.console(), RecordFamily::Score);
    // The statistics are worked out first, so that the score totals have range and average values
    // to write.
    ComputeScoreStatistics(chinese.console());
    EXPECT_EQ(head(RecordFamily::RollCall), QStringLiteral("座號   姓名     學號       出席   遲到   缺席   早退   "));
    EXPECT_EQ(head(RecordFamily::Score), QStringLiteral("座號   姓名     學號       累加分數      加分      總分      "));
    EXPECT_EQ(head(RecordFamily::Bonus), QStringLiteral("座號   姓名     學號       加分       "));
}

// The writers replace the file only when the new one is complete and say
// how it ended.
TEST(RecordWriters, AFileIsReplacedWholeAndAFailureKeepsTheOldOne)
{
    RecordsRoom room;
    HannasClass(room);
    // The clock is set to ExampleTime, so the exported file matches lines made with that same
    // time.
    room.t.clock().setDateTime(ExampleTime);
    const QString target = room.path(QStringLiteral("out/5A(2024-5-3 1504)"));
    // An old file is put in place, so the test can check that the export replaces it.
    room.write(QStringLiteral("out/5A(2024-5-3 1504)"), "old record");
    int lastProgress = -1, maximum = 0;
    bool pointer = false;
    // The first callback records the last progress value and its maximum; the second one notes
    // that it was called.
    ExportFeedback feedback{[&](int value, int max) {
                                lastProgress = value;
                                maximum = max;
                            },
                            [&] { pointer = true; }};
    ASSERT_TRUE(ExportRollCallText(room.console(), target, QStringLiteral("5A(2024-5-3 1504)"), feedback));
    EXPECT_EQ(room.read(QStringLiteral("out/5A(2024-5-3 1504)")),
              room.ansi(RollCallRecordLines(room.console(), QStringLiteral("5A(2024-5-3 1504)"), ExampleTime, 4)));
    EXPECT_EQ(room.messages, QStringList{"Export completely."});
    EXPECT_EQ(lastProgress, 0) << "the bar back at 0";
    // The maximum is 64, one step for each of the 64 students.
    EXPECT_EQ(maximum, 64);
    EXPECT_TRUE(pointer);

    // A folder where nothing can be written: the old file stays and the
    // teacher is told.
    const QByteArray before = room.read(QStringLiteral("out/5A(2024-5-3 1504)"));
    ReadOnlyFolder locked(room.path(QStringLiteral("out")));
    // Where no folder can be made read-only, the rest of the test cannot run and is skipped.
    if (!locked.active())
        GTEST_SKIP() << "no folder can be made read-only here";
    room.messages.clear();
    // Student 1 gets a bonus amount, so the bonus export has a row with content to write.
    room->records.BonusTable[1].Score = QStringLiteral("   1.0");
    EXPECT_FALSE(ExportBonusText(room.console(), target, QStringLiteral("x")));
    EXPECT_EQ(room.messages, QStringList{"Open file failure."});
    // The failed export leaves the earlier file byte for byte as it was.
    EXPECT_EQ(room.read(QStringLiteral("out/5A(2024-5-3 1504)")), before);
}

} // namespace
