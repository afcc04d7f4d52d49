#pragma once

#include "netbox/link_kind.h"
#include "netbox/listen_ports.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>

class Console;
class QTcpServer;
class QTcpSocket;

// The console's two TCP listeners and their connections, the only code
// that sees a socket. A listener numbers its connections by socket slot: a
// new one takes the first slot whose socket is no longer connected, else
// the next one; an 82nd connection at once is closed. What arrives on a
// slot goes to the protocol (box_link_events.h), and so does each tick of
// the watchdog timer.
class BoxLinks : public QObject {
    Q_OBJECT
public:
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
    // The highest slot that holds a socket, 0 when none.
    int upperBound(LinkKind kind) const;
    // The bytes go out only on a connected socket; otherwise nothing
    // happens and nothing is reported.
    void send(LinkKind kind, int slot, const QByteArray &bytes);
    // Closes the slot's socket; the slot stays for the next connection.
    void close(LinkKind kind, int slot);
    // Every socket of the listener goes, the listener stays.
    void unloadAll(LinkKind kind);

    // A connected socket that nothing has bound is closed at the second
    // tick that finds it unbound: one watchdog period without a greeting
    // answer.
    void closeUnbound(LinkKind kind, const std::array<bool, LinkSlotCount + 1> &bound);

private:
    struct Listener {
        std::unique_ptr<QTcpServer> server;
        std::array<QTcpSocket *, LinkSlotCount + 1> sockets{};
        std::array<bool, LinkSlotCount + 1> unboundAtLastTick{};
    };

    Listener &of(LinkKind kind) { return kind == LinkKind::Command ? command_ : file_; }
    const Listener &of(LinkKind kind) const { return kind == LinkKind::Command ? command_ : file_; }
    void accept(LinkKind kind);
    void read(LinkKind kind, int slot, QTcpSocket *socket);
    int freeSlot(const Listener &listener) const;
    void drop(Listener &listener, int slot);

    Console &console_;
    Listener command_;
    Listener file_;
    QTimer watchdog_;
};
