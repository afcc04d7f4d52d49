/*
 * Answers drive-letter questions from the drive table in the console's folder state. It also
 * records two snapshots of all 26 drive types so a drive that appeared or vanished can be found.
 * SnapshotDriveTypes(1) has to run before (2) so that FindChangedDrive compares one pass with the
 * next.
 */
#include "core/drive_snapshot.h"

#include "core/console.h"
#include "core/folder_state.h"

bool DriveExists(const Console &console, const QString &letter)
{
    const QString drive = letter.trimmed().toUpper();
    if (drive.isEmpty())
        return false;
    // Only the first character is tested, so "e:" and "EFG" both ask about E.
    return console.folders.drives.driveType(drive.at(0)) != DriveNoRoot;
}

bool DriveIsReady(const Console &console, const QString &drive)
{
    QString text = drive;
    if (!text.endsWith(QLatin1Char(':')))
        text += QLatin1Char(':');
    // "E" gains a colon and passes this check, while "E:\" becomes "E:\:" and fails.
    if (text.size() != 2)
        return false;
    return console.folders.drives.driveType(text.at(0)) != DriveNoRoot;
}

void SnapshotDriveTypes(Console &console, int snapshot)
{
    if (snapshot != 1 && snapshot != 2)
        return;
    auto &snapshots = console.folders.DriveTypeSnapshots;
    if (snapshot == 1) {
        snapshots[1].fill(0);
        snapshots[2].fill(0);
    }
    const std::array<int, 26> types = console.folders.drives.driveTypes();
    for (size_t i = 0; i < types.size(); ++i)
        snapshots[size_t(snapshot)][i] = quint8(types[i]);
}

QString FindChangedDrive(const Console &console)
{
    const auto &snapshots = console.folders.DriveTypeSnapshots;
    for (int i = 0; i < 26; ++i) {
        if (snapshots[1][size_t(i)] != snapshots[2][size_t(i)])
            return QString(QChar(u'A' + i));
    }
    return {};
}
