#include "netbox/box_links.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "netbox/box_link_events.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

BoxLinks::BoxLinks(Console &console) : console_(console)
{
    connect(&watchdog_, &QTimer::timeout, this, [this] { DetectConTimer_Timer(console_); });
}

BoxLinks::~BoxLinks()
{
    watchdog_.stop();
    for (Listener *listener : {&command_, &file_}) {
        for (QTcpSocket *&socket : listener->sockets) {
            if (socket) {
                socket->disconnect(this);
                socket->abort();
            }
            delete socket;
            socket = nullptr;
        }
    }
}

bool BoxLinks::listen(const ListenPorts &ports)
{
    const QHostAddress address =
        ports.Address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(ports.Address);
    bool all = true;
    for (LinkKind kind : {LinkKind::Command, LinkKind::File}) {
        Listener &listener = of(kind);
        listener.server = std::make_unique<QTcpServer>();
        connect(listener.server.get(), &QTcpServer::newConnection, this, [this, kind] { accept(kind); });
        const quint16 port = kind == LinkKind::Command ? ports.CommandPort : ports.FilePort;
        all = listener.server->listen(address, port) && all;
    }
    return all;
}

quint16 BoxLinks::port(LinkKind kind) const
{
    const Listener &listener = of(kind);
    return listener.server && listener.server->isListening() ? listener.server->serverPort() : 0;
}

bool BoxLinks::isConnected(LinkKind kind, int slot) const
{
    if (slot < 1 || slot > LinkSlotCount)
        return false;
    const QTcpSocket *socket = of(kind).sockets[size_t(slot)];
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

int BoxLinks::upperBound(LinkKind kind) const
{
    const Listener &listener = of(kind);
    for (int slot = LinkSlotCount; slot >= 1; --slot)
        if (listener.sockets[size_t(slot)])
            return slot;
    return 0;
}

void BoxLinks::send(LinkKind kind, int slot, const QByteArray &bytes)
{
    if (isConnected(kind, slot))
        of(kind).sockets[size_t(slot)]->write(bytes);
}

void BoxLinks::close(LinkKind kind, int slot)
{
    if (slot < 1 || slot > LinkSlotCount)
        return;
    if (QTcpSocket *socket = of(kind).sockets[size_t(slot)])
        socket->close();
}

void BoxLinks::unloadAll(LinkKind kind)
{
    Listener &listener = of(kind);
    for (int slot = 1; slot <= LinkSlotCount; ++slot)
        drop(listener, slot);
}

void BoxLinks::closeUnbound(LinkKind kind, const std::array<bool, LinkSlotCount + 1> &bound)
{
    Listener &listener = of(kind);
    for (int slot = 1; slot <= LinkSlotCount; ++slot) {
        bool &marked = listener.unboundAtLastTick[size_t(slot)];
        if (bound[size_t(slot)] || !isConnected(kind, slot)) {
            marked = false;
        } else if (marked) {
            marked = false;
            close(kind, slot);
        } else {
            marked = true;
        }
    }
}

int BoxLinks::freeSlot(const Listener &listener) const
{
    int upper = 0;
    for (int slot = 1; slot <= LinkSlotCount; ++slot) {
        const QTcpSocket *socket = listener.sockets[size_t(slot)];
        if (!socket)
            continue;
        if (socket->state() != QAbstractSocket::ConnectedState)
            return slot;
        upper = slot;
    }
    return upper + 1;
}

void BoxLinks::drop(Listener &listener, int slot)
{
    QTcpSocket *&socket = listener.sockets[size_t(slot)];
    if (!socket)
        return;
    // The socket may be the one whose arrival is being handled below us.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
    listener.unboundAtLastTick[size_t(slot)] = false;
}

void BoxLinks::accept(LinkKind kind)
{
    Listener &listener = of(kind);
    while (QTcpSocket *socket = listener.server->nextPendingConnection()) {
        const int slot = console_.runtime.TcpEnabled ? freeSlot(listener) : 0;
        if (slot < 1 || slot > LinkSlotCount) {
            // Not taken: the links are not live, or every slot is busy.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        drop(listener, slot);
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        listener.sockets[size_t(slot)] = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, kind, slot, socket] { read(kind, slot, socket); });
        BoxLinkAccepted(console_, kind, slot);
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, this, [this, kind, slot, guard = QPointer<QTcpSocket>(socket)] {
                if (guard)
                    read(kind, slot, guard);
            });
    }
}

void BoxLinks::read(LinkKind kind, int slot, QTcpSocket *socket)
{
    if (of(kind).sockets[size_t(slot)] != socket)
        return;
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty())
        BoxLinkDataArrived(console_, kind, slot, bytes);
}
