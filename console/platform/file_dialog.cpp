#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

QString ChooseOpenFile(QWidget *parent, const OpenFileResponder &responder, const OpenFileRequest &request)
{
    if (responder)
        return responder(request);
    QString selected = request.filters.value(request.filterIndex);
    return QFileDialog::getOpenFileName(parent, QString(), request.folder, request.filters.join(QStringLiteral(";;")),
                                        &selected, QFileDialog::ReadOnly);
}

QString ChooseSaveFile(QWidget *parent, const SaveFileResponder &responder, const SaveFileRequest &request)
{
    if (responder)
        return responder(request);
    QString selected = request.filters.value(request.filterIndex);
    const QString start = request.fileName.isEmpty() ? request.folder : QDir(request.folder).filePath(request.fileName);
    return QFileDialog::getSaveFileName(parent, QString(), start, request.filters.join(QStringLiteral(";;")),
                                        &selected);
}
