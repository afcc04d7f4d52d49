#pragma once

#include "netbox/listen_ports.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QFile>

#include <memory>
#include <unordered_map>

class Console;
class QTcpSocket;
class WebConnectionLimits;

// The media web page of the software terminals: the library parses each
// request; the answer's bytes are ours (media_request.h), written on the
// request's socket. A body goes out in 2048-byte pieces as the socket
// drains, read from the file as it goes (never whole), and the console
// closes the connection after the last byte. One request per connection:
// anything that follows the first is not answered.
//
// Limits of the console's own: a connection that sends more than 8 KiB,
// the 65th open connection, and a connection idle for the idle period
// (30 s) are closed.
class MediaWebServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 64;
    static constexpr qint64 MaxRequestBytes = 8 * 1024;
    static constexpr qint64 ChunkBytes = 2048;

    explicit MediaWebServer(Console &console);
    ~MediaWebServer() override;

    // False when the port cannot be taken (the console runs on without the
    // page).
    bool listen(const ListenPorts &ports);
    quint16 port() const;
    // Connections open now.
    int connectionCount() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Transfer {
        QByteArray page;
        qsizetype pageSent = 0;
        std::unique_ptr<QFile> file;
        qint64 left = 0;
    };

    void sendMore(QTcpSocket *socket);
    void dropWebSockets();

    Console &console_;
    WebConnectionLimits *tcp_ = nullptr; // a child of this server
    std::unordered_map<QTcpSocket *, Transfer> transfers_;
};
