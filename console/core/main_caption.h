#pragma once

#include <QString>

class Console;

QString GetProgramVersion();
QString GetProductPrefix(const Console &console);
// The main window's caption (three blanks, product prefix, title, " V",
// version); the screen-broadcast lock suffix is the callers' business.
QString MainCaption(const Console &console);
