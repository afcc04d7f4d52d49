/*
 * Bridges stored colours and the Qt colour dialog, with a test responder able to take the dialog's
 * place.
 */
#include "platform/color_dialog.h"

#include <QApplication>

#include "platform/stored_color.h"

#include <QColorDialog>

qint32 ChooseColor(QWidget *parent, qint32 start)
{
    // -1 means no colour, so the dialog starts on black.
    const QColor initial = start == -1 ? QColor(Qt::black) : storedToQColor(start);
    const QColor picked = QColorDialog::getColor(initial, parent);
    return picked.isValid() ? qColorToStored(picked) : -1;
}

qint32 ChooseColor(const ColorDialogResponder &responder, qint32 start)
{
    return responder ? responder(start) : ChooseColor(QApplication::activeWindow(), start);
}
