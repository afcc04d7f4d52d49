#pragma once

#include "exam/exam_state.h"

#include <QString>

#include <array>

// The ten range rows of the exam setup dialog: start question, end question
// and points (rule 2) or percent (rule 3), as typed; fields 1 to 3 of rows
// 1 to 10.
using ScoreRangeRowsText = std::array<std::array<QString, 4>, ScoreRangeRows + 1>;
using ScoreRangeMarks = std::array<std::array<bool, 4>, ScoreRangeRows + 1>;

// What the check of OK made of the rows: whether OK may go on, the rows
// tidied (and, when accepted, ordered by start), the text key of the
// message to show and the fields to mark red.
struct ScoreRangeCheck {
    bool accepted = true;
    ScoreRangeRowsText rows;
    const char *message = nullptr;
    ScoreRangeMarks red{};
};

// rule: 1 equal points (the rows are not looked at), 2 points per range,
// 3 percent per range. The ranges must cover questions 1 to questionCount
// exactly once each; points must not exceed the full score, percentages
// not 100.
ScoreRangeCheck AdjustSelfScoreField(int rule, const ScoreRangeRowsText &rows, int fullScore, int questionCount);

// The text a range field keeps when it is left: empty for an empty text or
// 0, else the number capped at `cap`.
QString CommitRangeField(const QString &text, int cap);
