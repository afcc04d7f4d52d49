// The A-B repeat points: how a send repairs and packs the marked rows, the
// list lines, and the frames every point puts on the host's line, byte for
// byte, with the points a frame cannot carry left out.
#include "core/console.h"
#include "recorders/ab_points.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "support/test_console.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Rows = std::map<int, AbPoint>;

// A point from minutes and seconds of A and B.
AbPoint at(int aMinute, int aSecond, int bMinute, int bSecond)
{
    // The arguments come minute first, but the braces put each second before its minute, so at(1,
    // 5, 0, 0) fills the point in the order 5, 1, 0, 0.
    return {qint16(aSecond), qint16(aMinute), qint16(bSecond), qint16(bMinute)};
}

void fill(Console &c, const Rows &rows)
{
    // Emptying the table first keeps rows from an earlier case out of the next one; rows are
    // numbered from 1, while the table is indexed from 0.
    c.recorders.AbPointTable = {};
    for (const auto &[row, point] : rows)
        c.recorders.AbPointTable[size_t(row - 1)] = point;
}

Rows table(const Console &c)
{
    // Only rows that differ from a default AbPoint are kept, so an all-zero row reads as absent
    // and a fully emptied table compares equal to {}.
    Rows rows;
    for (int row = 1; row <= AbPointCount; ++row) {
        if (c.recorders.AbPointTable[size_t(row - 1)] != AbPoint{})
            rows[row] = c.recorders.AbPointTable[size_t(row - 1)];
    }
    return rows;
}

// The frame of one point as the host reads it.
QByteArray frame(char letter, int byte2, int byte3)
{
    // A letter, two raw bytes, then "00\r": frame('N', 'I', 12) gives N, I, byte 12, '0', '0', CR,
    // six bytes in all.
    QByteArray bytes(1, letter);
    bytes += char(byte2);
    bytes += char(byte3);
    return bytes + "00\r";
}

std::vector<QByteArray> pointFrames(int segment, int point, const AbPoint &p)
{
    // Each point takes four frames: segment number, point number, A as minute then second, B as
    // minute then second.
    return {frame('N', 'I', segment), frame('N', 'H', point), frame('U', p.AMinute, p.ASecond),
            frame('X', p.BMinute, p.BSecond)};
}

} // namespace

TEST(AbPoints, CompactingRepairsHalfRowsSwapsBBeforeAAndPacksWithoutSorting)
{
    struct Case {
        const char *what;
        Rows before;
        Rows after;
    };
    const Case cases[] = {
        {"A at 00:00 counts as unset: its B goes", {{1, at(0, 0, 0, 30)}}, {}},
        {"only A", {{4, at(1, 5, 0, 0)}}, {}},
        {"only B", {{4, at(0, 0, 2, 0)}}, {}},
        {"B before A by minutes", {{1, at(2, 0, 1, 59)}}, {{1, at(1, 59, 2, 0)}}},
        {"B before A by seconds", {{1, at(1, 40, 1, 20)}}, {{1, at(1, 20, 1, 40)}}},
        {"equal A and B stay", {{1, at(0, 7, 0, 7)}}, {{1, at(0, 7, 0, 7)}}},
        {"rows 2 and 5 become 1 and 2 in their order",
         {{2, at(3, 0, 3, 30)}, {5, at(0, 10, 0, 20)}},
         {{1, at(3, 0, 3, 30)}, {2, at(0, 10, 0, 20)}}},
        {"a half row between two points leaves no gap",
         {{1, at(0, 1, 0, 2)}, {2, at(0, 3, 0, 0)}, {20, at(75, 0, 76, 0)}},
         {{1, at(0, 1, 0, 2)}, {2, at(75, 0, 76, 0)}}},
    };
    TestConsole t;
    // One console serves every case, which is why fill empties the table each time.
    for (const Case &k : cases) {
        fill(t.console(), k.before);
        // The count returned by the compaction must match both the packed rows and a fresh count
        // taken after it.
        EXPECT_EQ(CompactAbPoints(t.console()), int(k.after.size())) << k.what;
        EXPECT_EQ(table(t.console()), k.after) << k.what;
        EXPECT_EQ(CountAbPoints(t.console()), int(k.after.size())) << k.what;
    }
}

