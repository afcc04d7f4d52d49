// The answer grid of both setup dialogs: pages, labels, colours, the keys'
// navigation and the open-answer counts.
#include "exam/answer_grid.h"
#include "exam/exam_state.h"

#include <gtest/gtest.h>

namespace {

// Builds answer slots from pairs of slot and text; slots not named keep their default value.
AnswerSlots paper(std::initializer_list<std::pair<int, const char *>> entries)
{
    AnswerSlots out;
    for (const auto &[slot, text] : entries)
        out[size_t(slot)] = QString::fromLatin1(text);
    return out;
}

} // namespace

TEST(AnswerGrid, SingleChoiceShowsTheWholePaper)
{
    // A 50-box grid paging by ten: twelve questions, the fourth one current, page 1.
    AnswerGridModel grid(50, 10);
    grid.showPage(SingleChoice, 12, 4, 1, paper({{1, "A"}, {4, "?"}, {12, "C"}, {13, "D"}}));
    EXPECT_EQ(grid.pageButtons(), 0);
    // Single-choice labels mark each row's first question, right-aligned to two places, so the
    // rows start at 1, 6 and 11.
    EXPECT_EQ(grid.label(1), QStringLiteral(" 1"));
    EXPECT_EQ(grid.label(2), QStringLiteral(" 6"));
    EXPECT_EQ(grid.label(3), QStringLiteral("11"));
    EXPECT_TRUE(grid.box(12).enabled);
    // Box 13 lies past the twelve questions: it is disabled, grey and empty although the paper
    // holds "D" there.
    EXPECT_FALSE(grid.box(13).enabled);
    EXPECT_EQ(grid.box(13).color, AnswerBoxColor::Disabled);
    EXPECT_EQ(grid.box(13).text, QString());
    EXPECT_EQ(grid.box(12).text, QStringLiteral("C"));
    // The question to issue is green with its tag; a "?" shows red.
    EXPECT_EQ(grid.box(4).tag, QStringLiteral("*"));
    // Box 4 shows Query, while its normal colour stays Current.
    EXPECT_EQ(grid.box(4).color, AnswerBoxColor::Query);
    EXPECT_EQ(grid.normalColor(4), AnswerBoxColor::Current);
    // With question 5 current and an empty paper, only box 5 is Current and the rest are white.
    grid.showPage(SingleChoice, 12, 5, 1, paper({}));
    EXPECT_EQ(grid.box(5).color, AnswerBoxColor::Current);
    EXPECT_EQ(grid.box(1).color, AnswerBoxColor::White);
}

TEST(AnswerGrid, MultipleChoiceShowsTenQuestionsAPage)
{
    AnswerGridModel grid(50, 10);
    const AnswerSlots draft = paper({{MultiAnswerSlot(21, 1), "B"}, {MultiAnswerSlot(21, 2), "B"},
                                     {MultiAnswerSlot(22, 1), "?"}, {MultiAnswerSlot(24, 3), "A"},
                                     {MultiAnswerSlot(30, 5), "E"}});
    // 23 questions, page 3: questions 21 to 30 appear as boxes 1 to 50, five options each.
    grid.showPage(MultipleChoice, 23, 22, 3, draft);
    // 23 questions at ten a page give three page buttons.
    EXPECT_EQ(grid.pageButtons(), 3);
    EXPECT_EQ(grid.label(1), QStringLiteral("21"));
    EXPECT_EQ(grid.label(10), QStringLiteral("30"));
    EXPECT_EQ(grid.firstQuestion(), 21);
    // Only questions 21 to 23 exist, so the enabled boxes end at question 3's fifth option, and
    // highestEnabled is 15 (3 times 5).
    EXPECT_TRUE(grid.box(MultiAnswerSlot(3, 5)).enabled);
    EXPECT_FALSE(grid.box(MultiAnswerSlot(4, 1)).enabled);
    EXPECT_EQ(grid.box(MultiAnswerSlot(4, 3)).text, QStringLiteral("A")) << "disabled groups still show their text";
    EXPECT_EQ(grid.box(50).text, QStringLiteral("E"));
    // Question 21 holds "B" twice, so both boxes are Repeat. Question 22, the current one, shows
    // Query on its "?" and Current with the tag on option 2.
    EXPECT_EQ(grid.box(MultiAnswerSlot(1, 1)).color, AnswerBoxColor::Repeat);
    EXPECT_EQ(grid.box(MultiAnswerSlot(1, 2)).color, AnswerBoxColor::Repeat);
    EXPECT_EQ(grid.box(MultiAnswerSlot(2, 1)).color, AnswerBoxColor::Query);
    EXPECT_EQ(grid.box(MultiAnswerSlot(2, 2)).color, AnswerBoxColor::Current);
    EXPECT_EQ(grid.box(MultiAnswerSlot(2, 2)).tag, QStringLiteral("*"));
    EXPECT_EQ(grid.highestEnabled(), 15);

    // Saving the page writes its slots only.
    AnswerSlots target;
    target[1] = QStringLiteral("kept");
    grid.box(1).text = QStringLiteral("D");
    // Box 1 stands for question 21's first option, so "D" goes to MultiAnswerSlot(21, 1), and slot
    // 1 of the target keeps "kept".
    grid.savePage(MultipleChoice, target);
    EXPECT_EQ(target[MultiAnswerSlot(21, 1)], QStringLiteral("D"));
    EXPECT_EQ(target[1], QStringLiteral("kept"));

    // Ten questions or fewer show no page buttons; the listening grid
    // pages by twenty.
    grid.showPage(MultipleChoice, 10, 1, 1, draft);
    EXPECT_EQ(grid.pageButtons(), 0);
    AnswerGridModel listening(100, 20);
    // A listening paper of 45 questions at twenty a page: page 3 holds 41 to 45, so boxes up to 25
    // are enabled and box 26 is not.
    listening.showPage(MultipleChoice, 45, 0, 3, draft);
    EXPECT_EQ(listening.pageButtons(), 3);
    EXPECT_EQ(listening.label(1), QStringLiteral("41"));
    EXPECT_TRUE(listening.box(25).enabled);
    EXPECT_FALSE(listening.box(26).enabled);
    EXPECT_EQ(listening.box(1).color, AnswerBoxColor::White) << "no current question in a listening paper";
}

