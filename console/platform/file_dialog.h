#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The system's file-open dialog, or whatever answers in its place: a test
// names the file a teacher would pick.
struct OpenFileRequest {
    QString folder;      // where the dialog opens
    QStringList filters; // "Text Files (*.txt)", ...
    int filterIndex = 0; // the filter selected first
};

// The chosen path, empty when cancelled.
using OpenFileResponder = std::function<QString(const OpenFileRequest &)>;

// Asks the responder when one is set, else shows the dialog over `parent`.
QString ChooseOpenFile(QWidget *parent, const OpenFileResponder &responder, const OpenFileRequest &request);

// The same dialog with several files chosen at once: the paths in the order
// the dialog gives them, none when cancelled.
using OpenFilesResponder = std::function<QStringList(const OpenFileRequest &)>;
QStringList ChooseOpenFiles(QWidget *parent, const OpenFilesResponder &responder, const OpenFileRequest &request);

// The system's save-file dialog, starting in a folder with a filter ("Text
// Files (*.txt);;All Files (*.*)") and a name offered (may be empty): the
// chosen path, or empty when cancelled. It asks before a file is replaced
// (unless told not to) and adds no extension to the name. A test answers in
// its place.
using SaveFileResponder =
    std::function<QString(const QString &folder, const QString &filter, const QString &fileName)>;
enum class ReplaceQuestion { Ask, DoNotAsk };
// Asks the responder when one is set, else shows the dialog over the active
// window.
QString ChooseSaveFile(const SaveFileResponder &responder, const QString &folder, const QString &filter,
                       const QString &fileName = QString(), ReplaceQuestion replace = ReplaceQuestion::Ask);
