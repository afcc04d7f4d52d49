#pragma once

#include <QString>

class Console;

// Audio routing and the interpreter system as the rest of the console calls
// them. The booth map, the booth label text and the audio-source windows
// are built; the operations below "Not built yet" record their call in the
// placeholder log and do nothing.

// Every listener (seats 1 to 80, entry 81) back to the floor: -1.
void ResetSeatBoothMap(Console &console);

// The name part of an examinee list entry ("12.  Ann" gives "Ann"): the
// trimmed text after the first "." of the trimmed entry; the whole trimmed
// entry when it has no "."; the trimmed text before it when that "." ends
// the entry.
QString GetBoothLabelText(const QString &text);

// The audio and video source linkage window (MusicConnectForm, modal).
void ShowMusicConnectForm(Console &console);
// The host's answer to its link test of the teacher's box, while the
// linkage window is open: the box's "linked" mark with its tooltip, then
// the VOQ button's click, which ends the test. Nothing when it is closed.
void ShowTeacherLinked(Console &console, const QString &tooltip);
void MusicConnect_VoqButton_Click(Console &console);
// The audio list of the free audio source (MusicMapForm, modeless): shown,
// and unloaded (its names kept, its item button off).
void ShowMusicMapForm(Console &console);
void UnloadMusicMapForm(Console &console);
// The volume dialog (VolForm, modal) of VolumeChannel, captioned
// VolumeCaption, starting at the stored volume of MusicCombTable row
// VolumeButton.
void ShowVolForm(Console &console);
// The earphone-source dialog (EarSourceForm, modal).
void ShowEarSourceForm(Console &console);

// Not built yet.
void InitTranChannels(Console &console, bool keep);
void ResetBoothChannels(Console &console);
// Whether the seat's student is in a booth list of the running interpretation.
bool IsSeatInBoothList(Console &console, int seat);
// The ten speaking assignments of the interpreter system cleared.
void ResetSpeakList(Console &console);
// The interpreter items' windows (modal): the examinee list, the booth
// recordings backed up to the PC, audio downloaded to the booth recorders,
// work collected from the room recorders.
void ShowExamListForm(Console &console);
void ShowVoiceToPcForm(Console &console);
void ShowPcToVoiceForm(Console &console);
void ShowRoomToPcForm(Console &console);
