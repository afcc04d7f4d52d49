/*
 * Computes what the statistics chart window shows from the exam tables: how often each option was
 * chosen per question, how the scores spread over bands, and their average and deviation.
 * BuildOptionHistogram produces counts, and DrawQuestionChart turns them into a page.
 * DrawScoreBandChart scores the students through ExamScoreTable and bands them, and its
 * StudentScores feed ComputeScoreStats. Both page builders fill the row texts first, and
 * finishPage then reads the chart values back from those texts, so the bars match the printed
 * figures. LoadDemoExam resets the exam state, writes fixed tables into it and refreshes the
 * answer summary.
 */
#include "exam/exam_statistics.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/answer_summary.h"
#include "exam/decimal_text.h"
#include "exam/exam_scores.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Labels of the question page's rows, as the window has always shown them.
constexpr const char *OptionLabels[ChartRows + 1] = {"",    "1/A", "2/B ", "3/C", "4/D", "5/E",
                                                     "6/F", "7/G", "8/H",  "9/I", " ?"};

// Legend swatches and chart columns 1 to 10, as red, green, blue.
constexpr int ColumnColors[ChartRows + 1][3] = {
    {0, 0, 0},       {255, 142, 136}, {192, 255, 192}, {64, 168, 255},  {255, 255, 128}, {255, 0, 255},
    {0, 255, 255},   {192, 0, 0},     {255, 255, 255}, {214, 192, 255}, {255, 200, 128},
};

// The labels as shared texts, made once.
const std::array<QString, ChartRows + 1> &optionLabels()
{
    static const std::array<QString, ChartRows + 1> labels = [] {
        std::array<QString, ChartRows + 1> texts;
        // Index 0 holds the empty label, so the array is indexed by row number.
        for (int i = 0; i <= ChartRows; ++i)
            texts[size_t(i)] = QString::fromLatin1(OptionLabels[i]);
        return texts;
    }();
    return labels;
}

// The number a row's text reads, as QString::toDouble reads it; the plain
// decimals of the pages without a detour through a locale.
double numberOf(QStringView text)
{
    char bytes[32];
    const qsizetype n = text.size();
    bool plain = n < qsizetype(sizeof bytes);
    for (qsizetype i = 0; plain && i < n; ++i) {
        const char16_t c = text[i].unicode();
        plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
        bytes[i] = char(c);
    }
    double value = 0;
    if (plain) {
        const auto [end, error] = std::from_chars(bytes, bytes + n, value);
        if (error == std::errc() && end == bytes + n)
            return value;
    }
    return text.toDouble();
}

int optionsShown(const Console &console)
{
    // DrawQuestionChart shows the "?" row in addition to these options.
    return console.options.OptMaxAnswer ? 9 : 5;
}

// Chart values, scale and list states of a page whose rows are filled:
// steps shared by the question page and the all-scores page.
void finishPage(ChartPage &page, int columns, int unit, int picture)
{
    page.columns = columns;
    page.values.clear();
    // Values come only from rows 1 to columns. For a percent unit, the last two characters (" %")
    // are cut off before parsing.
    double largest = 0;
    for (int i = 1; i <= columns; ++i) {
        const ChartRow &row = page.rows[size_t(i)];
        // A percentage as shown, without its " %".
        const double value =
            unit == UnitPercent ? numberOf(QStringView(row.percent).chopped(2)) : numberOf(row.count);
        page.values << value;
        largest = std::max(largest, value);
    }
    // The largest value is rounded up, so a percent of 33.3 gives 34. When every value is 0 the
    // chart is hidden, and the picture and unit selections read 0.
    page.largest = int(std::ceil(largest));
    page.chartVisible = page.largest != 0;
    page.pictureEnabled = page.chartVisible;
    page.picture = page.chartVisible ? picture : 0;
    // The unit list and the axis apply only to bar charts. A pie chart keeps its picture, but its
    // unit reads 0 and the axis keeps its defaults.
    const bool bar = picture == BarChart;
    page.unitEnabled = page.chartVisible && bar;
    page.unit = page.unitEnabled ? unit : 0;
    page.axis = page.unitEnabled ? ValueAxisFor(unit, page.largest) : ValueAxisScale{};
}

QString rightAligned(int value, int width)
{
    return QString::number(value).rightJustified(width, u' ');
}

} // namespace

int AnswerOptionIndex(QChar ch)
{
    // Matching is case-sensitive: 'a', 'J' and '0' all give 0, while 'I' gives 9 and '9' gives 9.
    if (ch >= u'A' && ch <= u'I')
        return ch.unicode() - u'A' + 1;
    if (ch >= u'1' && ch <= u'9')
        return ch.unicode() - u'0';
    return 0;
}

