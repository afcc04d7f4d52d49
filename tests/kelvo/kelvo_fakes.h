#pragma once

#include "audio_devices.h"
#include "messages.h"
#include "voice_format.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>
#include <set>
#include <utility>

// Stand-ins for the sound card and the message boxes, shared with the test
// through one record: a recorder the test makes record block by block,
// players that keep every block, a mixer that logs each setting and fails
// where told.
struct FakeAudio {
    struct Recorder : kelvo::BlockRecorder {
        explicit Recorder(FakeAudio &a) : audio(a) { audio.recorder = this; }
        ~Recorder() override { audio.recorder = nullptr; }
        void start() override { audio.recording = true; }
        void stop() override { audio.recording = false; }
        FakeAudio &audio;
    };
    struct Player : kelvo::BlockPlayer {
        Player(FakeAudio &a, int i) : audio(a), index(i) {}
        void play(const QByteArray &block) override { audio.played[index] << block; }
        FakeAudio &audio;
        int index;
    };
    struct FakeMixer : kelvo::Mixer {
        explicit FakeMixer(FakeAudio &a) : audio(a) {}
        kelvo::MixerResult setVolume(kelvo::MixerLine line, quint16 value) override
        {
            audio.volumes << std::make_pair(line, value);
            return audio.mixerResult;
        }
        FakeAudio &audio;
    };
    struct Devices : kelvo::AudioDevices {
        explicit Devices(FakeAudio &a) : audio(a), mixer_(a) {}
        std::unique_ptr<kelvo::BlockPlayer> openPlayer(int index) override
        {
            if (audio.failingPlayers.count(index))
                return nullptr;
            return std::make_unique<Player>(audio, index);
        }
        std::unique_ptr<kelvo::BlockRecorder> openRecorder() override
        {
            if (audio.recorderFails)
                return nullptr;
            return std::make_unique<Recorder>(audio);
        }
        kelvo::Mixer &mixer() override { return mixer_; }
        FakeAudio &audio;
        FakeMixer mixer_;
    };
    struct BoxRecord : kelvo::Messages {
        explicit BoxRecord(FakeAudio &a) : audio(a) {}
        void show(const QString &text) override { audio.messages << text; }
        void about() override { audio.messages << QStringLiteral("(about)"); }
        FakeAudio &audio;
    };

    std::unique_ptr<kelvo::AudioDevices> devices() { return std::make_unique<Devices>(*this); }
    std::unique_ptr<kelvo::Messages> messageBoxes() { return std::make_unique<BoxRecord>(*this); }

    // The recorder hands a block to the control, as a full buffer would.
    void record(const QByteArray &block)
    {
        if (recorder && recorder->blockRecorded)
            recorder->blockRecorded(block);
    }

    Recorder *recorder = nullptr;
    bool recording = false;
    QList<QByteArray> played[6];
    QList<std::pair<kelvo::MixerLine, quint16>> volumes;
    kelvo::MixerResult mixerResult = kelvo::MixerResult::Done;
    std::set<int> failingPlayers;
    bool recorderFails = false;
    QStringList messages;
};

// A block whose samples all hold one value (a recognisable payload).
inline QByteArray FilledBlock(char fill)
{
    return QByteArray(kelvo::BlockBytes, fill);
}
