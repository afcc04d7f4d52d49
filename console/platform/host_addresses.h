#pragma once

#include <QList>
#include <QString>

// The PC's own name, and the IPv4 addresses of its network interfaces that
// are up and not loopback, in the system's order, as dotted texts.
QString LocalHostName();
QList<QString> InterfaceIpv4Addresses();
// The first IPv4 address a name resolves to, as dotted text; empty when it
// does not resolve.
QString ResolveIpv4(const QString &name);
