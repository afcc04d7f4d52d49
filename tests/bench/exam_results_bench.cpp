// The exam's results for a full class: 80 students who answered 100
// single-choice questions. The statistics window's figures for every
// question page and the all-scores page, then both text exports (the
// statistics page and the score sheet) written to disk as the console
// writes files (synced, then renamed over the old one). The floor computes
// and writes the same bytes in plain C.
//
// Then the score sheet's workbook, coloured, saved as the export saves
// it; its floor writes the same cells with the same looks straight
// through libxlsxwriter, every format made once, into a temporary file
// beside the target, which it syncs and renames over the target as the
// console does.

#include "bench_floors.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "exam/exam_scores.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"
#include "exam/result_exports.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_excel.h"
#include "exam/score_sheet_text.h"
#include "exam/seat_answers.h"
#include "exam/statistics_export.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "texts/text_sets.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Both counts size the fixed arrays below, which are indexed from 1 like the console's seats and
// questions, so index 0 stays unused.
constexpr int Students = 80;
constexpr int Questions = 100;
// A fixed time, so the console's export headings and the floor's are the same bytes from run to
// run and can be compared.
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));

// Cycled by s % 8, so student 10 is "Carla10" and student 8 is "Ann8".
const char *const Names[] = {"Ann", "Ben", "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo"};

// The class is built the same way on every call, so the measure and the floor each get their own
// console with identical answers. A single-choice exam of 100 questions, all collected, with the
// standard answers drawn first and then each student's answers in seat order.
std::unique_ptr<Console> examClass(const QString &folder)
{
    auto console = std::make_unique<Console>(folder, std::make_unique<TestClock>());
    Console &c = *console;
    ApplyMessageTexts(c, 2);
    ApplyOptionTexts(c, 2);
    c.options.OptMaxAnswer = false;
    c.core.SeatCount = Students;
    c.core.SeatCount2 = Students;
    c.core.CurrentClass = QStringLiteral("3A");
    ExamState &e = c.exam;
    e.ExamType = SingleChoice;
    e.ExamQuestionCount = Questions;
    e.ExamQuestionsCollected = Questions;
    e.ExamIssueQuestion = 1;
    e.ExamRunState = 2;
    quint32 seed = 12345;
    const auto next = [&seed] {
        // A linear congruential step that wraps modulo 2^32 because quint32 is unsigned. The bits
        // from 16 up give the choice 0 to 4, so every answer is a letter from A to E. The fixed
        // seed 12345 repeats the same answers on each run.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 5;
    };
    for (int q = 1; q <= Questions; ++q)
        e.StdAnswers[size_t(q)] = QString(QChar(u'A' + char16_t(next())));
    for (int s = 1; s <= Students; ++s) {
        c.seats.SeatInfo[s].Active = true;
        c.seats.SeatInfo[s].SeatText = qint16(s);
        c.classes.Students[s].Name = QString::fromLatin1(Names[s % std::size(Names)]) + QString::number(s);
        // "2026" followed by the seat number padded with zeros to four digits, so student 7's note
        // is "20260007".
        c.classes.Students[s].Note = QStringLiteral("2026%1").arg(s, 4, 10, QLatin1Char('0'));
        for (int q = 1; q <= Questions; ++q)
            e.StudentAnswers[size_t(s)][size_t(q)] = QString(QChar(u'A' + char16_t(next())));
    }
    return console;
}

// The statistics window's figures for every question page and the
// all-scores page, then the bytes of both text exports as their windows
// write them.
std::pair<QByteArray, QByteArray> examExports(const Console &c)
{
    // The answers scored once for the statistics and the sheet.
    const ExamScoreTable scored(c);
    // DoNotOptimize keeps each chart's result alive, so the compiler cannot drop drawing the 100
    // question pages.
    for (int q = 1; q <= Questions; ++q)
        benchmark::DoNotOptimize(DrawQuestionChart(c, BuildOptionHistogram(c, q)));
    const ScoreBands bands = DrawScoreBandChart(c, scored, 10);
    const ScoreStats stats = ComputeScoreStats(c, bands.scores);
    StatisticsView view;
    view.allScoresPage = true;
    view.page = bands.page;
    view.averageText = stats.averageText;
    view.stdDevText = stats.stdDevText;
    const ReportGrid sheet = FillScoreSheet(c, scored);
    return {AnsiTextFile(c, StatisticsTextLines(c, view, QStringLiteral("Quiz"), Now)),
            AnsiTextFile(c, ScoreSheetTextLines(c, sheet, QStringLiteral("Quiz"), Now, Students))};
}

