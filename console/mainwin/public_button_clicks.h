#pragma once

#include "seatmap/seat_controls.h"

#include <QString>

class Console;
struct HostReply;

// The buttons that work in every function, beside those of the audio frame
// (audio_button_clicks.h): the public buttons (help requests, earphone
// source, image monitoring, roll-call paging), the two stage-area buttons
// of the stage camera and the per-seat buttons of the settings pages. The
// public buttons' clicks of both consoles are declared in main_window.h:
// CallButton_Click, EarMSourceButton_Click, BoxHelpButton_Click and
// VideoSpyButton_Click. A public button's mark (tag "1" and the active
// button colour) is written to both consoles.

// The most seats image monitoring shows at once: fixed student cameras on
// the picture-in-picture integrator, and a movable student camera.
inline constexpr int FixedCameraSpyMax = 4;
inline constexpr int MovableCameraSpyMax = 1;
// How long image monitoring and the stage camera wait for the picture (ms).
inline constexpr int CameraSettleMs = 2000;
// The blink of the box-code button of the seat being read (ms).
inline constexpr int BoxCallBlinkMs = 350;
// A code box that got no answer by the end of the reading: light red.
inline constexpr qint32 UnreadCodeColor = 0x8080FF;

// The stage-area buttons A and B: the active item is switched off, the
// camera window aims at the area ("A" or "B"), and the preview picture and
// (in teaching) the marked seats are applied again.
void AreaButtonSub(Console &console, const QString &area);

// The box-code page: starts reading the code of a seat's box (one seat at a
// time; a second seat's press does nothing), or ends the reading when the
// reading seat's button is pressed again.
void BoxCallButton_Click(Console &console, int seat);
// Reply mode 8: a box answered the reading: the code box of the seat being
// read counts the answers in its tooltip and shows "O" (green while it is
// the first answer) when the answer came from that seat, else a red "X".
void HandleBoxCallTestReply(Console &console, const HostReply &reply);
// The hub page: the hub-position dialog of the seat; the button shows
// afterwards whether the seat has a hub position.
void HubButton_Click(Console &console, int seat);
// A seat button of the settings pages that the seat map hands on: the
// box-code reading and the hub-position buttons.
void SeatButton_Click(Console &console, SeatElement element, int seat);
