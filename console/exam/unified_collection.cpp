/*
 * Runs the unified collection: ToggleUnifiedExam starts it when ExamRunState is 2 and ends it
 * otherwise. Starting clears old answers, puts the boxes in exam mode and announces the paper's
 * question count. Ending stops answer collection, asks how many questions to fetch, runs the
 * seat-by-seat fetch in its progress dialog, leaves exam mode and sets ExamRunState back to 2.
 * UnifiedFetch walks the seat list taken at its construction and tracks the asked seat through
 * AnswerSeatAsked and AnswerBytesReceived.
 */
#include "exam/unified_collection.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/answer_summary.h"
#include "exam/exam_layout_model.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "exam/tog_prog_form.h"
#include "exam/tog_total_form.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"

std::vector<int> SeatsToFetch(const Console &console)
{
    std::vector<int> seats;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const int state = console.classes.Presence[seat].State;
        // Inactive seats and seats in presence state 3 or 4 are left out; the rest are listed in
        // seat order.
        if (console.seats.SeatInfo[seat].Active && state != 3 && state != 4)
            seats.push_back(seat);
    }
    return seats;
}

UnifiedFetch::UnifiedFetch(Console &console) : console_(console), seats_(SeatsToFetch(console)) {}

void UnifiedFetch::start()
{
    ConnectSub_VOQKD::SendNetSeatGroup(console_, console_.exam.ExamQuestionsCollected);
    console_.hostlink.ExpectedReplyMode = 15;
    askNext();
}

void UnifiedFetch::askNext()
{
    // The asked seat is cleared before the end check, so a finished fetch reports seat 0.
    asked_ = 0;
    console_.exam.AnswerSeatAsked = 0;
    if (finished_ || next_ >= seats_.size() || progress_ >= seatCount()) {
        finished_ = true;
        return;
    }
    // progress_ counts the seats asked, the current one included. The bar therefore reaches the
    // seat count when the last seat is asked.
    ++progress_;
    asked_ = seats_[next_++];
    console_.exam.AnswerSeatAsked = asked_;
    console_.exam.AnswerBytesReceived = 0;
    lastCount_ = 0;
    ConnectSub_VOQKD::SendNetSeatChannel(console_, asked_);
    // The silence clock starts at the request, so a seat that never replies is left SilenceMs
    // later.
    lastArrival_ = console_.clock().tickCount();
}

void UnifiedFetch::step()
{
    if (finished_ || asked_ == 0)
        return;
    const int received = console_.exam.AnswerBytesReceived;
    const qint64 now = console_.clock().tickCount();
    // A seat is done once at least as many bytes as questions fetched have arrived. With 0
    // questions, a single byte is enough.
    if (received > 0 && received >= console_.exam.ExamQuestionsCollected) {
        ColourSeatAnswerBoxes(console_, RightAnswerColor, asked_);
        askNext();
        return;
    }
    // Any change in the count restarts the silence clock, so a seat that keeps sending is waited
    // for as long as it sends.
    if (received != lastCount_) {
        lastCount_ = received;
        lastArrival_ = now;
        return;
    }
    // Silent from the start, or silent since the last byte: what arrived
    // stays, the seat is marked and the next one asked.
    if (now - lastArrival_ >= SilenceMs) {
        ColourSeatAnswerBoxes(console_, WrongAnswerColor, asked_);
        askNext();
    }
}

void UnifiedFetch::cancel()
{
    finished_ = true;
    asked_ = 0;
    console_.exam.AnswerSeatAsked = 0;
}

namespace {

void startCollection(Console &console)
{
    ExamState &exam = console.exam;
    // While CountOpenExamPaper reports anything open, only the message is shown and key focus is
    // restored.
    if (CountOpenExamPaper(console).total() > 0) {
        ShowMessage(console, console.texts.value("MStr_StdAnswerNoSet"), 64, console.texts.value("MStr_Message"));
        RestoreKeyFocus(console);
        return;
    }
    // Old answers are cleared below, so the user is asked first; cancelling leaves everything as
    // it was.
    if (exam.ExamQuestionsCollected > 0
        && ShowMessage(console, console.texts.value("MStr_ClearExamOldRec"), 68, console.texts.value("MStr_Message"),
                       true)
               == MsgCancel)
        return;
    SetIssueButtonTip(console, "MStr_GetAnswer");
    exam.graph.GraphOneQuestion = 1;
    ColourSeatAnswerBoxes(console, EmptyAnswerColor, 0);
    ClearStudentAnswers(console);
    ConnectSub::SetAnswerPadMode(console);
    ConnectSub_VOQKD::SendNetExamMode(console, true);
    ConnectSub_VOQKD::SendNetSeatGroup(console, exam.ExamQuestionCount);
    exam.ExamRunState = 1;
    DrawSeatsExam(console, 0, false);
    ShowAnswerSummary(console);
    EndLogLine(console);
}

void endCollection(Console &console)
{
    ConnectSub::StopAnswerCollect(console);
    ShowTogTotalForm(console);
    ShowTogProgForm(console);
    ConnectSub_VOQKD::SendNetExamMode(console, false);
    ShowMessage(console, console.texts.value("MStr_ExamFinish"), 64, console.texts.value("MStr_Message"));
    ConnectSub::StartAnswerCollect(console);
    console.core.CurrentFunctionItem = 0;
    console.exam.ExamIssueQuestion = 1;
    console.exam.ExamRunState = 2;
    SetIssueButtonTip(console, "MStr_OutQuestion");
    ShowAnswerSummary(console);
    EndLogLine(console);
}

} // namespace

void ToggleUnifiedExam(Console &console)
{
    console.panel.ItemButtonOn[6][3] = false;
    if (console.exam.ExamRunState == 2)
        startCollection(console);
    else
        endCollection(console);
}
