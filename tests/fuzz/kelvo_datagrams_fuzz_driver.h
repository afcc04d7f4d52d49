#pragma once

// Feeds arbitrary datagrams to Kelvo's voice protocol as its sockets hand
// them over, among the host's own calls: each step of the input is a byte
// naming the step and the sender (one of eight peers), then for a
// datagram a length byte and its bytes. Steps: a control datagram, a
// failed control receive, a block let through, a destination added or
// removed, a listen or its end, an audio datagram on a data port. Shared
// by the libFuzzer target and the corpus replay of kelvo_tests.

#include "voice_format.h"
#include "voice_protocol.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

namespace kelvo_fuzz {

// Sends nothing anywhere; every send goes out.
struct NoOutput : kelvo::ProtocolOutput {
    bool sendControl(quint32, quint32) override { return true; }
    bool sendAudio(quint32, quint16, const QByteArray &) override { return true; }
};

// The protocol's rules: at most MaxDestinations destinations, none twice;
// a receive channel has one owner, and no peer owns two.
inline bool withinRules(const kelvo::VoiceProtocol &protocol)
{
    const auto &destinations = protocol.destinations();
    if (destinations.size() > size_t(kelvo::VoiceProtocol::MaxDestinations))
        return false;
    std::set<quint32> seen;
    for (const auto &destination : destinations)
        if (!seen.insert(destination.address).second)
            return false;
    std::set<quint32> owners;
    for (const quint32 owner : protocol.channelOwners())
        if (owner != 0 && !owners.insert(owner).second)
            return false;
    return true;
}

inline bool run(const uint8_t *data, size_t size)
{
    NoOutput output;
    kelvo::VoiceProtocol protocol(output);
    const QByteArray block(kelvo::BlockBytes, '\0');
    for (size_t pos = 0; pos < size;) {
        const uint8_t what = data[pos++];
        // Peers 10.0.0.1 to 10.0.0.8.
        const quint32 peer = 0x0A000001u + (what >> 5);
        switch (what & 0x07) {
        case 0: {
            const size_t length = pos < size ? std::min<size_t>(data[pos], size - pos - 1) : 0;
            const QByteArray datagram(reinterpret_cast<const char *>(data + pos + 1), qsizetype(length));
            pos += 1 + length;
            protocol.controlDatagram(peer, datagram);
            break;
        }
        case 1: protocol.controlReceiveFailed(); break;
        case 2: protocol.sendBlock(block); break;
        case 3: protocol.addDestination(peer); break;
        case 4: protocol.removeDestination(peer); break;
        case 5: protocol.listenTo(peer); break;
        case 6: protocol.listenExit(peer); break;
        case 7: {
            const size_t length = pos < size ? data[pos] * 8u : 0;
            pos += 1;
            protocol.audioAccepted((what >> 3) % (kelvo::ReceiveChannels + 1), peer, qsizetype(length));
            break;
        }
        }
        if (!withinRules(protocol))
            return false;
    }
    protocol.farewell();
    return withinRules(protocol);
}

} // namespace kelvo_fuzz
