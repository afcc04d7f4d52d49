/*
 * Each of these three calls only passes its own name to RecordPlaceholder under the
 * ConsoleRecording code 17.
 */
#include "rating/console_recording.h"

#include "core/placeholder_log.h"

namespace {
constexpr int ConsoleRecording = 17;
}

void ResetRatingState(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ResetRatingState"); }
void ShowVoiceRatingForm(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ShowVoiceRatingForm"); }
void ShowRoomRatingForm(Console &c) { RecordPlaceholder(c, ConsoleRecording, "ShowRoomRatingForm"); }
