#pragma once

// Exam run state that the seat map and the seat faces read.
struct ExamState {
    // While true the exam faces draw the answer boxes empty; the exam seat
    // view clears it after each redraw.
    bool ClearExamAnswerFlag = false;
};
