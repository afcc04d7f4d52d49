#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

QString ChooseFile(const FileDialogResponder &responder, QWidget *parent, const FileDialogRequest &request)
{
    if (responder)
        return responder(request);
    const QString start = request.fileName.isEmpty() ? request.folder : QDir(request.folder).filePath(request.fileName);
    const QString filter = request.filters.join(QStringLiteral(";;"));
    QString chosenFilter = request.filters.value(0);
    return request.save ? QFileDialog::getSaveFileName(parent, QString(), start, filter, &chosenFilter)
                        : QFileDialog::getOpenFileName(parent, QString(), start, filter, &chosenFilter);
}
