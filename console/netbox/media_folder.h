#pragma once

#include <QString>

class Console;

// The teacher's changes to the media folder of the web page.

// Copies the file into the media folder under its own name, replacing a
// file of that name, then writes the memo when it holds more than blanks
// (an empty memo leaves an older memo file in place). False when the copy
// failed, or the name is one the page would never offer (a hidden one).
bool AddMediaFile(const Console &console, const QString &sourcePath, const QString &memo);
// Deletes the media file and its memo file. False, with the memo left,
// when the file is read-only or cannot be deleted.
bool DeleteMediaFile(const Console &console, const QString &name);
