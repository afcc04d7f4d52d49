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

// The system's file-save dialog, or whatever answers in its place.
struct SaveFileRequest {
    QString folder;      // where the dialog opens
    QStringList filters; // "Text Files (*.txt)", ...
    int filterIndex = 0; // the filter selected first
    QString fileName;    // the name offered
};

// The chosen path, empty when cancelled. The dialog asks before an
// existing file is replaced and adds no extension to the name.
using SaveFileResponder = std::function<QString(const SaveFileRequest &)>;

QString ChooseSaveFile(QWidget *parent, const SaveFileResponder &responder, const SaveFileRequest &request);
