#pragma once

class Console;

// The rules of the console recorder window (RecorderForm): record from the
// PC's sound input into the temporary NewFile.wav, play it or an opened
// wave file with the position slider, pause, stop, save, open, and the
// questions before a recording is given up. Everything goes through the
// one WaveRecorder; the state is console.rating (RecorderState,
// RecordingUnsaved) and console.rating.Wav (what the window shows). The
// window forwards its clicks, slider and timers here and redraws.

// Before a function switch (-1) or a recorder item of teaching, group
// exercise or the phone (2, 3, 8): asks whether the console's own
// recording may be interrupted or its unsaved recording given up; true to
// go on.
bool ConfirmModeChange(Console &console, int function);

// The window loads: every control to its first state.
void LoadConsoleRecorder(Console &console);
// ButtonMode to the four buttons (and the flash stopped in modes 14, 15).
void RefreshButtonImg(Console &console);

void Recorder_Record(Console &console);
void Recorder_Stop(Console &console);
void Recorder_Play(Console &console);
void Recorder_Pause(Console &console);
// RecTimer (100 ms): the position while playing, the size and time while
// recording, the end of a playback.
void Recorder_RecTimer(Console &console);
// FlashTimer (300 ms): the pause button's picture on and off.
void Recorder_FlashTimer(Console &console);

// The slider's value changed (dragged, clicked, or set by the window's own
// rules): a seek while loaded or stopped.
void Recorder_SliderChange(Console &console, int value);
// A press on the slider interrupts a playback; the release resumes it.
void Recorder_SliderDown(Console &console);
void Recorder_SliderUp(Console &console);

// The File menu.
void Recorder_OpenFile(Console &console);
void Recorder_SaveFile(Console &console);
void Recorder_Quality(Console &console);

// The query before the window unloads: false keeps it open. fromCloseBox:
// the teacher's close box (a close from code asks less).
bool Recorder_QueryUnload(Console &console, bool fromCloseBox);
// The window unloads: the device stopped and closed.
void Recorder_Unload(Console &console);
