/*
 * Handles students' keys on the seat boxes as reported by the host: a free-source key picks or
 * drops a seat's music source, a call key records a roll-call answer or queues a help request, and
 * phone keys drive dialling, answering and hanging up. A source change writes the pending value
 * and at once commits it to the seat's info row. The box is then commanded and the seat's routing
 * resent. During rush-answer, a help call that leaves exactly one request queued gives that seat
 * the talk and ends the rush.
 */
#include "modes/box_keys.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/seat_answers.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_reply.h"
#include "hostlink/transmission_log.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"

#include <algorithm>

namespace {

// The seat's pending source goes into force at once.
void commitFreeSource(Console &c, int seat)
{
    // Both the seat's info row and the Committed halves take the New values, so no change stays
    // pending afterwards.
    auto &type = c.seats.SeatMusicType[seat];
    auto &channel = c.seats.SeatMusicChannel[seat];
    c.seats.SeatInfo[seat].MusicType = type.New;
    c.seats.SeatInfo[seat].MusicChannel = channel.New;
    type.Committed = type.New;
    channel.Committed = channel.New;
}

void rushAnswer(Console &c, int seat)
{
    SeatTablesState &seats = c.seats;
    bool changed = false;
    const int last = std::min(c.core.GridRows * c.core.GridCols, MaxSeats);
    for (int j = 1; j <= last; ++j) {
        // Every seat within rows*cols, capped at MaxSeats, whose talk is committed loses its
        // pending talk and is redrawn.
        if (seats.PendingTalk[j].Committed) {
            seats.PendingTalk[j].New = false;
            DrawSeatsTuition(c, j, true);
            changed = true;
        }
    }
    // With exactly one request queued, the calling seat gets the pending talk, marked "*" on its
    // back shape. The rush then ends: the button is released, the function item is cleared and
    // RushAnswerOn goes false.
    if (seats.HelpQueueCount == 1) {
        if (!seats.PendingTalk[seat].New) {
            if (seats.controls.exists(SeatElement::BackColorShap, seat))
                seats.controls.edit(SeatElement::BackColorShap, seat).Tag = QStringLiteral("*");
            seats.PendingTalk[seat].New = true;
            DrawSeatsTuition(c, seat, true);
            changed = true;
        }
        ReleaseRushAnswerButton(c);
        c.core.CurrentFunctionItem = 0;
        c.modes.RushAnswerOn = false;
    }
    // enterClick is requested only when some seat's talk changed.
    if (changed)
        c.requests.enterClick(c);
}

} // namespace