// The class and the file paths are made outside the timed loop, so only the figures, the texts and
// the two atomic writes are timed. A failed write stops the run with an error, which the reporter
// counts as a failure of the whole program. The bytes counter keeps the sizes from the last
// iteration.
void ExamResults80x100(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const QString statisticsFile = dir.filePath(QStringLiteral("statistics.txt"));
    const QString scoreFile = dir.filePath(QStringLiteral("scores.txt"));
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto [statistics, scores] = examExports(*console);
        if (!writeFileAtomically(statisticsFile, statistics) || !writeFileAtomically(scoreFile, scores)) {
            state.SkipWithError("not written");
            break;
        }
        bytes = statistics.size() + scores.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ExamResults80x100)->Unit(benchmark::kMillisecond);

// The same two files, byte for byte, from plain C: the answers as bytes,
// the texts of the language table as bytes, every figure of the statistics
// window (each question's counts and shares, the score bands, the average
// and the deviation) computed and formatted with snprintf into one buffer
// per file, each file written, synced and renamed as the console writes it.
// The floor checks once that its files are the console's.
struct PlainExam {
    // Only the first character of each answer is kept; a single-choice answer in this class is one
    // letter.
    char standard[Questions + 1] = {};
    char answers[Students + 1][Questions + 1] = {};
    std::string names[Students + 1], notes[Students + 1];
    // The statistics file's lines 1 to 13 and the score sheet's 1 to 15,
    // the line ends included.
    std::string statisticsHeading, sheetHeading;
    std::string averageLabel, deviationLabel;
    std::string siteNo, name, studentNo, score, answerOk;
    int fullScore = 0;
};

PlainExam plainExam(const Console &c)
{
    PlainExam p;
    // Texts go through the console's own codec, so the floor's labels and headings are the same
    // bytes that the console's exports contain.
    const auto bytes = [&c](const QString &text) { return c.codec.fromUnicode(text).toStdString(); };
    for (int q = 1; q <= Questions; ++q)
        p.standard[q] = char(c.exam.StdAnswers[size_t(q)].at(0).unicode());
    for (int s = 1; s <= Students; ++s) {
        for (int q = 1; q <= Questions; ++q)
            p.answers[s][q] = char(c.exam.StudentAnswers[size_t(s)][size_t(q)].at(0).unicode());
        p.names[s] = bytes(c.classes.Students[s].Name.trimmed());
        p.notes[s] = bytes(c.classes.Students[s].Note.trimmed());
    }
    // Each heading line lands at its row, and rows without a heading stay as empty lines. The
    // sheet's lines get a "* " prefix. A heading row beyond 13 would fall outside the statistics
    // list.
    QStringList statistics(13), sheet(15);
    for (const HeadingLine &heading : ExportHeading(c, QStringLiteral("Quiz"), Now)) {
        statistics[heading.row - 1] = heading.text;
        sheet[heading.row - 1] = QStringLiteral("* ") + heading.text;
    }
    for (const QString &line : statistics)
        p.statisticsHeading += bytes(line) + "\r\n";
    for (const QString &line : sheet)
        p.sheetHeading += bytes(line) + "\r\n";
    p.averageLabel = bytes(c.texts.value("MStr_AverageScore"));
    p.deviationLabel = bytes(c.texts.value("MStr_StdOffset"));
    p.siteNo = bytes(c.texts.value("MStr_SiteNo").trimmed());
    p.name = bytes(c.texts.value("MStr_Name").trimmed());
    p.studentNo = bytes(c.texts.value("MStr_StudentNo").trimmed());
    p.score = bytes(c.texts.value("MStr_Score").trimmed());
    p.answerOk = bytes(c.texts.value("MStr_AnswerOkNumber").trimmed());
    p.fullScore = c.exam.ExamFullScore;
    return p;
}

// A text buffer that snprintf appends to.
struct PlainText {
    // Starts at 64 KiB; add doubles the buffer whenever a text does not fit in what is left.
    std::vector<char> bytes = std::vector<char>(size_t(64 * 1024));
    size_t size = 0;

