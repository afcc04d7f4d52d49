#pragma once

#include "boxcmd/box_recorder_frames.h"

#include <QString>

class Console;

// The box recorders and tape decks as the rest of the console calls them:
// the recorder command set (box_recorder_frames.h) and the windows that
// drive the recorders.

// Empties the A-B repeat points and the places the A-B window remembers
// (ab_points.h); at start-up and by the window's Clear button.
void ClearAbPointTable(Console &console);
// The teacher-box recorder window (TeacherDigRecForm, teacher_dig_rec.h):
// what the host link shows in it of the box's time reports (nothing while
// the window is not loaded), its stop, and its opening and unloading.
void TeacherRecShowPosition(Console &console, const QString &position);
void TeacherRecShowLength(Console &console, const QString &length, const QString &tag);
void TeacherRecSegmentReady(Console &console, int seconds);
void TeacherRec_StopButton_Click(Console &console);
void ShowTeacherDigRecForm(Console &console);
// What the host link shows in the material recorder window (the length
// the boxes report, a box whose storage is full while it records), and in
// the box-recorder window that records on every box (AssignRecForm or
// AssignRecPlayForm): a box whose storage is full.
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
// Group broadcast item 3, recording on every box (AssignRecForm), and the
// interpreter's playback of one booth's box (AssignPlayForm): both
// modeless.
void ShowAssignRecForm(Console &console);
void UnloadAssignRecForm(Console &console);
void ShowAssignPlayForm(Console &console);
