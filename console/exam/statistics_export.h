#pragma once

#include "exam/exam_statistics.h"
#include "exam/result_exports.h"
#include "platform/spreadsheet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Console;

// The exports of the statistics chart window: the page it shows, as a
// text file or as a workbook with a data sheet and a chart sheet. Neither
// computes anything: every figure is the text the page shows.

// What the window shows when the export starts.
struct StatisticsView {
    bool allScoresPage = false;
    ChartPage page;           // the page shown
    QString questionText;     // the question list's text
    QString questionUnitText; // the question page's unit list's text (empty: none chosen)
    QString averageText;
    QString stdDevText;
};

// Rows of the page that the exports write: the leading visible ones.
int ExportedRows(const ChartPage &page);

QStringList StatisticsTextLines(const Console &console, const StatisticsView &view, const QString &fileName,
                                const QDateTime &now);
// Writes the text file whole and reports the end; false when not written
// (the file there before stays).
bool ExportStatisticsText(Console &console, const StatisticsView &view, const QString &path,
                          const QString &fileName, const QDateTime &now, const ExportFeedback &feedback);

// Palette index of the seventh series or slice.
inline constexpr int SeventhSeriesPalette = 54;

SheetWorkbook StatisticsWorkbook(const Console &console, const StatisticsView &view, const QString &fileName,
                                 const QDateTime &now, bool colour);
// Writes the workbook whole and reports the end; on failure the file there
// before stays, "Operation error in Excel." is shown and no export window
// offers the spreadsheet format again for the run.
bool ExportStatisticsExcel(Console &console, const StatisticsView &view, const QString &path,
                           const QString &fileName, const QDateTime &now, bool colour,
                           const ExportFeedback &feedback);