TEST(AnswerGrid, NavigationWrapsAndSkipsDisabledBoxes)
{
    // 25 questions fill the grid's first five rows of five; the rows below are disabled.
    AnswerGridModel grid(50, 10);
    grid.showPage(SingleChoice, 25, 1, 1, paper({}));
    struct Case {
        int from;
        GridKey key;
        int to;
    };
    // Up and Down keep the column and wrap past disabled rows. Enter, Left and Right wrap at the
    // ends. Home and End go to the row's start or end, and give 0 when the box is already there.
    const Case cases[] = {
        {3, GridKey::Up, 23},     // 43 and 33 are disabled
        {23, GridKey::Down, 3},   // 33 and 43 disabled, on to the top row
        {25, GridKey::Enter, 1},
        {24, GridKey::Right, 25},
        {1, GridKey::Left, 25},
        {11, GridKey::Home, 0},
        {14, GridKey::Home, 11},
        {24, GridKey::End, 25},
        {20, GridKey::End, 0},
    };
    for (const Case &k : cases)
        EXPECT_EQ(grid.navigate(k.from, k.key, 25, false), k.to) << k.from;
    // Five questions fill a single row, so vertical moves have nowhere to go.
    grid.showPage(SingleChoice, 5, 1, 1, paper({}));
    EXPECT_EQ(grid.navigate(3, GridKey::Up, 5, false), 0) << "one row: up and down leave the grid";
    // With one question and the last flag set, each of these keys gives 0.
    for (GridKey key : {GridKey::Enter, GridKey::Left, GridKey::Up, GridKey::End})
        EXPECT_EQ(grid.navigate(1, key, 1, true), 0);

    AnswerGridModel listening(100, 20);
    listening.showPage(SingleChoice, 100, 0, 1, paper({}));
    // The listening grid also keeps the column when wrapping: 10 goes up to 100 and 95 goes down
    // to 5.
    EXPECT_EQ(listening.navigate(10, GridKey::Up, 100, false), 100);
    EXPECT_EQ(listening.navigate(95, GridKey::Down, 100, false), 5);
}

TEST(AnswerGrid, OpenAnswersAreCountedOncePerQuestion)
{
    // Eight questions: 1 is a query, and 3, 5 and 7 are answered. 2, 4 and 6 have no entry, and 8
    // holds a space, which counts as blank.
    const AnswerSlots entries = paper({{1, "?"}, {3, "A"}, {5, "1"}, {7, "2"}, {8, " "}});
    const OpenAnswerCount single = CountOpenSingle([&](int q) { return entries[size_t(q)]; }, 8);
    EXPECT_EQ(single.query, 1);
    EXPECT_EQ(single.blank, 4); // 2, 4, 6 and the blank 8
    EXPECT_EQ(single.total(), 5);

    // Question 1 repeats A, question 2 has both a query and a repeated B, and question 4 holds one
    // option; questions 3 and 5 are empty.
    const AnswerSlots multi = paper({{MultiAnswerSlot(1, 1), "A"}, {MultiAnswerSlot(1, 2), "C"}, {MultiAnswerSlot(1, 3), "A"},
                                     {MultiAnswerSlot(2, 1), "?"}, {MultiAnswerSlot(2, 2), "B"}, {MultiAnswerSlot(2, 3), "B"},
                                     {MultiAnswerSlot(4, 5), "D"}});
    const OpenAnswerCount open = CountOpenMulti(multi, 5);
    // Question 2 counts once, as a query and not as a repeat, so five questions give a total of 4.
    EXPECT_EQ(open.repeat, 1);
    EXPECT_EQ(open.query, 1);
    EXPECT_EQ(open.blank, 2); // questions 3 and 5
    EXPECT_EQ(open.total(), 4);
}
