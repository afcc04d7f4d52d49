#pragma once

class Console;

// Exam item 3, the question cycle over the exam settings: while the exam
// is idle (ExamRunState 2) a press issues question ExamIssueQuestion to the
// boxes (after its standard answer is settled); while a question is out
// (ExamRunState 1) a press collects its answers and stores them, and the
// last question ends the paper. In letter mode a collection that is not
// the last one issues the next question with the same press. Boxes with a
// display collect the whole paper at once instead.
//
// on false (a second press while one is handled) only ends the log line
// and refreshes the item's tooltip; it never issues or collects.
void RunExamQuestionCycle(Console &console, bool on);
