#pragma once

#include "exam/report_grid.h"

#include <QColor>

class Console;
class ExamScoreTable;

// The score sheet: one row per student number 1 to SeatCount, one column
// per collected question, every answer coloured right or wrong, then each
// student's right answers and score (computed only once the whole paper
// is collected).

// Grey of the name column and of a question a student left open ("?").
inline const QColor UnansweredColor(223, 223, 223);

// Columns of the sheet before the questions.
inline constexpr int SheetNumberColumn = 0;
inline constexpr int SheetNameColumn = 1;
inline constexpr int SheetScoreColumn = 2;
inline constexpr int SheetRightColumn = 3;
inline constexpr int SheetFirstQuestionColumn = 4;

// The sheet of the exam's type (single or multiple choice).
ReportGrid FillScoreSheet(const Console &console);
// The same from the answers scored once.
ReportGrid FillScoreSheet(const Console &console, const ExamScoreTable &table);
