#pragma once

class Console;

// The move buttons of the camera windows, 1 up, 2 down, 3 left, 4 right,
// 5 zoom in, 6 zoom out: a drive runs while a mouse button is held on one,
// and its release stops it and reads the position back. The right button
// opens the speed menu instead (the window's part).
inline constexpr int MoveButtonCount = 6;
enum MouseButtonCode { LeftMouse = 1, RightMouse = 2, MiddleMouse = 4 };

// A press starts the drive of the button, unless the previous camera
// command has not completed yet (the press is then ignored).
void PressMoveButton(Console &console, int index, int mouseButton);
// A release stops the axis of the last drive and asks pan, tilt and zoom,
// with the move and save buttons off meanwhile; nothing is sent before a
// drive ran since the camera was taken into use.
void ReleaseMoveButton(Console &console, int mouseButton);

// The speed menu: level 1 high, 2 middle, 3 low; the next drive uses it.
void SetCameraSpeedLevel(Console &console, int level);

// The open camera window's move and save buttons on or off.
void SetMoveButtons(Console &console, bool enabled);
