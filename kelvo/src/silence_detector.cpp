/*
 * Classifies each block as loud or quiet by how often the sample sign flips. It then walks a
 * four-state machine in which the Rising and Falling windows count blocks in process-wide shared
 * counters. Every block is let through unless the state is Quiet, including during Rising and
 * Falling.
 */
#include "silence_detector.h"

#include "voice_format.h"

#include <QtEndian>

namespace kelvo {

namespace {

// Trace: a loud block in Quiet sets loud to 1, and the window step makes the window 1. The 12th
// block brings the window to 12, and with 8 or more loud blocks the state becomes Talking,
// otherwise Quiet.
constexpr int RisingWindow = 12;
constexpr int LoudToTalk = 8;
constexpr int FallingWindow = 48;
constexpr int QuietToEnd = 32;

} // namespace

SilenceDetector::Counters &SilenceDetector::sharedCounters()
{
    static Counters counters;
    return counters;
}

void SilenceDetector::setThreshold(qint32 threshold)
{
    // Negative values are clamped to 0, which switches the detector off.
    threshold_ = threshold < 0 ? 0 : threshold;
}

int SilenceDetector::signChanges(const QByteArray &block)
{
    // Only the first BlockSamples samples are used; a trailing odd byte is ignored.
    const int samples = int(qMin<qsizetype>(block.size() / 2, BlockSamples));
    const auto *bytes = reinterpret_cast<const uchar *>(block.constData());
    int changes = 0;
    bool previousNegative = false;
    for (int k = 0; k < samples; ++k) {
        const bool negative = qFromLittleEndian<qint16>(bytes + 2 * k) < 0;
        // Samples 5, -3, 0, -1 give 3 changes; zero counts with the positives.
        if (k > 0 && negative != previousNegative)
            ++changes;
        previousNegative = negative;
    }
    return changes;
}

bool SilenceDetector::letsThrough(const QByteArray &block)
{
    // Only 0 can reach here after clamping; the state and counters stay frozen while the detector
    // is off.
    if (threshold_ <= 0)
        return true;
    Counters &c = sharedCounters();
    const bool loud = signChanges(block) >= threshold_;
    // Loud blocks in Talking, and quiet blocks in Rising, change no count and only advance the
    // window.
    if (loud) {
        if (state_ == State::Quiet) {
            state_ = State::Rising;
            c.loud = 1;
            c.window = 0;
        } else if (state_ == State::Rising) {
            ++c.loud;
        }
    } else {
        if (state_ == State::Talking) {
            state_ = State::Falling;
            c.quiet = 1;
            c.window = 0;
        } else if (state_ == State::Falling) {
            ++c.quiet;
        }
    }
    // The counters are shared, so another detector may have moved the
    // window past its end: "reached" is at or past it.
    if (state_ == State::Rising && ++c.window >= RisingWindow) {
        state_ = c.loud >= LoudToTalk ? State::Talking : State::Quiet;
        c.loud = 0;
        c.window = 0;
    } else if (state_ == State::Falling && ++c.window >= FallingWindow) {
        state_ = c.quiet >= QuietToEnd ? State::Quiet : State::Talking;
        c.quiet = 0;
        c.window = 0;
    }
    return state_ != State::Quiet;
}

} // namespace kelvo
