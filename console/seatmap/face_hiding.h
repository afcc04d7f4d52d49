#pragma once

#include "core/seat_control_model.h"

#include <initializer_list>
#include <utility>

class Console;

// The face controls of the seats hidden: the common ones before a view or a
// settings page draws, and each view's own pictures. Seat 0 means seats 1
// to SeatCount.

// The seats a face step visits: 1 to SeatCount for 0, else the seat alone
// (none for a seat beyond the grid of this run).
std::pair<int, int> FaceSeatRange(const Console &console, int seat);
// Hides the shown controls of the elements on the seats.
void HideFaceElements(Console &console, int seat, std::initializer_list<SeatElement> elements);

// Hides the common face controls of a seat (0: every seat).
void ClearSeatFaces(Console &console, int seat);

// Each view's own pictures (0: every seat).
void HideTuitionIcons(Console &console, int seat);
void HideExerciseIcons(Console &console, int seat);
void HideBroadcastIcons(Console &console, int seat);
void HideFreeMusicIcons(Console &console, int seat);
void HideExamIcons(Console &console, int seat);
void HideQaIcons(Console &console, int seat);
void HideTranSysIcons(Console &console, int seat);
void HideCallIcons(Console &console, int seat);
