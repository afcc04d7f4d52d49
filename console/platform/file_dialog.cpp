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
