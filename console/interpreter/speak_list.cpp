#include "interpreter/audio_routing.h"

#include "core/console.h"
#include "seatmap/mode_flags.h"

// The speaking assignment keeps its speakers in the seats' talk flags, so
// what is left of its list is the phone picture on the talk icon.
void ResetSpeakList(Console &console)
{
    console.modeFlags.PhoneTalkFlag = false;
}
