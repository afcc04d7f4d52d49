#pragma once

#include "core/settings_file_names.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class Console;


// Error codes of a folder copy.
enum CopyError : quint8 {
    CopyOk = 0,
    CopySourceDriveError = 1,   // the source drive stands for nothing
    CopySourceFolderMissing = 2,
    CopyDestDriveError = 3,
    CopyDestFolderFailed = 4,   // missing and cannot be created
    CopyStopped = 5,            // the user pressed Cancel
    CopyFileFailed = 6,         // a file could not be copied
};

// A copy request as the copy window takes it and answers it. A drive ("C:")
// names the folder that stands for it and the folder lies below that; an
// empty drive takes the folder as a local path.
struct CopyRequest {
    QString CopySourceDrive;
    QString CopySourceFolder;
    QString CopyDestDrive;
    QString CopyDestFolder;
    QString CopyWindowCaption;
    qint32 CopyFileWaitMs = 0;
    bool CopySubFolders = false;
    quint8 CopyErrorCode = CopyOk;
    bool CopyCancelFlag = false;
    bool CopyResult = false;
    QString FailedFile; // the file that could not be copied (code 6)
};

// What the copy shows while it runs: the copy window, or nothing.
class CopyProgressView {
public:
    virtual ~CopyProgressView() = default;
    virtual void setProgress(int percent) = 0;
    virtual void setPathText(const QString &text) = 0;
    virtual void setFileText(const QString &text) = 0;
    // The copy has ended and its message follows: the window steps aside.
    virtual void copyEnded() {}
};

// Copies the source folder (sub-folders first, when asked) into the
// destination, overwriting files of the same name; hidden files are left.
// Before each file it checks the cancel flag, shows the progress, lets
// events run and waits the given time. False with the error code set when
// anything stops it.
bool CopyFolderTree(Console &console, CopyRequest &request, CopyProgressView *view);

// The message after a copy (done, or the error's), and CopyResult.
bool ReportCopyOutcome(Console &console, CopyRequest &request, bool copied);

// What the copy window does once shown: the copy, the view told that it
// ended, then the copy's message. Returns and stores CopyResult.
bool RunCopyWindowCopy(Console &console, CopyRequest &request, CopyProgressView *view);

// Opens the copy window for the request (it shows a progress bar; no clip
// of the program folder is needed) and returns the copy's result.
bool ShowFileCopyWindow(Console &console, CopyRequest &request);

// What the backup window hands over when it is confirmed.
struct BackupChoice {
    bool DialogConfirmed = false;
    QString CopyDestDrive;       // "A:"
    QString BackupTarget;        // local folder "<drive>/<school> - <room>"
    QString BackupParFolderPath; // below the drive: "<school> - <room>/ParFile"
};

// Which field the backup window focuses after a refused OK.
enum BackupField : int { FocusTempText = -1, FocusSchool = 0, FocusRoom = 1, FocusPeople = 2 };

struct BackupConfirmOutcome {
    BackupChoice choice;
    int focus = FocusTempText;
};

// The OK button of the backup window: checks the three names and the drive,
// takes the names over, creates (or, after the question, reuses) the backup
// folder and its ParFile folder.
BackupConfirmOutcome ConfirmBackupChoice(Console &console, const QString &school,
                                         const QString &room, const QString &people,
                                         const QString &drive);

// The drives the backup window offers, the first selected.
QStringList BackupDriveChoices();

// Writes the ten lines of "Report.txt" into the backup folder; false when
// it could not be written (the backup still counts).
bool WriteBackupReport(Console &console, const QString &folder, const QDateTime &now);
