#pragma once

#include "netbox/listen_ports.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <unordered_map>

class Console;
class QHostAddress;
class QTcpServer;
class QTcpSocket;

// The media web page of the software terminals. The request is read as it
// arrived and answered by media_request.h (the request line as the
// terminals write it, whatever an HTTP library would make of it); the
// answer's bytes are written on the request's socket. A body goes out a
// block of BlockBytes at a time as the socket drains, read from the file as
// it goes (never whole), and the console closes the connection after the
// last byte. One request per connection: anything that follows it is read
// and not answered.
//
// No client can keep the page from the others: every connection is served
// on its own as its bytes come; its request must be complete (up to the
// empty line after the header) within the request deadline from its
// connection, or what came by then is answered; an answer the client stops
// taking is dropped after the idle period. One address holds at most
// ConnectionsPerAddress connections (a browser opens a few), and a request
// larger than MaxRequestBytes is closed without an answer.
class MediaWebServer : public QObject {
    Q_OBJECT
public:
    static constexpr int ConnectionsPerAddress = 16;
    static constexpr qint64 MaxRequestBytes = 8 * 1024;
    // A block is read and queued once the socket holds less than one:
    // large enough that a class fetching files costs the console's thread
    // little more than the copying (at 64 kB twenty clients took 1.6 times
    // a plain sendfile server's time, at 256 kB 1.1; at 1 MB the copies into
    // the socket's buffer cost more again), small enough that twenty of them
    // are nothing beside the console's memory (about 6 MB).
    static constexpr qint64 BlockBytes = 256 * 1024;

    explicit MediaWebServer(Console &console);
    ~MediaWebServer() override;

    // False when the port cannot be taken (the console runs on without the
    // page).
    bool listen(const ListenPorts &ports);
    quint16 port() const;

private:
    struct Connection;

    void accept();
    int connectionsFrom(const QHostAddress &address) const;
    void receive(QTcpSocket *socket);
    void timedOut(QTcpSocket *socket);
    void answer(QTcpSocket *socket, Connection &connection, const QByteArray &request);
    void sendMore(QTcpSocket *socket);

    Console &console_;
    std::unique_ptr<QTcpServer> server_;
    int requestMs_ = 0;
    int idleMs_ = 0;
    std::unordered_map<QTcpSocket *, std::unique_ptr<Connection>> connections_;
};