TEST(AbPoints, TheSliderSecondsBecomeMinutesAndSecondsAndTheListShowsThem)
{
    TestConsole t;
    Console &c = t.console();
    // With true the seconds go to A: 65 seconds show as 01:05.
    SetAbPointTime(c, 3, true, 65);
    EXPECT_EQ(AbPointListLine(c, 3), QStringLiteral("  3.  [A] 01:05    [B] 00:00"));
    // No hours: 75 minutes stay 75.
    SetAbPointTime(c, 12, false, 75 * 60);
    // 300 * 60 + 9 = 18009 seconds shows as 300:09, with no wrap into hours.
    SetAbPointTime(c, 12, true, 300 * 60 + 9);
    EXPECT_EQ(AbPointListLine(c, 12), QStringLiteral(" 12.  [A] 300:09    [B] 75:00"));
    SetAbPointTime(c, 12, false, 61);
    // Row 12 sits at index 11; 61 seconds for B becomes 1 minute 1 second.
    EXPECT_EQ(c.recorders.AbPointTable[11], at(300, 9, 1, 1)) << "A stays when B is set";
    EXPECT_EQ(CountAbPoints(c), 2);

    c.recorders.AbLastDrive = QStringLiteral("D:");
    c.recorders.AbLastFolder = c.recorders.AbLastFileFolder = QStringLiteral("/x");
    c.recorders.AbLastSegmentPos = 12;
    // Clearing resets the drive, both folders and the segment position as well as the table, with
    // the position going back to 1.
    ClearAbPointTable(c);
    EXPECT_EQ(CountAbPoints(c), 0);
    EXPECT_TRUE(c.recorders.AbLastDrive.isEmpty());
    EXPECT_TRUE(c.recorders.AbLastFolder.isEmpty());
    EXPECT_TRUE(c.recorders.AbLastFileFolder.isEmpty());
    EXPECT_EQ(c.recorders.AbLastSegmentPos, 1);
}

TEST(AbPoints, EveryPointGoesOutAfterItsSegmentFrameAndOneThatNoFrameCarriesIsLeftOut)
{
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 3, {1, 2});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(200);
    // Startup frames are dropped so that only the send's frames are compared.
    lab.host.clearFrames();
    Console &c = lab.console();
    const Rows rows{
        {1, at(0, 5, 0, 12)},
        // 13 is a byte like any other in a frame the host reads by its
        // length; above 255 minutes no byte holds.
        {2, at(0, 13, 0, 20)},
        {3, at(1, 0, 256, 0)},
        {4, at(255, 59, 255, 59)},
        {5, at(0, 0, 0, 0)},
    };
    fill(c, rows);
    const int count = CompactAbPoints(c);
    // Row 5 is all zero and drops out; rows 1 to 4 stay, including row 3 with its 256-minute B.
    ASSERT_EQ(count, 4);
    // Waits from startup are cleared so that only those of the send are counted.
    lab.app.clock().clearWaits();
    // Point 3 is refused because 256 minutes does not fit a byte; the others keep their numbers,
    // so 4 goes out as point 4.
    const QList<int> refused = SendAbPoints(c, 12, count);
    EXPECT_EQ(refused, (QList<int>{3}));

    std::vector<QByteArray> expected;
    // Each pair is the point number sent and the row of rows it came from.
    for (const auto &[point, row] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 4}})
        for (const QByteArray &f : pointFrames(12, point, rows.at(row)))
            expected.push_back(f);
    runEventsUntil([&] {
        lab.host.collect();
        return lab.host.frames().size() >= expected.size();
    }, 2000);
    std::vector<QByteArray> got;
    for (const auto &f : lab.host.frames())
        got.push_back(f.bytes);
    EXPECT_EQ(got, expected);
    // 300 ms after each point sent (no send delay in this lab), 500 at the end.
    const std::vector<int> &waits = lab.app.clock().waits();
    // Three points were sent, so 300 appears three times.
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 300), 3);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.back(), 500);

    // Segment 13 takes its points too.
    lab.host.clearFrames();
    EXPECT_EQ(SendAbPoints(c, 13, count), (QList<int>{3}));
    // Three points of four frames each give 12 frames, and the first carries segment 13.
    ASSERT_TRUE(lab.host.waitForFrames(12));
    EXPECT_EQ(lab.host.frames().front().bytes, frame('N', 'I', 13));
}
