#pragma once

#include <QString>

class Console;

// While OptVideoOutInfo is on, the main window's caption tells what the
// preview shows.
void ShowPreviewCaption(Console &console, const QString &caption);
