#pragma once

class Console;

// The seat faces of display states 1 to 103: each places and shows the
// seat's label, answer box, badge, icons and name plate on the seat control
// model as its row of the face table says. A face never hides anything and
// sets only what its row names, so whatever it leaves alone keeps the value
// of an earlier drawing. The seat views hide the face controls before they
// draw. A state outside 1 to 103 draws nothing.
void ShowSeatFace(Console &console, int seat, int state);

// The idle seat map is the box-call panel: no function or item, its
// controls loaded and the system items not shown on the main console. Its
// faces then show the box-call buttons, and the status bar says so.
bool BoxCallFaceWanted(const Console &console);

// The calling face (state 30). The dispatcher and the check-in path pass
// redFlag true: the calling icon then turns red; false leaves it white
// (while CallWhiteFlag is set) or as it was.
void ShowSeatCallLayout(Console &console, int seat, bool redFlag);

// A student checked in at the seat by the box: the calling icon turns red
// with the attendance tooltip and the calling face is drawn, without the
// seat's background or label colours. Only while the roll-call pictures
// are loaded; otherwise the seat table alone tells of the check-in.
void ShowSeatCheckIn(Console &console, int seat);
