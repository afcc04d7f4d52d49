#pragma once

#include <QString>

class Console;

// True when something stands for the drive letter (upper-cased).
bool DriveExists(const Console &console, const QString &letter);
// The same test for "E" or "E:" as given.
bool DriveIsReady(const Console &console, const QString &drive);
// Records the drive types of A..Z into snapshot 1 or 2; snapshot 1 first
// clears both.
void SnapshotDriveTypes(Console &console, int snapshot);
// The first letter whose type differs between the two snapshots (a drive
// that appeared or disappeared); empty when none.
QString FindChangedDrive(const Console &console);
