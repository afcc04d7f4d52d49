#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class Console;

// The system's own dialogs, which a test answers in place of a person, as
// the message box does (Console::messageResponder). The program installs
// the real dialogs (ConsoleApp); a Console without them takes the answer of
// a dialog closed at once. The console's own windows are called directly.

// The system's colour dialog (starting at a colour): the colour picked, or
// -1 when nothing was picked.
using ColorDialogResponder = std::function<qint32(Console &, qint32 current)>;
// The save-file dialog, starting in a folder with a filter ("Text Files
// (*.txt);;All Files (*.*)") and a name offered (may be empty): the chosen
// path, or empty when cancelled. It asks before a file is replaced and
// adds no extension to the name.
using SaveFileResponder =
    std::function<QString(Console &, const QString &folder, const QString &filter, const QString &fileName)>;

struct WindowResponders {
    ColorDialogResponder colorDialog;
    SaveFileResponder saveFile;
};

// The answers of the dialogs: the responder's, or that of a dialog closed
// at once.
qint32 ShowColorDialog(Console &console, qint32 current);
QString AskSaveFileName(Console &console, const QString &folder, const QString &filter,
                        const QString &fileName = QString());