void HandleFreeSourceReply(Console &c, const HostReply &r)
{
    if (r.seat == TeacherSeat || !isSeatNumber(r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    int key = r.key;
    // Without the control-PC option the key is shifted up by one, so a reported key 1 selects
    // source button 2.
    if (!c.options.OptDispControlPc)
        ++key;
    if (!PickFreeSource(c, r.seat, key))
        return;
    // After a successful pick the command header is set and sent, the seat's free-music face
    // redrawn, its routing resent and the log line closed.
    SetCommandHeader(c, QStringLiteral("Y"), r.seat, 0, true);
    SendBoxCommand(c, 0);
    DrawSeatsFreeMusic(c, r.seat, false);
    ConnectSub::ResendSeatRouting(c, r.seat);
    EndLogLine(c);
}

void HandleBoxCallKey(Console &c, int seat)
{
    // During rush-answer, call keys are ignored once a request is queued.
    if ((c.modes.RushAnswerOn && c.seats.HelpQueueCount > 0) || !isSeatNumber(seat) || !IsBoxCallAllowed(c))
        return;
    const bool boothSeat = c.settings.SeatBoothTable[seat] > 0 && c.options.OptExcludeTranSite;
    const SeatInfoRow &row = c.seats.SeatInfo[seat];
    // Function 1 item 1 takes a call key as a roll-call answer. Booth seats under the exclude
    // option, roll-call type 2 and inactive seats are ignored.
    if (c.core.CurrentFunction == 1 && c.core.CurrentFunctionItem == 1) {
        if (boothSeat || c.classes.RollCallType == 2 || !row.Active)
            return;
        c.classes.Presence[seat].BoxAnswer = 5;
        const char *key = c.classes.RollCallKind == 3 ? "MStr_NowAttend" : "MStr_Attend";
        ShowSeatCallMark(c, seat, ReplyTip(c.texts.value(key)));
        return;
    }
    // Otherwise the key is a help request, needing both the box-help option and the mode; booth
    // seats are skipped except in function 10.
    if (!c.options.OptBoxHelp || !c.classes.BoxHelpMode)
        return;
    if (c.core.CurrentFunction != 10 && boothSeat)
        return;
    if (!row.Selected || !IsBoxCallAllowed(c) || !row.Active || !AnswersAfterRollCall(c, seat))
        return;
    c.seats.SeatInfo[seat].HelpRequested = true;
    QueueHelpRequest(c, seat);
    if (c.modes.RushAnswerOn)
        rushAnswer(c, seat);
}

bool PickFreeSource(Console &c, int seat, int key)
{
    // key indexes 1 to 5 of FreeSourceKeys and CascadeChannels, and a channel of Type 0 is
    // rejected.
    if (!isSeatNumber(seat) || key < 1 || key > 5 || !c.modes.FreeSourceKeys[key]
        || c.panel.CascadeChannels[key].Type == 0)
        return false;
    const SourceButtonRow &source = c.panel.CascadeChannels[key];
    auto &type = c.seats.SeatMusicType[seat];
    auto &channel = c.seats.SeatMusicChannel[seat];
    // Pressing the key of the source already pending toggles it off, setting type and channel to
    // 0.
    if (type.New == source.Type && channel.New == source.Channel) {
        type.New = 0;
        channel.New = 0;
    } else {
        type.New = source.Type;
        channel.New = quint8(source.Channel);
    }
    commitFreeSource(c, seat);
    return true;
}

void DropFreeSource(Console &c, int seat)
{
    if (!isSeatNumber(seat))
        return;
    c.seats.SeatMusicType[seat].New = 0;
    c.seats.SeatMusicChannel[seat].New = 0;
    commitFreeSource(c, seat);
}

bool ClaimPhoneKeys(Console &c, const ReplyFrame &f)
{
    // Once the net phone has started, every frame is claimed with true, even a malformed or
    // out-of-range one; false comes only before it starts.
    if (!c.modes.NetPhoneStarted)
        return false;
    constexpr int CR = ReplyFrame::CR;
    const int seat = f.twoDigits(1);
    const int letter = f.at(3);
    const bool seatOk = ReplySeatInRange(c, seat);
    // The seat is in the two digits from position 1 and the letter at 3. Position 4 holds either
    // CR, or two dialled digits followed by CR at 6.
    if ((letter == 'J' || letter == 'j') && f.at(4) != CR && f.at(6) == CR) {
        const int dialled = f.twoDigits(4);
        if (dialled < 0 || seat < 0)
            return true;
        // Dialling one's own number or an unknown student resets the seat's phone; another seat
        // within SeatCount receives the dial.
        const int called = FindSeatOfStudent(c, dialled);
        if (called != seat && called >= 1) {
            if (seatOk && called <= c.core.SeatCount)
                ConnectSub::HandlePhoneDial(c, seat, called);
        } else if (seatOk) {
            ConnectSub::ResetPhoneSeat(c, seat);
        }
        return true;
    }
    if (f.at(4) != CR || !seatOk)
        return true;
    // A bare lowercase j, or K on box type 4 or above, hangs up. A bare J answers, and other
    // letters are claimed with no action.
    if (letter == 'j' || (letter == 'K' && c.options.OptBoxType >= 4))
        ConnectSub::HandlePhoneHangUp(c, seat);
    else if (letter == 'J')
        ConnectSub::HandlePhoneAnswer(c, seat);
    return true;
}
