#pragma once

class Console;

// The teacher-box recorder window (TeacherDigRecForm): the teacher picks a
// segment of the teacher's box (box 81), sees its length, records into it,
// plays it from any position of the slider, pauses and stops. Every action
// is a recorder frame of box_recorder_frames.h; the box's time reports come
// back through the host link (TeacherRecShowPosition and its neighbours in
// box_recorders.h), read as the box's time while the window is open
// because the window sends its record, play and pause frames in that reply
// mode. State: console.recorders (TeacherRec..., the slider) and its
// TeacherDigRec (what the window shows). The window forwards its clicks,
// slider and timers here and redraws.

// The window is offered: the teacher's box carries a recorder and the
// current function reads the box's time reports as its time.
bool TeacherDigRecOffered(const Console &console);

// The window loads: the segment's length asked for, every control to its
// first state.
void LoadTeacherDigRec(Console &console);
// A segment chosen in the list (index 0 is segment 1).
void TeacherRec_SegmentChoice(Console &console, int index);
void TeacherRec_RecordButton_Click(Console &console);
void TeacherRec_PlayButton_Click(Console &console);
void TeacherRec_PauseButton_Click(Console &console);
// The slider's value changed by the teacher; pressed and let go.
void TeacherRec_SliderChange(Console &console, int value);
void TeacherRec_SliderDown(Console &console);
void TeacherRec_SliderUp(Console &console);
// UpTimer: the position chosen on the slider to the box.
void TeacherRec_UpTimer(Console &console);
// FlashTimer: the pause button's picture on and off.
void TeacherRec_FlashTimer(Console &console);
// Before the window unloads: false keeps it open. fromCloseBox: the
// teacher's close box, which asks first while the box records or plays.
bool TeacherRec_QueryUnload(Console &console, bool fromCloseBox);
// The window unloads: the box stopped when it still runs, the digital
// recorder's item 7 released.
void TeacherRec_Unload(Console &console);
