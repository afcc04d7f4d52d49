#pragma once

#include "core/text_variables.h"
#include "recorder_window_lab.h"

#include "recorders/box_recorder_engine.h"
#include "recorders/box_recorder_window.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

class QToolButton;

// The recorder lab with recorders in the student boxes (box type 4,
// OptStudentDigRecorder, the box operation items offered), teacher Ann's
// class 1A seated at seats 1 to 4. A box-recorder window is worked with
// the teacher's clicks; the frames are read at the fake host.
class BoxRecorderTest : public ::testing::Test {
protected:
    using Frames = RecorderWindowLab::Frames;
    void SetUp() override;
    // The language the console starts in (2 English).
    virtual int language() const { return 2; }

    Console &c() { return lab.c(); }
    TestClock &clock() { return lab.lab.app.clock(); }
    QString text(const char *key) { return c().texts.value(key); }

    // The function entered (the group plan of group broadcast confirmed
    // as it comes) and its item pressed: the window it opens.
    BoxRecorderWindow &open(int function, int item);
    BoxRecorderWindow &form() { return *lab.boxForm(); }
    QToolButton *button(RecorderSide side, int which) { return form().Button(side, which); }
    // The side's buttons as the teacher sees them: "P" working, "-" not, one
    // letter each for Pause, Stop and Record or Play.
    QString buttons(RecorderSide side);
    // A press of a working button: the frames it sent and the time it took
    // on the console's clock (the window waits before the next press).
    struct Press {
        Frames frames;
        qint64 tookMs = -1;
    };
    Press press(RecorderSide side, int which);
    // The frames a press sent for the seat's box, before the teacher's
    // routing to it (which begins with "z").
    static Frames boxFrames(const Frames &frames);
    void chooseSegment(int segment);
    void chooseEntry(const QString &entry);
    // The seat's recorder as its face shows it: 4 the play picture, 6 the
    // pause picture, 5 the record picture, 3 no recorder icon.
    int seatFace(int seat);
    // F8 pressed and let go in a window, on the control that has its keys:
    // the console's seat labels change mode (or it says why they cannot),
    // as F8 does on the main window.
    bool functionKeyActs(QWidget *window);

    RecorderWindowLab lab;
};
