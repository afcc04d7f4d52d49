#pragma once

#include <QtGlobal>

#include <optional>

class Console;

// The frame forms the box command set sends, on top of the host link's
// buffer primitives. Every frame goes out with reply mode 0 unless named.
namespace boxcmd {

// "L" a b with whatever bitmap the buffer holds (the header written without
// clearing, so a bitmap packed before stays). Arguments are two-digit
// fields: a value outside 0 to 99 would not fit, so the frame is skipped
// and the skip logged. Returns whether the frame was handed to the link.
bool sendHeader(Console &c, char letter, int a, int b, int replyMode = 0);
// The same with the buffer cleared first (no bitmap).
bool sendCleared(Console &c, char letter, int a, int b, int replyMode = 0);
// Marks cleared and packed first: an R, S or F frame carries an empty bitmap.
bool sendUnmarked(Console &c, char letter, int a, int b, int replyMode = 0);
// The short form (letter, first argument, CR) in the single-box
// demonstration, else the full frame with an empty bitmap.
bool sendUnmarkedOrShort(Console &c, char letter, int a, int b);
// Letter, two raw bytes, the number as two digits (P0J00 and the like).
// A raw byte above 255 does not fit and skips the frame.
bool sendBytes(Console &c, char letter, int byte1, int byte2, int number, bool clearFirst);
// Letter, two raw bytes and nothing more (the demonstration's cut frames).
bool sendThreeBytes(Console &c, char letter, int byte1, int byte2);

// Marks a channel for the next bitmap; channels outside 0 to 96 mark nothing.
void mark(Console &c, int channel);
void markOpt(Console &c, std::optional<int> channel);
void clearMarks(Console &c);
void pack(Console &c);

// A seat's own audio channel (first VOQ code part); none for a seat outside
// 1 to 80 or without a code.
std::optional<int> seatChannel(const Console &c, int seat);
// The teacher channel (73 when none is set up).
int teacherChannel(Console &c);

// Records that a frame could not be sent as asked.
void logSkip(Console &c, const QString &why);
// Keeps one refusal of the box command set ("SkippedFrame(...)",
// "RefusedAddress(...)") in its list of the latest refusals.
void recordRefusal(Console &c, const QString &what);

} // namespace boxcmd
