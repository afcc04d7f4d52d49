#pragma once

#include "core/core_state.h"
#include "exam_fixture.h"

#include "classes/class_state.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"

#include <QStringList>

#include <initializer_list>

// The exam fixture with a paper written in one go: standard answers and
// the students' answers per question, a whole paper collected.
class ResultsTest : public ExamTest {
protected:
    // Single choice: one text per question; multiple choice: the options of
    // each question as one text ("AC"). Every question counts as collected
    // and the run is back at question 1.
    void paper(int type, std::initializer_list<const char *> standard)
    {
        ExamState &e = c().exam;
        e.ExamType = quint8(type);
        int q = 0;
        for (const char *text : standard)
            put(e.StdAnswers, ++q, QString::fromLatin1(text));
        e.ExamQuestionCount = q;
        e.ExamQuestionsCollected = q;
        e.ExamIssueQuestion = 1;
        e.ExamRunState = 2;
    }
    void answers(int student, std::initializer_list<const char *> perQuestion)
    {
        int q = 0;
        for (const char *text : perQuestion)
            put(c().exam.StudentAnswers[size_t(student)], ++q, QString::fromLatin1(text));
    }
    // Names 1 to n of a chosen class.
    void roster(std::initializer_list<const char *> names, const char *className = "3A")
    {
        c().core.CurrentClass = QString::fromLatin1(className);
        int s = 0;
        for (const char *name : names)
            c().classes.Students[++s].Name = QString::fromUtf8(name);
    }

private:
    void put(AnswerSlots &table, int question, const QString &text)
    {
        const int type = c().exam.ExamType;
        const int count = type == SingleChoice ? 1 : OptionsPerQuestion;
        for (int k = 1; k <= count; ++k) {
            QString value;
            if (type == SingleChoice)
                value = text;
            else if (k <= text.size())
                value = text.at(k - 1);
            table[size_t(AnswerSlot(type, question, k))] = value;
        }
    }
};
