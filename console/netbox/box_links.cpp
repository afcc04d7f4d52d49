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

void BoxLinks::send(LinkKind kind, int slot, const QByteArray &bytes)
{
    if (!isConnected(kind, slot))
        return;
    QTcpSocket *socket = of(kind).sockets[size_t(slot)];
    // A peer that does not read its answers would have the console keep
    // them all: it loses its link instead.
    if (socket->bytesToWrite() + bytes.size() > SendQueueLimit)
        socket->abort();
    else
        socket->write(bytes);
}

qint64 BoxLinks::queuedBytes(LinkKind kind, int slot) const
{
    if (slot < 1 || slot > LinkSlotCount)
        return 0;
    const QTcpSocket *socket = of(kind).sockets[size_t(slot)];
    return socket ? socket->bytesToWrite() : 0;
}

void BoxLinks::close(LinkKind kind, int slot)
{
    if (slot < 1 || slot > LinkSlotCount)
        return;
    // Nothing a dropped box was still to get is worth keeping: a socket
    // with bytes unsent would wait for its peer to read them.
    if (QTcpSocket *socket = of(kind).sockets[size_t(slot)])
        socket->bytesToWrite() > 0 ? socket->abort() : socket->close();
}

void BoxLinks::unloadAll(LinkKind kind)
{
    Listener &listener = of(kind);
    for (int slot = 1; slot <= LinkSlotCount; ++slot)
        drop(listener, slot);
}

void BoxLinks::closeUnbound(LinkKind kind, int graceTicks)
{
    Listener &listener = of(kind);
    for (int slot = 1; slot <= LinkSlotCount; ++slot) {
        int &ticks = listener.unboundTicks[size_t(slot)];
        if (!isConnected(kind, slot) || BoxLinkBound(console_, kind, slot)) {
            ticks = 0;
        } else if (++ticks >= graceTicks) {
            ticks = 0;
            close(kind, slot);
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
    listener.unboundTicks[size_t(slot)] = 0;
}

int BoxLinks::unboundFrom(LinkKind kind, const QHostAddress &address) const
{
    int count = 0;
    for (int slot = 1; slot <= LinkSlotCount; ++slot)
        if (isConnected(kind, slot) && !BoxLinkBound(console_, kind, slot)
            && of(kind).sockets[size_t(slot)]->peerAddress().isEqual(address))
            ++count;
    return count;
}

void BoxLinks::accept(LinkKind kind)
{
    Listener &listener = of(kind);
    while (QTcpSocket *socket = listener.server->nextPendingConnection()) {
        int slot = console_.runtime.TcpEnabled ? freeSlot(listener) : 0;
        // A stranger opening connection after connection and never logging
        // in would take every slot from the boxes.
        if (slot >= 1 && unboundFrom(kind, socket->peerAddress()) >= UnboundPerAddress)
            slot = 0;
        if (slot < 1 || slot > LinkSlotCount) {
            // Not taken: the links are not live, every slot is busy, or the
            // address holds its share of unbound connections.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        drop(listener, slot);
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setReadBufferSize(ReceiveBufferLimit);
        // Answers go to the network as soon as a read's messages are carried
        // out: the system's own buffer for them is bounded as the queue is,
        // so that a peer that never reads is found out by the queue's limit
        // and not after megabytes the system took on its behalf.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(SendQueueLimit));
        listener.sockets[size_t(slot)] = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, kind, slot, socket] { read(kind, slot, socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, kind, slot, socket] { closed(kind, slot, socket); });
        BoxLinkAccepted(console_, kind, slot);
        if (socket->bytesAvailable() > 0)
            readLater(kind, slot, socket);
    }
}

void BoxLinks::readLater(LinkKind kind, int slot, QTcpSocket *socket)
{
    QTimer::singleShot(0, this, [this, kind, slot, guard = QPointer<QTcpSocket>(socket)] {
        if (guard)
            read(kind, slot, guard);
    });
}

void BoxLinks::read(LinkKind kind, int slot, QTcpSocket *socket)
{
    if (of(kind).sockets[size_t(slot)] != socket)
        return;
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty())
        BoxLinkDataArrived(console_, kind, slot, bytes);
    if (of(kind).sockets[size_t(slot)] != socket)
        return;
    // The answers go to the network before more is read: the socket would
    // hand out one block of them per turn of the event loop, and a box
    // that reads its answers as fast as it asks would see them pile up
    // here to the limit.
    socket->flush();
    // A handler that waited let the socket fill its buffer without telling
    // (it announces no arrival while one is being handled), and a full
    // buffer reads nothing more from the network until it is emptied: what
    // it holds is read now, or nothing would ever ask for it again.
    if (socket->bytesAvailable() > 0)
        readLater(kind, slot, socket);
}

void BoxLinks::closed(LinkKind kind, int slot, QTcpSocket *socket)
{
    if (of(kind).sockets[size_t(slot)] == socket)
        BoxLinkClosed(console_, kind, slot);
}
