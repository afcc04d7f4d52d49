#pragma once

#include "core/settings_backup.h"

#include <QString>
#include <QtGlobal>

#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Console;

// Modal windows that ask the teacher and that a test answers in place of a
// person, as the message box does (Console::messageResponder). The program
// installs the real windows (BuildConsole); a Console without them takes
// the answer of a window closed at once, or runs the copy without a window.

// The settings-backup window (SaveSysFileForm): the teacher's choice.
using BackupWindowResponder = std::function<BackupChoice(Console &)>;
// The copy window (FileCopyForm): runs the copy and returns its result.
using CopyWindowResponder = std::function<bool(Console &, CopyRequest &)>;
// The console's colour picker, SelectColorForm (kind 1 allows a colour of
// the teacher's own), and the system's colour dialog (starting at a
// colour): the colour picked, or -1 when nothing was picked.
using ColorPickResponder = std::function<qint32(Console &, int kind)>;
using ColorDialogResponder = std::function<qint32(Console &, qint32 current)>;
// The save-file dialog, starting in a folder with a filter ("Text Files
// (*.txt);;All Files (*.*)") and a name offered (may be empty): the chosen
// path, or empty when cancelled. It asks before a file is replaced and
// adds no extension to the name.
using SaveFileResponder =
    std::function<QString(Console &, const QString &folder, const QString &filter, const QString &fileName)>;

// A small dialog of two drop-down lists (the monitoring cycle's start
// student and seconds, the random pick's count and speed): the entries and
// the rows chosen when it opens (-1 none).
struct TwoListChoice {
    QStringList first;
    int firstIndex = -1;
    QStringList second;
    int secondIndex = -1;
};
// The rows chosen on OK; nothing when the dialog was cancelled.
using TwoListResponder =
    std::function<std::optional<std::pair<int, int>>(Console &, const TwoListChoice &)>;

// The password prompt (AskForm with a masked entry): the entry as typed on
// OK, nothing when it was cancelled or closed.
using PasswordResponder = std::function<std::optional<QString>(Console &)>;

struct WindowResponders {
    BackupWindowResponder backupWindow;
    CopyWindowResponder copyWindow;
    ColorPickResponder colorPick;
    ColorDialogResponder colorDialog;
    SaveFileResponder saveFile;
    // SpyTimeForm and AskPeopleForm.
    TwoListResponder spyTime;
    TwoListResponder askPeople;
    PasswordResponder password;
};

// The answers of the windows: the responder's, or that of a window closed
// at once.
BackupChoice AskBackupWindow(Console &console);
bool RunCopyWindow(Console &console, CopyRequest &request);
qint32 ShowSelectColorForm(Console &console, int kind);
qint32 ShowColorDialog(Console &console, qint32 current);
QString AskSaveFileName(Console &console, const QString &folder, const QString &filter,
                        const QString &fileName = QString());
// The rows chosen in SpyTimeForm or AskPeopleForm, nothing when cancelled
// (or when no window answers).
std::optional<std::pair<int, int>> AskTwoLists(Console &console, const TwoListResponder &window,
                                               const TwoListChoice &choice);
