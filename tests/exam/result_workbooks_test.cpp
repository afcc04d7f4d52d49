// The workbooks of the score sheet and of the statistics, opened as a
// spreadsheet program opens them, and the statistics text file byte for
// byte.
#include "results_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_excel.h"
#include "exam/statistics_export.h"
#include "support/xlsx_reader.h"

#include <QDate>
#include <QTemporaryDir>

namespace {

// One fixed moment is handed to every workbook, so the date and time lines the exports write are
// the same on every run.
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));
// These are the fills the reader reports, as the assertions below pair them: Heading on the
// heading block, ColumnHead on column heads, Right and Wrong on scored answers, and Grey on the
// "?" of an open question.
const QColor Heading(0xCC, 0xFF, 0xFF), ColumnHead(0xC0, 0xC0, 0xC0), Wrong(0xFF, 0, 0), Right(0xCC, 0xFF, 0xCC),
    Grey(223, 223, 223);

// Each helper builds a workbook from the fixture's current state, writes it into the temporary
// directory and returns a reader over the written file. The tests therefore check what a
// spreadsheet program would load, not the in-memory model.
class WorkbookTest : public ResultsTest {
protected:
    // Every call writes to the same file name, so a later workbook takes the place of the earlier
    // one. A failed save is recorded as a failure without stopping the test.
    XlsxReader save(const SheetWorkbook &book)
    {
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        EXPECT_TRUE(book.save(path));
        return XlsxReader(path);
    }
    // Fills the score sheet from the state the test set up. The colour flag switches the fills on
    // or off, and lastStudent is the last student row written; the first test shows row 20 missing
    // for 2.
    XlsxReader scoreBook(bool colour, int lastStudent)
    {
        return save(ScoreSheetWorkbook(c(), FillScoreSheet(c()), QStringLiteral("Quiz"), Now, colour, lastStudent));
    }
    // The question page or the all-scores page of the demonstration exam
    // as the window shows it.
    StatisticsView demoView(bool allScores)
    {
        // The demonstration resets the window's choices: keep the test's.
        const GraphChoices choices = c().exam.graph;
        c().options.OptExamAnsSim = true;
        LoadDemoExam(c(), SingleChoice);
        c().exam.graph = choices;
        // The view carries what the window shows beside the chart: the page, the question number
        // text, the unit text and, on the all-scores page, the average and deviation texts.
        StatisticsView view;
        view.allScoresPage = allScores;
        view.questionText = QStringLiteral("1  ");
        // The unit text follows the unit the test chose before the call, which is why UnitPercent
        // gives "Unit : Percents".
        view.questionUnitText = UnitText(c(), c().exam.graph.GraphOneYUnit);
        if (allScores) {
            // Bands of 10 split the marks into ten rows, 0-10 to 91-100. The statistics are
            // computed from the same band scores, so the average matches the chart.
            const ScoreBands bands = DrawScoreBandChart(c(), 10);
            view.page = bands.page;
            const ScoreStats stats = ComputeScoreStats(c(), bands.scores);
            view.averageText = stats.averageText;
            view.stdDevText = stats.stdDevText;
        } else {
            // The question page charts how often each option of question 1 was chosen.
            view.page = DrawQuestionChart(c(), BuildOptionHistogram(c(), 1));
        }
        return view;
    }
    XlsxReader statisticsBook(const StatisticsView &view, bool colour)
    {
        return save(StatisticsWorkbook(c(), view, QStringLiteral("Quiz"), Now, colour));
    }

    // QTemporaryDir removes the directory and its contents when the fixture is destroyed, so each
    // test starts with no workbook on disk.
    QTemporaryDir dir;
};

} // namespace

