// The rules of the transfer windows of the interpreter's recorders: which
// channels they offer, how a segment range is put in order, when Start
// works, the marks of a run, a stored list the load can run, the result
// lines and the recorder digits of the link frames.
#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/tran_transfer_rules.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

class TranRules : public ::testing::Test {
protected:
    TranRules() { c().core.SeatCount = 64; }
    Console &c() { return t.console(); }
    // A seat's place on the booth page: label + 1, 0 or -1 no booth.
    void place(int seat, int position) { c().settings.SeatBoothTable[size_t(seat)] = qint16(position); }
    std::vector<int> offered(TranRunKind kind)
    {
        std::vector<int> channels;
        const TranChannelChoice choice = OfferedTranChannels(c(), kind);
        for (int channel = 1; channel <= 14; ++channel)
            if (choice[size_t(channel)])
                channels.push_back(channel);
        return channels;
    }

    TestConsole t;
};

// Booths as the booth page keeps them (position = label + 1): the backup
// offers booths 1 to 6 with seats and always the audio source and the
// teacher; the collection the ten labels, "0" as channel 10.
TEST_F(TranRules, TheChannelsOfferedFollowTheSeatsBooths)
{
    struct Case {
        std::vector<std::pair<int, int>> places; // seat, position
        std::vector<int> backup, collection;
    };
    const Case cases[] = {
        {{}, {13, 14}, {}},
        {{{1, 0}, {2, -1}}, {13, 14}, {}},
        {{{1, 2}, {5, 4}, {6, 1}}, {1, 3, 13, 14}, {1, 3, 10}},
        {{{1, 8}, {2, 10}, {3, 7}}, {6, 13, 14}, {6, 7, 9}},
        {{{80, 2}, {64, 3}}, {2, 13, 14}, {2}}, // seat 80 is outside a lab of 64
        {{{4, 11}}, {13, 14}, {}},              // no such label
    };
    for (const Case &k : cases) {
        c().settings.SeatBoothTable.fill(0);
        for (const auto &[seat, position] : k.places)
            place(seat, position);
        EXPECT_EQ(offered(TranRunKind::VoiceToPc), k.backup);
        EXPECT_EQ(offered(TranRunKind::RoomToPc), k.collection);
    }
}

TEST_F(TranRules, TheRoomChannelIsLinkedThroughTheFirstSeatOfItsBooth)
{
    place(5, 4);
    place(9, 4);
    place(12, 1);
    EXPECT_EQ(SeatOfRoomChannel(c(), 3), 5);
    EXPECT_EQ(SeatOfRoomChannel(c(), 10), 12);
    EXPECT_EQ(SeatOfRoomChannel(c(), 2), 0);
}

TEST(TranSegments, ARangeIsPutInOrderAndASingleSegmentStandsFirst)
{
    struct Case {
        TranSegRange shown, normal;
    };
    const Case cases[] = {
        {{0, 7}, {7, 0}}, {{9, 4}, {4, 9}}, {{5, 5}, {5, 0}}, {{2, 4}, {2, 4}}, {{3, 0}, {3, 0}}, {{0, 0}, {0, 0}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(NormalizeSegRange(k.shown), k.normal) << k.shown.first << "-" << k.shown.last;
}

TEST(TranSegments, StartWantsAChannelAndASegment)
{
    EXPECT_FALSE(TranStartAllowed(false, {3, 5}));
    EXPECT_FALSE(TranStartAllowed(true, {0, 0}));
    EXPECT_TRUE(TranStartAllowed(true, {0, 4}));
    EXPECT_TRUE(TranStartAllowed(true, {4, 0}));
    EXPECT_EQ(TranRangeFiles(2, 5), 4);
    EXPECT_EQ(TranRangeFiles(7, 0), 1);
    EXPECT_EQ(TranRangeFiles(0, 0), 1);
}

TEST(TranSegments, TheMarksHoldTheRangeOrTheFirstSegmentAlone)
{
    struct Case {
        int first, last;
        std::vector<int> segments;
    };
    const Case cases[] = {{2, 4, {2, 3, 4}}, {7, 0, {7}}, {0, 0, {}}, {19, 20, {19, 20}}};
    for (const Case &k : cases) {
        TranMarkTable marks{};
        TranChannelChoice chosen{};
        chosen[3] = chosen[14] = true;
        MarkTranChannels(marks, chosen, k.first, k.last);
        for (int channel = 1; channel <= 14; ++channel) {
            std::vector<int> segments;
            for (int s = 1; s <= 20; ++s)
                if (marks[size_t(channel)][size_t(s)])
                    segments.push_back(s);
            const bool taken = channel == 3 || channel == 14;
            EXPECT_EQ(marks[size_t(channel)][0], taken) << channel;
            EXPECT_EQ(segments, taken ? k.segments : std::vector<int>{}) << channel << " " << k.first;
        }
    }
}

// A stored list loads when it names a recorder channel (booths 7 to 12 have
// none) and its range runs upwards; 0 and 0 links every recorder and copies
// nothing.
TEST(TranSegments, AStoredListLoadsWhenItNamesARecorderAndARangeInOrder)
{
    struct Case {
        qint16 first, last;
        std::vector<int> flags;
        bool usable;
    };
    const Case cases[] = {
        {2, 4, {1}, true},   {0, 0, {14}, true}, {3, 0, {13}, true}, {5, 2, {1}, false},
        {1, 2, {}, false},   {1, 2, {7, 12}, false}, {0, 21, {1}, false},
    };
    for (const Case &k : cases) {
        VoiceTransferList list{k.first, k.last, {}};
        for (int channel : k.flags)
            list.Flags[size_t(channel)] = true;
        EXPECT_EQ(LoadListUsable(list), k.usable) << k.first << "-" << k.last;
    }
}

TEST_F(TranRules, AResultLineKeepsItsWidthWhateverTheName)
{
    TranChannelRow found{true, QStringLiteral("Students Channel 1"), QStringLiteral("E"), 3};
    EXPECT_EQ(TranResultLine(c(), found, 24), QStringLiteral("  Students Channel 1        E:   3 OK"));
    TranChannelRow missing{true, QStringLiteral("Teacher Channel"), QStringLiteral("?"), 0};
    EXPECT_EQ(TranResultLine(c(), missing, 24), QStringLiteral("  Teacher Channel") + QString(20, QLatin1Char(' ')) + QStringLiteral("?"));
    // A name longer than the column is cut, the line keeps its width.
    TranChannelRow longName{true, QStringLiteral("A channel name much longer than the column"), QStringLiteral("F"), 12};
    const QString line = TranResultLine(c(), longName, 25);
    EXPECT_EQ(line.size(), 2 + 25 + 2 + 2 + 2 + 2 + 3) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("  F:  12 OK"))) << line.toStdString();
}

TEST(TranLinks, EachRecorderChannelHasItsDigitAndTheOthersNone)
{
    const std::pair<int, char> digits[] = {{1, '0'}, {3, '2'}, {6, '5'}, {13, '6'}, {14, '7'},
                                           {7, 0},   {12, 0},  {0, 0},   {15, 0},   {-1, 0}};
    for (const auto &[channel, digit] : digits)
        EXPECT_EQ(ChannelRecorderDigit(channel), digit) << channel;
}

} // namespace
