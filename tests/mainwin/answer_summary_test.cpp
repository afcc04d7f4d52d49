// The exam's summary in the status bar: the hint by exam type and run
// state, the question count, the question to issue and the standard
// answers from it on, and the keys of a multiple-choice question.
#include "mainwin_fixture.h"

#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "exam/answer_summary.h"
#include "exam/exam_state.h"
#include "mainwin/status_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Paper {
    int type = SingleChoice;
    int count = 1;
    int issue = 1;
    bool nine = false;
    // Slots from 1.
    std::vector<QString> answers;
};

AnswerSummary summarise(const Paper &paper, bool out = false, bool listening = false)
{
    std::vector<QString> entries(1);
    entries.insert(entries.end(), paper.answers.begin(), paper.answers.end());
    AnswerSummaryInput input;
    input.ExamType = paper.type;
    input.QuestionOut = out;
    input.QuestionCount = paper.count;
    input.IssueQuestion = paper.issue;
    input.NineChoices = paper.nine;
    input.ListeningExam = listening;
    input.StdAnswers = entries.data();
    input.StdAnswerSlots = int(entries.size());
    return ComputeAnswerSummary(input);
}

// Multiple-choice entries of questions given as five entries each.
std::vector<QString> multi(std::initializer_list<std::initializer_list<const char *>> questions)
{
    std::vector<QString> entries;
    for (const auto &q : questions) {
        std::vector<QString> keys;
        for (const char *k : q)
            keys.push_back(QString::fromLatin1(k));
        keys.resize(OptionsPerQuestion);
        entries.insert(entries.end(), keys.begin(), keys.end());
    }
    return entries;
}

TEST(AnswerSummaryLine, SingleChoiceShowsTheIssuedQuestionInBracketsAndUnknownsAsQuestionMarks)
{
    struct Case {
        Paper paper;
        const char *line;
    };
    const Case cases[] = {
        {{SingleChoice, 5, 2, false, {"A", "b", "", "X", "5"}}, "( B )   ?  ?  5  "},
        // "I" and "9" are keys only with nine choices; a blank entry is none.
        {{SingleChoice, 3, 1, false, {"I", "9", "  "}}, "( ? )   ?  ?  "},
        {{SingleChoice, 3, 1, true, {"I", "9", "  "}}, "( I )   9  ?  "},
        // The last question alone; a longer entry is judged by its first character.
        {{SingleChoice, 2, 2, false, {"A", "cx"}}, "( CX )   "},
        {{SingleChoice, 1, 1, false, {"?"}}, "( ? )   "},
    };
    for (const Case &k : cases) {
        const AnswerSummary s = summarise(k.paper);
        EXPECT_EQ(s.Answers, QString::fromLatin1(k.line)) << k.line;
        EXPECT_EQ(s.IssueQuestion, QString::number(k.paper.issue));
        EXPECT_EQ(s.QuestionCount, QString::number(k.paper.count));
        EXPECT_FALSE(s.KeysLoaded) << "single choice leaves the keys alone";
    }
}

TEST(AnswerSummaryLine, MultipleChoiceShowsTheIssuedAndTheNextQuestionWithSortedKeys)
{
    struct Case {
        Paper paper;
        const char *line;
        std::array<const char *, 5> keys;
    };
    const Case cases[] = {
        // A repeated key becomes "?", blanks are dropped; "?" sorts first.
        {{MultipleChoice, 3, 1, false, multi({{"C", "a", "", "C", ""}, {"B", "D"}, {"E"}})},
         " ( ? A C )    B D  ",
         {"?", "A", "C", "", ""}},
        // The last question of the paper shows alone.
        {{MultipleChoice, 2, 2, false, multi({{"A"}, {"E", "3", "b"}})}, " ( 3 B E )    ", {"3", "B", "E", "", ""}},
        {{MultipleChoice, 1, 1, false, multi({{"D"}})}, " ( D )    ", {"D", "", "", "", ""}},
        // Questions without a key show "?"; only one "?" of several is kept.
        {{MultipleChoice, 2, 1, false, multi({{"", " ", "X"}, {"?", "?", "Z"}})},
         " ( ? )    ?  ",
         {"?", "", "", "", ""}},
        // Nine choices make "I" and "9" keys; without them they drop out.
        {{MultipleChoice, 2, 1, true, multi({{"I", "9"}, {"F"}})}, " ( 9 I )    F  ", {"9", "I", "", "", ""}},
        {{MultipleChoice, 2, 1, false, multi({{"I", "9", "1"}, {"F"}})}, " ( 1 )    ?  ", {"1", "", "", "", ""}},
        // An entry of several characters counts by its first and is split up.
        {{MultipleChoice, 1, 1, false, multi({{"ba", "c"}})}, " ( A B C )    ", {"A", "B", "C", "", ""}},
    };
    for (const Case &k : cases) {
        const AnswerSummary s = summarise(k.paper);
        EXPECT_EQ(s.Answers, QString::fromLatin1(k.line)) << k.line;
        ASSERT_TRUE(s.KeysLoaded);
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(s.Keys[size_t(row)], QString::fromLatin1(k.keys[size_t(row - 1)])) << k.line << " row " << row;
    }
}

