#pragma once

#include <QString>

class Console;

enum class ChannelOverride {
    NotInUse,  // no audio source and not the amplifier uses the channel
    Confirmed, // the installer lets the code take the channel over
    Refused,   // cancelled, or the channel of the teacher or the control PC
};

// Asks before a seat code takes over the channel of a shown audio-source
// button (the teacher's and the control PC's are never given away) or, for a
// filled box, the amplifier's channel.
ChannelOverride AskChannelOverride(Console &console, int channel, bool boxFilled);

// The channels of the shown audio-source buttons, in button order ("2, 12"),
// the ones a seat code is asked about; empty when no source is shown.
QString SourceChannelsHeld(const Console &console);
