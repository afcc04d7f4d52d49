#pragma once

#include <QString>

// The text without its leading and trailing blanks; tabs and other white
// space stay, as the stored rosters and captions were always trimmed.
QString TrimBlanks(const QString &text);
