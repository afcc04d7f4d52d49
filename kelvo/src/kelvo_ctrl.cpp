/*
 * Implements the host-facing control on top of the sockets, protocol, silence detector and audio
 * devices. The constructor routes the sockets' notifications into the protocol and into
 * audioArrived. Init binds the sockets, resets the protocol and opens one player per receive
 * channel plus a recorder, and only after all of that sets ready_. A recorded block goes through
 * the detector to the protocol's sendBlock, and arriving audio plays on its channel's player only
 * when the protocol accepts it. Before a successful Init most host calls do nothing.
 */
#include "kelvo_ctrl.h"

#include "ipv4_text.h"
#include "voice_format.h"

namespace kelvo {

namespace {

// The message for how far a speaker or wave-output setting got.
const char *playVolumeMessage(MixerResult result)
{
    // Done maps to null, so the caller shows nothing for a setting that succeeded.
    switch (result) {
    case MixerResult::OpenFailed:
        return "mixerOpen() failed";
    case MixerResult::LineNotFound:
        return "mixerGetLineInfo() failed";
    case MixerResult::ControlNotFound:
        return "mixerGetLineControls() failed";
    case MixerResult::SetFailed:
        return "mixerSetControlDetails() failed";
    case MixerResult::Done:
        break;
    }
    return nullptr;
}

} // namespace

// Values are clamped, then scaled and truncated: nVol 50 gives 50 × 0.01 × 65535 = 32767.5, stored
// as 32767.
quint16 MixerVolume(int nVol)
{
    if (nVol < 0)
        return 0;
    if (nVol > 100)
        return 65535;
    return quint16(nVol * 0.01 * 65535);
}

KelvoCtrl::KelvoCtrl(std::unique_ptr<AudioDevices> devices, std::unique_ptr<Messages> messages,
                     const QHostAddress &bindAddress)
    : devices_(std::move(devices)), messages_(std::move(messages)), sockets_(bindAddress)
{
    // The lambdas capture this and only fire once sockets_.open has bound the sockets. protocol_
    // is built after sockets_ and uses it as its output.
    sockets_.controlArrived = [this](quint32 from, const QByteArray &datagram) {
        protocol_.controlDatagram(from, datagram);
    };
    sockets_.controlReceiveFailed = [this] { protocol_.controlReceiveFailed(); };
    sockets_.audioArrived = [this](int channel, quint32 from, const QByteArray &datagram) {
        audioArrived(channel, from, datagram);
    };
}

KelvoCtrl::~KelvoCtrl()
{
    // Without a successful Init the sockets and devices were already closed by Init itself.
    if (!ready_)
        return;
    // Farewell sends through the control socket, so it must come before sockets_.close().
    protocol_.farewell();
    closeDevices();
    sockets_.close();
}

void KelvoCtrl::Init()
{
    if (ready_)
        return;
    if (sockets_.open(*messages_)) {
        protocol_.reset();
        const char *failure = openDevices();
        if (!failure) {
            ready_ = true;
            return;
        }
        // Nothing stays bound or open, so a later Init can succeed, and no
        // datagram is taken while the message is up.
        closeDevices();
        sockets_.close();
        messages_->show(QString::fromLatin1(failure));
    }
    // Reached on either failure, after the socket's or device's own message, so the host sees two
    // boxes.
    messages_->show(QStringLiteral("Init Err!"));
}

const char *KelvoCtrl::openDevices()
{
    // On a failure the players opened so far stay in players_; Init's closeDevices releases them.
    for (int i = 0; i < ReceiveChannels; ++i) {
        players_[size_t(i)] = devices_->openPlayer(i);
        if (!players_[size_t(i)])
            return "Open WaveOut Device Failed!";
    }
    recorder_ = devices_->openRecorder();
    if (!recorder_)
        return "Open WaveIn Device Failed!";
    // Blocks only flow after Start, which is the first call to start the recorder.
    recorder_->blockRecorded = [this](const QByteArray &block) { blockRecorded(block); };
    return nullptr;
}

void KelvoCtrl::closeDevices()
{
    // Recording stops before the recorder is destroyed, so no callback runs into a half-closed
    // control.
    if (recorder_)
        recorder_->stop();
    recorder_.reset();
    for (auto &player : players_)
        player.reset();
}

void KelvoCtrl::Start()
{
    // recorder_ is non-null exactly while ready_ is true.
    if (ready_)
        recorder_->start();
}

void KelvoCtrl::Stop()
{
    if (ready_)
        recorder_->stop();
}

void KelvoCtrl::AddDestIp(const char *ipaddr)
{
    // Text that is not a dotted IPv4 address is ignored without a message.
    const auto address = ParseIpv4(ipaddr);
    if (ready_ && address)
        protocol_.addDestination(*address);
}

void KelvoCtrl::DelDestIp(const char *ipaddr)
{
    const auto address = ParseIpv4(ipaddr);
    if (ready_ && address)
        protocol_.removeDestination(*address);
}

void KelvoCtrl::ListenTo(const char *ipaddr)
{
    // Before a successful Init there is no control socket to send from.
    const auto address = ParseIpv4(ipaddr);
    if (address && sockets_.isOpen())
        protocol_.listenTo(*address);
}

void KelvoCtrl::ListenExit(const char *ipaddr)
{
    const auto address = ParseIpv4(ipaddr);
    if (address && sockets_.isOpen())
        protocol_.listenExit(*address);
}

void KelvoCtrl::SetPlayVolume(std::int16_t nVol)
{
    // Both settings run; each failure has its message.
    const quint16 value = MixerVolume(nVol);
    // Speakers first, then wave output; the second runs even when the first failed.
    for (MixerLine line : {MixerLine::Speakers, MixerLine::WaveOut})
        if (const char *message = playVolumeMessage(devices_->mixer().setVolume(line, value)))
            messages_->show(QString::fromLatin1(message));
}

void KelvoCtrl::SetRecordVolume(std::int16_t nVol)
{
    // The result is dropped, so a failed microphone setting shows no message.
    devices_->mixer().setVolume(MixerLine::Microphone, MixerVolume(nVol));
}

void KelvoCtrl::blockRecorded(const QByteArray &block)
{
    // The size test comes first, so a short block never moves the detector's state.
    if (block.size() == BlockBytes && detector_.letsThrough(block))
        protocol_.sendBlock(block);
}

void KelvoCtrl::audioArrived(int channel, quint32 from, const QByteArray &datagram)
{
    // players_ entries are only non-null while ready_, and a datagram can arrive while Init's
    // failure box is up.
    if (ready_ && protocol_.audioAccepted(channel, from, datagram.size()))
        players_[size_t(channel)]->play(datagram);
}

} // namespace kelvo
