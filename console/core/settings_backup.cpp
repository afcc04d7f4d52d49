/*
 * Copies settings folders for the copy window, reports how the copy ended, checks the backup
 * window's entries and prepares its folder, and writes the backup report. ShowFileCopyWindow
 * clears CopyResult and runs the form. RunCopyWindowCopy calls CopyFolderTree, tells the view that
 * the copy ended, then calls ReportCopyOutcome. CopyFolderTree resets the error state and recurses
 * through copyTree, which stores the first failure in the request; copyErrorMessage turns that
 * code into text. ConfirmBackupChoice stores the three names in console.settings, and
 * WriteBackupReport later writes them into the report.
 */
#include "core/settings_backup.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/file_copy_form.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_caption.h"
#include "core/option_record.h"
#include "core/save_sys_file_form.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/atomic_file.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The main window's caption, as the report heads its lines with it.
QString mainTitle(const Console &console)
{
    // The pointer's data() is null when no main window widget is held, and then the caption comes
    // from MainCaption.
    if (const QWidget *main = console.core.MainWindowWidget.data())
        return main->windowTitle();
    return MainCaption(console);
}

// Trims the drive and adds a colon unless it is empty or already ends in one: " e " becomes "e:"
// and "F:" stays as it is. Case is left alone, and an empty drive stays empty so driveRoot takes
// the folder as a plain path.
QString normalizedDrive(const QString &drive)
{
    QString d = drive.trimmed();
    if (!d.isEmpty() && !d.endsWith(QLatin1Char(':')))
        d += QLatin1Char(':');
    return d;
}

