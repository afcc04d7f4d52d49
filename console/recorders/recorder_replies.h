#pragma once

class Console;
struct HostReply;

// What the host link reads from the recorders and decks of the boxes.
// Reply mode 9: the teacher's box reports its recorder's time while the
// teacher-box recorder window is open: the position while it plays (a late
// report from before a jump is passed over), the length while it records,
// or the length of the segment just chosen.
void HandleTeacherRecorderTimeReply(Console &console, const HostReply &reply);
// Reply mode 10: the length the boxes report in material making.
void HandleMaterialRecorderTimeReply(Console &console, const HostReply &reply);
// Reply mode 14 ("U"): a box's storage is full; listed in the recorder
// windows that record on the boxes. The teacher's box is not listed.
void HandleStorageFullReply(Console &console, const HostReply &reply);
// A deck's answer, its letter alone: 'O' or 'N', the seat's deck is no
// longer busy; 'n', nothing is pending on it.
void HandleDeckAnswer(Console &console, int seat, int letter);
