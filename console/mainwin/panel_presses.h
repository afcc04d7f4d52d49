#pragma once

#include "panel/panel_frames.h"

class Console;

// A press on a shown button of a console window's frame, handed to the
// window's handler of that button; mouseButton 1 is the left button, 2 the
// right one (only the source panel's buttons take the right button).
void PressPanelButton(Console &console, PanelWindow window, PanelFrameKind kind, int family, int index,
                      int mouseButton);
