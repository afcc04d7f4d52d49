#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace kelvo {

// The microphone: once started it hands over every recorded block
// (BlockBytes), on the host's thread, until stopped.
class BlockRecorder {
public:
    virtual ~BlockRecorder() = default;
    std::function<void(const QByteArray &block)> blockRecorded;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// One of the six players: plays each block the moment it arrives.
class BlockPlayer {
public:
    virtual ~BlockPlayer() = default;
    virtual void play(const QByteArray &block) = 0;
};

// The mixer lines the volume methods set, and how far a setting got.
enum class MixerLine { Speakers, WaveOut, Microphone };
enum class MixerResult { Done, OpenFailed, LineNotFound, ControlNotFound, SetFailed };

class Mixer {
public:
    virtual ~Mixer() = default;
    // Sets the line's volume, 0 to 65535 over the line's whole range, on
    // every channel alike.
    virtual MixerResult setVolume(MixerLine line, quint16 value) = 0;
};

// What a control records, plays and mixes with: the sound card, or files
// and a tone in tests. A device that cannot be opened is null.
class AudioDevices {
public:
    virtual ~AudioDevices() = default;
    virtual std::unique_ptr<BlockPlayer> openPlayer(int index) = 0;
    virtual std::unique_ptr<BlockRecorder> openRecorder() = 0;
    virtual Mixer &mixer() = 0;
};

} // namespace kelvo
