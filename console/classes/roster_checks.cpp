/*
 * Checks a roster's seat codes over rows 1 to the seat count. One tells whether any code is
 * present when the seat-code option is on, the other which code two rows share.
 */
#include "classes/class_lists.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"

namespace {

int seatRows(const Console &console)
{
    // A negative seat count gives no rows, and a large one stops at MaxSeats.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

} // namespace

bool HasRequiredSeatCodes(const Console &console, const Roster &roster)
{
    // With the option off no code is needed, so even an empty roster passes.
    if (!console.options.OptRefLocate)
        return true;
    for (int student = 1; student <= seatRows(console); ++student) {
        if (!roster[student].Locate.trimmed().isEmpty())
            return true;
    }
    return false;
}

QString FindDuplicateSeatCode(const Console &console, const Roster &roster)
{
    const int n = seatRows(console);
    for (int i = 1; i <= n; ++i) {
        const QString code = roster[i].Locate.trimmed();
        if (code.isEmpty())
            continue;
        // Codes are compared trimmed, case as typed; the first row that has a twin decides the
        // returned code, and an empty result means no duplicate.
        for (int j = 1; j <= n; ++j) {
            if (j != i && roster[j].Locate.trimmed() == code)
                return code;
        }
    }
    return {};
}
