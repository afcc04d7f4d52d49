/*
 * Turns one frame cut from the receive buffer into a HostReply and hands it to the handler table
 * in console.hostlink.replies. HandleHostFrame tries cases in a fixed order: the instant roll
 * call, the function-9 'A' frame, reply mode 9, the phone keys, the link mode, and then the frame
 * layout of the box type. The reply starts with the expected reply mode, and the frame's letter
 * may rewrite it. dispatch maps modes 1 to 15 to handlers. seatRuleThenDispatch adds the
 * active-seat filter, and ReplySeatInRange bounds seat numbers.
 */
#include "hostlink/reply_interpreter.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "hostlink/call_key_mode.h"
#include "hostlink/host_reply.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/reply_dispatch.h"

namespace {

bool seatOrTeacher(const Console &c, int seat)
{
    // The teacher's box passes here even though its number lies outside 1 to SeatCount.
    return ReplySeatInRange(c, seat) || seat == TeacherSeat;
}

void dispatch(Console &c, const HostReply &r)
{
    const ReplyDispatch &d = c.hostlink.replies;
    switch (r.mode) {
    case 1: d.teacherLinkTest(c, r); break;
    case 2: d.seatLinkTest(c, r); break;
    case 3: d.zylLinkTest(c, r); break;
    case 4: d.freeSourceKey(c, r); break;
    case 5: d.typeOneExamKey(c, r); break;
    // The call key handler gets only the seat, not the whole reply.
    case 6: d.callKey(c, r.seat); break;
    case 7: d.examKeys(c, r); break;
    case 8: d.boxCallTest(c, r); break;
    case 9: d.teacherRecorderTime(c, r); break;
    case 10: d.materialRecorderTime(c, r); break;
    case 11: d.cameraSeatPick(c, r); break;
    case 12: d.interpreterRecorderKey(c, r); break;
    case 13: d.studentLogin(c, r); break;
    case 14: d.storageFull(c, r); break;
    case 15: d.unifiedAnswers(c, r); break;
    // A mode of 0 or above 15 reaches no handler, and the frame is dropped.
    default: break;
    }
}

// Seat rule: a frame from an inactive seat other than the teacher's box is
// ignored.
void seatRuleThenDispatch(Console &c, const HostReply &r)
{
    // isSeatNumber is tested before SeatInfo is indexed, so an out-of-range seat never indexes the
    // table.
    if (r.seat != TeacherSeat && !(isSeatNumber(r.seat) && c.seats.SeatInfo[r.seat].Active))
        return;
    dispatch(c, r);
}

} // namespace

bool ReplySeatInRange(const Console &c, int seat)
{
    // Both limits apply: with SeatCount 60, seat 61 is refused; a SeatCount above MaxSeats is
    // capped at MaxSeats.
    return seat >= 1 && seat <= c.core.SeatCount && seat <= MaxSeats;
}

void HandleHostFrame(Console &c, const QByteArray &bytes)
{
    const ReplyFrame f(bytes);
    HostLinkState &h = c.hostlink;
    const ReplyDispatch &d = h.replies;
    HostReply r{f, h.ExpectedReplyMode, 0, 0, {}};

    // The roll call sees the raw frame before any other check; when it returns true, nothing else
    // runs.
    if (d.instantRollCall(c, f))
        return;
    // In function 9, an 'A' in the second byte makes the reply mode 10 whatever mode was expected,
    // and the seat checks are skipped.
    if (c.core.CurrentFunction == 9 && f.at(1) == 'A') {
        r.mode = 10;
        dispatch(c, r);
        return;
    }
    if (r.mode == 9) {
        dispatch(c, r);
        return;
    }
    // The phone keys are asked only while the network phone option is on.
    if (c.options.OptNetPhone && d.phoneKeys(c, f))
        return;
    if (h.LinkMode == ZylLinkMode) {
        // A version-1 reply that starts with 0xA5 carries its seat in the third byte; any other
        // frame keeps seat 0.
        if (c.options.OptZylVer == 1 && f.at(0) == 0xA5)
            r.seat = f.at(2);
        dispatch(c, r);
        return;
    }
    if (h.LinkMode != VoqLinkMode) {
        dispatch(c, r);
        return;
    }
    const int boxType = c.options.OptBoxType;
    if (boxType == 1) {
        // In the type-1 layout, two seat digits come first and the letter is third. The key is the
        // letter minus 64, so 'A' gives 1 and 'F' gives 6.
        r.seat = f.twoDigits(0);
        if (!seatOrTeacher(c, r.seat))
            return;
        r.key = f.at(2) - 64;
        // 'F', the call key, becomes mode 6 unless a link test is expected. It passes even while
        // box replies are not accepted.
        if (f.at(2) == 'F') {
            if (r.mode != 1 && r.mode != 2)
                r.mode = 6;
        } else if (!h.AcceptBoxReplies) {
            return;
        }
        seatRuleThenDispatch(c, r);
        return;
    }
    if (boxType < 2 || boxType > 6)
        return;
    // In types 2 to 6, 0xAA is first, the seat digits are second and third, and the letter is
    // fourth.
    r.seat = f.twoDigits(1);
    if (!seatOrTeacher(c, r.seat))
        return;
    const int letter = f.at(3);
    // A deck's answer is its letter alone; read as the exam's answers it
    // would write a wrong answer for the student and leave the deck busy.
    const bool deckAnswer = (letter == 'O' || letter == 'N' || letter == 'n') && f.dataEnd() == 4;
    // In function 6 with mode 15 expected, any letter but the call key goes straight to the
    // unified answers without the seat rule, unless the frame is a deck answer.
    if (r.mode == 15 && c.core.CurrentFunction == 6 && letter != 'F' && !deckAnswer) {
        dispatch(c, r);
        return;
    }
    // Logins take every frame while the no-call option is on, function 1 item 1 is open and a
    // class is named.
    if (c.options.OptSchoolNoCall && c.core.CurrentFunction == 1 && c.core.CurrentFunctionItem == 1
        && !c.core.CurrentClass.trimmed().isEmpty()) {
        r.mode = 13;
        dispatch(c, r);
        return;
    }
    // The key is the digit's value: '3' gives 3.
    r.key = letter - 48;
    if (letter == 'F') {
        if (r.mode != 1 && r.mode != 2)
            r.mode = c.callKeyMode.CameraSetupActive ? 11 : 6;
        seatRuleThenDispatch(c, r);
        return;
    }
    // A storage-full report skips the acceptance and seat checks.
    if (letter == 'U') {
        r.mode = 14;
        dispatch(c, r);
        return;
    }
    // Here a deck letter goes to the deck handler even when data follows it.
    if (letter == 'O' || letter == 'N' || letter == 'n') {
        d.deckAnswer(c, r.seat, letter);
        return;
    }
    // All other keys need box replies to be accepted.
    if (!h.AcceptBoxReplies)
        return;
    // Keys are the bytes from the fourth up to the smaller of dataEnd and 8, so at most 5. With
    // dataEnd 6 that is 3 bytes; with dataEnd below 3 it is empty.
    r.keys = bytes.mid(3, qMax(0, qMin(8, f.dataEnd()) - 3));
    seatRuleThenDispatch(c, r);
}
