#pragma once

#include <array>

// The windows that carry a console: the main window (64-seat layout) and
// the floating console HandBoxForm (80-seat layout).
enum class PanelWindow { Main = 0, HandBox = 1 };
inline constexpr std::array<PanelWindow, 2> BothWindows{PanelWindow::Main, PanelWindow::HandBox};
