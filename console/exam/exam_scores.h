#pragma once

class Console;

// How the results score a student over the collected questions. The score
// sheet, the statistics and the team scores share these, so the three
// windows agree on every answer.

// Right when the student answered (a blank answer is never right) and the
// answer equals the standard answer exactly (single choice) or holds the
// same set of options (multiple choice).
bool IsAnswerRight(const Console &console, int student, int question);
// Right answers over questions 1 to ExamQuestionsCollected.
int CountRightAnswers(const Console &console, int student);
// The score by the exam's scoring rule: equal points shared by the
// collected questions, or the points of the right questions by range,
// never above the full score.
int StudentScore(const Console &console, int student);
