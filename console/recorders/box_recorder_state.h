#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class BoxRecorderWindow;
struct BoxRecorderKind;

// The box-recorder window that is loaded (one at a time: each belongs to
// an item of its function) as the engine of box_recorder_engine.h leaves
// it.
struct BoxRecorderState {
    BoxRecorderState();
    ~BoxRecorderState();
    BoxRecorderState(const BoxRecorderState &) = delete;
    BoxRecorderState &operator=(const BoxRecorderState &) = delete;

    // The loaded window's description; null while none is loaded.
    const BoxRecorderKind *Kind = nullptr;
    // The state of the side shown (3 stop, 4 play, 5 record, 6 pause) and
    // the one before the last press: Play after a pause resumes.
    quint8 OperState = 3;
    quint8 PrevOperState = 3;
    // The segment chosen (0 none) and the entry of the student or booth
    // list (empty none).
    int Segment = 0;
    QString Entry;
    // The blink's phase: the patch over the running button is shown.
    bool PatchShown = false;
    // The boxes that reported their storage full during the recording.
    QStringList FullList;
    // From the start of its unload until it is gone.
    bool Closing = false;
    std::unique_ptr<BoxRecorderWindow> Window;
};
