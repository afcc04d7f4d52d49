#pragma once

#include "platform/settings_text.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

// Teacher list: 100 rows of 30 cells (column 1 "*" when in use, 2 name,
// 5 password, 13..22 and 25..28 last folders ...); index 0 unused.
inline constexpr int TeacherRows = 100;
inline constexpr int TeacherColumns = 30;
using TeacherRow = std::array<SettingsCell, TeacherColumns + 1>;

inline constexpr int SystemSettingsFunction = 99;

// What is wrong with a settings or people file, as the teacher is told it.
enum class FileTrouble {
    Format,           // not read to its last value
    SetAside,         // set aside because the file named in cause was missing or short
    Unreadable,       // the system refused to read it (detail: why)
    FolderUnreadable, // file is the folder that cannot be read (detail: why)
    TooLarge,         // far larger than any settings file (detail: its size)
    NotRegular,       // a folder, a named pipe or a device in the file's place
    OutOfRange,       // values out of their range (detail: the lines)
    Unwritable,       // a save of it failed (detail: why)
    FolderUnwritable, // file is the folder nothing can be saved in (detail: why)
};

// A settings or people file the teacher is told of, and where its original
// was kept beside it (empty while no copy was made).
struct KeptFile {
    QString file;
    QString kept;
    QString cause;
    FileTrouble trouble = FileTrouble::Format;
    QString detail;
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

    // The active function and its pressed item button: 0 none, 1 student
    // data, 2 teaching, 3 group exercise, 4 group broadcast, 5 free audio
    // source, 6 exam, 7 digital recorder, 8 in-class phone, 9 material
    // making, 10 interpreter system, 11 console, 99 system settings (the
    // item is then the system page 1 to 20).
    int CurrentFunction = 0;
    int CurrentFunctionItem = 0;

    // Who teaches which class: the teacher list ("TeacherInfo.Par", the
    // rows in use counted in TeacherCount), the current teacher (empty for
    // the public folders) with its row, and the loaded class.
    std::array<TeacherRow, TeacherRows + 1> Teachers{};
    int TeacherCount = 0;
    QString CurrentTeacher;
    int CurrentTeacherRow = 0;
    QString CurrentClass;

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
    // Files and folders the system would not read, each named once a run.
    QStringList NamedUnreadable;
};
