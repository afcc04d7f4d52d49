// The class records and the aggregation totals as workbooks, opened as a
// spreadsheet program opens them: values and their types, palette colours
// with colouring on and none with it off, widths per language.
#include "records_fixture.h"

#include "core/advance_options.h"
#include "core/runtime_state.h"
#include "records/aggregation_totals.h"
#include "records/class_records.h"
#include "records/record_workbooks.h"
#include "support/read_only_folder.h"
#include "support/xlsx_reader.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected cell fills, compared against the fill read back from each cell; where a cell should
// have no fill the tests check for an invalid QColor instead.
const QColor Turquoise(0xCC, 0xFF, 0xFF), Grey(0xC0, 0xC0, 0xC0), Green(0xCC, 0xFF, 0xCC), Red(0xFF, 0, 0);

// Each test gets a fresh room with Hanna's class and its own temporary directory, so workbooks and
// aggregation tables never carry over between tests.
class RecordWorkbooks : public ::testing::Test {
protected:
    RecordWorkbooks()
    {
        // The room gets its class first; then the aggregation of every family is cleared, so a
        // totals test starts from empty tables and holds only the files and rows it sets itself.
        HannasClass(room);
        for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
            ClearAggregation(room.console(), f);
    }
    // Every save goes to the same path in the temporary directory, so a second save in one test
    // overwrites the first and the returned reader sees the newest book. A failed save is recorded
    // as a non-fatal failure and a reader on that path is still returned.
    XlsxReader save(const SheetWorkbook &book)
    {
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        EXPECT_TRUE(book.save(path));
        return XlsxReader(path);
    }
    // Builds the totals workbook of one family with the title "t" and ExampleTime, saves it and
    // reads it back; colouring is on unless the second argument turns it off.
    XlsxReader totals(RecordFamily family, bool colour = true, int last = 4)
    {
        return save(TotalsWorkbook(room.console(), family, QStringLiteral("t"), ExampleTime, colour, last));
    }
    // Writes one file entry per name, starting at index 1, so names[0] goes to Files[1]; index 0
    // is never touched. An empty list writes nothing and leaves earlier entries in place, which is
    // why the test that empties the files also clears the aggregation afterwards.
    void files(AggregationTables &t, const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            t.Files[size_t(i + 1)] = {true, {names[i]}, 0};
    }
    RecordsRoom room;
    QTemporaryDir dir;
};