TEST_F(WorkbookTest, ScoreSheetCellsTypesAndColours)
{
    roster({"Ann", "Bo"});
    c().classes.Students[1].Note = QStringLiteral("00123");
    // Five questions fill question columns F to J. The third standard answer is a digit, so the
    // sheet must write it as a number cell.
    paper(SingleChoice, {"A", "C", "2", "D", "A"});
    // Student 1 is right on questions 1, 3 and 5 and leaves question 4 open. Three right of five
    // gives the 60 in D18; the B in G18 is wrong and I18 shows the grey "?".
    answers(1, {"A", "B", "2", "", "A"});
    const XlsxReader r = scoreBook(true, 2);
    const QString s = QStringLiteral(" Transcript ");
    // The single sheet's name has a blank on each side, and every lookup below must use it
    // exactly.
    ASSERT_EQ(r.sheetNames(), QStringList{s});

    EXPECT_EQ(r.cell(s, "A2").text, QStringLiteral("File name : Quiz"));
    EXPECT_EQ(r.cell(s, "A8").text, QStringLiteral("Class : 3A"));
    EXPECT_EQ(r.cell(s, "A12").text, QStringLiteral("Full mark : 100"));
    EXPECT_EQ(r.cell(s, "E2").fill, Heading) << "the heading block A2:E12";
    EXPECT_EQ(r.cell(s, "A14").text, QStringLiteral("Seat No."));
    EXPECT_EQ(r.cell(s, "E14").text, QStringLiteral("Right"));
    // Question-number heads are numbers, not text. J14 holds question 5, the last, so K14 beyond
    // it is absent.
    EXPECT_TRUE(r.cell(s, "J14").isNumber);
    EXPECT_EQ(r.cell(s, "J14").number, 5);
    EXPECT_EQ(r.cell(s, "J14").fill, ColumnHead);
    EXPECT_EQ(r.cell(s, "J14").align, QStringLiteral("center"));
    EXPECT_EQ(r.cell(s, "C14").font, QStringLiteral("Courier New"));
    EXPECT_FALSE(r.cell(s, "K14").exists);
    // Row 16 holds the standard answers, one per question column.
    EXPECT_EQ(r.cell(s, "F16").text, QStringLiteral("A"));
    EXPECT_TRUE(r.cell(s, "H16").isNumber) << "a digit answer reads as a number";

    // Student 1 in row 18.
    EXPECT_EQ(r.cell(s, "A18").number, 1);
    EXPECT_EQ(r.cell(s, "B18").text, QStringLiteral("Ann"));
    EXPECT_EQ(r.cell(s, "C18").text, QStringLiteral("00123")) << "school numbers stay text";
    EXPECT_EQ(r.cell(s, "C18").align, QStringLiteral("left"));
    EXPECT_EQ(r.cell(s, "D18").number, 60);
    EXPECT_EQ(r.cell(s, "E18").number, 3);
    EXPECT_EQ(r.cell(s, "F18").fill, Right);
    EXPECT_EQ(r.cell(s, "G18").fill, Wrong);
    EXPECT_EQ(r.cell(s, "I18").text, QStringLiteral("?"));
    EXPECT_EQ(r.cell(s, "I18").fill, Grey);
    EXPECT_EQ(r.cell(s, "I18").align, QStringLiteral("center"));
    // Student 2 without answers: no score, no colour.
    EXPECT_EQ(r.cell(s, "B19").text, QStringLiteral("Bo"));
    // A student without any answer gets no score cell at all, neither an empty one nor a zero.
    EXPECT_FALSE(r.cell(s, "D19").exists);
    EXPECT_FALSE(r.cell(s, "F19").fill.isValid());
    EXPECT_FALSE(r.cell(s, "A20").exists) << "students up to the last of the class";

    // Widths come back in spreadsheet character units, so they are checked within one unit: about
    // 12 for the seat number, 16 for the name and 4 for a single-choice question.
    EXPECT_NEAR(r.columnWidth(s, 1), 12, 1);
    EXPECT_NEAR(r.columnWidth(s, 2), 16, 1);
    EXPECT_NEAR(r.columnWidth(s, 6), 4, 1);
}

