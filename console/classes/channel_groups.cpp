/*
 * Groups the active seats by channel, the leading number of each seat's first VOQ box code. The
 * distinct channels are sorted and numbered from 1. Each active seat of a channel gets that
 * number, and the channel's colour when colours apply, in the team or group cells chosen by the
 * current function.
 */
#include "classes/channel_groups.h"

#include "classes/class_state.h"
#include "classes/grouping_seats.h"
#include "classes/team_patterns.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_code_value.h"
#include "seatmap/seatmap_state.h"

#include <algorithm>
#include <vector>

using namespace grouping;

namespace {

int channelOf(const Console &console, int seat)
{
    // The leading number is narrowed to qint16, so channels compare as 16-bit values.
    return qint16(LeadingWholeNumber(console.seats.BoxCodes[seat].Voq1));
}

// The channels of the active seats, each once, lowest first.
std::vector<int> activeChannels(const Console &console)
{
    std::vector<int> channels;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const int channel = channelOf(console, seat);
        if (isActive(console, seat) && std::find(channels.begin(), channels.end(), channel) == channels.end())
            channels.push_back(channel);
    }
    std::sort(channels.begin(), channels.end());
    return channels;
}

qint32 fixedColourOfChannel(const Console &console, int channel)
{
    // The first seat found with this channel, active or not, gives the colour. With no such seat
    // the normal seat colour is used.
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (channelOf(console, seat) == channel)
            return console.seatmap.SeatFixedColor[seat];
    }
    return console.colors.SeatNormalColor;
}

} // namespace

bool HasFixedTeamColors(const Console &console)
{
    if (!console.options.OptFixColor)
        return false;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (console.seatmap.SeatFixedColor[seat] != SysButtonFaceColor)
            return true;
    }
    return false;
}

void GroupSeatsByChannel(Console &console)
{
    const int function = console.core.CurrentFunction;
    if (function != 3 && function != 4 && function != 6)
        return;
    const GroupKind kind = function == 3 ? GroupKind::ExerciseTeams : GroupKind::BroadcastGroups;
    const bool colours = function != 6 || console.options.OptExamFix;
    // LastPaletteIndex is reset before any colour is taken, so the numbering of palette colours
    // starts again for this grouping.
    console.classes.LastPaletteIndex = 0;
    const bool fixed = HasFixedTeamColors(console);
    const std::vector<int> channels = activeChannels(console);
    // Example: active channels 7, 3, 7, 12 become {3, 7, 12}, numbered 1, 2 and 3.
    for (int j = 1; j <= int(channels.size()); ++j) {
        const int channel = channels[std::size_t(j - 1)];
        const qint32 colour = fixed ? fixedColourOfChannel(console, channel) : TakeNextGroupColor(console, j);
        for (int seat = 1; seat <= seatCount(console); ++seat) {
            if (!isActive(console, seat) || channelOf(console, seat) != channel)
                continue;
            numberCell(console, kind, seat) = qint16(j);
            if (colours)
                colourCell(console, kind, seat) = colour;
        }
    }
    // Only team grouping is recorded through RecordStoredTeams.
    if (kind == GroupKind::ExerciseTeams)
        RecordStoredTeams(console);
}
