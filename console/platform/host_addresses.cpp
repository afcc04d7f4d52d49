/*
 * Wraps Qt's host and interface queries so that names and IPv4 addresses come back as plain
 * strings.
 */
#include "platform/host_addresses.h"

#include <QHostInfo>
#include <QNetworkInterface>

QString LocalHostName()
{
    return QHostInfo::localHostName();
}

QList<QString> InterfaceIpv4Addresses()
{
    QList<QString> out;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // An interface counts only when up, running and not loopback; loopback addresses are
        // dropped again per entry.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                out << ip.toString();
        }
    }
    return out;
}

QString ResolveIpv4(const QString &name)
{
    // fromName waits for the lookup; IPv6 results are skipped and the first IPv4 one is returned.
    const QHostInfo info = QHostInfo::fromName(name);
    for (const QHostAddress &address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return QString();
}
