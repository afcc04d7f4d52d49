#pragma once

class Console;

// The intercom of no function and of teaching: every seat the teacher
// listens to (new listen-in mark) becomes a seat that talks with the
// teacher, redrawn in the function's view; when any changed, the teacher
// and those seats are routed to hear each other.
void TurnListeningIntoTalk(Console &console, void (*drawSeat)(Console &, int, bool));
