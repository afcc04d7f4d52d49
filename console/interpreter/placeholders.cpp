#include "interpreter/audio_routing.h"

#include "core/placeholder_log.h"

namespace {
constexpr int AudioRouting = 18;
}

void InitTranChannels(Console &c, bool keep) { RecordPlaceholder(c, AudioRouting, "InitTranChannels", keep); }
void ResetBoothChannels(Console &c) { RecordPlaceholder(c, AudioRouting, "ResetBoothChannels"); }
bool IsSeatInBoothList(Console &c, int seat)
{
    RecordPlaceholder(c, AudioRouting, "IsSeatInBoothList", seat);
    return false;
}
void ResetSpeakList(Console &c) { RecordPlaceholder(c, AudioRouting, "ResetSpeakList"); }
void ShowExamListForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowExamListForm"); }
void ShowVoiceToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowVoiceToPcForm"); }
void ShowPcToVoiceForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowPcToVoiceForm"); }
void ShowRoomToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowRoomToPcForm"); }
