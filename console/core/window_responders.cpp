#include "core/window_responders.h"

#include "core/console.h"

BackupChoice AskBackupWindow(Console &console)
{
    return console.windows.backupWindow ? console.windows.backupWindow(console) : BackupChoice{};
}

bool RunCopyWindow(Console &console, CopyRequest &request)
{
    if (console.windows.copyWindow)
        return console.windows.copyWindow(console, request);
    return RunCopyWindowCopy(console, request, nullptr);
}

qint32 ShowSelectColorForm(Console &console, int kind)
{
    return console.windows.colorPick ? console.windows.colorPick(console, kind) : -1;
}

qint32 ShowColorDialog(Console &console, qint32 current)
{
    return console.windows.colorDialog ? console.windows.colorDialog(console, current) : -1;
}

QString AskSaveFileName(Console &console, const QString &folder, const QString &filter)
{
    return console.windows.saveFile ? console.windows.saveFile(console, folder, filter) : QString();
}
