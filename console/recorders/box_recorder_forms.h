#pragma once

#include "recorders/box_recorder_window.h"

// The three box-recorder windows, each the parts of BoxRecorderWindow in
// its own places. Opened and closed through box_recorders.h.

// Record on every box (group broadcast item 3): the segment, and on its
// one tab Pause, Stop and Record with the list of full storages.
class AssignRecForm : public BoxRecorderWindow {
    Q_OBJECT
public:
    explicit AssignRecForm(Console &console);

protected:
    // With a second tab, the play side's.
    AssignRecForm(Console &console, bool playTab);
};

// Record on every box or play one student's box (teaching item 7, exam
// item 10): the record tab as above, the play tab with the student list
// and Pause, Stop and Play.
class AssignRecPlayForm : public AssignRecForm {
    Q_OBJECT
public:
    explicit AssignRecPlayForm(Console &console);
};

// Play one booth's box (interpreter item 3): the booth and the segment,
// Pause, Stop and Play.
class AssignPlayForm : public BoxRecorderWindow {
    Q_OBJECT
public:
    explicit AssignPlayForm(Console &console);
};
