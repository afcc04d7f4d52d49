/*
 * Keeps the answer grid as plain data. showPage fills the boxes from an answer-slot array,
 * savePage writes them back, and navigate picks the box a key moves to. Box and label vectors are
 * 1-based, with element 0 unused. savePage maps boxes to slots through the firstQuestion_ that
 * showPage last set. So a page's edits must be saved before another page is shown, or showPage
 * overwrites them.
 */
#include "exam/answer_grid.h"
#include "exam/exam_state.h"

#include <QStringList>

namespace {

constexpr int BoxesPerRow = 10;

} // namespace

QString GroupLabelText(int number)
{
    // Pads a single digit so that " 7" and "12" line up in the labels.
    return number < 10 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
}

// One extra element in each vector lets boxes and labels be indexed from 1.
AnswerGridModel::AnswerGridModel(int boxes, int groups) : boxes_(size_t(boxes) + 1), labels_(size_t(groups) + 1) {}

void AnswerGridModel::clearTexts()
{
    for (int i = 1; i <= boxCount(); ++i)
        box(i).text.clear();
}

AnswerBoxColor AnswerGridModel::normalColor(int i) const
{
    // The "*" tag outlives colour changes, so focus handling can restore light green to the
    // current question's boxes after an edit.
    return box(i).tag == u'*' ? AnswerBoxColor::Current : AnswerBoxColor::White;
}

int AnswerGridModel::highestEnabled() const
{
    // Scans down from the last box and returns 0 when every box is disabled.
    for (int i = boxCount(); i >= 1; --i)
        if (box(i).enabled)
            return i;
    return 0;
}

void AnswerGridModel::showPage(int type, int count, int current, int page, const AnswerSlots &source)
{
    const int boxes = boxCount();
    // Texts and tags are cleared first, so nothing from the previous page survives in boxes this
    // page does not fill.
    for (int i = 1; i <= boxes; ++i) {
        box(i).text.clear();
        box(i).tag.clear();
    }
    // The page is clamped to 1..5, the page buttons that exist.
    page_ = qBound(1, page, 5);
    if (type == SingleChoice) {
        pageButtons_ = 0;
        firstQuestion_ = 1;
        for (int i = 1; i <= groupCount(); ++i)
            labels_[size_t(i)] = GroupLabelText(OptionsPerQuestion * (i - 1) + 1);
        for (int i = 1; i <= boxes; ++i) {
            AnswerBox &b = box(i);
            b.enabled = i <= count;
            b.color = !b.enabled ? AnswerBoxColor::Disabled : (i == current ? AnswerBoxColor::Current : AnswerBoxColor::White);
            if (b.enabled && i == current)
                b.tag = QStringLiteral("*");
        }
        // Only the first count boxes take text; min keeps a count above the box count inside the
        // grid.
        for (int i = 1; i <= std::min(count, boxes); ++i) {
            box(i).text = source[size_t(i)];
            if (box(i).text == u'?')
                box(i).color = AnswerBoxColor::Query;
        }
        return;
    }
    const int perPage = questionsPerPage();
    // Ceiling division. For example, 23 questions at 10 a page give 3 buttons, and 10 or fewer
    // give none.
    pageButtons_ = count <= perPage ? 0 : (count + perPage - 1) / perPage;
    for (int i = 1; i <= groupCount(); ++i)
        labels_[size_t(i)] = GroupLabelText(perPage * (page_ - 1) + i);
    firstQuestion_ = perPage * (page_ - 1) + 1;
    const int lastQuestion = perPage * page_;
    for (int group = 1; group <= groupCount(); ++group) {
        // A group is live when the paper runs past this page or its question is within count. For
        // example, with 23 questions on page 3 (questions 21-30), groups 1-3 are enabled and
        // groups 4-10 disabled.
        const bool enabled = count >= lastQuestion || count - firstQuestion_ + 1 >= group;
        for (int k = 1; k <= OptionsPerQuestion; ++k) {
            AnswerBox &b = box(MultiAnswerSlot(group, k));
            b.enabled = enabled;
            b.color = enabled ? AnswerBoxColor::White : AnswerBoxColor::Disabled;
        }
    }
    // The current question is marked only when it falls on this page; every option box of its
    // group gets the colour and the tag.
    if (current >= firstQuestion_ && current <= lastQuestion) {
        for (int k = 1; k <= OptionsPerQuestion; ++k) {
            AnswerBox &b = box(MultiAnswerSlot(current - firstQuestion_ + 1, k));
            b.color = AnswerBoxColor::Current;
            b.tag = QStringLiteral("*");
        }
    }
    // Box i shows the slot MultiAnswerSlot gives for the page's first question and i. A slot that
    // fails isAnswerSlot leaves the box blank.
    for (int i = 1; i <= boxes; ++i) {
        const int slot = MultiAnswerSlot(firstQuestion_, i);
        box(i).text = isAnswerSlot(slot) ? source[size_t(slot)] : QString();
        if (box(i).text == u'?')
            box(i).color = AnswerBoxColor::Query;
    }
    // Runs last, so Repeat overrides White and Current on a duplicated option. "?" boxes keep
    // Query because "?" is never compared.
    markRepeats();
}

