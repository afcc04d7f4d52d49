/*
 * Three entry points of the audio routing that only record a placeholder entry under AudioRouting,
 * each with its own name, and show no window.
 */
#include "interpreter/audio_routing.h"

#include "core/placeholder_log.h"

namespace {
constexpr int AudioRouting = 18;
}

void ShowVoiceToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowVoiceToPcForm"); }
void ShowPcToVoiceForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowPcToVoiceForm"); }
void ShowRoomToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowRoomToPcForm"); }
