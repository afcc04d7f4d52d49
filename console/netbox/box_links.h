#pragma once

#include "netbox/link_kind.h"
#include "netbox/listen_ports.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>

class Console;
class QHostAddress;
class QTcpServer;
class QTcpSocket;

// The console's two TCP listeners and their connections, the only code
// that sees a socket. A listener numbers its connections by socket slot: a
// new one takes the first slot whose socket is no longer connected, else
// the next one; an 82nd connection at once is closed. What arrives on a
// slot goes to the protocol (box_link_events.h), and so does a socket that
// closed and each tick of the watchdog timer.
//
// No peer can make the console hold more than it must: a connection whose
// unsent bytes would pass SendQueueLimit (a peer that asks and never
// reads) is closed; a connection holds at most ReceiveBufferLimit bytes
// read and not yet handed on (a peer that sends faster than the console
// carries its messages out waits on the network); and one address holds
// at most UnboundPerAddress connections of a listener that no seat has
// bound yet.
class BoxLinks : public QObject {
    Q_OBJECT
public:
    // Far above anything a box is sent at once: a sender of many blocks
    // (file data) paces itself by queuedBytes.
    static constexpr qint64 SendQueueLimit = 256 * 1024;
    // What a connection's socket reads from the network ahead of the
    // protocol: more stays with the network (the peer's sending waits)
    // until the console has carried out what it holds.
    static constexpr qint64 ReceiveBufferLimit = 64 * 1024;
    // A box has one connection per listener; a few more cover a box that
    // connects again before its old connection is gone.
    static constexpr int UnboundPerAddress = 8;

    explicit BoxLinks(Console &console);
    ~BoxLinks() override;
    BoxLinks(const BoxLinks &) = delete;
    BoxLinks &operator=(const BoxLinks &) = delete;

    // Opens both listeners; false when either cannot listen (the other
    // still does).
    bool listen(const ListenPorts &ports);
    // The port a listener took (0 when it does not listen).
    quint16 port(LinkKind kind) const;

    QTimer &watchdog() { return watchdog_; }

    bool isConnected(LinkKind kind, int slot) const;
    // The bytes go out only on a connected socket; otherwise nothing
    // happens and nothing is reported. Bytes that would take the slot's
    // unsent bytes past SendQueueLimit close it instead.
    void send(LinkKind kind, int slot, const QByteArray &bytes);
    // The slot's bytes not handed to the network yet.
    qint64 queuedBytes(LinkKind kind, int slot) const;
    // Closes the slot's socket (what it had not sent yet is dropped); the
    // slot stays for the next connection.
    void close(LinkKind kind, int slot);
    // Every socket of the listener goes, the listener stays.
    void unloadAll(LinkKind kind);

    // A watchdog tick: a connected socket that no seat has bound is closed
    // at the graceTicks-th tick in a row that finds it unbound.
    void closeUnbound(LinkKind kind, int graceTicks);

private:
    struct Listener {
        std::unique_ptr<QTcpServer> server;
        std::array<QTcpSocket *, LinkSlotCount + 1> sockets{};
        std::array<int, LinkSlotCount + 1> unboundTicks{};
    };

    Listener &of(LinkKind kind) { return kind == LinkKind::Command ? command_ : file_; }
    const Listener &of(LinkKind kind) const { return kind == LinkKind::Command ? command_ : file_; }
    void accept(LinkKind kind);
    void read(LinkKind kind, int slot, QTcpSocket *socket);
    // The slot's arrivals are read on the next turn of the event loop.
    void readLater(LinkKind kind, int slot, QTcpSocket *socket);
    void closed(LinkKind kind, int slot, QTcpSocket *socket);
    int freeSlot(const Listener &listener) const;
    // Connected sockets of the listener from the address that no seat has
    // bound.
    int unboundFrom(LinkKind kind, const QHostAddress &address) const;
    void drop(Listener &listener, int slot);

    Console &console_;
    Listener command_;
    Listener file_;
    QTimer watchdog_;
};
