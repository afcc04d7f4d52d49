#pragma once

#include "kelvo/kelvo.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

namespace kelvo {

// Where the protocol's datagrams go: the sockets in the library, a
// recording in tests. Each send says whether it went out.
class ProtocolOutput {
public:
    virtual ~ProtocolOutput() = default;
    // One control word to the address's control port, from the control port.
    virtual bool sendControl(quint32 address, quint32 word) = 0;
    // One block to a data port of the address, from the first data port.
    virtual bool sendAudio(quint32 address, quint16 port, const QByteArray &block) = 0;
};

// The voice protocol of one control, apart from sockets and time: it is
// driven by "a block was let through" and "a datagram arrived", so a test
// steps it block by block. Every control is a sender (its destination list)
// and a receiver (its six receive channels) at once.
class VoiceProtocol {
public:
    static constexpr int MaxDestinations = 60;
    // A pending destination is asked again every 12 blocks sent and dropped
    // at the 59th (about 0.52 s and 2.6 s of voice).
    static constexpr int RequestAgainBlocks = 12;
    static constexpr int DropAfterBlocks = 59;

    // A destination: pending while slot is below the first data port (the
    // slot then counts the blocks let through since it was added), granted
    // when slot is the peer's data port.
    struct Destination {
        quint32 address = 0;
        quint16 slot = 0;
        bool granted() const { return slot >= FirstDataPort && slot <= LastDataPort; }
    };

    explicit VoiceProtocol(ProtocolOutput &output) : output_(output) {}

    // The State property: the last protocol event (kelvo::StateValue), or
    // what the host wrote.
    qint16 state = StateConstructed;

    // Empties the destination list and frees the receive channels.
    void reset();

    void addDestination(quint32 address);
    void removeDestination(quint32 address);
    void listenTo(quint32 address);
    void listenExit(quint32 address);

    // The destination loop: a recorded block that the silence detector let
    // through goes to every granted destination; pending ones count it.
    void sendBlock(const QByteArray &block);

    // A datagram on the control port, whole, from address; a failed receive
    // is controlReceiveFailed().
    void controlDatagram(quint32 from, const QByteArray &datagram);
    void controlReceiveFailed() { state = StateControlReceiveFailed; }

    // Whether a datagram on channel's data port is played: a whole block
    // from the channel's owner only.
    bool audioAccepted(int channel, quint32 from, qsizetype size) const;

    // A channel release to every destination, then a listen end to the
    // owner of every channel; the lists stay as they are.
    void farewell();

    const std::vector<Destination> &destinations() const { return destinations_; }
    // Per receive channel its owner's address, 0 when free.
    const std::array<quint32, ReceiveChannels> &channelOwners() const { return owners_; }

private:
    std::vector<Destination>::iterator find(quint32 address);
    void channelRequested(quint32 from);

    ProtocolOutput &output_;
    std::vector<Destination> destinations_;
    std::array<quint32, ReceiveChannels> owners_{};
};

} // namespace kelvo
