/*
 * Starts the companion command tool for the seats whose talk state changed. The shared switch
 * lists are refilled from PendingTalk: on when newly set and not yet committed, off when committed
 * and no longer set. Any seat switched off sends "/stop" first. The first seat switched on then
 * gets "/sd" (item 16) or "/rctl" with its network address, and only a valid dotted quad is passed
 * on.
 */
#include "boxcmd/pellar_command.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/frames.h"
#include "core/companion_program.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"

#include <QStringList>

namespace boxcmd {

bool isDottedQuad(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar ch : part)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

void StartPellarTool(Console &c)
{
    if (!c.runtime.PellarPresent)
        return;
    SwitchList &on = c.hostlink.SwitchOnList;
    SwitchList &off = c.hostlink.SwitchOffList;
    // The lists shared with the routing code are overwritten here, with code 0 in each entry.
    on.clear();
    off.clear();
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!c.seats.SeatInfo[seat].Active)
            continue;
        const auto &talk = c.seats.PendingTalk[seat];
        if (talk.New && !talk.Committed)
            on.push_back({qint16(seat), 0});
        if (!talk.New && talk.Committed)
            off.push_back({qint16(seat), 0});
    }
    // The stop goes out before any start, so one pass that both switches off and switches on stops
    // first.
    if (!off.empty())
        StartCompanionCommand(c, {QStringLiteral("/stop")});
    // The tool serves one seat: the first one switched on.
    if (on.empty())
        return;
    const int firstOn = on.front().Seat;
    const QString address = c.boxcmd.peerLink.seatIpAddress(c, firstOn);
    // A refused address is recorded with the seat number and address, and no tool is started.
    if (!isDottedQuad(address)) {
        recordRefusal(c, QStringLiteral("RefusedAddress(%1,%2)").arg(firstOn).arg(address));
        return;
    }
    // Item 16 gives "/sd"; every other item gives "/rctl".
    const QString command = c.core.CurrentFunctionItem == 16 ? QStringLiteral("/sd") : QStringLiteral("/rctl");
    StartCompanionCommand(c, {command, address});
}

} // namespace boxcmd
