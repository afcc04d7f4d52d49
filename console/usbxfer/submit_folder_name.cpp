/*
 * Names a folder as the trimmed current class, or Public when that is blank, followed by the
 * clock's date as (year-month-day), unpadded.
 */
#include "usbxfer/usb_transfer.h"

#include "core/console.h"

QString MakeSubmitFolderName(Console &console)
{
    QString name = console.core.CurrentClass.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Public");
    const QDate today = console.clock().currentDateTime().date();
    return name + QStringLiteral("(%1-%2-%3)").arg(today.year()).arg(today.month()).arg(today.day());
}
