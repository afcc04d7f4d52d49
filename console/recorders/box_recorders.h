#pragma once

#include "recorders/box_recorder_frames.h"

#include <QString>

class Console;

// The box recorders and tape decks as the rest of the console calls them.
// The recorder frames are built; the operations below "Not built yet"
// record their call in the placeholder log and do nothing.

// Not built yet.
void SendBoxModeMBySelection(Console &console, bool all);
void ClearAbPointTable(Console &console);
// The teacher-box recorder window (TeacherDigRecForm).
void TeacherRecShowPosition(Console &console, const QString &position);
void TeacherRecShowLength(Console &console, const QString &length, const QString &tag);
void TeacherRecSegmentReady(Console &console, int seconds);
void TeacherRec_StopButton_Click(Console &console);
// The material recorder and the record-and-play windows.
void StuffMakeRecordShowLength(Console &console, const QString &length);
void StuffMakeRecordAddFull(Console &console, const QString &entry);
void AssignRecPlayAddFull(Console &console, const QString &entry);
void UnloadTeacherDigRecForm(Console &console);
void UnloadStuffMakeRecordForm(Console &console);
void UnloadAssignPlayForm(Console &console);
void UnloadTapeRecForm(Console &console);
// The USB link command for a range of boxes: mode 1 links the box storage
// to the PC, 2 unlinks; (-1, -1) the teacher's box, (0, 0) every seat.
void SendBoxUsbLink(Console &console, int mode, int first, int last);
