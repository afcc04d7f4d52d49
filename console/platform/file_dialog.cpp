#include "platform/file_dialog.h"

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
    QFileDialog dialog(parent, QString(), request.folder, request.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());
    dialog.selectNameFilter(request.filters.value(request.filterIndex));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
