#include "boxcmd/poll_round_time.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"

#include <algorithm>

qint32 GetPollRoundTime(const Console &console)
{
    // Codes beyond the lab's seats (left from a larger lab) and blank codes
    // stand for no box.
    int highest = 0;
    for (int seat = 1; seat <= std::min(console.core.SeatCount, MaxSeats); ++seat)
        if (!console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
            highest = seat;
    return qint32(highest) * qint32(console.hostlink.Delays.AnswerCollectDelay);
}