TEST(AnswerSummaryLine, TheHintFollowsTheTypeAndTheRunStateAndAListeningExamShowsOnlyTheCount)
{
    const Paper single{SingleChoice, 4, 2, false, {"A", "B"}};
    const Paper multiple{MultipleChoice, 4, 2, false, multi({{"A"}, {"B"}})};
    EXPECT_EQ(summarise(single).Hint, 18);
    EXPECT_EQ(summarise(single, true).Hint, 19);
    EXPECT_EQ(summarise(multiple).Hint, 20);
    EXPECT_EQ(summarise(multiple, true).Hint, 21);

    const AnswerSummary listening = summarise(multiple, true, true);
    EXPECT_EQ(listening.Hint, 21);
    EXPECT_EQ(listening.QuestionCount, QStringLiteral("4"));
    EXPECT_FALSE(listening.AnswersShown);
    EXPECT_FALSE(listening.KeysLoaded);
}

class AnswerSummaryPanels : public ::testing::Test, protected MainWinFixture {
protected:
    QString panel(int k) { return console().mainwin.StatusPanelText[size_t(k)]; }
};

TEST_F(AnswerSummaryPanels, TheConsoleShowsTheSummaryAndLoadsTheKeysWithTheirMatchesCleared)
{
    ExamState &exam = console().exam;
    console().options.OptMaxAnswer = false;
    exam.ExamType = MultipleChoice;
    exam.ExamRunState = 1;
    exam.ExamQuestionCount = 3;
    exam.ExamIssueQuestion = 1;
    const std::vector<QString> entries = multi({{"C", "a", "", "C", ""}, {"B", "D"}});
    for (size_t i = 0; i < entries.size(); ++i)
        exam.StdAnswers[i + 1] = entries[i];
    for (int row = 1; row <= 5; ++row)
        exam.AnswerGroups[size_t(row)] = {QStringLiteral("Z"), true};

    ShowAnswerSummary(console());
    EXPECT_EQ(panel(1), QStringLiteral("  ") + StatusHintText(console(), 21));
    EXPECT_EQ(panel(2), QStringLiteral("3"));
    EXPECT_EQ(panel(3), QStringLiteral("1"));
    EXPECT_EQ(panel(4), QStringLiteral(" ( ? A C )    B D  "));
    const char *keys[] = {"?", "A", "C", "", ""};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(exam.AnswerGroups[size_t(row)].Answer, QString::fromLatin1(keys[row - 1])) << row;
        EXPECT_FALSE(exam.AnswerGroups[size_t(row)].Matched) << row;
    }

    // A listening exam keeps panels 3 and 4 and the keys.
    console().options.OptEarExam = true;
    exam.ExamQuestionCount = 7;
    exam.ExamRunState = 2;
    exam.AnswerGroups[1] = {QStringLiteral("E"), true};
    ShowAnswerSummary(console());
    EXPECT_EQ(panel(1), QStringLiteral("  ") + StatusHintText(console(), 20));
    EXPECT_EQ(panel(2), QStringLiteral("7"));
    EXPECT_EQ(panel(4), QStringLiteral(" ( ? A C )    B D  "));
    EXPECT_EQ(exam.AnswerGroups[1].Answer, QStringLiteral("E"));
    EXPECT_TRUE(exam.AnswerGroups[1].Matched);
}

} // namespace
