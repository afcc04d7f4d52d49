// Exam mode on the boxes, issuing and collecting questions, the answer pad
// and the unified collection of boxes with the display module.
#include "boxcmd/answer_collection.h"
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/poll_round_time.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"

namespace boxcmd {

namespace {

// The exam frames of the route and answer-key letters come from the VOQ-KC
// module itself, past the facade.
void answerKeysOff(Console &c)
{
    // Both steps run KC's implementation whatever model the caller dispatched, with the collection
    // stopped before the idle route is sent.
    StopAnswerCollect(c, BoxModel::KC);
    SendRouteIdle(c, BoxModel::KC);
}

void armCollectTimer(Console &c)
{
    // The collection timer runs only when a collection time limit is set. ForceGetTicks restarts
    // from zero for each armed question; with no limit the timer is switched off instead.
    if (c.answerCollection.ExamCollectMinutes > 0 || c.answerCollection.ExamCollectSeconds > 0) {
        SetWindowTimer(c, QStringLiteral("ForceGetTimer"), true, 100);
        c.answerCollection.ForceGetTicks = 0;
    } else {
        SetWindowTimer(c, QStringLiteral("ForceGetTimer"), false, 0);
    }
}

void sendQuestionNumber(Console &c, int question)
{
    // The C frame carries the question number only when the exam-time option is set; otherwise
    // nothing is sent.
    if (c.options.OptExamTime)
        sendCleared(c, 'C', AllSeats, question);
}

// VOQ-KA asks every box in turn; the host marks the end of the round with
// a frame for seat 81. The wait ends there or after the poll limit.
void pollAnswers(Console &c)
{
    // The command buffer and channel marks are emptied before the G frame opens the round.
    ClearCommandBuffer(c);
    clearMarks(c);
    sendCleared(c, 'G', 0, 0);
    // With OptSkipHardware set, the wait is skipped, but the round is still closed below.
    if (!c.options.OptSkipHardware) {
        const qint32 limit = c.boxcmd.AnswerPollLimit;
        c.hostlink.AcceptBoxReplies = true;
        ShowProgressWindow(c, 0, limit);
        pumpMessages();
        CenterMouseCursor(c);
        LockMouseCursor(c);
        // The loop ends when AnswerReplyReceived becomes true during a wait, or once elapsed
        // exceeds the limit. The limit is compared with raw tick differences.
        c.hostlink.AnswerReplyReceived = false;
        qint64 start = c.clock().tickCount();
        while (!c.hostlink.AnswerReplyReceived) {
            qint64 elapsed = c.clock().tickCount() - start;
            // A negative difference means the tick counter wrapped. The start is moved to zero, so
            // elapsed becomes the raw count: start 100 and clock 40 give -60, then elapsed 40.
            if (elapsed < 0) {
                start = 0;
                elapsed = c.clock().tickCount();
            }
            if (elapsed > limit)
                break;
            SetProgressWindowValue(c, int(elapsed));
            // Short waits keep the receive timer running without spinning.
            c.WaitMs(10);
        }
        CloseProgressWindow(c);
        // AcceptBoxReplies stays on during this 500 ms wait, so late replies are still taken
        // before it is turned off.
        c.WaitMs(500);
        c.hostlink.AcceptBoxReplies = false;
        UnlockMouseCursor(c);
    }
    // Whether or not hardware was polled, the batch is closed, collection is stopped and seat talk
    // is released.
    EndRouteBatch(c, BoxModel::KC);
    StopAnswerCollect(c, BoxModel::KC);
    ApplyMonitorSeats(c);
}

// N frames of the unified collection: letter N, two raw bytes, then "00";
// the demonstration box takes them without the trailing digits.
void sendUnified(Console &c, int byte1, int byte2, int replyMode = 0)
{
    // Only byte2 is range-checked. An out-of-range value is recorded as a skipped N frame, and
    // nothing is sent.
    if (byte2 < 0 || byte2 > 255) {
        logSkip(c, QStringLiteral("N %1 %2").arg(byte1).arg(byte2));
        return;
    }
    if (c.options.OptOneBoxDemo) {
        sendThreeBytes(c, 'N', byte1, byte2);
        return;
    }
    SetBoxCommandBytes(c, QStringLiteral("N"), quint8(byte1), quint8(byte2), 0, true);
    SendBoxCommand(c, replyMode);
}

} // namespace

void ResetExamQuestion(Console &c)
{
    if (c.options.OptExamTime)
        sendCleared(c, 'C', AllSeats, 0);
}

void StartExamMode(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    if (!tr.softVoice) {
        ResetExamQuestion(c);
        answerKeysOff(c);
    }
    // Only VOQ-KA polls, so only it measures the round time here; pollAnswers reads it from
    // AnswerPollLimit.
    if (m == BoxModel::KA)
        c.boxcmd.AnswerPollLimit = GetPollRoundTime(c);
    if (tr.examBoxMode) {
        ClearCommandBuffer(c);
        clearMarks(c);
        sendBytes(c, 'P', '0', 'L', 0, false);
        sendBytes(c, 'P', '0', 'E', 0, false);
    }
    if (tr.examType6Frames)
        sendBytes(c, 'g', '0', '1', 0, true);
    // For every model the collection timer is stopped and box replies are refused until a question
    // is issued.
    SetWindowTimer(c, QStringLiteral("ForceGetTimer"), false, 0);
    c.hostlink.AcceptBoxReplies = false;
    c.boxcmd.ExamModeStarted = true;
}

void StopExamMode(Console &c, BoxModel m, bool force)
{
    // Without force, a stop does nothing unless StartExamMode ran since the last stop.
    if (!force && !c.boxcmd.ExamModeStarted)
        return;
    const BoxTraits tr = boxTraits(c, m);
    if (!tr.softVoice) {
        ResetExamQuestion(c);
        answerKeysOff(c);
    }
    // VOQ-KA also switches every ZYL output off.
    if (m == BoxModel::KA)
        ConnectSub::SendZylAllOff(c);
    SetWindowTimer(c, QStringLiteral("ForceGetTimer"), false, 0);
    c.hostlink.AcceptBoxReplies = false;
    if (tr.examStopMode)
        sendUnmarked(c, 'c', 0, 0);
    if (tr.examType6Frames)
        sendBytes(c, 'G', '0', '1', 0, true);
    c.boxcmd.ExamModeStarted = false;
}

void IssueExamQuestion(Console &c, BoxModel m, int question)
{
    // VOQ-KA neither opens answer keys nor accepts replies here; its answers come in through
    // pollAnswers at collection.
    if (m == BoxModel::KA) {
        // VOQ-KA tells the question number after the routing; its answer
        // keys open only at the collection.
        c.boxcmd.followUps.showExamCountdown(c, 2, 0, 0);
        pumpMessages();
        ApplyMonitorSeats(c);
        sendQuestionNumber(c, question);
        armCollectTimer(c);
        return;
    }
    // The other models send the question number before the routing. Then the answer keys open
    // (except on softVoice models) and replies are accepted.
    c.boxcmd.followUps.showExamCountdown(c, 2, 0, 0);
    pumpMessages();
    sendQuestionNumber(c, question);
    ApplyMonitorSeats(c);
    if (!boxTraits(c, m).softVoice)
        StartAnswerCollect(c, BoxModel::KC);
    c.hostlink.AcceptBoxReplies = true;
    armCollectTimer(c);
}

// The question number is not used.
void CollectExamAnswers(Console &c, BoxModel m, int)
{
    if (m == BoxModel::KA) {
        pollAnswers(c);
        return;
    }
    ApplyMonitorSeats(c);
    if (!boxTraits(c, m).softVoice) {
        SendRouteIdle(c, BoxModel::KC);
        StopAnswerCollect(c, BoxModel::KC);
    }
}

void SetAnswerPadMode(Console &c, BoxModel m)
{
    // ExamType 1 selects the upper-case letter, and any other type the lower-case one. With
    // OptMaxAnswer off and type 2, 'U' + 32 gives 'u'.
    const bool single = c.answerCollection.ExamType == 1;
    // The Card demonstration box takes a three-byte X or x frame instead.
    if (m == BoxModel::Card && c.options.OptOneBoxDemo) {
        ClearCommandBuffer(c);
        sendThreeBytes(c, single ? 'X' : 'x', '0', '0');
        return;
    }
    const char letter = c.options.OptMaxAnswer ? 'X' : 'U';
    sendUnmarked(c, single ? letter : char(letter + ('a' - 'A')), 0, 0);
}

} // namespace boxcmd

