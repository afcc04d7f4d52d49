#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class Console;
class ExamScoreTable;

// The figures of the statistics chart window: per question how many
// students chose each option, per student the right answers and score,
// the spread of the scores over score bands, their average and standard
// deviation, and the demonstration exam. Plain functions over the exam
// tables; the window shows what they return and the exports copy it.

// Chart kinds and value units, as the window's lists carry them.
inline constexpr int BarChart = 1;
inline constexpr int PieChart = 14;
inline constexpr int UnitStudents = 1;
inline constexpr int UnitPercent = 2;

// The lists' texts of a chart kind and of a value unit; empty for none.
QString PictureText(const Console &console, int picture);
QString UnitText(const Console &console, int unit);

// Rows of a page: options 1/A to 9/I and "?", or up to ten score bands.
inline constexpr int ChartRows = 10;
inline constexpr int UnsureRow = 10;

// Option 1 to 9 named by an answer character ("1".."9", "A".."I"); 0 for
// any other character.
int AnswerOptionIndex(QChar ch);

// Counters 1 to 9: answers naming that option; counter 10: "?" answers.
using OptionHistogram = std::array<int, ChartRows + 1>;
// Counts the answers of every student 1 to SeatCount2 to the question
// (each filled slot of a multiple-choice answer once).
OptionHistogram BuildOptionHistogram(const Console &console, int question);

// Major divisions, minimum and maximum of a bar chart's value axis. Counts
// run from 0 to the largest value M in D divisions: D = M up to 10; 0 for
// an odd M above 10; else M over its odd part (2 for a power of two),
// halved until it is 10 or less. Percentages run from 0 to 100 in 10.
struct ValueAxisScale {
    int majorDivisions = 0;
    double minimum = 0;
    double maximum = 0;
};
ValueAxisScale ValueAxisFor(int unit, int largest);

// One row of a page: its label, count and percentage texts as shown.
struct ChartRow {
    QString label;
    QString count;
    QString percent;
    bool visible = false;
    bool marked = false; // an option of the standard answer
};

// One page of the window as the drawing leaves it.
struct ChartPage {
    std::array<ChartRow, ChartRows + 1> rows{}; // rows 1 to 10
    int columns = 0;                           // bars or slices
    QList<double> values;                      // value of column 1 to columns
    int largest = 0;                           // the largest value, 0: nothing to draw
    ValueAxisScale axis;                       // bar chart only
    // The chart shows; the kind and unit lists hold a selection (the item
    // data, 0 for none) and are enabled.
    bool chartVisible = false;
    int picture = 0;
    bool pictureEnabled = false;
    int unit = 0;
    bool unitEnabled = false;
};

// Chart colour of column i (1 to 10), the same as its legend swatch.
QColor ChartColumnColor(int column);
// The outline of every column and slice, in the window and the workbook:
// colour 8 is as white as the plot behind it.
QColor ChartOutlineColor();

// "0.0 %" of count among total (0.0 % for a zero count).
QString PercentText(int count, int total);

// The question page for the histogram of question GraphOneQuestion: the
// counts of the options shown (5, or 9 with OptMaxAnswer) and of "?", the
// shares of the options among the options' total, the chart's values and
// scale by GraphOnePicture and GraphOneYUnit, the standard answer marked.
ChartPage DrawQuestionChart(const Console &console, const OptionHistogram &histogram);

// Band widths the all-scores page offers for a full score: its divisors
// from a tenth of it (at least 2, or 1 below 10) up, that make at most ten
// bands.
QList<int> OfferedBandWidths(int fullScore);
// A width as the list shows it: right-aligned in 3 characters.
QString BandWidthText(int width);

// Per student number 1 to 80: right answers, score and band (-1: none).
struct StudentScoreRow {
    int right = 0;
    int score = 0;
    int band = -1;
};
using StudentScores = std::array<StudentScoreRow, 81>;

struct ScoreBands {
    ChartPage page;
    StudentScores scores{};
    std::array<int, ChartRows + 1> low{}, high{}; // bounds of bands 1 to 10
};
// Scores every student 1 to SeatCount2, puts those who answered into bands
// of the width, and fills the all-scores page (by GraphAllPicture and
// GraphAllYUnit).
ScoreBands DrawScoreBandChart(const Console &console, int bandWidth);
// The same from the answers scored once.
ScoreBands DrawScoreBandChart(const Console &console, const ExamScoreTable &table, int bandWidth);

// Average and sample standard deviation of the scores of the students who
// answered, in single precision as the figures were always kept, with
// their "0.00" texts.
struct ScoreStats {
    float average = 0;
    float stdDev = 0;
    QString averageText;
    QString stdDevText;
};
ScoreStats ComputeScoreStats(const Console &console, const StudentScores &scores);

// With the answer-simulation option: a fixed demonstration exam in place
// of the real one (single choice: 6 questions, students 1 to 15; multiple
// choice: 2 questions, students 1 to 4). Without it nothing changes.
void LoadDemoExam(Console &console, int examType);
