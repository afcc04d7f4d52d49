/*
 * Multiplies the highest seat number whose Voq1 box code is non-empty by the host link's
 * AnswerCollectDelay; with no such seat the result is 0.
 */
#include "exam/poll_round_time.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "seatmap/seatmap_state.h"

qint32 GetPollRoundTime(const Console &console)
{
    int highest = 0;
    for (int seat = 1; seat <= MaxSeats; ++seat)
        if (!console.seats.BoxCodes[seat].Voq1.isEmpty())
            highest = seat;
    return qint32(highest) * qint32(console.hostlink.Delays.AnswerCollectDelay);
}
