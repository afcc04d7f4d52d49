/*
 * Runs both sides of the voice protocol over a ProtocolOutput. As sender, each added destination
 * gets a channel request and waits for a data-port grant or a refusal; pending destinations count
 * the blocks sent, are asked again every 12 and are dropped at 59. As receiver, owners_ hands out
 * receive channels to requesters and frees them on release. state records the last protocol event.
 */
#include "voice_protocol.h"

#include "control_words.h"
#include "voice_format.h"

#include <QtEndian>

#include <algorithm>

namespace kelvo {

void VoiceProtocol::reset()
{
    // state is left as it is.
    destinations_.clear();
    owners_.fill(0);
}

std::vector<VoiceProtocol::Destination>::iterator VoiceProtocol::find(quint32 address)
{
    return std::find_if(destinations_.begin(), destinations_.end(),
                        [address](const Destination &d) { return d.address == address; });
}

void VoiceProtocol::addDestination(quint32 address)
{
    // A full list or a duplicate address is ignored: no request goes out and state does not
    // change.
    if (destinations_.size() >= MaxDestinations || find(address) != destinations_.end())
        return;
    destinations_.push_back({address, 0});
    output_.sendControl(address, ChannelRequest);
    state = StateDestinationAdded;
}

void VoiceProtocol::removeDestination(quint32 address)
{
    const auto it = find(address);
    if (it == destinations_.end())
        return;
    // A release is sent even when the peer never granted a channel.
    destinations_.erase(it);
    output_.sendControl(address, ChannelRelease);
}

void VoiceProtocol::listenTo(quint32 address)
{
    output_.sendControl(address, ListenRequest);
}

void VoiceProtocol::listenExit(quint32 address)
{
    output_.sendControl(address, ListenEnd);
}

void VoiceProtocol::sendBlock(const QByteArray &block)
{
    // i only advances when the entry stays, because erase moves the next entry into place i.
    for (size_t i = 0; i < destinations_.size();) {
        Destination &d = destinations_[i];
        if (d.granted()) {
            // A send that fails reaches this peer only; the others still
            // get the block and recording goes on.
            output_.sendAudio(d.address, d.slot, block);
            ++i;
            continue;
        }
        // slot counts blocks: requests go out again at 12, 24, 36 and 48, and at 59 the
        // destination is dropped. Since 59 is below the first data port, a pending slot never
        // looks granted.
        ++d.slot;
        if (d.slot % RequestAgainBlocks == 0)
            output_.sendControl(d.address, ChannelRequest);
        if (d.slot >= DropAfterBlocks) {
            destinations_.erase(destinations_.begin() + qsizetype(i));
            state = StateNoAnswer;
            continue;
        }
        ++i;
    }
}

void VoiceProtocol::channelRequested(quint32 from)
{
    // A repeated request from a current owner gets the same channel back.
    auto owned = std::find(owners_.begin(), owners_.end(), from);
    if (owned == owners_.end()) {
        owned = std::find(owners_.begin(), owners_.end(), 0u);
        if (owned == owners_.end()) {
            output_.sendControl(from, ChannelRefusal);
            return;
        }
        *owned = from;
    }
    // With owners A, 0, …, a request from B takes index 1 and is answered with FirstDataPort + 1.
    output_.sendControl(from, FirstDataPort + quint32(owned - owners_.begin()));
}

void VoiceProtocol::controlDatagram(quint32 from, const QByteArray &datagram)
{
    // A word longer than the buffer fails the receive; a shorter one is
    // no word at all.
    if (datagram.size() > ControlWordBytes) {
        // An oversized datagram is treated like a failed receive.
        controlReceiveFailed();
        return;
    }
    if (datagram.size() < ControlWordBytes)
        return;
    const quint32 word = qFromLittleEndian<quint32>(datagram.constData());
    switch (word) {
    case ChannelRequest:
        channelRequested(from);
        return;
    case ChannelRelease:
        // Frees every channel the sender owns; an unknown sender changes nothing.
        std::replace(owners_.begin(), owners_.end(), from, 0u);
        return;
    // A refusal removes the destination whether it is pending or already granted.
    case ChannelRefusal: {
        const auto it = find(from);
        if (it != destinations_.end()) {
            destinations_.erase(it);
            state = StateChannelsBusy;
        }
        return;
    }
    case ListenRequest:
        // A peer asking to listen becomes a destination, which sends it a channel request.
        addDestination(from);
        return;
    case ListenEnd:
        removeDestination(from);
        return;
    default:
        break;
    }
    // A grant from an address that is not a destination is ignored; a new grant overwrites an
    // earlier port. Any other unknown word is ignored.
    if (word >= FirstDataPort && word <= LastDataPort) {
        const auto it = find(from);
        if (it != destinations_.end()) {
            it->slot = quint16(word);
            state = StateChannelGranted;
        }
    }
}

bool VoiceProtocol::audioAccepted(int channel, quint32 from, qsizetype size) const
{
    // Only the owner plays on its channel: otherwise anyone on the network
    // could play into the speakers, and a short block would replay the
    // tail of the last one.
    return channel >= 0 && channel < ReceiveChannels && size == BlockBytes && from != 0
           && owners_[size_t(channel)] == from;
}

void VoiceProtocol::farewell()
{
    // Nothing is erased here, so a second call would send the same words again.
    for (const Destination &d : destinations_)
        output_.sendControl(d.address, ChannelRelease);
    for (quint32 owner : owners_)
        if (owner != 0)
            output_.sendControl(owner, ListenEnd);
}

} // namespace kelvo
