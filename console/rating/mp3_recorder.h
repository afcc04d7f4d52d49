#pragma once

#include "platform/mp3_recording.h"

#include <QtGlobal>

class Console;

// The rules of the MP3 recorder window (RecorderForm_V2): record the PC's
// sound input into the temporary TempMp3Rec.mp3 at 128 kbit/s, play it
// back from the slider's position, pause, and copy it to a file the teacher
// names. The state is console.rating.Mp3; the window forwards its clicks,
// slider, timers and the recording's events here and redraws. It shows no
// message: a recording that cannot start ends by itself.

void LoadMp3Recorder(Console &console);

void Mp3Recorder_Record(Console &console);
void Mp3Recorder_Stop(Console &console);
void Mp3Recorder_Play(Console &console);
void Mp3Recorder_Pause(Console &console);
// StatusTimer (500 ms, always running): the position while playing. The
// end of a playback is not looked for: it plays until Stop.
void Mp3Recorder_StatusTimer(Console &console);
void Mp3Recorder_FlashTimer(Console &console);

void Mp3Recorder_SliderChange(Console &console, int value);
void Mp3Recorder_SliderDown(Console &console);
void Mp3Recorder_SliderUp(Console &console);

// Names the target file and copies the recording there; after a cancelled
// naming the recording is copied over the file named before.
void Mp3Recorder_Browse(Console &console);

// The recording's events: it started, the file's size, the recorded
// length, and its own end when it failed (the teacher is told what failed).
void Mp3Recorder_Started(Console &console);
void Mp3Recorder_Size(Console &console, qint64 bytes);
void Mp3Recorder_Length(Console &console, qint64 ms);
void Mp3Recorder_Failed(Console &console, Mp3Recording::Failure failure);

// The window closes (never refused, never asking): a recording is stopped
// and kept in the temporary file.
void Mp3Recorder_Unload(Console &console);
