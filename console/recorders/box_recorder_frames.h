#pragma once

class Console;

// Recorder frames the box command set sends around its routing.
// "P" d 0 with the audio path of a recorder state: 1 for 3 (stop) and 12,
// 2 for 4 (play), 3 for 5 (record), 4 for 10 and 11; other states send the
// buffer as it stands.
void SendBoxAudioPath(Console &console, int state);
// "s" 81 0: stops the teacher box recorder.
void SendTeacherBoxStop(Console &console);
// "s" 0 0 to every box when the boxes carry the recorder module.
void SendAllBoxesStop(Console &console);
