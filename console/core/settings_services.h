#pragma once

#include "core/settings_backup.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <utility>

class Console;

// What the settings files, folders and backup need of the neighbouring
// subsystems (source buttons, seat pages, cameras, main window). Each
// member defaults to a stand-in that records the call in `calls` and does
// the least a caller depends on; installing a subsystem replaces them.
struct SettingsServices {
    SettingsServices();

    std::function<void(Console &)> BuildSourceButtonTable;
    std::function<void(Console &, int, int)> LayoutSourceButtons;
    std::function<void(Console &)> SetSourceButtonTips;
    std::function<void(Console &)> BuildSourceChannelOrder;
    // 2 when some seat-locate code has "?" as a part.
    std::function<int(Console &)> CheckSiteLocateCodes;
    std::function<void(Console &)> ApplyCameraSpeed;
    // Tooltip of a teaching button on both console windows.
    std::function<void(Console &, int, const QString &)> SetTuitionButtonTip;
    std::function<bool(Console &)> GetPcNoLimit;
    std::function<bool(Console &)> HasAnyBoxCode;
    // A setup page's per-seat control on the main window: its text, or the
    // list index of a combo (-1 none).
    std::function<QString(Console &, const QString &, int)> PageControlText;
    std::function<int(Console &, const QString &, int)> PageControlIndex;
    // Entry 1..20 of the colour dialog: the picture's colour (0 for the
    // button face) and the in-use check box.
    std::function<std::pair<qint32, bool>(Console &, int)> ColorDialogEntry;
    std::function<void(Console &)> RestoreKeyFocus;
    std::function<QString(Console &)> MainWindowTitle;

    // The backup and copy windows (SaveSysFileForm, FileCopyForm), modal.
    std::function<BackupChoice(Console &)> ShowBackupWindow;
    std::function<bool(Console &, CopyRequest &)> ShowCopyWindow;

    QStringList calls;
};