OptionHistogram BuildOptionHistogram(const Console &console, int question)
{
    OptionHistogram counts{};
    const ExamState &exam = console.exam;
    // A question outside 1 to MaxExamQuestions gives all-zero counters.
    if (!isExamQuestion(question))
        return counts;
    // A multiple-choice question has five slots, and each filled slot counts once. A student with
    // 'A' and 'C' in two slots adds one to counter 1 and one to counter 3.
    const int slotCount = exam.ExamType == SingleChoice ? 1 : OptionsPerQuestion;
    const int last = std::min(console.core.SeatCount2, MaxSeats);
    for (int student = 1; student <= last; ++student) {
        for (int k = 1; k <= slotCount; ++k) {
            const QStringView answer =
                QStringView(exam.StudentAnswers[size_t(student)][size_t(AnswerSlot(exam.ExamType, question, k))]).trimmed();
            if (answer.isEmpty())
                continue;
            // Only the first non-blank character counts, so "B2" adds to option 2. A character
            // that names no option and is not "?" is counted nowhere.
            if (const int option = AnswerOptionIndex(answer.at(0)))
                ++counts[size_t(option)];
            else if (answer.at(0) == u'?')
                ++counts[UnsureRow];
        }
    }
    return counts;
}

ValueAxisScale ValueAxisFor(int unit, int largest)
{
    if (unit == UnitPercent)
        return {10, 0, 100};
    ValueAxisScale scale{0, 0, double(largest)};
    // Up to 10, there is one division per unit: 7 gives 7 divisions, and 0 gives 0.
    if (largest <= 10) {
        scale.majorDivisions = largest;
    } else if (largest % 2 == 0) {
        // Dividing by the odd part: 12 has odd part 3 and gets 4 divisions. 96 has odd part 3,
        // giving 32 divisions, which are halved to 16 and then 8.
        int odd = largest;
        while (odd % 2 == 0)
            odd /= 2;
        // A power of two has odd part 1. Using 2 instead halves the divisions, so 64 gives 32,
        // which is then halved to 16 and 8.
        if (odd == 1)
            odd = 2;
        int divisions = largest / odd;
        while (divisions > 10)
            divisions = int(RoundHalfEven(divisions / 2.0));
        scale.majorDivisions = divisions;
    }
    return scale;
}

QString PictureText(const Console &console, int picture)
{
    switch (picture) {
    case BarChart: return console.texts.value("MStr_2dBar");
    case PieChart: return console.texts.value("MStr_2dPie");
    default: return QString();
    }
}

QString UnitText(const Console &console, int unit)
{
    switch (unit) {
    case UnitStudents: return console.texts.value("MStr_PeopleNumber");
    case UnitPercent: return console.texts.value("MStr_Percent");
    default: return QString();
    }
}

