#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Console;

// A settings or people file that a load could not read completely is never
// overwritten by what was read of it: its original is kept beside it
// ("TeacherInfo.Par.damaged-20250131") before anything saves that table
// again, and the teacher is told once, naming the file and the copy.

// Called by every loader whose reading stopped before its last value. A
// missing file is no damage; an original already kept with the same bytes
// is not kept or reported twice.
void NoteIncompleteRead(Console &console, const QString &path);

// Called by every saver before it writes path. True when the save may go
// on; false when the damaged original could not be kept beside it (nothing
// may be written over it then).
bool KeepDamagedOriginal(Console &console, const QString &path);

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
