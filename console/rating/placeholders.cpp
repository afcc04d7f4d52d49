#include "rating/console_recording.h"

#include "core/placeholder_log.h"

namespace {
constexpr int ConsoleRecording = 17;
}

void ResetWorkRatingTable(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ResetWorkRatingTable"); }
void ResetRatingState(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ResetRatingState"); }
bool RatingUnsaved(Console &c)
{
    RecordPlaceholder(c, ConsoleRecording, "RatingUnsaved");
    return false;
}
void ShowWorkRatingForm(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ShowWorkRatingForm"); }
void ShowVoiceRatingForm(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ShowVoiceRatingForm"); }
void ShowRoomRatingForm(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ShowRoomRatingForm"); }
