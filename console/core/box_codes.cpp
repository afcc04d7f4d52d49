/*
 * Scans seats 1 to SeatCount, clamped to 0..MaxSeats so a bad count cannot index past the table,
 * and stops at the first non-blank code.
 */
#include "core/box_codes.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

#include <algorithm>

bool HasAnyBoxCode(const Console &console)
{
    const int seats = std::clamp(console.core.SeatCount, 0, MaxSeats);
    for (int seat = 1; seat <= seats; ++seat) {
        const BoxCodeRow &codes = console.seats.BoxCodes[size_t(seat)];
        if (!codes.Voq1.trimmed().isEmpty() || !codes.Voq2.trimmed().isEmpty())
            return true;
    }
    return false;
}