    // printf's checks apply to every call's format and arguments.
    [[gnu::format(printf, 2, 3)]] void add(const char *format, ...)
    {
        for (;;) {
            va_list args;
            va_start(args, format);
            // vsnprintf returns the length the whole text needs. When that is not below the room
            // left, the text was cut, so the buffer doubles and the loop formats again with a
            // fresh va_list, because one that vsnprintf has used cannot be read again.
            const int n = std::vsnprintf(bytes.data() + size, bytes.size() - size, format, args);
            va_end(args);
            if (size_t(n) < bytes.size() - size) {
                size += size_t(n);
                return;
            }
            bytes.resize(bytes.size() * 2);
        }
    }
    void add(const std::string &text) { add("%s", text.c_str()); }
    // text filled with blanks to width bytes.
    void field(const char *text, int width) { add("%-*s", width, text); }
    void line() { add("\r\n"); }
    // The text of value rounded half up to decimals places.
    static std::string decimal(double value, int decimals)
    {
        // Only 1 and 2 decimals occur: any value other than 1 scales by 100.
        const double scale = decimals == 1 ? 10 : 100;
        // Adding 0.5 and then flooring rounds half up. The 1e-9 lifts a value whose binary form
        // lies just below a half. With 5.25 at 1 decimal: 52.5 + 0.5 gives 53, so "5.3". With
        // 66.666… at 2 decimals: 6667, so "66.67".
        const long long units = (long long)(std::floor(value * scale + 0.5 + 1e-9));
        char out[32];
        // The whole part, then the remainder padded with zeros to the decimals, so 6607 units at
        // scale 100 read "66.07".
        std::snprintf(out, sizeof out, "%lld.%0*lld", units / (long long)scale, decimals, units % (long long)scale);
        return out;
    }
};

struct PlainFigures {
    int right[Students + 1] = {}, score[Students + 1] = {};
    // Indexed from 1 up to bands, which is capped at ChartRows below.
    int bandCount[ChartRows + 1] = {};
    int bands = 0, taken = 0;
    double average = 0, deviation = 0;
};

PlainFigures plainFigures(const PlainExam &p, PlainText &scratch)
{
    PlainFigures f;
    // Each question's page: the count of every option, "?" apart, and its
    // share of the answers.
    for (int q = 1; q <= Questions; ++q) {
        int counts[ChartRows + 1] = {};
        for (int s = 1; s <= Students; ++s) {
            const char a = p.answers[s][q];
            if (a >= 'A' && a <= 'I')
                ++counts[a - 'A' + 1];
            else if (a == '?')
                ++counts[UnsureRow];
        }
        // The total counts options 1 to 5 and "?", the only answers this class holds. A share of
        // 16 answers out of 80 prints as "20.0 %".
        int total = counts[UnsureRow];
        for (int i = 1; i <= 5; ++i)
            total += counts[i];
        // The page text is rebuilt in the reused scratch buffer and then dropped: only the cost of
        // making it counts, and DoNotOptimize keeps it from being removed.
        scratch.size = 0;
        for (int i = 1; i <= ChartRows; ++i)
            scratch.add("%d%s %%", counts[i],
                        PlainText::decimal(total ? 100.0 * counts[i] / total : 0, 1).c_str());
        benchmark::DoNotOptimize(scratch.bytes.data());
    }
    for (int s = 1; s <= Students; ++s) {
        for (int q = 1; q <= Questions; ++q)
            f.right[s] += p.answers[s][q] == p.standard[q] ? 1 : 0;
        // A student's score scales the right answers to the full score and rounds with nearbyint.
        // With a full score of 100, 23 right answers out of 100 give 23.
        f.score[s] = int(std::nearbyint(double(p.fullScore) * f.right[s] / Questions));
    }
    // One band per 10 points of the full score, at most ChartRows, so a full score of 100 gives 10
    // bands.
    f.bands = std::min(p.fullScore / 10, ChartRows);
    double sum = 0;
    for (int s = 1; s <= Students; ++s) {
        for (int band = 1; band <= f.bands; ++band) {
            // Band 1 covers 0 to 10 and band b covers (b-1)*10+1 to b*10, so 25 falls in band 3. A
            // score above the last band is counted in no band, so taken can be smaller than
            // Students, while sum still includes every student.
            if (f.score[s] >= (band == 1 ? 0 : (band - 1) * 10 + 1) && f.score[s] <= band * 10) {
                ++f.bandCount[band];
                ++f.taken;
                break;
            }
        }
        sum += f.score[s];
    }
    // The average is narrowed to float before the deviation is taken around it, so both printed
    // figures carry float precision.
    const float average = float(sum / Students);
    double squares = 0;
    for (int s = 1; s <= Students; ++s)
        squares += (f.score[s] - double(average)) * (f.score[s] - double(average));
    f.average = average;
    // The sample deviation, which divides by Students - 1, here 79.
    f.deviation = float(std::sqrt(squares / (Students - 1)));
    return f;
}

