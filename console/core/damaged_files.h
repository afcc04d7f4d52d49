#pragma once

#include "platform/settings_text.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Console;
class SettingsTextWriter;

// A settings or people file that a load could not read completely is never
// overwritten by what was read of it: its original is kept beside it
// ("TeacherInfo.Par.damaged-20250131") before anything saves that table
// again, and the teacher is told once, naming the file and the copy.

// Called by every loader whose reading stopped before its last value; the
// teacher is told why: a file the system will not read (or the folder it
// lies in) with the system's reason, a file far too large for a settings
// file, or one not read to its end. A missing file is no damage; an
// original already kept with the same bytes is not kept or reported twice.
// Only a file that was read is copied aside: one that could not be read
// may be whole, and is neither moved nor written over.
void NoteIncompleteRead(Console &console, const QString &path);

// Called at start-up for the folders of the settings, before anything is
// read from them: a folder the console cannot read, or in which nothing can
// be saved, is named with the system's reason.
void CheckSettingsFolder(Console &console, const QString &folder);

// Called by a loader that read path whole but found values out of their
// range (values: "line 1 = 255, line 3 = 99"): their defaults are used,
// the original is kept beside it and the teacher told which lines.
void NoteOutOfRangeValues(Console &console, const QString &path, const QString &values);

// Called by every saver before it writes path. True when the save may go
// on; false when the damaged original could not be kept beside it, or
// could not be read (nothing may be written over it then); reason then
// says why.
bool KeepDamagedOriginal(Console &console, const QString &path, QString *reason = nullptr);

// Writes a settings file whole and atomically once a damaged original was
// kept (clearing its read-only attribute first when asked); when it cannot
// be written the teacher is told which file and why, and the previous file
// stays as it was.
bool CommitSettingsFile(Console &console, const QString &path, SettingsTextWriter &writer,
                        bool clearReadOnly = true);

// A settings file that a load resets because the file named cause is missing
// or short: moved aside ("VideoComb.Par.reset-20250131") instead of deleted.
void MoveSettingsFileAside(Console &console, const QString &path, const QString &cause);

// Settings files that a change of the lab itself invalidates (a new seat
// count): each present one is moved aside ("BoxCode.Par.reset-20250131")
// so that a mistaken change can be undone by hand (the teacher was told
// before). A file that cannot be moved is deleted, as the change demands.
// The paths moved aside.
QStringList SetSettingsFilesAside(Console &console, const QStringList &paths);

// Tells the teacher of the files kept since the last notice, in one message.
// Start-up calls it once the texts of the language are there; afterwards the
// functions above call it themselves.
void ShowKeptFileNotices(Console &console);

// The name beside path for a kept original: "<path>.<tag>-<yyyyMMdd>", then
// "-2", "-3", ... for further ones of the same day.
QString KeptFilePath(const QString &path, const QString &tag, const QDate &date, int number);
