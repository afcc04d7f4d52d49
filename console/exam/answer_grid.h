#pragma once

#include "exam/exam_state.h"

#include <QString>

#include <functional>
#include <vector>

// The answer grid of the exam setup dialog (50 boxes in groups of five, ten
// questions a page) and of the listening exam dialog (100 boxes, twenty
// questions a page) as data: the boxes' texts, tags, colours and enabled
// state, the group labels and the page buttons. Single choice shows the
// whole paper, box q being question q; multiple choice shows one page, each
// group of five boxes being one question's option entries.

enum class AnswerBoxColor : quint8 {
    White,
    Current,  // light green: the question out or issued next
    Query,    // light red: an answer marked "?"
    Repeat,   // light yellow: an option repeated within its question
    Disabled, // button face: beyond the question count
};

struct AnswerBox {
    QString text;
    QString tag; // "*" on the boxes of the current question
    bool enabled = true;
    AnswerBoxColor color = AnswerBoxColor::White;
};

// Keys of the grid's navigation.
enum class GridKey : quint8 { Enter, Left, Up, Right, Down, Home, End };

// How many answers of a paper are still open: blank, "?" and (multiple
// choice) questions with a repeated option.
struct OpenAnswerCount {
    int blank = 0;
    int query = 0;
    int repeat = 0;
    int total() const { return blank + query + repeat; }
};

class AnswerGridModel {
public:
    AnswerGridModel(int boxes, int groups);

    int boxCount() const { return int(boxes_.size()) - 1; }
    int groupCount() const { return int(labels_.size()) - 1; }
    // Questions on a multiple-choice page.
    int questionsPerPage() const { return groupCount(); }

    AnswerBox &box(int i) { return boxes_[size_t(i)]; }
    const AnswerBox &box(int i) const { return boxes_[size_t(i)]; }
    QString label(int i) const { return labels_[size_t(i)]; }
    // Page buttons 1 to pageButtons() are shown (0: none).
    int pageButtons() const { return pageButtons_; }
    // The page last shown (1 to 5).
    int page() const { return page_; }
    // The first question of the page shown (the number of label 1).
    int firstQuestion() const { return firstQuestion_; }

    // Redraws the grid: a single-choice paper of `count` questions, or page
    // `page` of a multiple-choice paper, from `source`; the box or group of
    // question `current` turns light green (0: none).
    void showPage(int type, int count, int current, int page, const AnswerSlots &source);
    // The texts of the page shown back into `target`: the page's entries
    // (multiple choice) or entries 1 to boxCount() (single choice).
    void savePage(int type, AnswerSlots &target) const;

    void clearTexts();
    // The box's normal colour: light green when it carries the tag "*".
    AnswerBoxColor normalColor(int i) const;
    int highestEnabled() const;

    // The box the focus moves to from box b, 0 for the dialog's focus sink.
    // n is the question count (single) or the highest enabled box (multiple).
    int navigate(int b, GridKey key, int n, bool singleOfOne) const;

private:
    void markRepeats();

    std::vector<AnswerBox> boxes_;
    std::vector<QString> labels_;
    int pageButtons_ = 0;
    int page_ = 1;
    int firstQuestion_ = 1;
};

// The open answers of a single-choice paper of n questions, entry(q) giving
// the answer of question q.
OpenAnswerCount CountOpenSingle(const std::function<QString(int)> &entry, int n);
// The open questions 1 to n of a multiple-choice paper, each counted once:
// a "?" first, then a repeated option, then no option at all.
OpenAnswerCount CountOpenMulti(const AnswerSlots &entries, int n);

// A label number: one digit after a blank (" 1"), else plain.
QString GroupLabelText(int number);