TEST_F(WorkbookTest, ScoreSheetWithoutColoursAndOfMultipleChoice)
{
    c().options.OptTextLang = 3;
    c().texts.set(QStringLiteral("MStr_ExamItem(4)"), QStringLiteral("  "));
    paper(MultipleChoice, {"AC", "B"});
    // Student 1 gives the first question's options in the other order and leaves the second open.
    // The "?" gets the same two leading blanks as the options.
    answers(1, {"CA", ""});
    // With colours off, every fill checked below must be absent, headings included.
    const XlsxReader r = scoreBook(false, 1);
    const QString s = QStringLiteral("Report");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "F16").text, QStringLiteral("  AC"));
    EXPECT_EQ(r.cell(s, "F16").align, QStringLiteral("left"));
    EXPECT_EQ(r.cell(s, "F18").text, QStringLiteral("  CA"));
    EXPECT_FALSE(r.cell(s, "F18").isNumber);
    EXPECT_EQ(r.cell(s, "G18").text, QStringLiteral("  ?"));
    for (const char *ref : {"A2", "A14", "F18", "G18"})
        EXPECT_FALSE(r.cell(s, ref).fill.isValid()) << ref;
    EXPECT_EQ(r.columnWidth(s, 1), 0) << "columns A to E keep the default in other languages";
    // A multiple-choice question column is about 10 wide to hold the joined options, against 4 for
    // a single-choice one.
    EXPECT_NEAR(r.columnWidth(s, 6), 10, 1);
}

TEST_F(WorkbookTest, TheLastQuestionColumnOfWideSheets)
{
    // Question q sits in column 5 + q. So 21 questions end at Z, column 26, and 22 end at AA,
    // column 27; the pair checks the step to two-letter column names.
    for (const auto &[questions, last, beyond] : {std::tuple{21, "Z14", "AA14"}, std::tuple{22, "AA14", "AB14"}}) {
        ResetExamSettings(c());
        c().exam.ExamQuestionsCollected = questions;
        // A last student of 0 writes no student rows, leaving only the headings to check.
        const XlsxReader r = scoreBook(true, 0);
        const QString s = QStringLiteral(" Transcript ");
        EXPECT_EQ(r.cell(s, last).number, questions);
        EXPECT_EQ(r.cell(s, last).fill, ColumnHead);
        EXPECT_FALSE(r.cell(s, beyond).exists);
    }
}

TEST_F(WorkbookTest, StatisticsQuestionPageAsBarsInPercent)
{
    // Nine options per question instead of five, so the table gets ten rows, 17 to 26, the last
    // one for "?".
    c().options.OptMaxAnswer = true;
    c().exam.graph.GraphOneYUnit = UnitPercent;
    const StatisticsView view = demoView(false);
    const XlsxReader r = statisticsBook(view, true);
    ASSERT_EQ(r.sheetNames(), (QStringList{"Diagram", "Data"}));
    const QString d = QStringLiteral("Data");
    EXPECT_EQ(r.cell(d, "C2").text, QStringLiteral("File name : Quiz"));
    EXPECT_EQ(r.cell(d, "C14").text, QStringLiteral("Unit : Percents"));
    EXPECT_EQ(r.cell(d, "C15").text, QStringLiteral("No. : 1"));
    EXPECT_EQ(r.cell(d, "G15").fill, Heading);
    EXPECT_FALSE(r.cell(d, "G16").fill.isValid());
    EXPECT_EQ(r.cell(d, "C17").text, QStringLiteral("1 / A"));
    EXPECT_EQ(r.cell(d, "C17").align, QStringLiteral("center"));
    EXPECT_EQ(r.cell(d, "C17").fill, ColumnHead);
    // Three of the six answers counted for question 1 are A. The cell stores the fraction 0.5, and
    // its number format shows it as a percentage.
    EXPECT_NEAR(r.cell(d, "D17").number, 0.5, 1e-9);
    EXPECT_EQ(r.cell(d, "D17").numberFormat, QStringLiteral("0.0%"));
    EXPECT_EQ(r.cell(d, "D18").fill, Right) << "option 2 is the standard answer";
    EXPECT_FALSE(r.cell(d, "D17").fill.isValid());
    EXPECT_EQ(r.cell(d, "C26").text, QStringLiteral("  ? ")) << "nine options: ten rows, the last one \"?\"";
    EXPECT_FALSE(r.cell(d, "C27").exists);

    // The chart part behind the Diagram sheet is checked as raw XML text.
    const QByteArray chart = r.chartOf(QStringLiteral("Diagram"));
    EXPECT_TRUE(chart.contains("<c:barChart>"));
    // There is one series per table row, ten here, each pointing at its own value cell; the last
    // one points at D26.
    EXPECT_EQ(chart.count("<c:ser>"), 10);
    EXPECT_TRUE(chart.contains("<c:f>Data!$D$26</c:f>"));
    EXPECT_TRUE(chart.contains("993366")) << "series 7 in palette colour 54";
    EXPECT_FALSE(chart.contains("val=\"C00000\"")) << "not in its swatch colour";
    // A percent axis runs from 0 to 1 in steps of 0.1, with whole-percent labels.
    EXPECT_TRUE(chart.contains("<c:max val=\"1\"/>"));
    EXPECT_TRUE(chart.contains("<c:majorUnit val=\"0.1\"/>"));
    EXPECT_TRUE(chart.contains("formatCode=\"0%\""));
    EXPECT_TRUE(chart.contains("The summary list of a single subject ( 1 )"));
    EXPECT_TRUE(chart.contains("Percents"));
    EXPECT_TRUE(chart.contains("<c:overlap val=\"-100\"/>"));
    // Every column outlined, so that the white eighth one shows on the plot.
    EXPECT_TRUE(chart.contains("<a:srgbClr val=\"FFFFFF\"/>")) << "column 8 in its swatch";
    EXPECT_EQ(chart.count("<a:ln><a:solidFill><a:srgbClr val=\"404040\"/>"), 10);
}

