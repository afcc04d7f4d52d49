#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// A settings or people file kept beside itself: one that a load could not
// read completely (cause empty), or one set aside because the file named in
// cause was missing or short. kept is the copy's path, empty while none
// could be made.
struct KeptFile {
    QString file;
    QString kept;
    QString cause;
};

// Run-time scalars of the core: seat geometry derived from the option
// record, the folders, and the flags that guard re-entry.
struct CoreState {
    // Seat geometry (derived from OptSiteNumber at every load of the options).
    int GridCols = 8;
    int GridRows = 8;
    int SeatCount = 64;
    int SeatCount2 = 64;

    // Folders; each is a path without a trailing separator.
    QString ProgramFolder;
    QString ParFolder;
    QString LanguageFolder;

    // Life cycle and re-entry guards.
    bool StartupDone = false;
    // The program was asked to end (SIGTERM, a log-off): it ends whatever
    // window is open, without questions.
    bool EndRequested = false;
    bool AppClosingFlag = false;
    bool ShuttingDown = false;
    bool MessageBoxOpen = false;
    bool UiIdle = true;
    bool RoutingBusy = false;
    // The screen-broadcast lock (Ctrl+A): ZYL resets are held back while on.
    bool ScreenBroadcastLock = false;

    // The main window once it is built (its owner is the main window's
    // state): the console's own dialogs centre on it and disable it while
    // they run.
    QPointer<QWidget> MainWindowWidget;

    // Files kept beside themselves that the teacher has not been told of.
    QList<KeptFile> KeptFileNotices;
    // Damaged originals no copy could be made of: their next save first
    // moves them aside, or writes nothing.
    QStringList UnkeptDamagedFiles;
};
