#pragma once

#include "recorders/recorder_side_view.h"

#include <QList>
#include <QString>
#include <QStringList>

class Console;

// Material making by recording (StuffMakeRecordForm): whatever source the
// teacher switched on is recorded into a segment of the students' boxes,
// of the teacher's box (81), or of both. A recording into the students'
// boxes enters the material catalogue (MusicMake.Par) with its title and
// the length the boxes report, and locks the segment again (SegAdm.Par);
// the second tab lists this teacher's catalogued segments, which Delete
// erases on the students' boxes. The window forwards its controls here
// and draws StuffRec_View. State: console.recorders.StuffRecorder.

inline constexpr int StuffFlashMs = 300;
// The window's own count of the seconds recorded.
inline constexpr int StuffSecondsMs = 980;
// How long Stop waits for the boxes' report of the length.
inline constexpr int StuffLengthWaitMs = 1500;
inline constexpr int StuffTitleLength = 20;

enum StuffButton : int { StuffPauseButton = 0, StuffStopButton = 1, StuffRecordButton = 2 };

struct StuffRecView {
    QString caption;
    // Pause, Stop, Record.
    RecorderSideView buttons;
    bool flashTimerOn = false;
    bool secondsTimerOn = false;
    // The targets, segment and title (disabled while recording).
    bool setFrameEnabled = true;
    bool studentShown = true;
    bool teacherEnabled = true;
    bool segmentEnabled = false;
    bool titleEnabled = false;
    QString lenText;
    bool lenShown = false;
    // The owner whose segments the second tab lists.
    QString ownerName;
    // Delete, on the second tab only.
    bool deleteShown = false;
    bool deleteEnabled = false;
    // False while Stop waits for the length.
    bool windowEnabled = true;
};

// The window loaded: every source offered, the lists filled, stopped.
void StuffRec_Load(Console &console);
// What the window shows on a tab, with lines of the second tab selected
// or not.
StuffRecView StuffRec_View(const Console &console, int tab, bool linesSelected);

// The targets and the segment; true when the segment's title is to be
// typed (the students' boxes are a target and the catalogue has no title
// for it).
bool StuffRec_TeacherCheck(Console &console, bool ticked);
bool StuffRec_StudentCheck(Console &console, bool ticked);
bool StuffRec_ChooseSegment(Console &console, int entry);
void StuffRec_Title(Console &console, const QString &title);

void StuffRec_Record(Console &console);
void StuffRec_Pause(Console &console);
// Stops, waits for the students' boxes to report the length, and enters
// the recording in the catalogue.
void StuffRec_Stop(Console &console);
// The segments of the selected catalogue lines, after the teacher
// confirms: out of the catalogue, erased on the students' boxes, locked;
// both tables saved once.
void StuffRec_Delete(Console &console, const QList<int> &segments);

// The timers' steps: the blink, the seconds count.
void StuffRec_FlashTimer(Console &console);
void StuffRec_SecondsTimer(Console &console);

// The window goes: every recorder stopped, the sources given back and
// the item switched off (at shutdown only the stops).
void StuffRec_Unload(Console &console);
