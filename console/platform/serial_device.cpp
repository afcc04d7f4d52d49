/*
 * Maps a port number to a device: port 3 gives /dev/ttyS2, zero or below /dev/ttyS0.
 */
#include "platform/serial_device.h"

QString serialDeviceName(int port)
{
    const QString configured = qEnvironmentVariable(qPrintable(QStringLiteral("VOQ_COM%1").arg(port)));
    if (!configured.isEmpty())
        return configured;
    return QStringLiteral("/dev/ttyS%1").arg(port > 0 ? port - 1 : 0);
}
