/*
 * Handles box replies about students arriving at their seats. An instant roll-call claim marks a
 * waiting seat present and clears the box call. A login reply binds the named student to the
 * replying seat and shows the check-in. ShowSeatCallMark shows the red call picture on a seat that
 * has one.
 */
#include "classes/roll_call.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/host_reply.h"
#include "seatfaces/seat_faces.h"

void ShowSeatCallMark(Console &c, int seat, const QString &tooltip)
{
    SeatControlModel &controls = c.seats.controls;
    if (!controls.exists(SeatElement::Call_Image, seat))
        return;
    SeatControl &mark = controls.edit(SeatElement::Call_Image, seat);
    mark.Picture = QStringLiteral("RedImage");
    mark.ToolTip = tooltip;
    mark.Visible = true;
}

bool ClaimInstantRollCall(Console &c, const ReplyFrame &f)
{
    // A claim counts only when all of these hold: an 'F' at offset 3 of the frame, instant call
    // on, the call button on, and a function other than 99.
    if (c.core.CurrentFunction == 99 || !c.options.OptInstantCall || !c.classes.CallButtonOn
        || f.upperAt(3) != 'F')
        return false;
    const int seat = f.twoDigits(1);
    if (!ReplySeatInRange(c, seat))
        return false;
    const int state = c.classes.Presence[seat].State;
    // Only seats in state 3 or 4 can be claimed. The box call is cleared only when MarkSeatPresent
    // succeeds.
    if ((state == 3 || state == 4) && MarkSeatPresent(c, seat)) {
        ConnectSub::ClearBoxCall(c, 0);
        return true;
    }
    return false;
}

void HandleStudentLoginReply(Console &c, const HostReply &r)
{
    if (!ReplySeatInRange(c, r.seat))
        return;
    QString loginId;
    // The login id is the frame's bytes from offset 3, at most 10 characters.
    for (int i = 3; i < r.frame.dataEnd() && loginId.size() < 10; ++i)
        loginId.append(QChar(r.frame.at(i)));
    const int student = FindStudentByLoginId(c, loginId);
    if (student < 1 || student > MaxSeats || IsStudentSeatedElsewhere(c, student, r.seat))
        return;
    SeatInfoRow &row = c.seats.SeatInfo[r.seat];
    row.Active = true;
    row.SeatText = qint16(student);
    row.StudentNo = qint16(student);
    c.classes.Presence[r.seat] = {5, 1};
    ShowSeatCheckIn(c, r.seat);
}
