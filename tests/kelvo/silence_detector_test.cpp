// The silence detector over sequences of loud and quiet blocks.
#include "silence_detector.h"
#include "voice_format.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <string>

using namespace kelvo;
using State = SilenceDetector::State;

namespace {

// A block with `changes` sign changes: alternating -1, +1 from the start,
// then zeros.
QByteArray blockWithChanges(int changes)
{
    QByteArray block(BlockBytes, '\0');
    for (int k = 0; k <= changes && changes > 0; ++k)
        qToLittleEndian(qint16(k % 2 ? 1 : -1), block.data() + 2 * k);
    return block;
}

const QByteArray Loud = blockWithChanges(BlockSamples - 1);
const QByteArray Quiet = blockWithChanges(0);

class Detector : public ::testing::Test {
protected:
    Detector() { SilenceDetector::sharedCounters() = {}; }
    // Feeds "L" and "Q" blocks; the sent ones as "1" and the held as "0".
    std::string feed(SilenceDetector &d, const std::string &blocks)
    {
        std::string sent;
        for (char b : blocks)
            sent += d.letsThrough(b == 'L' ? Loud : Quiet) ? '1' : '0';
        return sent;
    }
    SilenceDetector detector;
};

} // namespace

TEST_F(Detector, CountsNeighbouringPairsOfDifferentSign)
{
    EXPECT_EQ(SilenceDetector::signChanges(Quiet), 0) << "all zeros";
    EXPECT_EQ(SilenceDetector::signChanges(Loud), 479);
    EXPECT_EQ(SilenceDetector::signChanges(blockWithChanges(1)), 1);
    // Zero counts with the positive side.
    QByteArray zeroThenNegative(BlockBytes, '\0');
    qToLittleEndian(qint16(-5), zeroThenNegative.data() + 2 * 479);
    EXPECT_EQ(SilenceDetector::signChanges(zeroThenNegative), 1);
}

TEST_F(Detector, OffLetsEverythingThroughAndChangesNothing)
{
    for (qint32 threshold : {0, -4}) {
        detector.setThreshold(threshold);
        EXPECT_EQ(detector.threshold(), 0);
        EXPECT_EQ(feed(detector, "QQLLQ"), "11111");
        EXPECT_EQ(detector.state(), State::Quiet);
        EXPECT_EQ(SilenceDetector::sharedCounters().window, 0);
        EXPECT_EQ(SilenceDetector::sharedCounters().loud, 0);
    }
}

TEST_F(Detector, ATalkRisesOnOneLoudBlockAndIsConfirmedByEightOfTwelve)
{
    struct Case {
        const char *name;
        qint32 threshold;
        std::string blocks;
        std::string sent;
        State state;
    };
    const Case cases[] = {
        {"all zeros are quiet", 1, "QQQ", "000", State::Quiet},
        {"one sign change is loud at threshold 1", 1, "Q" + std::string(1, 'L'), "01", State::Rising},
        {"below the threshold is quiet", 480, "LL", "00", State::Quiet},
        {"8 of 12 loud", 1, "LLLLQQQQLLLL", "111111111111", State::Talking},
        {"7 of 12 loud: the twelfth is held", 1, "LLLQQQQQLLLL", "111111111110", State::Quiet},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SilenceDetector d;
        SilenceDetector::sharedCounters() = {};
        d.setThreshold(c.threshold);
        const bool oneChange = c.threshold == 1 && c.blocks == "QL";
        std::string sent;
        for (char b : c.blocks)
            sent += d.letsThrough(b == 'Q' ? Quiet : (oneChange ? blockWithChanges(1) : Loud)) ? '1' : '0';
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(d.state(), c.state);
    }
}

TEST_F(Detector, ATalkEndsWhenThirtyTwoOfFortyEightBlocksAreQuiet)
{
    detector.setThreshold(1);
    ASSERT_EQ(feed(detector, std::string(12, 'L')), std::string(12, '1'));
    ASSERT_EQ(detector.state(), State::Talking);
    // The falling window opens on the first quiet block.
    const std::string quiet32 = std::string(32, 'Q') + std::string(16, 'L');
    EXPECT_EQ(feed(detector, quiet32), std::string(47, '1') + "0");
    EXPECT_EQ(detector.state(), State::Quiet);
    // Again, with one quiet block fewer: talking goes on.
    SilenceDetector::sharedCounters() = {};
    SilenceDetector other;
    other.setThreshold(1);
    feed(other, std::string(12, 'L'));
    EXPECT_EQ(feed(other, std::string(31, 'Q') + std::string(17, 'L')), std::string(48, '1'));
    EXPECT_EQ(other.state(), State::Talking);
    // The state survives a change of the threshold.
    other.setThreshold(0);
    other.setThreshold(3);
    EXPECT_EQ(other.state(), State::Talking);
}

TEST_F(Detector, TwoDetectorsCountIntoTheSameWindow)
{
    SilenceDetector second;
    detector.setThreshold(1);
    second.setThreshold(1);
    // The second rises after the first and restarts the shared window;
    // the first's ten loud blocks then fill it, and the second's next block
    // closes it: talking after two blocks of its own.
    EXPECT_TRUE(detector.letsThrough(Loud));
    EXPECT_TRUE(second.letsThrough(Loud));
    EXPECT_EQ(feed(detector, std::string(10, 'L')), std::string(10, '1'));
    EXPECT_EQ(detector.state(), State::Rising);
    EXPECT_TRUE(second.letsThrough(Loud));
    EXPECT_EQ(second.state(), State::Talking);
    EXPECT_EQ(detector.state(), State::Rising) << "its window was closed by the other";
    EXPECT_EQ(SilenceDetector::sharedCounters().window, 0);
    EXPECT_EQ(SilenceDetector::sharedCounters().loud, 0);
}
