/*
 * Forwards an interpreter recorder reply with a valid seat and key to the connect step, then ends
 * the log line.
 */
#include "boxcmd/box_replies.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/seat_tables.h"
#include "hostlink/host_reply.h"
#include "hostlink/transmission_log.h"

void HandleInterpreterRecorderReply(Console &c, const HostReply &r)
{
    // A reply out of range returns before the log line is ended.
    if (r.seat < 1 || r.seat > TeacherSeat || r.key < 0 || r.key > 9)
        return;
    ConnectSub::HandleRecorderReply(c, r.seat, r.key);
    EndLogLine(c);
}
