#pragma once

#include <QString>

class Console;
struct HostReply;

// Audio routing and the interpreter system as the rest of the console calls
// them.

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
// Reply mode 1: the teacher's box under the link test answered; the mark,
// three beeps when the option asks for them, and the test ends.
void HandleTeacherLinkReply(Console &console, const HostReply &reply);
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

// The transfer channels back to their names with nothing found or
// marked; unless keep, the transfer list too: the channels by the audio
// integrator option, no segment range, today's class folder name.
void InitTranChannels(Console &console, bool keep);
// The same for the PC-to-recorder run's channels and marks alone.
void InitTranLoadChannels(Console &console);
// The examinee list emptied, its booth rows enabled where a seat sits in
// that booth, the first segment chosen.
void ResetBoothChannels(Console &console);
// In the interpreter function with the audio integrator: the seat's
// student is an examinee of booths 1 to 6 in the current segment.
bool IsSeatInBoothList(Console &console, int seat);
// The speaking assignment's phone picture cleared.
void ResetSpeakList(Console &console);

// The interpreter items' windows (modal): the examinee list, the booth
// recordings backed up to the PC, a stored voice folder loaded back onto
// the recorders, the booths' homework collected.
void ShowExamListForm(Console &console);
void ShowVoiceToPcForm(Console &console);
void ShowPcToVoiceForm(Console &console);
void ShowRoomToPcForm(Console &console);
