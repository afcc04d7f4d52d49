#pragma once

#include "kelvo/kelvo.h"

#include "audio_devices.h"
#include "messages.h"
#include "silence_detector.h"
#include "udp_sockets.h"
#include "voice_protocol.h"

#include <QHostAddress>

#include <array>
#include <memory>

namespace kelvo {

// The control: its sockets and protocol, its recorder and six players, the
// silence detector and the mixer settings. Everything runs on the host's
// thread, driven by the host's calls and by the sockets' and recorder's
// notifications.
class KelvoCtrl final : public KelvoControl {
public:
    KelvoCtrl(std::unique_ptr<AudioDevices> devices, std::unique_ptr<Messages> messages,
              const QHostAddress &bindAddress);
    ~KelvoCtrl() override;

    std::int16_t State() const override { return protocol_.state; }
    void SetState(std::int16_t value) override { protocol_.state = value; }
    void Init() override;
    void Start() override;
    void Stop() override;
    void AddDestIp(const char *ipaddr) override;
    void DelDestIp(const char *ipaddr) override;
    void ListenTo(const char *ipaddr) override;
    void ListenExit(const char *ipaddr) override;
    void SetPlayVolume(std::int16_t nVol) override;
    void SetRecordVolume(std::int16_t nVol) override;
    void SilenceDetect(std::int32_t nThresholdVal) override { detector_.setThreshold(nThresholdVal); }
    void SetBuffSize(std::int16_t) override {}
    void AboutBox() override { messages_->about(); }

    bool ready() const { return ready_; }
    const VoiceProtocol &protocol() const { return protocol_; }
    const SilenceDetector &detector() const { return detector_; }

private:
    // The message of the device that failed to open, or null.
    const char *openDevices();
    void closeDevices();
    void blockRecorded(const QByteArray &block);
    void audioArrived(int channel, quint32 from, const QByteArray &datagram);

    std::unique_ptr<AudioDevices> devices_;
    std::unique_ptr<Messages> messages_;
    UdpSockets sockets_;
    VoiceProtocol protocol_{sockets_};
    SilenceDetector detector_;
    std::unique_ptr<BlockRecorder> recorder_;
    std::array<std::unique_ptr<BlockPlayer>, ReceiveChannels> players_;
    bool ready_ = false;
};

// nVol as a mixer value: below 0 is 0, above 100 the top, else nVol % of it.
quint16 MixerVolume(int nVol);

} // namespace kelvo
