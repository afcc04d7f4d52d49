// The exam's results for a full class: 80 students who answered 100
// single-choice questions. The statistics window's figures for every
// question page and the all-scores page, then both text exports (the
// statistics page and the score sheet) written to disk. The floor writes
// the same lines as plain strings with QFile: numbers formatted, fields
// padded, one file each.

#include "bench_floors.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"
#include "exam/result_exports.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_text.h"
#include "exam/statistics_export.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "seatmap/seatmap_state.h"
#include "texts/text_sets.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
        // The statistics: every question page, the all-scores page.
        for (int q = 1; q <= Questions; ++q)
            benchmark::DoNotOptimize(DrawQuestionChart(c, BuildOptionHistogram(c, q)));
        const ScoreBands bands = DrawScoreBandChart(c, 10);
        const ScoreStats stats = ComputeScoreStats(c, bands.scores);
        StatisticsView view;
        view.allScoresPage = true;
        view.page = bands.page;
        view.averageText = stats.averageText;
        view.stdDevText = stats.stdDevText;
        // The two text exports, as their windows write them.
        const QByteArray statistics =
            AnsiTextFile(c, StatisticsTextLines(c, view, QStringLiteral("Quiz"), Now));
        const ReportGrid sheet = FillScoreSheet(c);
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

} // namespace
