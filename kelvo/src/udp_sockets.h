#pragma once

#include "voice_protocol.h"

#include <QHostAddress>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QUdpSocket;

namespace kelvo {

class Messages;

// The control's seven UDP sockets: the control socket on 8898 and data
// socket i on 8899 + i, all bound to one local address without sharing it,
// so a port another program holds fails the bind. Data socket 0 also sends
// the outgoing audio.
class UdpSockets : public QObject, public ProtocolOutput {
    Q_OBJECT
public:
    explicit UdpSockets(const QHostAddress &bindAddress);
    ~UdpSockets() override;

    // Binds the data sockets, then the control socket; on a failure shows
    // its message, closes what it bound and returns false.
    bool open(Messages &messages);
    void close();
    bool isOpen() const { return control_ != nullptr; }

    bool sendControl(quint32 address, quint32 word) override;
    bool sendAudio(quint32 address, quint16 port, const QByteArray &block) override;

    // Each datagram that arrives, whole: on the control port (a failed
    // receive is controlReceiveFailed), and on a data socket with its
    // channel.
    std::function<void(quint32 from, const QByteArray &datagram)> controlArrived;
    std::function<void()> controlReceiveFailed;
    std::function<void(int channel, quint32 from, const QByteArray &datagram)> audioArrived;

private:
    void readControl();
    void readData(int channel);

    QHostAddress bindAddress_;
    std::array<std::unique_ptr<QUdpSocket>, ReceiveChannels> data_;
    std::unique_ptr<QUdpSocket> control_;
};

} // namespace kelvo
