#pragma once

// Exam run state the seat map reads and writes.
struct ExamState {
    // While true the exam faces draw the answer boxes empty; the exam seat
    // view clears it after each redraw.
    bool ClearExamAnswerFlag = false;
    // 1 while a question is out, 2 after the exam was abandoned.
    int ExamRunState = 0;
    // Number of the question to issue next (1 = none issued yet).
    int ExamIssueQuestion = 1;
};
