#pragma once

#include <QList>
#include <QString>

class Console;

// The boxes' 99 recorder segments are locked unless the teacher opens one
// for the students' own recordings (SegmentLockTable, SegAdm.Par). Each
// change goes to the boxes at once; the caller saves the table.

// The list lines of the segment management window: "   [ 07 ] ", then
// for a locked segment the owner of the material stored in it (three
// blanks before it), for an open one the teacher who opened it.
QString LockedSegmentLine(const Console &console, int segment);
// "   [ 07 ] " alone: a segment locked again in the window.
QString BareSegmentLine(int segment);
QString OpenSegmentLine(const Console &console, int segment);
// The number between a line's "[" and "]"; 0 when there is none.
int SegmentOfLine(const QString &line);
// Only blanks follow the "]": no material is stored in the segment.
bool LineIsBare(const QString &line);

// Locked in the table only: a recording or an erase locks the segment on
// the boxes themselves.
void MarkSegmentLocked(Console &console, int segment);
// Opened by the current teacher: the unlock goes out twice.
void OpenSegment(Console &console, int segment);
// Locked again, as it was recorded.
void LockSegment(Console &console, int segment);
// Erased on every box, then locked.
void EraseAndLockSegment(Console &console, int segment);
// The segments locked in the table and every segment of the boxes locked
// with one frame.
void LockSegments(Console &console, const QList<int> &segments);
