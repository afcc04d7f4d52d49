#include "netbox/media_web_server.h"

#include "core/console.h"
#include "netbox/media_request.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

// The listener of the page: it keeps count of the open connections and
// watches each one's size and silence before the library reads it.
class WebConnectionLimits : public QTcpServer {
public:
    WebConnectionLimits(int idleMs, QObject *parent) : QTcpServer(parent), idleMs_(idleMs) {}
    int open() const { return open_; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (open_ >= MediaWebServer::MaxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(idleMs_);
        connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));
        // Connected before the library's reader, so it sees the bytes
        // first: what a connection has sent in all.
        auto received = std::make_shared<qint64>(0);
        connect(socket, &QTcpSocket::readyRead, socket, [socket, idle, received] {
            idle->start();
            *received += socket->bytesAvailable();
            if (*received > MediaWebServer::MaxRequestBytes)
                socket->abort();
        });
        // A connection whose peer has gone is freed.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        idle->start();
        addPendingConnection(socket);
    }

private:
    int idleMs_;
    int open_ = 0;
};

namespace {

// The target as the request line had it: the path still %-escaped, and a
// query kept (the rules refuse it).
QString targetOf(const QHttpServerRequest &request)
{
    const QUrl url = request.url();
    QString target = url.path(QUrl::FullyEncoded);
    if (url.hasQuery())
        target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return target;
}

} // namespace

MediaWebServer::MediaWebServer(Console &console) : console_(console)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &MediaWebServer::dropWebSockets);
}

MediaWebServer::~MediaWebServer() = default;

bool MediaWebServer::listen(const ListenPorts &ports)
{
    tcp_ = new WebConnectionLimits(ports.WebIdleMs, this);
    const QHostAddress address =
        ports.Address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(ports.Address);
    if (!tcp_->listen(address, ports.WebPort))
        return false;
    bind(tcp_);
    return true;
}

quint16 MediaWebServer::port() const
{
    return tcp_ && tcp_->isListening() ? tcp_->serverPort() : 0;
}

int MediaWebServer::connectionCount() const
{
    return tcp_ ? tcp_->open() : 0;
}

bool MediaWebServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // One request per connection: a later one on it gets no answer.
    if (transfers_.count(socket))
        return true;
    Transfer &transfer = transfers_[socket];
    connect(socket, &QObject::destroyed, this, [this, socket] { transfers_.erase(socket); });

    const QByteArray method = request.method() == QHttpServerRequest::Method::Get ? "GET" : "";
    MediaResponse response = AnswerMediaRequest(console_, method, targetOf(request));
    if (response.kind == MediaResponse::Kind::File) {
        transfer.file = std::make_unique<QFile>(response.filePath);
        if (!transfer.file->open(QIODevice::ReadOnly)) {
            transfer.file.reset();
            response = AnswerMediaRequest(console_, method, QString());
        }
    }
    socket->write(response.head);
    transfer.page = response.page;
    transfer.left = response.kind == MediaResponse::Kind::File ? response.length : 0;
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { sendMore(socket); });
    sendMore(socket);
    return true;
}

void MediaWebServer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
    // Every request is handled above.
}

void MediaWebServer::sendMore(QTcpSocket *socket)
{
    const auto found = transfers_.find(socket);
    if (found == transfers_.end() || socket->state() != QAbstractSocket::ConnectedState)
        return;
    Transfer &transfer = found->second;
    // A few pieces queued at a time: the socket drains them between the
    // console's other events.
    constexpr qint64 Queued = 16 * ChunkBytes;
    while (socket->bytesToWrite() < Queued) {
        if (transfer.pageSent < transfer.page.size()) {
            socket->write(transfer.page.mid(transfer.pageSent, ChunkBytes));
            transfer.pageSent += ChunkBytes;
            continue;
        }
        if (transfer.file && transfer.left > 0) {
            const QByteArray chunk = transfer.file->read(qMin(ChunkBytes, transfer.left));
            if (chunk.isEmpty()) {
                // The file went or shrank: the answer cannot be completed.
                socket->abort();
                return;
            }
            socket->write(chunk);
            transfer.left -= chunk.size();
            continue;
        }
        // All handed over: the socket closes once the bytes are out.
        transfer.file.reset();
        transfer.page.clear();
        transfer.pageSent = 0;
        socket->disconnectFromHost();
        return;
    }
}

void MediaWebServer::dropWebSockets()
{
    // The page has no web sockets: an upgraded connection is closed.
    while (hasPendingWebSocketConnections())
        nextPendingWebSocketConnection()->abort();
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
