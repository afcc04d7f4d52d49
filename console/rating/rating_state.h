#pragma once

#include <QtGlobal>

// What the rest of the console reads and sets of the console's own
// recorder: its window's state, an unsaved recording, and the recording
// format that the record-quality list chose.
struct RatingState {
    // 1 empty, 2 file loaded, 3 stopped, 4 playing, 5 recording.
    int RecorderState = 1;
    bool RecordingUnsaved = false;

    int RecSampleRate = 22050;
    int RecBitsPerSample = 16;
    int RecChannels = 2;
};
