#pragma once

#include "core/settings_file_names.h"

#include <QString>

class Console;


// The folder of the program folder that stands for the backup drive A:
// when the drive map names none.
inline constexpr char BackupDriveFolderName[] = "Backup";

// Derives the folders below the program folder (ParFile, Class, Avi,
// Language, Report), the converter paths and the default backup drive A:;
// creates nothing.
void SetProgramFolders(Console &console);
// Creates the program folders; failures surface at the first write.
void CreateProgramFolders(Console &console);
// Lists the fixed disks and the last fixed and CD-ROM drive letters.
void ScanFixedDrives(Console &console);
// Reads the work drive ("C:" when missing or not a fixed disk), derives and
// creates its Voq folders, then the current teacher's folders.
void LoadWorkDriver(Console &console);
// Writes OptWorkDriver to "WorkDriver.Par"; false when the write failed.
bool SaveWorkDriver(Console &console);
// The teacher's default folders (created) and current folders; an empty
// name stands for "Public".
// False when one of the folders could not be made.
bool SetTeacherFolders(Console &console, const QString &teacher);
// The current folders from the teacher's row when remembered folders are
// on, else the defaults.
void SelectTeacherFolders(Console &console, const QString &teacher);
// Creates every missing folder of the path, given as a stored drive path
// ("D:\Voq\Temp", either separator) or a local absolute path. False for a
// path without a drive or root, a bare drive, more than 100 levels, or a
// folder that cannot be created (those created before stay).
bool EnsureFolderPath(const Console &console, const QString &path);
