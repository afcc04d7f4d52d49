#pragma once

#include <QString>

class Console;

// The material download as jobs of the link cycle (usb_link_cycle.h): the
// staged files of the preparation go onto the teacher box (when teacher
// tracks are chosen) and the boxes of the students LoadSeatFrom to
// LoadSeatTo, one box at a time; the segments the students received are
// locked ("n") after each box's switch-off and catalogued per teacher.

// The download over USB; segment is the one the window's segment list
// shows, for the run's log record. Returns when every repeat is done or
// the run was stopped.
void RunMaterialLoad(Console &console, int segment);
// The same boxes without the hardware: nothing is sent, no drive, no log
// and no locks; each box takes half of UsbUnlinkDelay.
void RunMaterialLoadOffline(Console &console);

// Copies the staged files onto a box's drive (student number, 0 the
// teacher box); true when the teacher stopped during its pauses. A drive
// without the box's marker file is left untouched.
bool CopyMaterialToBox(Console &console, int studentNo, const QString &drive);

// The boxes of a pass 1 in order: 0 when teacher tracks are chosen, then
// the students LoadSeatFrom to LoadSeatTo (LoadSeatFrom alone when no end
// is given) when student tracks are.
QList<int> DownloadBoxes(const Console &console, int teacherTracks, int studentTracks);
