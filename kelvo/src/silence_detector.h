#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kelvo {

// Decides whether a recorded block is sent. A talk starts with the first
// loud block after quiet and is confirmed when 8 of the 12 blocks of the
// rising window were loud; it ends when 32 of the 48 blocks of the falling
// window were quiet. A block is loud when its count of sign changes reaches
// the threshold; threshold 0 turns the detector off.
class SilenceDetector {
public:
    enum class State : quint16 { Quiet = 0x5500, Rising = 0x5511, Talking = 0x6611, Falling = 0x6600 };

    // The window, loud and quiet counts are shared by every detector in the
    // process (two controls recording at once count into the same ones).
    struct Counters {
        int window = 0;
        int loud = 0;
        int quiet = 0;
    };
    static Counters &sharedCounters();

    // A negative threshold is taken as 0; the state and counters stay.
    void setThreshold(qint32 threshold);
    qint32 threshold() const { return threshold_; }
    State state() const { return state_; }

    // True when the block is to be sent. With the detector off every block
    // is, and nothing changes.
    bool letsThrough(const QByteArray &block);

    // Neighbouring sample pairs of the block whose signs differ (one
    // negative, the other zero or positive).
    static int signChanges(const QByteArray &block);

private:
    State state_ = State::Quiet;
    qint32 threshold_ = 0;
};

} // namespace kelvo
