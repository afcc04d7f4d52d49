#pragma once

#include <QString>

#include <array>
#include <memory>

class QTimer;
class TeacherDigRecForm;

// The teacher-box recorder window (TeacherDigRecForm) as its rules leave
// it. The slider's range and value are RecordersState's, which the host
// link moves as the box reports its time.
struct TeacherDigRecState {
    TeacherDigRecState();
    ~TeacherDigRecState();
    TeacherDigRecState(const TeacherDigRecState &) = delete;
    TeacherDigRecState &operator=(const TeacherDigRecState &) = delete;

    QString Caption;
    QString LenText;
    QString PosText;
    // The last length the box reported while recording, in seconds (the
    // length label's tag); empty when none came.
    QString LenTag;
    // Pause, stop, play, record (RecorderButtonIndex).
    std::array<bool, 4> ButtonEnabled{};
    // Gone every other flash while paused.
    bool PauseImageShown = true;
    bool SliderEnabled = false;
    bool SegmentListEnabled = true;
    // From a press on the slider during playback to its release.
    bool Dragging = false;
    // From the query before the unload until the window is gone.
    bool Closing = false;
    // 300 ms: the pause button's blink. 1 ms, once: the position chosen
    // on the slider goes to the box.
    std::unique_ptr<QTimer> FlashTimer;
    std::unique_ptr<QTimer> UpTimer;
    std::unique_ptr<TeacherDigRecForm> Window;
};
