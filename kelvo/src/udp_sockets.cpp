/*
 * Owns the control's UDP sockets: open binds the data sockets and then the control socket. Each
 * readyRead is turned into one callback per whole datagram, with the sender as an IPv4 value.
 * Control words go out little-endian from the control socket, and audio goes out from data socket
 * 0.
 */
#include "udp_sockets.h"

#include "control_words.h"
#include "messages.h"

#include <QUdpSocket>
#include <QtEndian>

namespace kelvo {

namespace {

struct SocketTexts {
    const char *create;
    const char *bind;
};
constexpr SocketTexts DataTexts{"Create DATASocket Failed!", "DATASocket Bind Failed!"};
constexpr SocketTexts ControlTexts{"Create CtrlSocket Failed !", "CtrlSocket Bind Failed!"};

std::unique_ptr<QUdpSocket> bound(const QHostAddress &address, quint16 port, const SocketTexts &texts,
                                  Messages &messages)
{
    auto socket = std::make_unique<QUdpSocket>();
    // DontShareAddress makes a port held by another program fail the bind rather than share it.
    if (socket->bind(address, port, QAbstractSocket::DontShareAddress))
        return socket;
    const auto error = socket->error();
    // A resource or unsupported-operation error counts as failing to create the socket; any other
    // error counts as a bind failure.
    const bool noSocket = error == QAbstractSocket::SocketResourceError
                          || error == QAbstractSocket::UnsupportedSocketOperationError;
    messages.show(QString::fromLatin1(noSocket ? texts.create : texts.bind));
    return nullptr;
}

// Reads the next pending datagram whole; false when the receive failed.
bool receive(QUdpSocket &socket, QByteArray &datagram, quint32 &from)
{
    const qint64 size = socket.pendingDatagramSize();
    // pendingDatagramSize is -1 when nothing is pending, which is clamped to an empty buffer.
    datagram.resize(qMax<qint64>(size, 0));
    QHostAddress sender;
    const qint64 got = socket.readDatagram(datagram.data(), datagram.size(), &sender);
    if (got < 0)
        return false;
    datagram.resize(got);
    // A sender that is not IPv4 becomes 0, which audioAccepted never accepts.
    from = sender.toIPv4Address();
    return true;
}

} // namespace

UdpSockets::UdpSockets(const QHostAddress &bindAddress) : bindAddress_(bindAddress) {}

UdpSockets::~UdpSockets() = default;

bool UdpSockets::open(Messages &messages)
{
    for (int i = 0; i < ReceiveChannels; ++i) {
        data_[size_t(i)] = bound(bindAddress_, quint16(FirstDataPort + i), DataTexts, messages);
        if (!data_[size_t(i)]) {
            close();
            return false;
        }
        // i is captured by value, so each socket's reads report its own channel.
        connect(data_[size_t(i)].get(), &QUdpSocket::readyRead, this, [this, i] { readData(i); });
    }
    // The control socket is bound last, so isOpen only turns true once every socket is bound.
    control_ = bound(bindAddress_, ControlPort, ControlTexts, messages);
    if (!control_) {
        close();
        return false;
    }
    connect(control_.get(), &QUdpSocket::readyRead, this, &UdpSockets::readControl);
    return true;
}

void UdpSockets::close()
{
    // Destroying the sockets drops any datagrams still unread.
    control_.reset();
    for (auto &socket : data_)
        socket.reset();
}

bool UdpSockets::sendControl(quint32 address, quint32 word)
{
    if (!control_)
        return false;
    char bytes[ControlWordBytes];
    qToLittleEndian(word, bytes);
    // A send counts as done only when all ControlWordBytes bytes went out.
    return control_->writeDatagram(bytes, ControlWordBytes, QHostAddress(address), ControlPort) == ControlWordBytes;
}

bool UdpSockets::sendAudio(quint32 address, quint16 port, const QByteArray &block)
{
    if (!data_[0])
        return false;
    // Every outgoing block leaves from the first data port, whatever channel the peer granted.
    return data_[0]->writeDatagram(block, QHostAddress(address), port) == block.size();
}

void UdpSockets::readControl()
{
    QByteArray datagram;
    // control_ is rechecked on each pass because a handler may close the sockets.
    while (control_ && control_->hasPendingDatagrams()) {
        quint32 from = 0;
        if (!receive(*control_, datagram, from)) {
            if (controlReceiveFailed)
                controlReceiveFailed();
            // A failed receive ends this read; datagrams still pending wait for the next
            // readyRead.
            return;
        }
        if (controlArrived)
            controlArrived(from, datagram);
    }
}

void UdpSockets::readData(int channel)
{
    QByteArray datagram;
    QUdpSocket *socket = data_[size_t(channel)].get();
    while (socket && socket->hasPendingDatagrams()) {
        quint32 from = 0;
        // A failed data receive is dropped silently, with no state change.
        if (!receive(*socket, datagram, from))
            return;
        if (audioArrived)
            audioArrived(channel, from, datagram);
        socket = data_[size_t(channel)].get(); // a handler may have closed the sockets
    }
}

} // namespace kelvo