QColor ChartColumnColor(int column)
{
    // Outside 1 to 10 the result is a default-constructed, invalid QColor.
    if (column < 1 || column > ChartRows)
        return QColor();
    const int *rgb = ColumnColors[column];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor ChartOutlineColor()
{
    return QColor(64, 64, 64);
}

QString PercentText(int count, int total)
{
    // The zero guard avoids a division by zero. 3 of 8 gives a share of 37.5 before DecimalText
    // formats it.
    const double share = count != 0 && total != 0 ? double(count) / total * 100 : 0;
    return DecimalText(share, 1) + QStringLiteral(" %");
}

ChartPage DrawQuestionChart(const Console &console, const OptionHistogram &histogram)
{
    const GraphChoices &graph = console.exam.graph;
    const int n = optionsShown(console);
    ChartPage page;
    // Every row's share is of all the answers the page shows, the "?" row's
    // included, so that the shares add up to 100 %.
    int total = histogram[size_t(UnsureRow)];
    for (int i = 1; i <= n; ++i)
        total += histogram[size_t(i)];
    // With five options shown, rows 6 to 9 are hidden and read 0. The "?" row shows its count and
    // share but is not a chart column, since finishPage charts only columns 1 to n.
    for (int i = 1; i <= ChartRows; ++i) {
        ChartRow &row = page.rows[size_t(i)];
        row.label = optionLabels()[size_t(i)];
        row.visible = i <= n || i == UnsureRow;
        const int count = row.visible ? histogram[size_t(i)] : 0;
        row.count = QString::number(count);
        row.percent = PercentText(count, total);
    }
    finishPage(page, n, graph.GraphOneYUnit, graph.GraphOnePicture);

    const ExamState &exam = console.exam;
    // The marks come from GraphOneQuestion, so they match the bars only when the histogram passed
    // in is of that question.
    const int question = graph.GraphOneQuestion;
    if (isExamQuestion(question)) {
        const int slotCount = exam.ExamType == SingleChoice ? 1 : OptionsPerQuestion;
        for (int k = 1; k <= slotCount; ++k) {
            const QString entry = exam.StdAnswers[size_t(AnswerSlot(exam.ExamType, question, k))].trimmed();
            if (const int option = entry.isEmpty() ? 0 : AnswerOptionIndex(entry.at(0)))
                page.rows[size_t(option)].marked = true;
        }
    }
    return page;
}

QList<int> OfferedBandWidths(int fullScore)
{
    QList<int> widths;
    if (fullScore < 1)
        return widths;
    // For full score 100 the loop starts at 10 and offers 10, 20, 25, 50 and 100. For 15 it starts
    // at 2 and offers 3, 5 and 15.
    int start = fullScore / 10;
    if (start == 0)
        start = 1;
    else if (start == 1)
        start = 2;
    for (int w = start; w <= fullScore; ++w) {
        // Width 1 needs one extra band because each score from 0 to full is its own band. Full
        // score 9 therefore gives ten bands, while 22 with width 2 would give eleven and is
        // refused.
        const int bands = fullScore / w + (w == 1 ? 1 : 0);
        // A width of a tenth of 22, 33, ... 99 would make eleven bands.
        if (fullScore % w == 0 && bands <= ChartRows)
            widths << w;
    }
    return widths;
}

QString BandWidthText(int width)
{
    return rightAligned(width, 3);
}

ScoreBands DrawScoreBandChart(const Console &console, int bandWidth)
{
    return DrawScoreBandChart(console, ExamScoreTable(console), bandWidth);
}

ScoreBands DrawScoreBandChart(const Console &console, const ExamScoreTable &table, int bandWidth)
{
    const ExamState &exam = console.exam;
    const int full = exam.ExamFullScore;
    ScoreBands result;
    ChartPage &page = result.page;
    // Columns are capped at ten. A width below 1 or above the full score gives 0 columns and no
    // visible rows. For example, full score 100 with width 20 gives 5 columns.
    const int columns = bandWidth >= 1 && full >= bandWidth
        ? std::min(full / bandWidth + (bandWidth == 1 ? 1 : 0), ChartRows)
        : 0;
    for (int r = 1; r <= ChartRows; ++r) {
        ChartRow &row = page.rows[size_t(r)];
        row.visible = r <= columns;
        if (!row.visible)
            continue;
        int low = 0, high = 0;
        // The first band also holds 0, so width 20 gives 0-20, 21-40, … 81-100. With width 1, band
        // r holds exactly the score r-1.
        if (bandWidth != 1) {
            low = r == 1 ? 0 : (r - 1) * bandWidth + 1;
            high = r * bandWidth;
            row.label = rightAligned(low, 3) + QLatin1Char('-') + rightAligned(high, 3);
        } else {
            low = high = r - 1;
            row.label = QStringLiteral("  ") + rightAligned(r - 1, 3) + QStringLiteral("  ");
        }
        result.low[size_t(r)] = low;
        result.high[size_t(r)] = high;
    }

    const int last = std::min(console.core.SeatCount2, MaxSeats);
    std::array<int, ChartRows + 1> counts{};
    for (int s = 1; s <= last; ++s) {
        StudentScoreRow &row = result.scores[size_t(s)];
        // Every student's right count and score are recorded, even with no answers. A student who
        // answered but whose score falls in no band keeps band -1.
        row.right = table.rightCount(s);
        row.score = table.score(s);
        if (!table.answeredAny(s))
            continue;
        for (int band = 1; band <= columns; ++band) {
            if (result.low[size_t(band)] <= row.score && row.score <= result.high[size_t(band)]) {
                row.band = band;
                ++counts[size_t(band)];
                break;
            }
        }
    }
    // The total counts only banded students, so the shares of the shown bands add up to 100 %.
    int total = 0;
    for (int band = 1; band <= columns; ++band)
        total += counts[size_t(band)];
    // All ten rows get texts. Hidden rows read "0" with a zero share.
    for (int r = 1; r <= ChartRows; ++r) {
        page.rows[size_t(r)].count = QString::number(counts[size_t(r)]);
        page.rows[size_t(r)].percent = PercentText(counts[size_t(r)], total);
    }
    finishPage(page, columns, exam.graph.GraphAllYUnit, exam.graph.GraphAllPicture);
    return result;
}

ScoreStats ComputeScoreStats(const Console &console, const StudentScores &scores)
{
    ScoreStats stats;
    const int last = std::min(console.core.SeatCount2, MaxSeats);
    // Only students with a non-blank answer among the collected questions count. The others are
    // left out of both figures, whatever their score.
    const int questions = console.exam.ExamQuestionsCollected;
    QList<int> taken;
    for (int s = 1; s <= last; ++s)
        if (HasStudentAnswered(console, s, questions))
            taken << scores[size_t(s)].score;
    if (!taken.isEmpty()) {
        double sum = 0;
        for (const int x : taken)
            sum += x;
        // The deviation uses the single-precision average. For scores 80, 90 and 100, the average
        // is 90, the squares sum to 200, and 200 / 2 gives a deviation of 10. With one student the
        // deviation stays 0; with none, both figures stay 0.
        stats.average = float(sum / taken.size());
    }
    if (taken.size() > 1) {
        double squares = 0;
        for (const int x : taken)
            squares += (x - double(stats.average)) * (x - double(stats.average));
        stats.stdDev = float(std::sqrt(squares / (taken.size() - 1)));
    }
    stats.averageText = DecimalText(stats.average, 2);
    stats.stdDevText = DecimalText(stats.stdDev, 2);
    return stats;
}

namespace {

// The demonstration exams: per question its standard answer, then the
// answers of students 1, 2, ... (empty: no answer).
struct DemoQuestion {
    const char *standard;
    std::vector<const char *> answers;
};

const std::vector<DemoQuestion> &singleChoiceDemo()
{
    // Students 7 to 14 answer as student 7; student 15 last.
    static const std::vector<DemoQuestion> demo = {
        {"2", {"1", "1", "1", "2", "2", "3", "", "", "", "", "", "", "", "", ""}},
        {"2", {}},
        {"2", {"", "", "2", "2", "2", "3", "", "", "", "", "", "", "", "", ""}},
        {"1", {"5", "5", "1", "2", "", "2", "", "", "", "", "", "", "", "", ""}},
        {"2", {"5", "5", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"}},
        {"3", {"7", "5", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "5"}},
    };
    return demo;
}

const std::vector<DemoQuestion> &multipleChoiceDemo()
{
    static const std::vector<DemoQuestion> demo = {
        {"AB", {"ABC", "AB", "AB", ""}},
        {"ADE", {"ADE", "E", "DE", "DE"}},
    };
    return demo;
}

} // namespace

void LoadDemoExam(Console &console, int examType)
{
    // Without the option the function returns before touching any state.
    if (!console.options.OptExamAnsSim)
        return;
    // The reset empties the earlier answers, score ranges and chart choices, so only the demo's
    // data remains. The exam type is then forced to one of the two kinds.
    ResetExamSettings(console);
    ExamState &exam = console.exam;
    exam.ExamType = quint8(examType == SingleChoice ? SingleChoice : MultipleChoice);
    exam.ExamFullScore = 100;
    if (console.options.OptSelfDefScore) {
        exam.ExamScoringMode = 2;
        // Column 0 stays empty because the rows use columns 1 to 3: first question, last question,
        // points. Ranges 4 to 10 stay empty after the reset.
        exam.ScoreRanges[1] = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("20")};
        exam.ScoreRanges[2] = {QString(), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("60")};
        exam.ScoreRanges[3] = {QString(), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("10")};
    }
    const bool single = exam.ExamType == SingleChoice;
    const std::vector<DemoQuestion> &demo = single ? singleChoiceDemo() : multipleChoiceDemo();
    const int questions = int(demo.size());
    // Setting both counts marks the whole demo as collected, so the results and statistics read
    // every question.
    exam.ExamQuestionsCollected = questions;
    exam.ExamQuestionCount = questions;
    exam.ExamIssueQuestion = 1;
    // Each text's characters fill the question's slots from the first.
    const auto put = [&](AnswerSlots &table, int question, const QString &text) {
        // Characters fill the slots in order, not by letter position. So "ADE" puts 'A', 'D' and
        // 'E' into options 1 to 3, single choice keeps only the first character, and an empty text
        // leaves the slot empty.
        for (int k = 1; k <= text.size() && k <= (single ? 1 : OptionsPerQuestion); ++k)
            table[size_t(AnswerSlot(exam.ExamType, question, k))] = text.at(k - 1);
    };
    for (int q = 1; q <= questions; ++q) {
        const DemoQuestion &question = demo[size_t(q - 1)];
        put(exam.StdAnswers, q, QString::fromLatin1(question.standard));
        // s + 1 is the student number, and the non-const operator[] creates that student's row. A
        // question with no answers, like the second single-choice one, leaves every student's slot
        // empty.
        for (size_t s = 0; s < question.answers.size(); ++s)
            put(exam.StudentAnswers[s + 1], q, QString::fromLatin1(question.answers[s]));
    }
    // The answer summary is refreshed from the tables just written.
    ShowAnswerSummary(console);
}