void AnswerGridModel::markRepeats()
{
    for (int group = 1; group <= groupCount(); ++group) {
        for (int k = 1; k <= OptionsPerQuestion; ++k) {
            // Blank and "?" options are skipped. When option k matches another box of its group,
            // that other box is marked, so each box of a matching pair marks its partner.
            const QString option = box(MultiAnswerSlot(group, k)).text.trimmed();
            if (option.isEmpty() || option == u'?')
                continue;
            for (int other = 1; other <= OptionsPerQuestion; ++other) {
                AnswerBox &b = box(MultiAnswerSlot(group, other));
                if (other != k && b.text.trimmed() == option)
                    b.color = AnswerBoxColor::Repeat;
            }
        }
    }
}

void AnswerGridModel::savePage(int type, AnswerSlots &target) const
{
    if (type == SingleChoice) {
        // Writes every box, including disabled ones beyond the question count, into slots 1 to
        // boxCount.
        for (int i = 1; i <= boxCount(); ++i)
            target[size_t(i)] = box(i).text;
        return;
    }
    for (int i = 1; i <= boxCount(); ++i) {
        // Uses the same mapping as showPage, so it is correct only for the page showPage last
        // drew.
        const int slot = MultiAnswerSlot(firstQuestion_, i);
        if (isAnswerSlot(slot))
            target[size_t(slot)] = box(i).text;
    }
}

int AnswerGridModel::navigate(int b, GridKey key, int n, bool singleOfOne) const
{
    const int boxes = boxCount();
    // Returning 0 sends the focus to the sink: for a one-question single paper, a box out of
    // range, or no questions.
    if (singleOfOne || b < 1 || b > boxes || n < 1)
        return 0;
    // The offset from the first row to the last. With 50 boxes it is 40, so Up from box 3 wraps to
    // box 43.
    const int lastRowStart = boxes - BoxesPerRow;
    const auto stepOver = [&](int from, bool up) {
        int to = from;
        // Steps one row at a time, at most once per row, wrapping top to bottom, until it reaches
        // an enabled box. Returns 0 when the whole column is disabled.
        for (int steps = 0; steps < boxes / BoxesPerRow; ++steps) {
            if (up)
                to = to <= BoxesPerRow ? to + lastRowStart : to - BoxesPerRow;
            else
                to = to > lastRowStart ? to - lastRowStart : to + BoxesPerRow;
            if (box(to).enabled)
                return to;
        }
        return 0;
    };
    switch (key) {
    case GridKey::Enter:
    // Enter moves like Right. Right wraps from n to 1, and Left wraps from 1 to n.
    case GridKey::Right: return b < n ? b + 1 : 1;
    case GridKey::Left: return b > 1 ? b - 1 : n;
    case GridKey::Up:
    case GridKey::Down:
        // With no row above or below inside 1..n, Up and Down leave the grid.
        if (b + BoxesPerRow > n && b - BoxesPerRow < 1)
            return 0;
        return stepOver(b, key == GridKey::Up);
    case GridKey::Home:
        // Goes to the row's first box, or 0 when already there. For example, from box 17: 17 - 6 =
        // 11.
        return b % BoxesPerRow == 1 ? 0 : b - (b - 1) % BoxesPerRow;
    case GridKey::End:
        // Goes to the row's last box, capped at n. For example, box 17 gives 20 when n is 23, and
        // 18 when n is 18.
        return b % BoxesPerRow == 0 ? 0 : std::min(n, b + BoxesPerRow - b % BoxesPerRow);
    }
    return 0;
}

OpenAnswerCount CountOpenSingle(const std::function<QString(int)> &entry, int n)
{
    OpenAnswerCount count;
    for (int q = 1; q <= n; ++q) {
        // An answer counts as open when it is blank or "?" after trimming; anything else counts as
        // answered.
        const QString answer = entry(q).trimmed();
        if (answer.isEmpty())
            ++count.blank;
        else if (answer == u'?')
            ++count.query;
    }
    return count;
}

OpenAnswerCount CountOpenMulti(const AnswerSlots &entries, int n)
{
    OpenAnswerCount count;
    // Stops at MaxExamQuestions whatever n is, so the slot reads stay inside entries.
    for (int q = 1; q <= std::min(n, MaxExamQuestions); ++q) {
        QStringList options;
        for (int k = 1; k <= OptionsPerQuestion; ++k)
            options.append(entries[size_t(MultiAnswerSlot(q, k))].trimmed());
        bool repeated = false;
        for (int k = 0; k < OptionsPerQuestion; ++k)
            for (int other = k + 1; other < OptionsPerQuestion; ++other)
                if (!options.at(k).isEmpty() && options.at(k) != u'?' && options.at(k) == options.at(other))
                    repeated = true;
        if (options.contains(QStringLiteral("?")))
            ++count.query;
        else if (repeated)
            ++count.repeat;
        else if (options.join(QString()).isEmpty())
            ++count.blank;
    }
    return count;
}
