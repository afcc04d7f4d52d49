/*
 * Clears each channel's examinee row, setting column 0 false and emptying every segment's text. It
 * then sets column 0 true for each booth that some seat maps to, and ExamineeSegment to 0.
 */
#include "interpreter/audio_routing.h"

#include "boxcmd/booths.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "interpreter/interpreter_state.h"

void ResetBoothChannels(Console &console)
{
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        ExamineeCell(console, channel, 0) = SettingsCell::flag(false);
        for (int segment = 1; segment <= TranSegmentCount; ++segment)
            ExamineeCell(console, channel, segment) = SettingsCell::text({});
    }
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const int booth = SeatBooth(console, seat);
        // Booth values below 1 are skipped.
        if (booth >= 1)
            ExamineeCell(console, booth, 0) = SettingsCell::flag(true);
    }
    console.interpreter.ExamineeSegment = 0;
}

