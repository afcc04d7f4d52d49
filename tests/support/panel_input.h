#pragma once

#include "panel/panel_frames.h"

#include <Qt>

class Console;
class ConsolePanelView;

// The drawn button of a frame of a console window, or an empty one (Index
// 0) when the frame does not show it.
DrawnButton drawnPanelButton(const Console &console, PanelWindow window, PanelFrameKind kind, int family, int index);

// A press and release of a mouse button in the middle of a shown button of
// a console window's panel view, sent to the frame's canvas as the
// teacher's mouse gives them; false when the frame or the button is not
// shown.
bool pressPanelButton(ConsolePanelView &view, Console &console, PanelWindow window, PanelFrameKind kind, int family,
                      int index, Qt::MouseButton button = Qt::LeftButton);

// The same on the main window's panel with the left button.
bool pressMainPanelButton(Console &console, PanelFrameKind kind, int family, int index);
