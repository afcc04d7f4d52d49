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
// The box-operation and tape-deck windows of the teaching items (modeless)
// and the box format window of the system settings (modal).
void ShowAssignRecPlayForm(Console &console);
void UnloadAssignRecPlayForm(Console &console);
void ShowTapeRecForm(Console &console);
void ShowMp3FormatForm(Console &console);
// "I" with the bytes "A" "A": the boxes leave the link test's pairing.
void SendBoxCommandIAll(Console &console);
// The "P" audio path that fits the current function, when the box or
// teacher recorders are in use.
void RestoreBoxAudioPath(Console &console);
// The USB link command for a range of boxes: mode 1 links the box storage
// to the PC, 2 unlinks; (-1, -1) the teacher's box, (0, 0) every seat.
void SendBoxUsbLink(Console &console, int mode, int first, int last);
// Material making: recording the current source into box segments
// (modeless), the segment locks and the A-B repeat points (modal).
void ShowStuffMakeRecordForm(Console &console);
void ShowLockAdmForm(Console &console);
void ShowABForm(Console &console);
// Group broadcast item 3, operating one student's box (AssignRecForm), and
// the interpreter's playback of one student's work (AssignPlayForm): both
// modeless.
void ShowAssignRecForm(Console &console);
void UnloadAssignRecForm(Console &console);
void ShowAssignPlayForm(Console &console);
