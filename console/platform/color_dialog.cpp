#include "platform/color_dialog.h"

#include "platform/stored_color.h"

#include <QColorDialog>

qint32 ChooseColor(QWidget *parent, qint32 start)
{
    const QColor initial = start == -1 ? QColor(Qt::black) : storedToQColor(start);
    const QColor picked = QColorDialog::getColor(initial, parent);
    return picked.isValid() ? qColorToStored(picked) : -1;
}
