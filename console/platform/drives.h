#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

// Drive types as the console's drive tests know them.
enum DriveType : int {
    DriveUnknown = 0,
    DriveNoRoot = 1, // no such drive
    DriveRemovable = 2,
    DriveFixed = 3,
    DriveRemote = 4,
    DriveCdRom = 5,
    DriveRamDisk = 6,
};

// A mounted volume that may stand for a drive letter (a USB stick, a box's
// storage connected to the PC).
struct MountedVolume {
    QString root;
    int type = DriveRemovable;
    // The volume's size in bytes when the listing knows it; -1: the file
    // system is asked.
    qint64 bytes = -1;
};

// The console still speaks of drive letters ("C:", the work drive, the
// backup drive A: to H:, the box's storage drive). Here a letter stands for
// a folder: configured letters first (VOQ_DRIVES="C=/srv/voq;A=/media/floppy",
// C: defaulting to the user's home folder), then the mounted removable
// volumes on the letters left free. A volume keeps its letter for as long
// as it stays mounted; a newly mounted one takes the lowest free letter
// from D: (several at once in the order of their mount points), so a box's
// storage that appears never moves a stick already known onto another
// letter.
class DriveMap {
public:
    static DriveMap fromEnvironment();

    void setDrive(QChar letter, const QString &root, int type = DriveFixed);

    // Drive type of a letter (case-insensitive); DriveNoRoot when nothing
    // stands for it.
    int driveType(QChar letter) const;
    // The types of A..Z in one look at the volumes.
    std::array<int, 26> driveTypes() const;
    // Folder that stands for the letter, without a trailing separator;
    // empty when none.
    QString root(QChar letter) const;
    // The total size in bytes of the volume behind the letter; -1 when
    // nothing stands for it or its size cannot be read.
    qint64 totalBytes(QChar letter) const;

    // A stored path ("C:\Voq\Temp\", "D:/x", "/home/x") as a local path
    // with "/" separators and no trailing separator; a drive letter that
    // stands for nothing gives an empty path.
    QString toLocalPath(const QString &stored) const;

    // Lists the removable volumes; the default asks the system (mount
    // points under /media, /run/media and /mnt), tests set their own.
    std::function<QList<MountedVolume>()> listVolumes;
    // The bytes free for a new file in the volume that holds a local
    // path; the default asks the system, tests set their own.
    std::function<qint64(const QString &path)> freeBytes;

private:
    struct Entry {
        QString root;
        int type = DriveNoRoot;
        qint64 bytes = -1;
    };
    // Configured letters and, after them, the volumes on the free letters.
    std::array<Entry, 26> resolved() const;

    std::array<Entry, 26> configured_;
    // The mount point that held each letter at the last look, so that it
    // keeps it; empty for a letter no volume held.
    mutable std::array<QString, 26> volumeLetters_;
};

// Index 0..25 of a drive letter, -1 when the character is none.
int driveIndex(QChar letter);
