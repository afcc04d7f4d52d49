/*
 * Sends each file choice either to a responder that a test sets or to the system's modal dialog,
 * so callers go the same way in both cases; an empty path or list means cancelled.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

QString ChooseOpenFile(QWidget *parent, const OpenFileResponder &responder, const OpenFileRequest &request)
{
    if (responder)
        return responder(request);
    // value() gives an empty string instead of failing when filterIndex is outside the filter
    // list.
    QString selected = request.filters.value(request.filterIndex);
    return QFileDialog::getOpenFileName(parent, QString(), request.folder, request.filters.join(QStringLiteral(";;")),
                                        &selected, QFileDialog::ReadOnly);
}

QStringList ChooseOpenFiles(QWidget *parent, const OpenFilesResponder &responder, const OpenFileRequest &request)
{
    if (responder)
        return responder(request);
    QString selected = request.filters.value(request.filterIndex);
    return QFileDialog::getOpenFileNames(parent, QString(), request.folder, request.filters.join(QStringLiteral(";;")),
                                         &selected, QFileDialog::ReadOnly);
}

QString ChooseSaveFile(const SaveFileResponder &responder, const QString &folder, const QString &filter,
                       const QString &fileName, ReplaceQuestion replace)
{
    if (responder)
        return responder(folder, filter, fileName);
    // A start path that names a file offers that name in the folder.
    const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
    // Ask keeps the dialog's own overwrite prompt; DoNotAsk turns it off.
    const QFileDialog::Options options =
        replace == ReplaceQuestion::Ask ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter, nullptr, options);
}
