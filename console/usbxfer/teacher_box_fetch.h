#pragma once

#include <QList>
#include <QString>

#include <map>

class Console;

// The teacher box's own recordings taken into a download: the teacher box's
// storage is switched onto the hub once, every segment asked for is copied
// from its drive into the staging folder in the same visit, and the storage
// is switched off again. A job of the link cycle (usb_link_cycle.h): one
// box, one pass, no retries, no recorder-mode frames, no log; the drive is
// looked for on the expected letters.

struct TeacherBoxFetch {
    // The box's drive did not come in time (the storage was switched off
    // again).
    bool timedOut = false;
    // Segment -> staged file (folder/NN.VOA or NN.MP3); a segment the box
    // holds neither as VOA nor as MP3, or whose copy failed, is missing.
    std::map<int, QString> staged;
    // Sources that could not be copied.
    QStringList failed;
};

// Fetches segments (1 to 99) into folder. A staged file that is there
// already is kept as it stands and not copied again.
TeacherBoxFetch FetchTeacherBoxSegments(Console &console, const QList<int> &segments, const QString &folder);
