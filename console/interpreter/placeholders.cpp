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
void ShowTeacherLinked(Console &c, const QString &tooltip) { RecordPlaceholder(c, AudioRouting, "ShowTeacherLinked", tooltip); }
void MusicConnect_VoqButton_Click(Console &c) { RecordPlaceholder(c, AudioRouting, "MusicConnect_VoqButton_Click"); }
void ShowMusicConnectForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowMusicConnectForm"); }
void ResetSpeakList(Console &c) { RecordPlaceholder(c, AudioRouting, "ResetSpeakList"); }
void ShowVolForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowVolForm"); }
void ShowEarSourceForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowEarSourceForm"); }
void ShowMusicMapForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowMusicMapForm"); }
void UnloadMusicMapForm(Console &c) { RecordPlaceholder(c, AudioRouting, "UnloadMusicMapForm"); }
void ShowExamListForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowExamListForm"); }
void ShowVoiceToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowVoiceToPcForm"); }
void ShowPcToVoiceForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowPcToVoiceForm"); }
void ShowRoomToPcForm(Console &c) { RecordPlaceholder(c, AudioRouting, "ShowRoomToPcForm"); }