TEST_F(RecordWorkbooks, TheRollCallRecord)
{
    // A fifth student whose school number begins with zeros. The rows start at 16 with student 1,
    // so student 5 lands in row 20, where the test expects both that number as text and the
    // Missing mark.
    room.student(5, QStringLiteral("Lene"), QStringLiteral("00105"));
    room.seat(5, 5, 4);
    // The file name is printed as given in A2. The Date and Time lines come from ExampleTime, and
    // true turns colouring on.
    const XlsxReader r = save(RollCallWorkbook(room.console(), QStringLiteral("5A(2024-5-3 1504)"), ExampleTime, true, 5));
    const QString s = QStringLiteral(" Roll call ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    // Each counter line in the header reads 1: Tomas present, Ilse tardy, Bram absent, and Lene
    // missing.
    const std::pair<const char *, const char *> header[] = {
        {"A2", "File name : 5A(2024-5-3 1504)"}, {"A4", "Date : 2024/5/3"},
        {"A5", "Time : 15:04:05"},               {"A7", "Teacher : Hanna"},
        {"A8", "Class : 5A"},                    {"A10", "( o ) Present persons :  1"},
        {"A11", "( ! ) Tardy persons :  1"},     {"A12", "( x ) Absentees :  1"},
        {"A13", "( ? ) Missing students :  1"},  {"A15", "Seat No."},
        {"G15", "Missing"},
    };
    for (const auto &[ref, text] : header)
        EXPECT_EQ(r.cell(s, ref).text, QLatin1String(text)) << ref;
    // Two corners, one inner cell and the last cell of the block are enough to show that the whole
    // rectangle A2:G13 is filled.
    for (const char *ref : {"A2", "G2", "D9", "G13"})
        EXPECT_EQ(r.cell(s, ref).fill, Turquoise) << "the header block A2:G13 " << ref;
    // Row 14 separates the header block from the column heads and carries no fill.
    EXPECT_FALSE(r.cell(s, "A14").fill.isValid());
    EXPECT_EQ(r.cell(s, "D15").fill, Grey);
    EXPECT_EQ(r.cell(s, "D15").align, QStringLiteral("center"));
    EXPECT_EQ(r.cell(s, "A15").font, QStringLiteral("Courier New"));

    // The seat number is written as a number, but the school number in C20 stays text.
    EXPECT_TRUE(r.cell(s, "A16").isNumber);
    EXPECT_EQ(r.cell(s, "A16").number, 1);
    EXPECT_EQ(r.cell(s, "B16").text, QStringLiteral("Tomas"));
    EXPECT_EQ(r.cell(s, "C16").align, QStringLiteral("left"));
    EXPECT_EQ(r.cell(s, "C20").text, QStringLiteral("00105")) << "a school number keeps its zeros";
    // One mark per student, in the column of its kind; tardy and left early coloured.
    struct Mark {
        const char *ref;
        const char *text;
        QColor fill;
    } marks[] = {{"D16", "o", {}}, {"E17", "!", Turquoise}, {"F18", "x", {}}, {"G20", "?", Grey}};
    for (const Mark &m : marks) {
        EXPECT_EQ(r.cell(s, m.ref).text, QLatin1String(m.text)) << m.ref;
        EXPECT_EQ(r.cell(s, m.ref).fill, m.fill) << m.ref;
        EXPECT_EQ(r.cell(s, m.ref).align, QStringLiteral("center")) << m.ref;
    }
    // Nora's row has no value in any mark column, yet E19 is still centred. The cells are styled
    // even when they hold no text.
    EXPECT_EQ(r.valueCells(s).filter(QRegularExpression(QStringLiteral("^[D-G]19$"))), QStringList())
        << "Nora without a mark";
    EXPECT_EQ(r.cell(s, "E19").align, QStringLiteral("center"));
    // Column widths in English for A to G, each checked within a tolerance of 1.
    const double widths[] = {12, 16, 16, 10, 10, 10, 10};
    for (int c = 1; c <= 7; ++c)
        EXPECT_NEAR(r.columnWidth(s, c), widths[c - 1], 1) << c;
}

TEST_F(RecordWorkbooks, WithoutColoursAndInOtherLanguages)
{
    // Language 3 has no width table, so column 1 reads back with width 0.
    room->options.OptTextLang = 3;
    // Colouring is off, so neither the header block, nor the heads, nor the tardy mark gets a
    // fill.
    const XlsxReader r = save(RollCallWorkbook(room.console(), QStringLiteral("x"), ExampleTime, false, 4));
    const QString s = r.sheetNames().value(0);
    for (const char *ref : {"A2", "D15", "E17"})
        EXPECT_FALSE(r.cell(s, ref).fill.isValid()) << ref;
    EXPECT_EQ(r.cell(s, "D15").align, QStringLiteral("center")) << "the heads are centred all the same";
    EXPECT_EQ(r.cell(s, "D15").font, QStringLiteral("Courier New"));
    EXPECT_EQ(r.columnWidth(s, 1), 0) << "no widths for a third language";

    // A second room built with argument 1. Its sheet name and counter text are expected in
    // Chinese, with narrower columns than in English.
    RecordsRoom chinese(1);
    HannasClass(chinese);
    const QString path = dir.filePath(QStringLiteral("zh.xlsx"));
    ASSERT_TRUE(RollCallWorkbook(chinese.console(), QStringLiteral("x"), ExampleTime, true, 4).save(path));
    const XlsxReader zh(path);
    ASSERT_EQ(zh.sheetNames(), QStringList{QStringLiteral(" 點名 ")});
    EXPECT_EQ(zh.cell(QStringLiteral(" 點名 "), "A10").text, QStringLiteral("( o ) 出席人數 :  1"));
    // The Chinese width table, checked column by column like the English one.
    const double widths[] = {7, 12, 12, 7, 7, 7, 7};
    for (int c = 1; c <= 7; ++c)
        EXPECT_NEAR(zh.columnWidth(QStringLiteral(" 點名 "), c), widths[c - 1], 1) << c;
}

TEST_F(RecordWorkbooks, TheBonusSheet)
{
    // Scores are stored already padded to six characters. Entry 3 is left unset so that Bram's row
    // shows what an empty score looks like.
    RecordsState &rs = room->records;
    rs.BonusTable[1] = {QStringLiteral("   2.5"), QStringLiteral("helped a classmate")};
    rs.BonusTable[2] = {QStringLiteral("-100.0"), QStringLiteral("007")};
    rs.BonusTable[4] = {QStringLiteral("  10.0"), QString()};
    const XlsxReader r = save(BonusWorkbook(room.console(), QStringLiteral("b"), ExampleTime, true, 4));
    const QString s = QStringLiteral(" Plus ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "E8").fill, Turquoise) << "the block A2:E8";
    EXPECT_FALSE(r.cell(s, "A9").fill.isValid());
    EXPECT_EQ(r.cell(s, "D10").text, QStringLiteral("Score"));
    EXPECT_EQ(r.cell(s, "E10").text, QStringLiteral("Memo"));
    struct Row {
        const char *score;
        QColor fill;
        const char *memo;
    } rows[] = {{"   2.5", Green, "helped a classmate"}, {"-100.0", Red, "007"}, {"      ", {}, ""}, {"  10.0", Green, ""}};
    for (int i = 0; i < 4; ++i) {
        const XlsxReader::Cell score = r.cell(s, QStringLiteral("D%1").arg(11 + i));
        EXPECT_FALSE(score.isNumber) << "padded scores stay text";
        EXPECT_EQ(score.text, QLatin1String(rows[i].score)) << i;
        EXPECT_EQ(score.fill, rows[i].fill) << i;
        EXPECT_EQ(score.font, QStringLiteral("Courier New"));
        EXPECT_EQ(score.align, QStringLiteral("center"));
        EXPECT_EQ(r.cell(s, QStringLiteral("E%1").arg(11 + i)).text, QLatin1String(rows[i].memo)) << i;
    }
    EXPECT_FALSE(r.cell(s, "E12").isNumber);
    // The memo column is the wide one, about 40 units.
    EXPECT_NEAR(r.columnWidth(s, 5), 40, 1);
}

TEST_F(RecordWorkbooks, RollCallTotals)
{
    AggregationTables &t = room->records.RollCalls;
    // The files are stored as b then A, but the sheet lists them as A then b in rows 11 and 12.
    files(t, {"b", "A"});
    // Totals rows are strings: an unused first field, then the four count columns. "?" is not a
    // number and is written in red; each "0" is left out entirely.
    t.Totals[1] = {QString(), "12", "0", "?", "1"};
    t.Totals[2] = {QString(), "0", "0", "0", "0"};
    const XlsxReader r = totals(RecordFamily::RollCall);
    const QString s = QStringLiteral(" Roll call of collection ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "A10").text, QStringLiteral("Quantity of files : 2"));
    EXPECT_EQ(r.cell(s, "A11").text, QStringLiteral("A"));
    EXPECT_EQ(r.cell(s, "A12").text, QStringLiteral("b"));
    // The turquoise block reaches down to the last file row, here row 12.
    EXPECT_EQ(r.cell(s, "G12").fill, Turquoise);
    EXPECT_EQ(r.cell(s, "A14").text, QStringLiteral("Seat No."));
    // The heads follow the file list with one blank row between them, so student 1 sits in row 15.
    EXPECT_EQ(r.cell(s, "D15").number, 12);
    EXPECT_TRUE(r.cell(s, "D15").isNumber);
    EXPECT_EQ(r.cell(s, "F15").text, QStringLiteral("?"));
    EXPECT_EQ(r.cell(s, "F15").fill, Red);
    EXPECT_EQ(r.cell(s, "F15").align, QString()) << "no alignment on the counts";
    for (const char *ref : {"E15", "D16", "E16", "F16", "G16"})
        EXPECT_FALSE(r.cell(s, ref).exists) << "\"0\" is written empty " << ref;
    // Colouring off removes even the red that "?" gets otherwise.
    EXPECT_FALSE(totals(RecordFamily::RollCall, false).cell(s, "F15").fill.isValid()) << "no colour, not even for ?";
    // Without files the heads stand two rows below the file count.
    files(t, {});
    // This clears the entries that files(t, {}) left in place. With no files, the count stays in
    // A10 and the heads move up to A12.
    ClearAggregation(room.console(), RecordFamily::RollCall);
    EXPECT_EQ(totals(RecordFamily::RollCall).cell(s, "A12").text, QStringLiteral("Seat No."));
}

TEST_F(RecordWorkbooks, ScoreTotalsWithTheFormulaLine)
{
    RecordsState &rs = room->records;
    files(rs.Scores, {"exam"});
    // The fields appear to be operator 1, operand 1, operator 2, operand 2. {3, "2", 0, ""} is
    // printed as "( Summary x 2 )  + Incentive", and below, {4, "3", 2, "10"} becomes "/ 3" and "-
    // 10".
    rs.Formulas = {3, QStringLiteral("2"), 0, QString()};
    rs.ScoreTotalLow = QStringLiteral("0.0");
    rs.ScoreTotalHigh = QStringLiteral("90.0");
    rs.ScoreTotalAverage = QStringLiteral("45.0");
    // Score rows are an unused first field, then sum, bonus and total. Row 1 reads sum 170, bonus
    // 5.0 and total 90.0.
    rs.Scores.Totals[1] = {QString(), "170", "5.0", "90.0"};
    rs.Scores.Totals[2] = {QString(), "0", "-2.5", "-2.5"};
    rs.Scores.Totals[3] = {QString(), "0.4", "0", "0.4"};
    XlsxReader r = totals(RecordFamily::Score);
    const QString s = QStringLiteral(" Transcript of collection ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    // The formula, range and average lines come before the file count, which pushes it down to A14
    // and the first student down to row 18.
    EXPECT_EQ(r.cell(s, "A10").text, QStringLiteral("Formula : ( Summary x 2 )  + Incentive"));
    EXPECT_EQ(r.cell(s, "A11").text, QStringLiteral("The range of total : 0.0 - 90.0"));
    EXPECT_EQ(r.cell(s, "A12").text, QStringLiteral("Average score : 45.0"));
    EXPECT_TRUE(r.cell(s, "A13").text.isEmpty()) << "an empty row before the file count";
    EXPECT_EQ(r.cell(s, "A14").text, QStringLiteral("Quantity of files : 1"));
    EXPECT_EQ(r.cell(s, "A15").text, QStringLiteral("exam"));
    EXPECT_EQ(r.cell(s, "F15").fill, Turquoise);
    EXPECT_EQ(r.cell(s, "F17").text, QStringLiteral("Total"));
    // Student 1 in row 18.
    EXPECT_EQ(r.cell(s, "D18").number, 170);
    EXPECT_EQ(r.cell(s, "E18").number, 5);
    // The bonus and the total use the number format "0.0_ ". The sum uses no format in the checks.
    EXPECT_EQ(r.cell(s, "E18").numberFormat, QStringLiteral("0.0_ "));
    EXPECT_EQ(r.cell(s, "E18").fill, Green);
    EXPECT_EQ(r.cell(s, "F18").number, 90);
    EXPECT_EQ(r.cell(s, "F18").numberFormat, QStringLiteral("0.0_ "));
    // A sum of "0" with a bonus: empty sum, the bonus, an empty total.
    EXPECT_FALSE(r.cell(s, "D19").exists && !r.cell(s, "D19").text.isEmpty());
    EXPECT_EQ(r.cell(s, "E19").fill, Red);
    EXPECT_TRUE(r.cell(s, "F19").text.isEmpty() && !r.cell(s, "F19").isNumber);
    EXPECT_TRUE(r.cell(s, "F20").text.isEmpty() && !r.cell(s, "F20").isNumber) << "0.4 rounds to 0";
    EXPECT_EQ(r.cell(s, "F20").numberFormat, QStringLiteral("0.0_ "));

    // A formula with an operator but no operand is no formula: the range moves up.
    rs.Formulas = {3, QStringLiteral(" "), 1, QStringLiteral("10")};
    EXPECT_EQ(totals(RecordFamily::Score).cell(s, "A10").text, QStringLiteral("The range of total : 0.0 - 90.0"));
    rs.Formulas = {4, QStringLiteral("3"), 2, QStringLiteral("10")};
    EXPECT_EQ(totals(RecordFamily::Score).cell(s, "A10").text,
              QStringLiteral("Formula : ( Summary / 3 )  - 10 + Incentive"));
}

TEST_F(RecordWorkbooks, BonusTotalsWriteZeroPointZero)
{
    AggregationTables &t = room->records.Bonuses;
    // Only field 1 of each row is set, and it lands in column D from row 13 onward.
    t.Totals[1][1] = QStringLiteral("12.5");
    t.Totals[2][1] = QStringLiteral("0.0");
    t.Totals[3][1] = QStringLiteral("0");
    t.Totals[4][1] = QStringLiteral("-3.0");
    const XlsxReader r = totals(RecordFamily::Bonus);
    const QString s = QStringLiteral(" Plus of collection ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "D12").text, QStringLiteral("Incentive"));
    EXPECT_EQ(r.cell(s, "D13").number, 12.5);
    EXPECT_EQ(r.cell(s, "D13").fill, Green);
    // "0.0" is written as the number 0, but "0" is written as an empty cell that still carries the
    // number format.
    EXPECT_TRUE(r.cell(s, "D14").isNumber) << "0.0 is written";
    EXPECT_FALSE(r.cell(s, "D14").fill.isValid());
    EXPECT_TRUE(r.cell(s, "D15").text.isEmpty() && !r.cell(s, "D15").isNumber);
    EXPECT_EQ(r.cell(s, "D15").numberFormat, QStringLiteral("0.0_ "));
    EXPECT_EQ(r.cell(s, "D16").fill, Red);
    // The Incentive column is about 16 units wide.
    EXPECT_NEAR(r.columnWidth(s, 4), 16, 1);
}

// A workbook that cannot be written: the old file stays, the teacher is
// told, and the spreadsheet is not offered again in this run.
TEST_F(RecordWorkbooks, AnUnwritableTargetKeepsTheOldFileAndEndsTheSpreadsheet)
{
    // An existing workbook in a folder that is then made read-only. The export must fail without
    // replacing its bytes.
    const QString target = room.path(QStringLiteral("out/totals.xlsx"));
    room.write(QStringLiteral("out/totals.xlsx"), "old workbook");
    ReadOnlyFolder locked(room.path(QStringLiteral("out")));
    // Some systems cannot make a folder read-only, for example when running with elevated rights,
    // so the test skips instead of failing.
    if (!locked.active())
        GTEST_SKIP() << "no folder can be made read-only here";
    // The export returns false, shows exactly one message, and turns off ExcelAvailable for the
    // rest of the run.
    EXPECT_FALSE(ExportTotalsExcel(room.console(), RecordFamily::Bonus, target, QStringLiteral("totals.xlsx"), true));
    EXPECT_EQ(room.messages, QStringList{"Operation error in Excel."});
    EXPECT_FALSE(room->runtime.ExcelAvailable);
    EXPECT_EQ(room.read(QStringLiteral("out/totals.xlsx")), QByteArray("old workbook"));
}

} // namespace
