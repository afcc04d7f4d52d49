#pragma once

#include <functional>

class QWidget;

// From now on `act` runs on every window of the program each time it is
// shown, before it is painted.
void OnEveryWindowShown(std::function<void(QWidget &)> act);
