#pragma once

#include "exam/result_exports.h"
#include "rating/voice_rating.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Console;
class SheetWorkbook;

// The interpreter's ratings as reports: a heading block, then one block
// per segment of the list with a row per booth (the booth recordings:
// booths 1 to 6, each with its examinee) or per listed position (the
// homework: positions 1 to 10, position 10 written "0"), and the score
// right-aligned in three characters, empty for none.

// The lines of the text report (without line ends); step is told each row
// counted by the progress bar.
QStringList BoothRatingTextLines(const Console &console, BoothKind kind, const QString &fileName,
                                 const QDateTime &now, const std::function<void(int value)> &step = {});
SheetWorkbook BoothRatingWorkbook(const Console &console, BoothKind kind, const QString &fileName,
                                  const QDateTime &now, bool colour,
                                  const std::function<void(int value)> &step = {});
// The progress bar's end: a step per booth of each segment.
int BoothReportSteps(const Console &console, BoothKind kind);

// Write the report to path and tell the teacher the outcome; the previous
// file stays unless the new one was written whole. The spreadsheet one is
// false after a failure, and the run then offers no spreadsheet again.
bool ExportBoothRatingText(Console &console, BoothKind kind, const QString &path, const QString &fileName,
                           const QDateTime &now, const ExportFeedback &feedback);
bool ExportBoothRatingExcel(Console &console, BoothKind kind, const QString &path, const QString &fileName,
                            const QDateTime &now, bool colour, const ExportFeedback &feedback);