TEST_F(WorkbookTest, StatisticsAsPiesAndWithoutColours)
{
    c().exam.graph.GraphOnePicture = PieChart;
    StatisticsView view = demoView(false);
    view.questionUnitText.clear(); // the pie clears the unit list
    XlsxReader r = statisticsBook(view, false);
    const QString d = QStringLiteral("Data");
    EXPECT_EQ(r.cell(d, "C14").text, QStringLiteral("Unit : Attendant"));
    // A pie takes counts: 3 for option A, where the percent bar page stored 0.5, and no number
    // format.
    EXPECT_EQ(r.cell(d, "D17").number, 3) << "a pie shows counts";
    EXPECT_TRUE(r.cell(d, "D17").numberFormat.isEmpty());
    EXPECT_FALSE(r.cell(d, "D21").fill.isValid());
    EXPECT_FALSE(r.cell(d, "C22").exists) << "five options: five rows";
    for (const char *ref : {"C2", "C17", "D18"})
        EXPECT_FALSE(r.cell(d, ref).fill.isValid()) << ref;
    const QByteArray chart = r.chartOf(QStringLiteral("Diagram"));
    EXPECT_TRUE(chart.contains("<c:pieChart>"));
    // The pie's single series spans the five value cells, D17 to D21.
    EXPECT_TRUE(chart.contains("<c:f>Data!$D$17:$D$21</c:f>"));
    EXPECT_FALSE(chart.contains("993366")) << "no seventh slice to colour";
    EXPECT_EQ(chart.count("<a:ln><a:solidFill><a:srgbClr val=\"404040\"/>"), 5) << "every slice outlined";

    // The second half switches to the all-scores page drawn as bars, this time with colours on.
    c().exam.graph.GraphAllPicture = BarChart;
    view = demoView(true);
    r = statisticsBook(view, true);
    EXPECT_EQ(r.cell(d, "C15").text, QStringLiteral("Average score :  34.33"));
    EXPECT_EQ(r.cell(d, "C16").text, QStringLiteral("Standard deviation :  20.49"));
    EXPECT_EQ(r.cell(d, "G16").fill, Heading);
    EXPECT_EQ(r.cell(d, "C18").text, QStringLiteral("  0- 10"));
    // The fourth band, 31-40, holds 9 of the 15 scores, as the text test below also shows.
    EXPECT_EQ(r.cell(d, "D21").number, 9);
    EXPECT_EQ(r.cell(d, "C27").text, QStringLiteral(" 91-100"));
    EXPECT_FALSE(r.cell(d, "D18").fill.isValid()) << "no standard answer on the band page";
    const QByteArray bands = r.chartOf(QStringLiteral("Diagram"));
    EXPECT_TRUE(bands.contains("The score list of Test"));
    // The value axis tops out at 9, the largest band count.
    EXPECT_TRUE(bands.contains("<c:max val=\"9\"/>"));
}

