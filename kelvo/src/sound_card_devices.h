#pragma once

#include "audio_devices.h"

#include <QAudioDevice>
#include <QAudioFormat>

namespace kelvo {

// The mixer of the default sound card, through the ALSA simple-mixer API:
// the speakers are "Master", the wave output "PCM", the microphone the
// first element with a capture volume.
class AlsaMixer : public Mixer {
public:
    MixerResult setVolume(MixerLine line, quint16 value) override;
};

// The system's default microphone and speakers (QtMultimedia). Each player
// is a sink of its own holding at most six blocks; a block that finds it
// full is dropped, not queued over one not yet played.
class SoundCardDevices : public AudioDevices {
public:
    SoundCardDevices();
    std::unique_ptr<BlockPlayer> openPlayer(int index) override;
    std::unique_ptr<BlockRecorder> openRecorder() override;
    Mixer &mixer() override { return mixer_; }

private:
    QAudioFormat format_;
    AlsaMixer mixer_;
};

} // namespace kelvo
