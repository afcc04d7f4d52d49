#pragma once

class Console;
class QWidget;

// What the two recorder windows share beside console_recording.h.

// Closing a recorder window switches the recorder item of the current
// function off again (teaching 4, group exercise 5, in-class phone 3),
// with the console's record button.
void ReleaseRecorderItem(Console &console);
// The WAV recorder window while it is loaded (the parent of its dialogs),
// else null.
QWidget *RecorderWindowWidget(Console &console);
