#pragma once

#include <QString>
#include <QtGlobal>

class Console;

// A box's recorder storage as the PC sees it once the host has switched it
// onto the USB hub: a removable drive whose root holds the box's marker
// file and its segment recordings; the console uses no sub-folders there.

// Segment k (1 to 99) on a box drive: two digits for box types 1 to 3,
// three from box type 4 ("07" or "007"); empty for a number out of range.
QString BoxSegmentName(const Console &console, int segment);
// The marker file by which the box writes its storage: "00.TXT" for box
// types 1 to 3, "000.TXT" from box type 4.
QString BoxMarkerFileName(const Console &console);

// The local path of a file in the root of the box drive (a letter, with or
// without ":"), found whatever the case of its name on the drive; empty
// when the drive stands for nothing or holds no such file.
QString FindBoxDriveFile(const Console &console, const QString &drive, const QString &name);
// The local path under which the console writes a file of that name in the
// root of the drive: the existing file whatever its case, else the name as
// given; empty when the drive stands for nothing.
QString BoxDriveFilePath(const Console &console, const QString &drive, const QString &name);

// The marker test: true when the drive holds its marker file, and always
// true while OptCheckIdFile is off. Never fails: a drive that is gone or
// unreadable gives false.
bool IsBoxDiskReady(const Console &console, const QString &drive);

// What a run does with the drive that appeared for its box.
enum class BoxDriveUse {
    // Reads the box's recordings (the collections, the teacher box fetch,
    // the interpreter's backups, the box check's size test).
    Read,
    // Writes or deletes files on it, or has the box format it (the
    // material and course-work downloads, the interpreter's load, the box
    // check's repair).
    Write,
};
// The one rule of every run that looks for a box's drive. A run that only
// reads takes whatever drive appeared (the marker test of IsBoxDiskReady,
// which passes while OptCheckIdFile is off). A run that writes or deletes
// acts only on a drive that holds the box's marker, whatever
// OptCheckIdFile says: a stick the teacher plugs in meanwhile loses
// nothing, and a real box always carries its marker.
bool BoxDriveAccepted(const Console &console, const QString &drive, BoxDriveUse use);
// The words of a result line and a log line for a drive refused for want
// of the marker.
QString NoBoxMarkerText(const Console &console);

// The letters where a box drive is expected: the one after the last fixed
// disk, the one after the last CD-ROM drive (found at start-up), and the
// configured OptUsbDriver; empty when there is none.
QString LetterAfterLastFixedDrive(const Console &console);
QString LetterAfterLastCdromDrive(const Console &console);
QString ConfiguredBoxDrive(const Console &console);

// How a run finds the drive of the box it has just linked.
enum class BoxDriveSearch {
    // The first letter A to Z whose drive type differs from the reference
    // (drive snapshot 1): whatever appeared meanwhile. The collection and
    // download runs use only this.
    ChangedDrive,
    // With OptCheckIdFile the two expected letters, each when it exists and
    // holds the marker; without it the changed drive; then OptUsbDriver
    // under the same two tests.
    ExpectedLetters,
};
// One look for the box's drive; the letter (no colon) or empty.
QString FindBoxDrive(Console &console, BoxDriveSearch search);

// Milliseconds from start to now on the tick count; when the count has
// wrapped below start, start counts as 0.
qint64 UsbElapsed(qint64 start, qint64 now);
// How long a run waits for a box's drive: UsbDriveWait, twice that until
// the first box's drive has been found since start-up.
int UsbDriveWaitLimit(const Console &console);

// How a wait for a drive ended.
enum class DriveWaitEnd { Found, TimedOut, Stopped };
// Looks for the drive every poll until it is found, limitMs have passed or
// *stop turns true, while the window goes on (its Stop button, its timers).
// The letter goes to drive.
DriveWaitEnd WaitForBoxDrive(Console &console, BoxDriveSearch search, int limitMs, const bool &stop,
                             QString &drive);
// After the switch-off: waits until the drive is gone, at most 5000 ms;
// true only when *stop turned true meanwhile.
bool WaitBoxDriveGone(Console &console, const QString &drive, const bool &stop);

// The poll interval of the drive waits.
inline constexpr int BoxDrivePollMs = 50;
inline constexpr int BoxDriveGoneWaitMs = 5000;