void plainStatistics(const PlainExam &p, const PlainFigures &f, PlainText &out)
{
    out.size = 0;
    out.add(p.statisticsHeading);
    // %6s right-aligns the figure in six columns, so 51.3 prints as " 51.30".
    out.add("%s : %6s\r\n", p.averageLabel.c_str(), PlainText::decimal(f.average, 2).c_str());
    out.add("%s : %6s\r\n\r\n\r\n", p.deviationLabel.c_str(), PlainText::decimal(f.deviation, 2).c_str());
    for (int band = 1; band <= f.bands; ++band) {
        const std::string percent =
            PlainText::decimal(f.taken ? 100.0 * f.bandCount[band] / f.taken : 0, 1) + " %";
        // With 7 of 80 scores in band 2, the share is 8.75, rounded to "8.8", and the line reads "
        // 11- 20    7    8.8 %".
        out.add("%3d-%3d  %3d  %7s\r\n", band == 1 ? 0 : (band - 1) * 10 + 1, band * 10, f.bandCount[band],
                percent.c_str());
    }
}

void plainScoreSheet(const PlainExam &p, const PlainFigures &f, PlainText &out)
{
    // The name column fits the longest name, its head included, plus 3. The note column is at
    // least the student-number head (or 8) plus 3, and at least the longest note plus 1.
    int longestName = int(p.name.size()), longestNote = 0;
    for (int s = 1; s <= Students; ++s) {
        longestName = std::max(longestName, int(p.names[s].size()));
        longestNote = std::max(longestNote, int(p.notes[s].size()));
    }
    const int number = std::max(int(p.siteNo.size()) + 3, 4), name = longestName + 3;
    const int note = std::max(std::max(int(p.studentNo.size()), 8) + 3, longestNote + 1);
    const int score = std::max(int(p.score.size()) + 5, 6), right = std::max(int(p.answerOk.size()) + 3, 4);
    const int question = 3;
    out.size = 0;
    out.add(p.sheetHeading);
    // heads marks where the column-head row starts, so width is that row's length. Both dash lines
    // are 4 bytes longer than it.
    const size_t heads = out.size;
    out.field(p.siteNo.c_str(), number);
    out.field(p.name.c_str(), name);
    out.field(p.studentNo.c_str(), note);
    out.field(p.score.c_str(), score);
    out.field(p.answerOk.c_str(), right);
    for (int q = 1; q <= Questions; ++q)
        out.add("%-*d", question, q);
    const int width = int(out.size - heads);
    out.line();
    out.add("%s\r\n", std::string(size_t(width + 4), '-').c_str());
    // The standard answers are indented past the five fixed columns, so each letter stands under
    // its question number.
    out.add("%*s", number + name + note + score + right, "");
    for (int q = 1; q <= Questions; ++q)
        out.add("%-*c", question, p.standard[q]);
    out.line();
    out.add("%s\r\n  *\r\n", std::string(size_t(width + 4), '-').c_str());
    for (int s = 1; s <= Students; ++s) {
        // The seat number is padded on the left to 3 bytes and then on the right to the column, so
        // seat 7 reads "  7".
        out.add("%-*s", number, (std::to_string(s).insert(0, size_t(std::max(0, 3 - int(std::to_string(s).size()))), ' ')).c_str());
        out.field(p.names[s].c_str(), name);
        out.field(p.notes[s].c_str(), note);
        char bracketed[16];
        std::snprintf(bracketed, sizeof bracketed, "[%3d]", f.score[s]);
        out.field(bracketed, score);
        char count[16];
        std::snprintf(count, sizeof count, " %d", f.right[s]);
        // The right count is " %d" padded on the left to 3 bytes, so 9 reads "  9" and 42 reads "
        // 42", and is then filled to the column.
        out.add("%-*s", right, (std::string(size_t(std::max(0, 3 - int(std::strlen(count)))), ' ') + count).c_str());
        for (int q = 1; q <= Questions; ++q)
            out.add("%-*c", question, p.answers[s][q]);
        out.line();
    }
    out.add("  *\r\n");
}

