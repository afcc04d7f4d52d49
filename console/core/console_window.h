#pragma once

#include <QtGlobal>

// The two windows that carry the console's controls: the main window
// (64 seats) and the floating console (80 seats). Handlers take the window
// they run for; both windows draw from the same model.
enum class ConsoleWindow : quint8 { Main = 0, HandBox = 1 };
