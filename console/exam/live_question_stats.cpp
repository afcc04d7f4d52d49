/*
 * Derives the figures of the live single-question window from the seats' answer boxes and the
 * status-bar summary, and clamps the window's saved position.
 */
#include "exam/live_question_stats.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"

#include <algorithm>

LiveQuestionStats CountLiveAnswers(const Console &console)
{
    LiveQuestionStats stats;
    stats.options = console.options.OptMaxAnswer ? 9 : 5;
    // All nine options are counted, but the shares use only the total of the rows shown. For
    // example, with five rows and counts 3, 1, 0, 0, 0 plus 2 for option 7, the total is 4 and
    // option 1 gets 3 of 4.
    std::array<int, LiveOptionRows + 1> all{};
    const int last = std::min(console.core.SeatCount2, MaxSeats);
    for (int seat = 1; seat <= last; ++seat) {
        const SeatControl &box = console.seats.controls.at(SeatElement::ExamAnswerText, seat);
        if (!box.Visible)
            continue;
        // Single choice reads the box caption. Other exam types read the tooltip that lists the
        // chosen options.
        const QString &text = console.exam.ExamType == SingleChoice ? box.Caption : box.ToolTip;
        for (const QChar ch : text)
            if (const int option = AnswerOptionIndex(ch))
                ++all[size_t(option)];
    }
    int total = 0;
    for (int i = 1; i <= stats.options; ++i) {
        stats.counts[size_t(i)] = all[size_t(i)];
        total += all[size_t(i)];
    }
    for (int i = 1; i <= stats.options; ++i)
        stats.shares[size_t(i)] = PercentText(stats.counts[size_t(i)], total);
    return stats;
}

std::array<bool, LiveOptionRows + 1> LiveStandardMarks(const Console &console)
{
    std::array<bool, LiveOptionRows + 1> marks{};
    // Marks exist only while ExamRunState is 1; otherwise every entry stays false.
    if (console.exam.ExamRunState != 1)
        return marks;
    for (const QChar ch : console.mainwin.StatusPanelText[4]) {
        // Reading stops at the first ")" or "?", so later text in the panel marks nothing.
        if (ch == u')' || ch == u'?')
            break;
        if (const int option = AnswerOptionIndex(ch))
            marks[size_t(option)] = true;
    }
    return marks;
}

int LivePositionTwips(int twips)
{
    // For example, 40000 is stored as 32767 and -40000 as -32768.
    return std::clamp(twips, -32768, 32767);
}
