#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class StuffMakeRecordForm;

// The material recording window (StuffMakeRecordForm) as its rules
// (stuff_make_record.h) leave it.
struct StuffMakeRecordState {
    StuffMakeRecordState();
    ~StuffMakeRecordState();
    StuffMakeRecordState(const StuffMakeRecordState &) = delete;
    StuffMakeRecordState &operator=(const StuffMakeRecordState &) = delete;

    // From the window's load to its unload.
    bool Loaded = false;
    // 3 stopped, 5 recording, 6 paused.
    quint8 State = 3;
    // The seconds counted while recording, and the length shown: the
    // count, or the time the boxes report.
    int Seconds = 0;
    QString LenText;
    // The length box is in use (window colour) rather than blank.
    bool LenShown = false;
    // The targets: the teacher's box, the students' boxes.
    bool TeacherTicked = false;
    bool StudentTicked = false;
    // The segment list (a blank entry first, then the segments the
    // teacher may record into) and its chosen entry (-1 none, 0 blank).
    QStringList SegmentItems;
    int SegmentEntry = -1;
    QString Title;
    // The catalogue lines of this teacher's segments (the second tab) and
    // the boxes that reported their storage full.
    QStringList TabList;
    QStringList FullList;
    // The blink's phase: the patch over Record is shown.
    bool PatchShown = false;
    // After Stop, until the boxes report the length or the wait ends.
    bool WaitingForLength = false;
    // From the start of its unload until it is gone.
    bool Closing = false;
    std::unique_ptr<StuffMakeRecordForm> Window;
};