// The console, the plain data and the console's own two texts are made before timing. The floor's
// files are checked once byte for byte against the console's, and a mismatch fails the benchmark
// before any timed run. Each timed iteration only computes the figures, formats both texts and
// writes them durably.
void ExamResults80x100Floor(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const PlainExam plain = plainExam(*console);
    const std::string statisticsFile = dir.filePath(QStringLiteral("statistics.txt")).toStdString();
    const std::string scoreFile = dir.filePath(QStringLiteral("scores.txt")).toStdString();
    const auto [statistics, scores] = examExports(*console);
    // The three buffers are reused across iterations, so after the first pass they seldom grow
    // again.
    PlainText a, b, scratch;
    const PlainFigures once = plainFigures(plain, scratch);
    plainStatistics(plain, once, a);
    plainScoreSheet(plain, once, b);
    if (QByteArray(a.bytes.data(), qsizetype(a.size)) != statistics
        || QByteArray(b.bytes.data(), qsizetype(b.size)) != scores) {
        state.SkipWithError("the floor's files are not the console's");
        return;
    }
    for (auto _ : state) {
        const PlainFigures f = plainFigures(plain, scratch);
        plainStatistics(plain, f, a);
        plainScoreSheet(plain, f, b);
        if (!WriteFileDurably(statisticsFile, a.bytes.data(), a.size)
            || !WriteFileDurably(scoreFile, b.bytes.data(), b.size)) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["bytes"] = double(a.size + b.size);
}
BENCHMARK(ExamResults80x100Floor)->Unit(benchmark::kMillisecond);

// Two pairs: CPU time, and real time, which also counts the time spent waiting on the disk syncs.
VOQ_BENCH_FLOOR("ExamResults80x100", "ExamResults80x100Floor");
VOQ_BENCH_FLOOR("ExamResults80x100", "ExamResults80x100Floor", "real");

// The score sheet's workbook as its export writes it, from the sheet the
// window shows.
void ScoreWorkbook80x100(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const Console &c = *console;
    // The sheet is filled once, outside the loop, so only building and saving the workbook is
    // timed.
    const ReportGrid sheet = FillScoreSheet(c);
    const QString path = dir.filePath(QStringLiteral("scores.xlsx"));
    for (auto _ : state) {
        if (!ScoreSheetWorkbook(c, sheet, QStringLiteral("Quiz"), Now, true, Students).save(path)) {
            state.SkipWithError("not written");
            break;
        }
    }
    // The size of the last workbook saved.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(ScoreWorkbook80x100)->Unit(benchmark::kMillisecond);

// The same cells, values and looks written directly: the heading block,
// the column heads, the standard answers and a row per student.
void ScoreWorkbook80x100Floor(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const Console &c = *console;
    const ReportGrid sheet = FillScoreSheet(c);
    const QByteArray path = dir.filePath(QStringLiteral("scores.xlsx")).toUtf8();
    const QByteArray temp = path + ".tmp";
    // QColor::rgb holds alpha in its top byte; the mask keeps only the red, green and blue bytes
    // that the library's colour takes.
    const auto rgb = [](const QColor &color) { return lxw_color_t(color.rgb() & 0xFFFFFF); };
    // The ok flag is not checked, so a text that is not a number is written as 0.
    const auto number = [](const QString &text, bool &ok) { return text.trimmed().toDouble(&ok); };
    for (auto _ : state) {
        // The library writes the book to the temporary name on workbook_close, and
        // CommitFileDurably then syncs it and renames it over the target. Every format below is
        // made once per workbook and shared by all its cells.
        lxw_workbook *book = workbook_new(temp.constData());
        lxw_worksheet *ws = workbook_add_worksheet(book, c.texts.item("MStr_ExamItem", 4).toUtf8().constData());
        const auto filled = [&](const QColor &fill, uint8_t align) {
            lxw_format *f = workbook_add_format(book);
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgb(fill));
            if (align != LXW_ALIGN_NONE)
                format_set_align(f, align);
            return f;
        };
        lxw_format *heading = filled(SheetPaletteColor(SheetHeadingPalette), LXW_ALIGN_NONE);
        lxw_format *head = filled(SheetPaletteColor(SheetColumnHeadPalette), LXW_ALIGN_CENTER);
        format_set_font_name(head, "Courier New");
        lxw_format *centre = workbook_add_format(book);
        format_set_align(centre, LXW_ALIGN_CENTER);
        lxw_format *left = workbook_add_format(book);
        format_set_align(left, LXW_ALIGN_LEFT);
        lxw_format *wrong = filled(SheetPaletteColor(SheetWrongPalette), LXW_ALIGN_CENTER);
        lxw_format *right = filled(SheetPaletteColor(SheetRightPalette), LXW_ALIGN_CENTER);

        QList<HeadingLine> headings = ExportHeading(c, QStringLiteral("Quiz"), Now);
        // Rows 2 to 12 and columns 1 to 5, counted from 1, are filled blank with the heading
        // colour, so the whole block is coloured even where there is no text. The heading lines
        // are written over it afterwards.
        for (int row = 2; row <= 12; ++row)
            for (int column = 1; column <= 5; ++column)
                worksheet_write_blank(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), heading);
        for (const HeadingLine &line : headings)
            worksheet_write_string(ws, lxw_row_t(line.row - 1), 0, line.text.toUtf8().constData(), heading);
        const char *heads[] = {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Score", "MStr_AnswerOkNumber"};
        // The column heads sit in zero-based row 13, and the question numbers follow them from
        // column 5 on.
        for (int column = 0; column < 5; ++column)
            worksheet_write_string(ws, 13, lxw_col_t(column), c.texts.value(heads[column]).trimmed().toUtf8().constData(),
                                   head);
        for (int q = 1; q <= Questions; ++q)
            worksheet_write_number(ws, 13, lxw_col_t(4 + q), q, head);
        // Widths for the five fixed columns; each question column below is 4 wide.
        const double widths[] = {12, 16, 16, 10, 10};
        for (int column = 0; column < 5; ++column)
            worksheet_set_column(ws, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr);
        for (int q = 1; q <= Questions; ++q) {
            worksheet_set_column(ws, lxw_col_t(4 + q), lxw_col_t(4 + q), 4, nullptr);
            // The standard answers go in row 15, which leaves row 14 empty.
            worksheet_write_string(ws, 15, lxw_col_t(4 + q), c.exam.StdAnswers[size_t(q)].toUtf8().constData(), centre);
        }
        for (int s = 1; s <= Students; ++s) {
            // Student s goes in zero-based row 16 + s, so the first student is in row 17 and row
            // 16 stays empty.
            const lxw_row_t row = lxw_row_t(16 + s);
            bool ok = false;
            worksheet_write_number(ws, row, 0, s, nullptr);
            worksheet_write_string(ws, row, 1, sheet.text(s, SheetNameColumn).trimmed().toUtf8().constData(), nullptr);
            worksheet_write_string(ws, row, 2, c.classes.Students[s].Note.toUtf8().constData(), left);
            worksheet_write_number(ws, row, 3, number(sheet.text(s, SheetScoreColumn), ok), nullptr);
            worksheet_write_number(ws, row, 4, number(sheet.text(s, SheetRightColumn), ok), nullptr);
            for (int q = 1; q <= Questions; ++q) {
                const ReportCell &cell = sheet.cell(s, SheetFirstQuestionColumn + q - 1);
                worksheet_write_string(ws, row, lxw_col_t(4 + q), cell.text.toUtf8().constData(),
                                       cell.back == WrongAnswerColor ? wrong : right);
            }
        }
        // When workbook_close fails, the commit is skipped. A failed commit removes the temporary
        // file itself.
        if (workbook_close(book) != LXW_NO_ERROR || !CommitFileDurably(temp.toStdString(), path.toStdString())) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["bytes"] = double(QFileInfo(QString::fromUtf8(path)).size());
}
BENCHMARK(ScoreWorkbook80x100Floor)->Unit(benchmark::kMillisecond);

// The workbook pair, judged by CPU time and by real time like the text files above.
VOQ_BENCH_FLOOR("ScoreWorkbook80x100", "ScoreWorkbook80x100Floor");
VOQ_BENCH_FLOOR("ScoreWorkbook80x100", "ScoreWorkbook80x100Floor", "real");

} // namespace
