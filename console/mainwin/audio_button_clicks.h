#pragma once

class Console;

// The audio frame's buttons, on both consoles: the source buttons 1 to 9
// (a right press opens the source's volume dialog, on the teacher's source
// the teacher box's recorder window when it is offered; any other press
// hands the source to the current function's routing), the monitor output, the
// amplifier (right press: its volume) and the recording button. Their
// clicks are declared in main_window.h: MusicButton_MouseDown,
// MOutButton_Click, SpeakerButton_MouseDown and RecButton_Click.

// The mouse button of a press that opens a volume dialog.
inline constexpr int VolumeMouseButton = 2;
// The amplifier's row of the source volume table.
inline constexpr int AmplifierVolumeRow = 9;

// The volume dialog of source button `index` (1 to 9): the row of the
// source volume table whose source channel is the button's, none for the
// teacher's and the two computers' sources. Returns that row (1 to 8), 0
// when no dialog opens.
int SourceVolumeRow(const Console &console, int index);