// Trims the folder, turns backslashes into slashes and drops one trailing slash: "ParFile\Sub\"
// becomes "ParFile/Sub". Only one slash goes, so "a//" becomes "a/".
QString normalizedFolder(const QString &folder)
{
    QString f = folder.trimmed();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

// The local folder of a drive and a folder below it; an empty drive takes
// the folder as it stands. Empty when the drive stands for nothing.
QString driveRoot(const Console &console, const QString &drive)
{
    // With no drive the root is "/", so belowRoot keeps an absolute folder as it stands.
    if (drive.isEmpty())
        return QStringLiteral("/");
    // Only the drive's first character is looked up. The mapped folder is used only if it exists
    // as a directory; otherwise the empty result makes the caller report a drive error.
    const QString root = console.folders.drives.root(drive.at(0));
    return QFileInfo(root).isDir() ? root : QString();
}

// Under a real root, leading slashes are stripped so the folder always lands below it: root
// "/mnt/e" with "/ParFile" gives joinPath("/mnt/e", "ParFile"). Under root "/" an absolute folder
// is returned unchanged, a relative one is joined to "/", and an empty folder gives the root
// itself.
QString belowRoot(const QString &root, const QString &folder)
{
    QString rest = folder;
    while (rest.startsWith(QLatin1Char('/')) && root != QLatin1String("/"))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return root;
    return rest.startsWith(QLatin1Char('/')) ? rest : joinPath(root, rest);
}

// Stores the code and returns false, so a caller can stop and report in one statement.
bool fail(CopyRequest &request, quint8 code)
{
    request.CopyErrorCode = code;
    return false;
}

// i of n as a whole percent, halves to the even one, kept within 1..100.
int progressPercent(int i, int n)
{
    // For example, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. 1 of 201 rounds
    // to 0 and is raised to 1. n is at least 1 here because the loop only runs when there are
    // files.
    const int percent = int(std::nearbyint(double(i) / double(n) * 100.0));
    return std::clamp(percent, 1, 100);
}

// The previous copy stays until the new one is complete, so a stop or a
// kill in the middle never leaves the backup without the file.
bool copyOneFile(const QString &source, const QString &dest)
{
    if (!copyFileAtomically(source, dest))
        return false;
    MakeFileWritable(dest);
    return true;
}

// Works on one folder level and recurses for sub-folders with folder paths relative to the drives.
// The request carries the error code and the cancel flag through every level.
bool copyTree(Console &console, CopyRequest &request, CopyProgressView *view,
              const QString &sourceFolder, const QString &destFolder)
{
    // The view is reset at the start of every folder level, so the progress bar starts again from
    // 0 for each sub-folder.
    if (view) {
        view->setProgress(0);
        view->setPathText(QString());
        view->setFileText(QString());
    }
    // A Cancel pressed while a sub-folder was being copied is caught here before the next level
    // touches any drive.
    if (request.CopyCancelFlag)
        return fail(request, CopyStopped);

    const QString sourceRoot = driveRoot(console, normalizedDrive(request.CopySourceDrive));
    if (sourceRoot.isEmpty())
        return fail(request, CopySourceDriveError);
    const QString source = belowRoot(sourceRoot, sourceFolder);
    // The drives are resolved again at each level, which gives the same roots because the request
    // does not change during the copy.
    if (!QFileInfo(source).isDir())
        return fail(request, CopySourceFolderMissing);
    const QString destRoot = driveRoot(console, normalizedDrive(request.CopyDestDrive));
    if (destRoot.isEmpty())
        return fail(request, CopyDestDriveError);
    const QString dest = belowRoot(destRoot, destFolder);
    // QDir::mkdir creates only the last path element. Sub-folders work because the enclosing call
    // created their parent before recursing, but the top destination's parent must already exist.
    if (!QFileInfo(dest).isDir() && !QDir().mkdir(dest))
        return fail(request, CopyDestFolderFailed);

    const QDir dir(source);
    // Hidden entries are left out because QDir::Hidden is not requested. Name sorting keeps the
    // copy order fixed.
    const QStringList folders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    QStringList files = dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    // A save's temporary file is no settings file of its own.
    files.removeIf(isAtomicTempName);

    // Sub-folders are copied before this folder's files. The first failing sub-folder ends
    // everything with its own error code already set, so this level's files are then not copied.
    if (request.CopySubFolders) {
        for (const QString &name : folders) {
            if (!copyTree(console, request, view, joinPath(sourceFolder, name), joinPath(destFolder, name)))
                return false;
        }
    }
    // An empty folder skips the loop and succeeds, so its destination folder is still created.
    const int n = int(files.size());
    // The count runs from 1 so the last file shows 100: with 4 files the bar shows 25, 50, 75 and
    // 100.
    for (int i = 1; i <= n; ++i) {
        if (request.CopyCancelFlag)
            return fail(request, CopyStopped);
        if (view)
            view->setProgress(progressPercent(i, n));
        // Letting events run here is what lets the window's Cancel set CopyCancelFlag. The flag is
        // then seen at the top of the next iteration, after the wait of CopyFileWaitMs.
        QCoreApplication::processEvents();
        console.WaitMs(request.CopyFileWaitMs);
        const QString &name = files.at(i - 1);
        if (view) {
            view->setPathText(source + QLatin1Char('/'));
            view->setFileText(name);
        }
        // Only the file name, without its folder, goes into FailedFile for the error message.
        if (!copyOneFile(joinPath(source, name), joinPath(dest, name))) {
            request.FailedFile = name;
            return fail(request, CopyFileFailed);
        }
    }
    return true;
}

// Empty for CopyOk or any code not listed, and then ReportCopyOutcome shows nothing.
QString copyErrorMessage(const Console &console, const CopyRequest &request)
{
    const TextVariables &t = console.texts;
    switch (request.CopyErrorCode) {
    case CopySourceDriveError:
        return t.value("MStr_SrcDriverErr");
    case CopySourceFolderMissing:
        return t.value("MStr_SrcPathNoFind");
    case CopyDestDriveError:
        // The drive is shown normalized and in capitals: "e" appears as " ( E: ) " between the two
        // texts.
        return t.value("MStr_DestDriverErr_1") + QStringLiteral(" ( ")
            + normalizedDrive(request.CopyDestDrive).toUpper() + QStringLiteral(" ) ")
            + t.value("MStr_DestDriverErr_2");
    case CopyDestFolderFailed:
        return t.value("MStr_CreateDestFloderFail");
    case CopyStopped:
        return t.value("MStr_StopFileCopy");
    case CopyFileFailed:
        // Names the file, then adds the stop text on a new line.
        return t.value("MStr_CopyFile") + QLatin1Char(' ') + request.FailedFile + QStringLiteral("\r\n")
            + t.value("MStr_StopFileCopy");
    default:
        return {};
    }
}

} // namespace

// Clearing the code and FailedFile keeps an earlier run of the same request from showing a stale
// error. The cancel flag is not cleared, so it must be false before the call.
bool CopyFolderTree(Console &console, CopyRequest &request, CopyProgressView *view)
{
    request.CopyErrorCode = CopyOk;
    request.FailedFile.clear();
    return copyTree(console, request, view, normalizedFolder(request.CopySourceFolder),
                    normalizedFolder(request.CopyDestFolder));
}

// The message box uses the same caption text for success and failure. CopyResult is written
// whether or not a message was shown.
bool ReportCopyOutcome(Console &console, CopyRequest &request, bool copied)
{
    const QString caption = console.texts.value("MStr_Message");
    if (copied) {
        ShowMessage(console, console.texts.value("MStr_FileCopyOk"), 64, caption);
    } else {
        const QString message = copyErrorMessage(console, request);
        if (!message.isEmpty())
            ShowMessage(console, message, 64, caption);
    }
    request.CopyResult = copied;
    return copied;
}

bool RunCopyWindowCopy(Console &console, CopyRequest &request, CopyProgressView *view)
{
    // Events run before the copy and again after copyEnded, so the view's change is handled before
    // the message box opens.
    QCoreApplication::processEvents();
    const bool copied = CopyFolderTree(console, request, view);
    if (view)
        view->copyEnded();
    QCoreApplication::processEvents();
    return ReportCopyOutcome(console, request, copied);
}

