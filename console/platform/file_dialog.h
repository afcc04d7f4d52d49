#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The system's file dialogs: open an existing file or choose where to save
// one. A test answers them through a responder instead.
struct FileDialogRequest {
    bool save = false;      // the save dialog (asks before replacing a file)
    QString folder;         // where the dialog opens
    QString fileName;       // the name proposed
    QStringList filters;    // "Text Files (*.txt)", ... the first one chosen
};

// The chosen path, or an empty text when the dialog was cancelled.
using FileDialogResponder = std::function<QString(const FileDialogRequest &)>;

// Shows the dialog, or asks the responder when one is set.
QString ChooseFile(const FileDialogResponder &responder, QWidget *parent, const FileDialogRequest &request);
