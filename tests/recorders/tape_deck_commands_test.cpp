// The tape decks' frames at the fake host unit: every deck sender and each
// of the six deck sequences of the tape window on both sides, byte for
// byte, each a frame of five bytes and CR with no channel bitmap, even
// with channels marked before. One console runs the whole table.
#include "core/console.h"
#include "core/core_state.h"
#include "hostlink/command_frame.h"
#include "recorders/box_recorders.h"
#include "recorders/tape_deck_sequences.h"
#include "support/fake_host_console.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

struct DeckCase {
    const char *name;
    std::function<void(Console &)> call;
    Frames frames;
};

void sequence(Console &c, DeckOperation operation, int side, int seat = 0)
{
    SendDeckSequence(c, operation, side, seat);
}

const DeckCase DeckCases[] = {
    // The senders.
    {"StopAll", SendDeckStopAll, {"k0A00"}},
    {"RewindAllSideA", [](Console &c) { SendDeckRewindAll(c, 1); }, {"k0I00"}},
    {"RewindAllSideB", [](Console &c) { SendDeckRewindAll(c, 2); }, {"k0K00"}},
    // Any side but 1 is the B side.
    {"RewindAllSideZero", [](Console &c) { SendDeckRewindAll(c, 0); }, {"k0K00"}},
    {"RecordAllSideA", [](Console &c) { SendDeckRecordAll(c, 1); }, {"k0G00"}},
    {"RecordAllSideB", [](Console &c) { SendDeckRecordAll(c, 7); }, {"k0g00"}},
    {"SelectDeck1", [](Console &c) { SendDeckSelect(c, 1); }, {"k0X00"}},
    {"SelectDeck2", [](Console &c) { SendDeckSelect(c, 2); }, {"k0Y00"}},
    {"SelectDeck3", [](Console &c) { SendDeckSelect(c, 3); }, {"k0Z00"}},
    {"SelectNoDeck", [](Console &c) { SendDeckSelect(c, 4); }, {}},
    {"BoxModeOn", [](Console &c) { SendDeckBoxMode(c, true); }, {"M 00 00"}},
    {"BoxModeOff", [](Console &c) { SendDeckBoxMode(c, false); }, {"m 00 00"}},
    {"PlaySeatSideA", [](Console &c) { SendDeckPlaySeat(c, 1, 7); }, {"t 07 00", "P0G00", "t 07 00", "k0F00"}},
    {"PlaySeatSideB", [](Console &c) { SendDeckPlaySeat(c, 2, 12); }, {"t 12 00", "P0G00", "t 12 00", "k0D00"}},
    {"RewindSeatSideA", [](Console &c) { SendDeckRewindSeat(c, 1, 3); }, {"t 03 00", "k0J00"}},
    {"RewindSeatSideB", [](Console &c) { SendDeckRewindSeat(c, -1, 3); }, {"t 03 00", "k0L00"}},
    {"StopSeat", [](Console &c) { SendDeckStopSeat(c, 64); }, {"P0J00", "P0E00", "s 64 00", "t 64 00", "k0B00"}},
    {"PathJ", SendDeckPathJ, {"P0J00"}},
    // Seat 00 would target every box: a seat outside the lab sends nothing.
    {"PlayNoSeat", [](Console &c) { SendDeckPlaySeat(c, 1, 0); }, {}},
    {"RewindSeatBeyondTheLab", [](Console &c) { SendDeckRewindSeat(c, 1, 65); }, {}},
    {"StopNoSeat", [](Console &c) { SendDeckStopSeat(c, -1); }, {}},

    // The six sequences of the tape window, A side and B side.
    {"SequenceRewindAllA", [](Console &c) { sequence(c, DeckOperation::RewindAll, 1); },
     {"k0A00", "m 00 00", "k0I00"}},
    {"SequenceRewindAllB", [](Console &c) { sequence(c, DeckOperation::RewindAll, 2); },
     {"k0A00", "m 00 00", "k0K00"}},
    {"SequenceRecordAllA", [](Console &c) { sequence(c, DeckOperation::RecordAll, 1); },
     {"k0A00", "m 00 00", "k0X00", "k0G00"}},
    {"SequenceRecordAllB", [](Console &c) { sequence(c, DeckOperation::RecordAll, 2); },
     {"k0A00", "m 00 00", "k0X00", "k0g00"}},
    {"SequenceStopAllA", [](Console &c) { sequence(c, DeckOperation::StopAll, 1); }, {"k0A00", "M 00 00"}},
    {"SequenceStopAllB", [](Console &c) { sequence(c, DeckOperation::StopAll, 2); }, {"k0A00", "M 00 00"}},
    {"SequencePlaySeatA", [](Console &c) { sequence(c, DeckOperation::PlaySeat, 1, 5); },
     {"k0A00", "m 00 00", "k0X00", "t 05 00", "P0G00", "t 05 00", "k0F00"}},
    {"SequencePlaySeatB", [](Console &c) { sequence(c, DeckOperation::PlaySeat, 2, 5); },
     {"k0A00", "m 00 00", "k0X00", "t 05 00", "P0G00", "t 05 00", "k0D00"}},
    {"SequenceRewindSeatA", [](Console &c) { sequence(c, DeckOperation::RewindSeat, 1, 2); },
     {"k0A00", "m 00 00", "k0X00", "t 02 00", "k0J00"}},
    {"SequenceRewindSeatB", [](Console &c) { sequence(c, DeckOperation::RewindSeat, 2, 2); },
     {"k0A00", "m 00 00", "k0X00", "t 02 00", "k0L00"}},
    {"SequenceStopSeatA", [](Console &c) { sequence(c, DeckOperation::StopSeat, 1, 9); },
     {"M 00 00", "P0J00", "P0E00", "s 09 00", "t 09 00", "k0B00"}},
    {"SequenceStopSeatB", [](Console &c) { sequence(c, DeckOperation::StopSeat, 2, 9); },
     {"M 00 00", "P0J00", "P0E00", "s 09 00", "t 09 00", "k0B00"}},
    // No seat operated: only the boxes' mode.
    {"SequenceStopNoSeat", [](Console &c) { sequence(c, DeckOperation::StopSeat, 1, -1); }, {"M 00 00"}},
};

