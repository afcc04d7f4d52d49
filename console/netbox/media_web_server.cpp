#include "netbox/media_web_server.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "netbox/media_request.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

struct MediaWebServer::Connection {
    QHostAddress peer;
    // What came before the answer, and everything that came.
    QByteArray request;
    qint64 received = 0;
    bool answered = false;
    // Until the answer: the request's deadline, counted from the
    // connection. Then: the answer's idle period, counted from the last
    // bytes the client took (taken), the timer set again only when it
    // fires before that period has passed.
    QTimer timer;
    QElapsedTimer taken;
    QByteArray page;
    qsizetype pageSent = 0;
    std::unique_ptr<QFile> file;
    qint64 left = 0;
};

MediaWebServer::MediaWebServer(Console &console) : console_(console) {}

MediaWebServer::~MediaWebServer()
{
    // The sockets go with the listener, after the records.
    for (const auto &[socket, connection] : connections_)
        socket->disconnect(this);
    connections_.clear();
}

bool MediaWebServer::listen(const ListenPorts &ports)
{
    requestMs_ = ports.WebRequestMs;
    idleMs_ = ports.WebIdleMs;
    // A child, as its connections' sockets are its children.
    server_ = std::make_unique<QTcpServer>(this);
    connect(server_.get(), &QTcpServer::newConnection, this, &MediaWebServer::accept);
    const QHostAddress address =
        ports.Address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(ports.Address);
    return server_->listen(address, ports.WebPort);
}

quint16 MediaWebServer::port() const
{
    return server_ && server_->isListening() ? server_->serverPort() : 0;
}

int MediaWebServer::connectionsFrom(const QHostAddress &address) const
{
    int count = 0;
    for (const auto &[socket, connection] : connections_)
        count += connection->peer.isEqual(address) ? 1 : 0;
    return count;
}

void MediaWebServer::accept()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        if (connectionsFrom(socket->peerAddress()) >= ConnectionsPerAddress) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->peer = socket->peerAddress();
        connection->timer.setSingleShot(true);
        connect(&connection->timer, &QTimer::timeout, this, [this, socket] { timedOut(socket); });
        connection->timer.start(requestMs_);
        connections_[socket] = std::move(connection);
        connect(socket, &QObject::destroyed, this, [this, socket] { connections_.erase(socket); });
        // A connection whose peer has gone is freed.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            const auto found = connections_.find(socket);
            if (found == connections_.end())
                return;
            if (found->second->answered)
                found->second->taken.restart();
            sendMore(socket);
        });
        if (socket->bytesAvailable() > 0)
            receive(socket);
    }
}

void MediaWebServer::receive(QTcpSocket *socket)
{
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    Connection &connection = *found->second;
    const QByteArray bytes = socket->readAll();
    connection.received += bytes.size();
    if (connection.received > MaxRequestBytes) {
        socket->abort();
        return;
    }
    if (connection.answered)
        return;
    connection.request += bytes;
    const qsizetype length = MediaRequestLength(connection.request);
    if (length >= 0)
        answer(socket, connection, connection.request.left(length));
}

void MediaWebServer::timedOut(QTcpSocket *socket)
{
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    Connection &connection = *found->second;
    if (connection.answered) {
        const qint64 idle = connection.taken.elapsed();
        if (idle < idleMs_) {
            connection.timer.start(int(idleMs_ - idle));
            return;
        }
    }
    // A request still coming is answered as far as it came; a client that
    // sent nothing, or stopped taking its answer, is let go.
    if (connection.answered || connection.request.isEmpty())
        socket->abort();
    else
        answer(socket, connection, connection.request);
}

void MediaWebServer::answer(QTcpSocket *socket, Connection &connection, const QByteArray &request)
{
    connection.answered = true;
    connection.request.clear();
    connection.taken.start();
    connection.timer.start(idleMs_);
    MediaResponse response = AnswerMediaRequest(console_, request);
    if (response.kind == MediaResponse::Kind::File) {
        connection.file = std::make_unique<QFile>(response.filePath);
        if (!connection.file->open(QIODevice::ReadOnly)) {
            connection.file.reset();
            response = AnswerMediaTarget(console_, QString());
        }
    }
    socket->write(response.head);
    connection.page = response.page;
    connection.left = response.kind == MediaResponse::Kind::File ? response.length : 0;
    sendMore(socket);
}

void MediaWebServer::sendMore(QTcpSocket *socket)
{
    const auto found = connections_.find(socket);
    if (found == connections_.end() || !found->second->answered || socket->state() != QAbstractSocket::ConnectedState)
        return;
    Connection &connection = *found->second;
    // A block queued at a time: the socket drains it between the console's
    // other events.
    while (socket->bytesToWrite() < BlockBytes) {
        if (connection.pageSent < connection.page.size()) {
            socket->write(connection.page.mid(connection.pageSent, BlockBytes));
            connection.pageSent += BlockBytes;
            continue;
        }
        if (connection.file && connection.left > 0) {
            const QByteArray chunk = connection.file->read(qMin(BlockBytes, connection.left));
            if (chunk.isEmpty()) {
                // The file went or shrank: the answer cannot be completed.
                socket->abort();
                return;
            }
            socket->write(chunk);
            connection.left -= chunk.size();
            continue;
        }
        // All handed over: the socket closes once the bytes are out.
        connection.file.reset();
        connection.page.clear();
        connection.pageSent = 0;
        socket->disconnectFromHost();
        return;
    }
}

void StartVodServer(Console &console)
{
    NetBoxState &net = console.netbox;
    if (console.options.OptBoxType != 5 || !console.options.OptPellar || net.VodServer)
        return;
    auto server = std::make_unique<MediaWebServer>(console);
    if (server->listen(net.Ports))
        net.VodServer = std::move(server);
}
