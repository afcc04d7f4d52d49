// The exam's results for a full class: 80 students who answered 100
// single-choice questions. The statistics window's figures for every
// question page and the all-scores page, then both text exports (the
// statistics page and the score sheet) written to disk. The floor writes
// the same lines as plain strings with QFile: numbers formatted, fields
// padded, one file each.
//
// Then the score sheet's workbook, coloured, saved as the export saves
// it; its floor writes the same cells with the same looks straight
// through libxlsxwriter, every format made once, into the file itself.

#include "bench_floors.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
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

#include <memory>

namespace {

constexpr int Students = 80;
constexpr int Questions = 100;
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));

const char *const Names[] = {"Ann", "Ben", "Carla", "Dario", "Elena", "Fabio", "Gina", "Hugo"};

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
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 5;
    };
    for (int q = 1; q <= Questions; ++q)
        e.StdAnswers[size_t(q)] = QString(QChar(u'A' + char16_t(next())));
    for (int s = 1; s <= Students; ++s) {
        c.seats.SeatInfo[s].Active = true;
        c.seats.SeatInfo[s].SeatText = qint16(s);
        c.classes.Students[s].Name = QString::fromLatin1(Names[s % std::size(Names)]) + QString::number(s);
        c.classes.Students[s].Note = QStringLiteral("2026%1").arg(s, 4, 10, QLatin1Char('0'));
        for (int q = 1; q <= Questions; ++q)
            e.StudentAnswers[size_t(s)][size_t(q)] = QString(QChar(u'A' + char16_t(next())));
    }
    return console;
}

void ExamResults80x100(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    Console &c = *console;
    const QString statisticsFile = dir.filePath(QStringLiteral("statistics.txt"));
    const QString scoreFile = dir.filePath(QStringLiteral("scores.txt"));
    qint64 bytes = 0;
    for (auto _ : state) {
        // The answers scored once for the statistics and the sheet.
        const ExamScoreTable scored(c);
        // The statistics: every question page, the all-scores page.
        for (int q = 1; q <= Questions; ++q)
            benchmark::DoNotOptimize(DrawQuestionChart(c, BuildOptionHistogram(c, q)));
        const ScoreBands bands = DrawScoreBandChart(c, scored, 10);
        const ScoreStats stats = ComputeScoreStats(c, bands.scores);
        StatisticsView view;
        view.allScoresPage = true;
        view.page = bands.page;
        view.averageText = stats.averageText;
        view.stdDevText = stats.stdDevText;
        // The two text exports, as their windows write them.
        const QByteArray statistics =
            AnsiTextFile(c, StatisticsTextLines(c, view, QStringLiteral("Quiz"), Now));
        const ReportGrid sheet = FillScoreSheet(c, scored);
        const QByteArray scores =
            AnsiTextFile(c, ScoreSheetTextLines(c, sheet, QStringLiteral("Quiz"), Now, Students));
        if (!writeFileAtomically(statisticsFile, statistics) || !writeFileAtomically(scoreFile, scores)) {
            state.SkipWithError("not written");
            break;
        }
        bytes = statistics.size() + scores.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ExamResults80x100)->Unit(benchmark::kMillisecond);

// The same count of lines and fields as plain strings.
void ExamResults80x100Floor(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const ExamState &e = console->exam;
    const QString statisticsFile = dir.filePath(QStringLiteral("statistics.txt"));
    const QString scoreFile = dir.filePath(QStringLiteral("scores.txt"));
    qint64 bytes = 0;
    for (auto _ : state) {
        QString statistics;
        for (int q = 1; q <= Questions; ++q) {
            for (int row = 1; row <= ChartRows; ++row)
                statistics += QString::number(row).rightJustified(3) + QString::number(q % 17).rightJustified(5)
                    + QString::number(row * 2.5, 'f', 1).rightJustified(7) + QStringLiteral(" %\r\n");
        }
        QString scores;
        for (int s = 1; s <= Students; ++s) {
            scores += QString::number(s).rightJustified(4) + console->classes.Students[s].Name.leftJustified(12)
                + console->classes.Students[s].Note.leftJustified(12) + QString::number(s % 100).rightJustified(6)
                + QString::number(s % 7).rightJustified(5);
            for (int q = 1; q <= Questions; ++q)
                scores += e.StudentAnswers[size_t(s)][size_t(q)].leftJustified(2);
            scores += QStringLiteral("\r\n");
        }
        QFile a(statisticsFile), b(scoreFile);
        if (!a.open(QIODevice::WriteOnly | QIODevice::Truncate) || !b.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("not written");
            break;
        }
        bytes = a.write(statistics.toLatin1()) + b.write(scores.toLatin1());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ExamResults80x100Floor)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("ExamResults80x100", "ExamResults80x100Floor");

// The score sheet's workbook as its export writes it, from the sheet the
// window shows.
void ScoreWorkbook80x100(benchmark::State &state)
{
    QTemporaryDir dir;
    auto console = examClass(dir.path());
    const Console &c = *console;
    const ReportGrid sheet = FillScoreSheet(c);
    const QString path = dir.filePath(QStringLiteral("scores.xlsx"));
    for (auto _ : state) {
        if (!ScoreSheetWorkbook(c, sheet, QStringLiteral("Quiz"), Now, true, Students).save(path)) {
            state.SkipWithError("not written");
            break;
        }
    }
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
    const auto rgb = [](const QColor &color) { return lxw_color_t(color.rgb() & 0xFFFFFF); };
    const auto number = [](const QString &text, bool &ok) { return text.trimmed().toDouble(&ok); };
    for (auto _ : state) {
        lxw_workbook *book = workbook_new(path.constData());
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
        for (int row = 2; row <= 12; ++row)
            for (int column = 1; column <= 5; ++column)
                worksheet_write_blank(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), heading);
        for (const HeadingLine &line : headings)
            worksheet_write_string(ws, lxw_row_t(line.row - 1), 0, line.text.toUtf8().constData(), heading);
        const char *heads[] = {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Score", "MStr_AnswerOkNumber"};
        for (int column = 0; column < 5; ++column)
            worksheet_write_string(ws, 13, lxw_col_t(column), c.texts.value(heads[column]).trimmed().toUtf8().constData(),
                                   head);
        for (int q = 1; q <= Questions; ++q)
            worksheet_write_number(ws, 13, lxw_col_t(4 + q), q, head);
        const double widths[] = {12, 16, 16, 10, 10};
        for (int column = 0; column < 5; ++column)
            worksheet_set_column(ws, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr);
        for (int q = 1; q <= Questions; ++q) {
            worksheet_set_column(ws, lxw_col_t(4 + q), lxw_col_t(4 + q), 4, nullptr);
            worksheet_write_string(ws, 15, lxw_col_t(4 + q), c.exam.StdAnswers[size_t(q)].toUtf8().constData(), centre);
        }
        for (int s = 1; s <= Students; ++s) {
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
        if (workbook_close(book) != LXW_NO_ERROR) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.counters["bytes"] = double(QFileInfo(QString::fromUtf8(path)).size());
}
BENCHMARK(ScoreWorkbook80x100Floor)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("ScoreWorkbook80x100", "ScoreWorkbook80x100Floor");
VOQ_BENCH_FLOOR("ScoreWorkbook80x100", "ScoreWorkbook80x100Floor", "real");

} // namespace