class TapeDeckCommands : public ::testing::TestWithParam<DeckCase> {
protected:
    static void SetUpTestSuite()
    {
        lab = std::make_unique<FakeHostConsole>();
        // Host version 3: a bitmap would add ten bytes to a frame.
        lab->writeLab(4, 3, {1, 2, 3, 5});
        ASSERT_EQ(lab->start(), StartupResult::Running);
        lab->framesWithin(200);
    }
    static void TearDownTestSuite() { lab.reset(); }
    void TearDown() override { lab->framesWithin(20); }

    static std::unique_ptr<FakeHostConsole> lab;
};

std::unique_ptr<FakeHostConsole> TapeDeckCommands::lab;

} // namespace

TEST_P(TapeDeckCommands, SendsItsFramesWithoutBitmap)
{
    const DeckCase &deck = GetParam();
    Console &c = lab->console();
    ASSERT_EQ(c.core.SeatCount, 64);
    // Channels marked by an earlier routing are not the decks' business.
    MarkChannel(c, 3);
    MarkChannel(c, 12);

    deck.call(c);

    if (deck.frames.empty()) {
        EXPECT_TRUE(lab->framesWithin(100).empty());
        return;
    }
    ASSERT_TRUE(lab->host.waitForFrames(deck.frames.size()));
    for (const FakeHostUnit::Frame &frame : lab->host.frames())
        EXPECT_EQ(frame.bytes.size(), 6) << frame.bytes.toHex(' ').toStdString();
    EXPECT_EQ(lab->frames(deck.frames.size()), deck.frames);
    EXPECT_TRUE(lab->framesWithin(50).empty()) << "nothing after the sequence";
}

INSTANTIATE_TEST_SUITE_P(Decks, TapeDeckCommands, ::testing::ValuesIn(DeckCases),
                         [](const auto &info) { return std::string(info.param.name); });