bool ShowFileCopyWindow(Console &console, CopyRequest &request)
{
    // Cleared first so a window closed without copying reads as false.
    request.CopyResult = false;
    return FileCopyForm::run(console, request);
}

// A fixed list; the window selects the first, "A:".
QStringList BackupDriveChoices()
{
    return {QStringLiteral("A:"), QStringLiteral("E:"), QStringLiteral("F:"), QStringLiteral("G:"),
            QStringLiteral("H:")};
}

// The focus index follows BackupField: 0 school, 1 room, 2 people. On any refusal
// choice.DialogConfirmed stays false, and after a drive or folder problem focus stays -1.
BackupConfirmOutcome ConfirmBackupChoice(Console &console, const QString &school,
                                         const QString &room, const QString &people,
                                         const QString &drive)
{
    BackupConfirmOutcome outcome;
    const QString caption = console.texts.value("MStr_Message");
    const QString names[3] = {school.trimmed(), room.trimmed(), people.trimmed()};
    for (int i = 0; i < 3; ++i) {
        // The first empty name wins: school "  " with an empty room focuses 0.
        if (names[i].isEmpty()) {
            ShowMessage(console, console.texts.value("MStr_FieldSpace"), 64, caption);
            outcome.focus = i;
            return outcome;
        }
    }
    // The names go into a settings file and the school and room into a
    // folder name.
    for (int i = 0; i < 3; ++i) {
        // All three names must avoid a quote, CR and LF. Only school and room, which form the
        // folder name, must also pass IsSafeFileNamePart.
        const bool folderPart = i < 2;
        if (!IsStorableText(names[i]) || (folderPart && !IsSafeFileNamePart(names[i]))) {
            ShowMessage(console, console.texts.value("MStr_NoIncludeErrChar"), 64, caption);
            outcome.focus = i;
            return outcome;
        }
    }
    // The names go into the settings before the drive is checked, so they stay even if the drive
    // then fails. Nothing is saved to disk here.
    const QString destDrive = normalizedDrive(drive);
    console.settings.BackupSchool = names[0];
    console.settings.BackupRoom = names[1];
    console.settings.BackupPeople = names[2];
    QCoreApplication::processEvents();

    // An empty drive is refused here, because driveRoot would otherwise give "/".
    const QString root = destDrive.isEmpty() ? QString() : driveRoot(console, destDrive);
    if (root.isEmpty()) {
        ShowMessage(console, destDrive + QLatin1Char(' ') + console.texts.value("MStr_DriverNoReady"), 64,
                    caption);
        return outcome;
    }
    // School "North" and room "12" give the folder "North - 12" directly under the drive's root.
    const QString folderName = names[0] + QStringLiteral(" - ") + names[1];
    const QString target = joinPath(root, folderName);
    if (QFileInfo(target).isDir()) {
        // Cancel keeps the existing backup and returns to the window.
        if (ShowMessage(console, console.texts.value("MStr_OverwriteExistFloder"), 68, caption, true)
            != MsgOk)
            return outcome;
    } else if (!QDir().mkdir(target)) {
        ShowMessage(console, console.texts.value("MStr_CreateFloderFail"), 64, caption);
        return outcome;
    }
    // The result of mkdir is not checked, so the choice is confirmed even if ParFile could not be
    // created.
    const QString parCopy = joinPath(target, QLatin1String(ParFolderName));
    if (!QFileInfo(parCopy).isDir())
        QDir().mkdir(parCopy);
    // The ParFile path is relative to the drive, "North - 12/ParFile", so it can serve as a copy
    // destination folder together with destDrive, which belowRoot joins below the drive root.
    outcome.choice = {true, destDrive, target, joinPath(folderName, QLatin1String(ParFolderName))};
    return outcome;
}

bool WriteBackupReport(Console &console, const QString &folder, const QDateTime &now)
{
    const TextVariables &t = console.texts;
    const SettingsTables &s = console.settings;
    const QString separator = QStringLiteral(" : ");
    // The ten lines are: blank, title, blank, date, time, blank, school, room, people, blank. Each
    // labelled line reads "label : value".
    const QStringList lines = {
        QString(),
        mainTitle(console).trimmed(),
        QString(),
        t.value("MStr_BackupDate") + separator + now.date().toString(QStringLiteral("yyyy/MM/dd")),
        t.value("MStr_BackupTime") + separator + now.time().toString(QStringLiteral("HH:mm:ss")),
        QString(),
        t.value("MStr_SchoolName") + separator + s.BackupSchool,
        t.value("MStr_RoomName") + separator + s.BackupRoom,
        t.value("MStr_InstallPeople") + separator + s.BackupPeople,
        QString(),
    };
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += console.codec.fromUnicode(line) + "\r\n";
    // The report goes to Report.txt in the given folder and is written through a temporary file,
    // so an older report is not cut short.
    return writeFileAtomically(joinPath(folder, QLatin1String(BackupReportFile)), bytes);
}

