#pragma once

#include "rating/voice_rating_table.h"
#include "rating/work_rating_table.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class MediaPlayer;
class Mp3Recording;
class QTimer;
class RecQualityForm;
class RecorderClass;
class RecorderForm;
class RecorderForm_V2;

// The four buttons of the PC recorder windows, left to right.
enum RecorderButtonIndex : int { PauseButtonIndex = 0, StopButtonIndex, PlayButtonIndex, RecordButtonIndex };

// A position slider as the recorder windows show it.
struct RecorderSlider {
    int Value = 0;
    int Min = 0;
    int Max = 0;
    bool Enabled = false;
};

// What the recorder windows show besides their slider: caption, the
// length and position labels, which of the four buttons work, and the
// pause button's picture (gone every other flash while paused).
struct RecorderView {
    QString Caption;
    QString LenText;
    QString PosText;
    std::array<bool, 4> ButtonEnabled{};
    bool PauseImageShown = true;
    RecorderSlider Slider;
    bool SliderDragging = false;
    // From the query before the unload until the window is gone: a second
    // request to unload it does nothing.
    bool Closing = false;
};

// The console recorder window (WAV).
struct WavRecorderState {
    RecorderView View;
    // 15 nothing loaded, 14 loaded or stopped, 5 recording, 4 playing,
    // 7 recording paused, 8 playback paused.
    int ButtonMode = 15;
    // The clock's second at the last count of the recording time, and the
    // seconds counted.
    int RecStartSecond = 0;
    qint32 RecordedSeconds = 0;
    // The recorded size while recording (the length's tooltip).
    QString LenTip;
    bool FileMenuEnabled = true;
    bool SaveMenuEnabled = false;
    // What Save copies: the temporary recording after a stop, or the file
    // last opened.
    QString RecorderSourceFile;
    std::unique_ptr<QTimer> RecTimer;
    std::unique_ptr<QTimer> FlashTimer;
};

// The MP3 recorder window.
struct Mp3RecorderState {
    RecorderView View;
    // 3 stopped, 5 recording, 7 recording paused, 4 playing, 8 playback
    // paused.
    int PlayerMode = 3;
    // The last recorded length, cut to whole seconds.
    qint32 RecordedMs = 0;
    // A recording was made in this window: the temporary file is this
    // window's, and naming the target copies it.
    bool HasRecording = false;
    // The file a recording is copied to; kept while the window is open.
    QString Mp3TargetFile;
    QString PathText;
    QString SizeText;
    bool BrowseEnabled = false;
    std::unique_ptr<Mp3Recording> Recorder;
    std::unique_ptr<MediaPlayer> Player;
    std::unique_ptr<QTimer> StatusTimer;
    std::unique_ptr<QTimer> FlashTimer;
};

// The console's own recorder: the one wave recorder object, the state of
// its two windows that the rest of the console reads, and the recording
// format that the record-quality list chose; and the ratings, which
// outlive their windows.
struct RatingState {
    RatingState();
    ~RatingState();
    RatingState(const RatingState &) = delete;
    RatingState &operator=(const RatingState &) = delete;

    // 0 until a recorder window first loads, 1 empty, 2 file loaded,
    // 3 stopped, 4 playing, 5 recording.
    int RecorderState = 0;
    bool RecordingUnsaved = false;

    int RecSampleRate = 22050;
    int RecBitsPerSample = 16;
    int RecChannels = 2;

    // Made by its first use (WaveRecorder); closes its device at the end.
    std::unique_ptr<RecorderClass> WaveRecorderObject;

    WavRecorderState Wav;
    std::unique_ptr<RecorderForm> RecorderWindow;
    Mp3RecorderState Mp3;
    std::unique_ptr<RecorderForm_V2> Mp3RecorderWindow;

    // The homework rating: the works of the last scan and their scores.
    WorkRatingData Work;
    // The booth recordings' and the room homework's rating.
    VoiceRatingData Voice;
};
