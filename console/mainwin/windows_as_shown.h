#pragma once

#include <QStringList>

class Console;

// What the two console windows show a teacher (each widget's visibility,
// enabled state, place, texts, tooltip, selected entry and pointer, and
// what the drawn frames, the console panel and the teacher and class
// frame, draw), taken before and after a forced redraw
// (RefreshConsoleWindows) and compared: a line for each widget that
// changed, named by its path of names, as it was shown and as the model
// has it. Empty when no widget had been left stale.
QStringList StaleWindowWidgets(Console &console);
