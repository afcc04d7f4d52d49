#pragma once

#include "boxcmd/ab_point.h"

class Console;

// The teacher box reports its time after its timed frames; the host link
// reads those reports in this mode.
inline constexpr int TeacherBoxTimeReplyMode = 9;
// The recorders' segments are 1 to 99; 00 would address all of them.
inline constexpr bool IsBoxSegment(int segment) { return segment >= 1 && segment <= 99; }

// The recorder command set: the frames that drive the recorders built into
// the student boxes and the teacher's box (box 81), their storage's link to
// the PC's USB hub and the boxes' audio path. None waits for an answer.
//
// Box numbers are seats (1 to SeatCount) or 81; 00 in "f", "s", "e" and
// "n" addresses every box, which only the all-box senders send: a segment
// outside 1 to 99, or a seat outside the lab, sends nothing. In the single-
// box demonstration (OptOneBoxDemo) the link, format and "I" frames go out
// short and the lock frames in three slots (letter and two bytes).

// "L" (mode 1) or "l" (any other mode) with the boxes low + 100 and
// high + 100 as raw bytes. (-1, -1) is the teacher's box (181), (0, 0)
// every seat; otherwise both are student numbers, one of them 0 standing
// for the other, found on their seats. A student on no seat sends nothing.
void SendBoxUsbLink(Console &console, int mode, int first, int last);
// The link frame (mode 1 "L", else "l") of the box at a seat of the lab
// (the seat + 100 twice); nothing for a seat outside it.
void SendSeatBoxUsbLink(Console &console, int mode, int seat);
// The interpreter's channel recorders on the USB hub: "L" "A" n "00" links
// (mode 1), "l" "B" n "00" unlinks the recorder of a transfer channel, n
// its digit (ChannelRecorderDigit); nothing for a channel without one.
void SendChannelUsbLink(Console &console, int mode, int channel);
// The recorder digit of a transfer channel: booths 1 to 6 "0" to "5", the
// audio source (13) "6", the teacher (14) "7"; 0 for every other channel.
char ChannelRecorderDigit(int channel);
// "N" "L" "1" opens the boxes' USB flash-drive access, "N" "L" "2" closes
// it (every box).
void SendBoxUsbLinkMode(Console &console, bool open);
// "t" box, then "e" 0x00 "A": formats one box's storage (81 or a seat).
void SendFormatBoxStorage(Console &console, int box);
// "e" 00 00: formats the storage of every box. False when the frame did
// not reach the host (port closed, hardware skipped).
bool SendFormatAllBoxes(Console &console);
// "n" 00 00 locks every segment; "n" and "d" with a segment lock or unlock
// one.
void SendLockAllSegments(Console &console);
void SendSegmentLock(Console &console, int segment);
void SendSegmentUnlock(Console &console, int segment);
// "M" 00 00 at the hardware start when the boxes carry recorders; the
// argument makes no difference.
void SendBoxModeMBySelection(Console &console, bool all);
// "f": pauses, or resumes, every box; one seat's box, or with seat -1 each
// active seat whose recorder state is pending a change.
void SendAllBoxesPause(Console &console);
void SendSeatBoxPause(Console &console, int seat);
// "s" 00 00 to every box when the boxes carry recorders.
void SendAllBoxesStop(Console &console);
// "r" segment on every box; with perSeat each active seat whose recorder
// state is pending a change then gets "S" with the source it records (the
// seat's source channel, or the teacher while the recorder button is the
// active source; seats with neither are left out).
void SendRecordSegmentWithSources(Console &console, int segment, bool perSeat);
void SendAllBoxesRecord(Console &console, int segment);
// "t" "0" "A" then "e" segment, and 120 ms for the boxes to erase.
void SendEraseSegmentAll(Console &console, int segment);
// The teacher's box: "f" 81 pauses (and in a record pause resumes), "s" 81
// stops.
void SendTeacherBoxPause(Console &console);
void SendTeacherBoxStop(Console &console);
// "t" 81, "Q" segment, "t" "9" "9": records the segment on the teacher's box.
void SendTeacherBoxRecord(Console &console, int segment);
// "t" 81, "X" segment with reply mode 9: the box answers the segment's length.
void SendTeacherBoxSegmentQuery(Console &console, int segment);
// "I" "A" "A": the boxes leave the link test's pairing.
void SendBoxCommandIAll(Console &console);
// "h" "A" "A", sent when the source-recording window closes.
void SendBoxCommandHAll(Console &console);
// "P" with the audio path of a recorder state: 01 for 3 (stop) and 12
// (source button 1 off, a function entered), 02 for 4 (play), 03 for 5
// (record), 04 for 11 (source button 1 on); any other state sends nothing.
void SendBoxAudioPath(Console &console, int state);
// The "P" audio path that fits the current function, when the box or
// teacher recorders are in use.
void RestoreBoxAudioPath(Console &console);
// "P" 0J, then "P" 0E: the boxes' audio path as a recorder window leaves it.
void SendBoxPathJE(Console &console);

// The teacher-box recorder window's pause, play and record: the frames of
// SendTeacherBoxPause and SendTeacherBoxRecord, and the play from a
// position, sent so that the time the box reports while it plays or
// records is read as its time (reply mode 9), as after the length query.
void SendTeacherBoxPauseTimed(Console &console);
// "t" 81, 150 ms, then "I" and "o" with the minute and second digits of the
// position as raw bytes (of 100 minutes and more the first two digits).
void SendTeacherBoxPlayFromTimed(Console &console, int seconds);
void SendTeacherBoxRecordTimed(Console &console, int segment);

// One A-B repeat point for a segment (1 to 99) of every box: "N" "I"
// segment, "N" "H" point, "U" A minutes and seconds, "X" B minutes and
// seconds, each number one raw byte, then 300 ms for the boxes. A value
// that one byte cannot carry (above 255) sends nothing: false. The host
// reads the frame by its length, so 13 goes as it is.
bool AbPointBytesFit(int segment, int point, const AbPoint &times);
bool SendAbRepeatPoint(Console &console, int segment, int point, const AbPoint &times);
// The boxes' tape decks, each with an A and a B side: side 1 is the A
// side, any other value the B side. "k" "0" and a deck code drives the
// decks, "t" makes one seat's box the target of the next deck command. A
// seat outside the lab sends nothing (box 00 would address every box).
// "k" 0A: every deck stops.
void SendDeckStopAll(Console &console);
// "k" 0I (A) or 0K (B): every deck rewinds.
void SendDeckRewindAll(Console &console, int side);
// "k" 0G (A) or 0g (B): every deck records.
void SendDeckRecordAll(Console &console, int side);
// "k" 0X, 0Y or 0Z: deck 1, 2 or 3 of the boxes; others send nothing.
void SendDeckSelect(Console &console, int selector);
// The boxes' mode: "M" 00 00 when on, "m" 00 00 when off.
void SendDeckBoxMode(Console &console, bool on);
// "t" seat, "P" 0G, "t" seat, "k" 0F (A) or 0D (B): the seat's deck plays.
void SendDeckPlaySeat(Console &console, int side, int seat);
// "t" seat, "k" 0J (A) or 0L (B): the seat's deck rewinds.
void SendDeckRewindSeat(Console &console, int side, int seat);
// "P" 0J, "P" 0E, "s" seat, "t" seat, "k" 0B: the seat's deck and
// recorder stop.
void SendDeckStopSeat(Console &console, int seat);
// "P" 0J alone: the boxes' audio path J.
void SendDeckPathJ(Console &console);