TEST_F(WorkbookTest, StatisticsTextOfTheQuestionPageAndOfTheAllScoresPage)
{
    // These header lines are shared by both pages, each ending in CR LF. No class is chosen, so
    // teacher and class read Public; the demonstration has six questions of five options.
    const QByteArray head = QByteArray("\r\n")
        + "File name : Quiz\r\n\r\n"
        + "Date : 2026/12/10\r\n"
        + "Time : 13:45:10\r\n\r\n"
        + "Teacher : Public\r\n"
        + "Class : Public\r\n\r\n"
        + "Type : Single answer\r\n"
        + "Questions : 6\r\n"
        + "Full mark : 100\r\n\r\n";
    // Percentages are counts over the six answers to question 1: 3 gives 50.0 %, 2 gives 33.3 %
    // and 1 gives 16.7 %. The asterisk marks option 2, the standard answer.
    const QByteArray question = head
        + "No. : 1\r\n\r\n\r\n"
        + "  1/A    3   50.0 %\r\n"
        + "* 2/B    2   33.3 %\r\n"
        + "  3/C    1   16.7 %\r\n"
        + "  4/D    0    0.0 %\r\n"
        + "  5/E    0    0.0 %\r\n";
    // AnsiTextFile joins the lines with CR LF and returns bytes, so the whole record is compared
    // byte for byte.
    EXPECT_EQ(AnsiTextFile(c(), StatisticsTextLines(c(), demoView(false), QStringLiteral("Quiz"), Now)), question);

    // The band counts sum to 15, so 9 gives 60.0 % and 2 gives 13.3 %. The average and the
    // deviation each fill a six-character field after the colon and its blank.
    const QByteArray all = head
        + "Average score :  34.33\r\n"
        + "Standard deviation :  20.49\r\n\r\n\r\n"
        + "  0- 10    2   13.3 %\r\n"
        + " 11- 20    1    6.7 %\r\n"
        + " 21- 30    0    0.0 %\r\n"
        + " 31- 40    9   60.0 %\r\n"
        + " 41- 50    0    0.0 %\r\n"
        + " 51- 60    0    0.0 %\r\n"
        + " 61- 70    3   20.0 %\r\n"
        + " 71- 80    0    0.0 %\r\n"
        + " 81- 90    0    0.0 %\r\n"
        + " 91-100    0    0.0 %\r\n";
    EXPECT_EQ(AnsiTextFile(c(), StatisticsTextLines(c(), demoView(true), QStringLiteral("Quiz"), Now)), all);
}

TEST_F(WorkbookTest, StatisticsTextEdgeCases)
{
    // Nine options: the "?" row closes the table.
    c().options.OptMaxAnswer = true;
    QStringList lines = StatisticsTextLines(c(), demoView(false), QStringLiteral("Quiz"), Now);
    EXPECT_EQ(lines.last(), QStringLiteral("    ?    0    0.0 %"));
    // Sixteen lines come before the option table: the blank first line, the header with its blank
    // separators, the number line and two blank lines. Ten option rows follow.
    EXPECT_EQ(lines.size(), 16 + 10);

    // Bands of single scores are right-aligned in 2; an average of 100.
    StatisticsView view = demoView(true);
    view.page = DrawScoreBandChart(c(), 25).page;
    // The texts are set directly to try the widest value: "100.00" fills the six-character field
    // with no blank before it, while "5.00" gets two.
    view.averageText = QStringLiteral("100.00");
    view.stdDevText = QStringLiteral("5.00");
    lines = StatisticsTextLines(c(), view, QStringLiteral("Quiz"), Now);
    EXPECT_EQ(lines.at(13), QStringLiteral("Average score : 100.00"));
    EXPECT_EQ(lines.at(14), QStringLiteral("Standard deviation :   5.00"));
    EXPECT_EQ(lines.size(), 17 + 4) << "four bands of 25";
    // A full mark of 9 with bands of 1 makes every band a single score, labelled in two
    // characters, so the first row reads " 0".
    c().exam.ExamFullScore = 9;
    view.page = DrawScoreBandChart(c(), 1).page;
    lines = StatisticsTextLines(c(), view, QStringLiteral("Quiz"), Now);
    EXPECT_EQ(lines.at(17), QStringLiteral(" 0    2   13.3 %"));
}
