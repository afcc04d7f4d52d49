#pragma once

class Console;

// What a recorder window does with the console's audio buttons when it
// hands them back or changes side: the earphone-broadcast, amplifier and
// source buttons off on both consoles, source buttons 2 and up shown or
// hidden (the teacher's own source stays), the talk flags of the seats in
// use cleared, the operated seat's recorder stopped (OperSeat -1), and the
// seats redrawn in the teaching or exam view. It sends nothing: the
// caller resets the routing.
void HandleAudioButtonDisp(Console &console, bool show);
