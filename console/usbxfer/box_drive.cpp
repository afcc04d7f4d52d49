/*
 * Locates a box's storage among the PC's drives. It turns drive text into a letter and looks up
 * that letter's root in console.folders.drives. It finds files there whatever their case and
 * decides whether a drive may be read or written by whether it holds the marker file. FindBoxDrive
 * makes one look, either on the expected letters or by a new drive-type snapshot compared with the
 * reference. WaitForBoxDrive and WaitBoxDriveGone repeat their checks every BoxDrivePollMs on the
 * console's tick count until a result, a time limit or the stop flag.
 */
#include "usbxfer/box_drive.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/drive_snapshot.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>

namespace {

QChar driveLetter(const QString &drive)
{
    // Accepts "e", "E:" or " e: " as E; "E:\\", "EF" or a digit give a null QChar.
    const QString text = drive.trimmed().toUpper();
    if (text.isEmpty() || text.at(0) < QLatin1Char('A') || text.at(0) > QLatin1Char('Z'))
        return {};
    if (text.size() > 2 || (text.size() == 2 && text.at(1) != QLatin1Char(':')))
        return {};
    return text.at(0);
}

// The drive-number letter scheme of the start-up scan: drive number n
// (A = 1) gives the letter after it.
QString letterAfter(int driveNumber)
{
    // Drive number n gives the letter at 'A' + n, so 3 gives "D"; 26 or more has no letter after
    // it.
    if (driveNumber < 0 || driveNumber >= 26)
        return {};
    return QString(QChar(u'A' + driveNumber));
}

bool holdsBoxMarker(const Console &console, const QString &drive)
{
    return !FindBoxDriveFile(console, drive, BoxMarkerFileName(console)).isEmpty();
}

// A letter that exists and, with OptCheckIdFile, holds the marker.
bool acceptsBoxDrive(const Console &console, const QString &letter)
{
    // The empty test comes first, so a letter that was never found makes no drive call.
    return !letter.isEmpty() && DriveExists(console, letter) && IsBoxDiskReady(console, letter);
}

} // namespace

QString BoxSegmentName(const Console &console, int segment)
{
    if (segment < 1 || segment > 99)
        return {};
    // Segment 7 becomes "07" for box types below 4 and "007" from 4; 0 or 100 give empty.
    return QString::number(segment).rightJustified(console.options.OptBoxType < 4 ? 2 : 3, QLatin1Char('0'));
}

QString BoxMarkerFileName(const Console &console)
{
    return console.options.OptBoxType < 4 ? QStringLiteral("00.TXT") : QStringLiteral("000.TXT");
}

QString FindBoxDriveFile(const Console &console, const QString &drive, const QString &name)
{
    const QChar letter = driveLetter(drive);
    if (letter.isNull() || name.isEmpty())
        return {};
    // The root comes from the drive table, so a letter unknown there gives an empty path.
    const QString root = console.folders.drives.root(letter);
    if (root.isEmpty())
        return {};
    const QDir dir(root);
    // Hidden and system files are listed too; the first name matching case-insensitively is
    // returned with the drive's own spelling.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString BoxDriveFilePath(const Console &console, const QString &drive, const QString &name)
{
    // Returning the existing spelling makes a later overwrite or removal hit the file already
    // there.
    const QString found = FindBoxDriveFile(console, drive, name);
    if (!found.isEmpty())
        return found;
    const QChar letter = driveLetter(drive);
    if (letter.isNull())
        return {};
    const QString root = console.folders.drives.root(letter);
    return root.isEmpty() ? QString() : QDir(root).filePath(name);
}

bool IsBoxDiskReady(const Console &console, const QString &drive)
{
    if (!console.options.OptCheckIdFile)
        return true;
    return holdsBoxMarker(console, drive);
}

bool BoxDriveAccepted(const Console &console, const QString &drive, BoxDriveUse use)
{
    // Write ignores OptCheckIdFile and always requires the marker.
    if (use == BoxDriveUse::Read)
        return IsBoxDiskReady(console, drive);
    return holdsBoxMarker(console, drive);
}

QString NoBoxMarkerText(const Console &console)
{
    return console.texts.value("MStr_NoBoxMarker");
}

QString LetterAfterLastFixedDrive(const Console &console)
{
    return letterAfter(console.folders.LastFixedDrive);
}

QString LetterAfterLastCdromDrive(const Console &console)
{
    return letterAfter(console.folders.LastCdromDrive);
}

QString ConfiguredBoxDrive(const Console &console)
{
    const QString text = console.options.OptUsbDriver.trimmed();
    // Only the first character counts, so "f:\\" gives "F".
    return text.isEmpty() ? QString() : text.left(1).toUpper();
}

QString FindBoxDrive(Console &console, BoxDriveSearch search)
{
    // The letter after the last fixed disk is tried before the one after the last CD-ROM drive. If
    // neither passes, the configured drive is tried below.
    if (search == BoxDriveSearch::ExpectedLetters && console.options.OptCheckIdFile) {
        for (const QString &letter : {LetterAfterLastFixedDrive(console), LetterAfterLastCdromDrive(console)}) {
            if (acceptsBoxDrive(console, letter))
                return letter;
        }
    } else {
        // Takes snapshot 2 and compares it with the reference. For ChangedDrive, that result is
        // final even when empty.
        SnapshotDriveTypes(console, 2);
        const QString changed = FindChangedDrive(console);
        if (!changed.isEmpty() || search == BoxDriveSearch::ChangedDrive)
            return changed;
    }
    const QString configured = ConfiguredBoxDrive(console);
    return acceptsBoxDrive(console, configured) ? configured : QString();
}

qint64 UsbElapsed(qint64 start, qint64 now)
{
    // With start 1000 and a wrapped count of 400, the elapsed time is 400.
    return now < start ? now : now - start;
}

int UsbDriveWaitLimit(const Console &console)
{
    const int wait = console.hostlink.Delays.UsbDriveWait;
    return console.usbxfer.UsbFirstBoxDone ? wait : 2 * wait;
}

DriveWaitEnd WaitForBoxDrive(Console &console, BoxDriveSearch search, int limitMs, const bool &stop,
                             QString &drive)
{
    drive.clear();
    const qint64 start = console.clock().tickCount();
    for (;;) {
        // The elapsed time is taken before the look, so a drive found in the last poll still
        // counts; a limit of 0 gives one look.
        const qint64 elapsed = UsbElapsed(start, console.clock().tickCount());
        if (stop)
            return DriveWaitEnd::Stopped;
        drive = FindBoxDrive(console, search);
        if (!drive.isEmpty())
            return DriveWaitEnd::Found;
        if (elapsed > limitMs)
            return DriveWaitEnd::TimedOut;
        console.WaitMs(BoxDrivePollMs);
    }
}

bool WaitBoxDriveGone(Console &console, const QString &drive, const bool &stop)
{
    const qint64 start = console.clock().tickCount();
    for (;;) {
        if (stop)
            return true;
        // A drive that is gone and the 5000 ms limit both return false; only a stop returns true.
        if (!DriveIsReady(console, drive))
            return false;
        if (UsbElapsed(start, console.clock().tickCount()) > BoxDriveGoneWaitMs)
            return false;
        console.WaitMs(BoxDrivePollMs);
    }
}
