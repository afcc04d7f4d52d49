#pragma once

#include <QString>

#include <vector>

class Console;

// The rules of the camera view window (VideoSpyForm), apart from its
// widgets: the camera targets of a stage area, aiming the chosen target's
// camera at its preset, the preview of the target, saving an adjusted
// position and what closing leaves behind.

// A target of the list: its text and its key ("A:2,0", "B:1,0", or
// "S:camera,seat" for an interpreting booth's seat camera).
struct SpyTarget {
    QString text;
    QString key;
    bool operator==(const SpyTarget &) const = default;
};

// The targets of stage area "A" or "B" (the labelled area cameras with a
// model and a port), and in the interpreter system the booths' seat
// cameras, in list order after the blank first entry.
std::vector<SpyTarget> SpyTargets(const Console &console, const QString &area);

class CameraView {
public:
    // The window's load: the cameras' port is let go, the targets listed,
    // the target left on view last time chosen again (without moving its
    // camera) and the preview switched to it.
    explicit CameraView(Console &console);

    const std::vector<SpyTarget> &targets() const { return targets_; }
    // The list position chosen: 0 the blank entry.
    int chosen() const { return chosen_; }

    // The teacher chooses a list position: the camera in use is let go, the
    // target's camera aimed at its preset and the preview switched to it.
    void choose(int position);
    // A move button was pressed: closing remembers the target.
    void touch() { touched_ = true; }
    // The adjusted position into the target's preset, and into the current
    // teacher's own preset file.
    void save();
    // False while a camera command of the window waits (the teacher is asked
    // to wait).
    bool mayClose();
    // Closing: the camera is let go, the target remembered when the teacher
    // worked on one, and the main window's area button marked.
    void unload();

private:
    void loadTarget(const QString &key);
    void showPreview(int channel);

    Console &console_;
    std::vector<SpyTarget> targets_;
    int chosen_ = 0;
    bool touched_ = false;
    QString kind_;
    int row_ = 0;
    int seat_ = 0;
};
