#pragma once

#include "recorders/box_recorder_frames.h"

#include <QString>

class Console;

// The box recorders and tape decks as the rest of the console calls them.
// The recorder command set is built (box_recorder_frames.h); the windows
// and tables below record their call in the placeholder log and do nothing.

// Not built yet.
void ClearAbPointTable(Console &console);
// The teacher-box recorder window (TeacherDigRecForm, teacher_dig_rec.h):
// what the host link shows in it of the box's time reports (nothing while
// the window is not loaded), its stop, and its opening and unloading.
void TeacherRecShowPosition(Console &console, const QString &position);
void TeacherRecShowLength(Console &console, const QString &length, const QString &tag);
void TeacherRecSegmentReady(Console &console, int seconds);
void TeacherRec_StopButton_Click(Console &console);
void ShowTeacherDigRecForm(Console &console);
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
