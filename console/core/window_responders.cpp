/*
 * Forwards to the installed responders. With none installed, the colour dialog answers -1 and the
 * save dialog an empty path.
 */
#include "core/window_responders.h"

#include "core/console.h"

qint32 ShowColorDialog(Console &console, qint32 current)
{
    return console.windows.colorDialog ? console.windows.colorDialog(console, current) : -1;
}

QString AskSaveFileName(Console &console, const QString &folder, const QString &filter, const QString &fileName)
{
    return console.windows.saveFile ? console.windows.saveFile(console, folder, filter, fileName) : QString();
}
