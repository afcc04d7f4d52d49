#pragma once

#include "seatmap/seat_controls.h"
#include "seatmap/seat_menus.h"

#include <QPoint>

#include <optional>

class Console;

// The mouse on the seat map: which seat and which of its controls lies
// under the pointer, and what a press, a release and a move there do. A
// left press starts a selection at its seat, the left release names the
// second seat, and the selection-end timer hands both to the seat map; a right press opens the seat's editor or a settings page's
// menu or colour pick.

// What a right press on a control does.
enum class RightPress : quint8 {
    None,
    TeamEditor,       // the exercise-team editor of the seat (group exercise)
    TeamEditorPages,  // the same, then the settings pages 6, 14 and 15
    Pages,            // the settings pages 6, 14 and 15
    BoxCodePage,      // the box-code page only (seat-locate mapping or its menu)
    Form,             // the seat's background: everything the form does
};

// The rules of the seat controls that take mouse events. A control not in
// the table lets the event through to the seat's background, except the
// phone and screen-monitoring pictures, which take none.
struct SeatControlRule {
    SeatElement element;
    bool dragPointer;   // a left press shows the drag pointer
    RightPress right;
    bool hint;          // a move shows the seat's team in the status bar
    bool startsArea;    // a press records its seat as the selection's start
    bool moves;         // it has a move and a release handler
};

// The rule of a control, or none for a control that is not in the table.
const SeatControlRule *FindSeatControlRule(SeatElement element);

// What lies under a point of the seat map: the seat (0 none) and the
// control whose rule applies (the form's rule for the background).
struct SeatHit {
    int seat = 0;
    SeatControlRule rule;
    // The point is on a control that takes no mouse events.
    bool dead = false;
};
SeatHit HitSeatMap(const Console &console, const QPoint &point);

// The events, in the seat map's coordinates; screenX is the pointer's
// place on the screen (the floating console's edge bands). A press returns
// the settings page's menu to pop up, if any.
SeatMenu SeatMap_MouseDown(Console &console, const SeatHit &hit, int button);
void SeatMap_MouseUp(Console &console, const SeatHit &hit, int button);
void SeatMap_MouseMove(Console &console, const SeatHit &hit, int screenX);
// A move over a console frame (the function, item and source frames, the
// teacher and class frame): the seat's team details go.
void ConsoleFrame_MouseMove(Console &console);
// One tick of the selection-end timer (1 ms after the left release).
void SetAreaTimer_Timer(Console &console);

inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
