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