namespace ConnectSub_VOQKD {

void SendNetExamMode(Console &c, bool on)
{
    // When the unified collection is in use, this busies the boxes, releases seat talk and opens
    // KC collection and replies. It then sends N with '5' for on or '6' for off, and reroutes
    // sources by the speaker button.
    if (!UsesUnifiedCollection(c))
        return;
    ConnectSub::SetBoxBusy(c, true);
    boxcmd::ApplyMonitorSeats(c);
    boxcmd::StartAnswerCollect(c, BoxModel::KC);
    c.hostlink.AcceptBoxReplies = true;
    boxcmd::sendUnified(c, '0', on ? '5' : '6');
    ConnectSub::RouteActiveSources(c, boxcmd::speakerButtonOn(c) ? 1 : 0, true);
}

void SendNetSeatGroup(Console &c, int count)
{
    if (!UsesUnifiedCollection(c))
        return;
    boxcmd::sendUnified(c, 'B', count);
}

void SendNetSeatChannel(Console &c, int seat)
{
    if (!UsesUnifiedCollection(c))
        return;
    // The seat number goes as the checked byte, and 15 is passed as the reply mode.
    boxcmd::sendUnified(c, 'C', seat, 15);
}

void SendNetSeatSetup(Console &c, int seat)
{
    // This checks BoxesCollectUnified, not UsesUnifiedCollection, and only real seat numbers pass.
    if (!BoxesCollectUnified(c) || !isSeatNumber(seat))
        return;
    const SeatInfoRow &row = c.seats.SeatInfo[seat];
    // StudentNo is used when nonzero, otherwise SeatText. A value above 255 makes sendUnified skip
    // the D frame after the t frame has already gone out.
    const int number = row.StudentNo != 0 ? row.StudentNo : row.SeatText;
    boxcmd::sendUnmarkedOrShort(c, 't', seat, 0);
    boxcmd::sendUnified(c, 'D', number);
}

} // namespace ConnectSub_VOQKD
