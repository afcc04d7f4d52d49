// The fixed broadcast patterns and the exam's alternate desk rows.
#include "grouping_fixture.h"

#include "classes/broadcast_patterns.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/settings_tables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Groups is the kind that members() and picture() read back in these tests. P(row) is the colour
// the fixture gives for palette row `row`, so the expectations compare against palette entries and
// not against literal colour values.
constexpr GroupKind Groups = GroupKind::BroadcastGroups;
constexpr qint32 P(int row) { return Room::paletteColour(row); }
} // namespace

// A seat placed through SeatLocate alone, with no desk box, joins the group of its desk row only
// when some boxed seat has already found that row. Seat 58 shares row 1 with boxed seat 57, so it
// is group 1. Seat 50 names row 3, which no boxed seat found, so it stays group 0 with colour -1.
TEST(BroadcastVertical, OneGroupPerDeskRowAlsoForSeatsWithoutABox)
{
    Room room;
    room.desk(57, 1, 1);
    room.desk(49, 2, 1);
    // No box: 58 sits in desk row 1, which a boxed seat found; desk row 3
    // is found by no boxed seat.
    room->seats.SeatLocate[58] = {QStringLiteral("1"), QStringLiteral("2")};
    room->seats.SeatLocate[50] = {QStringLiteral("3"), QStringLiteral("1")};
    // Set to 5 beforehand so that the last check can show the vertical pattern leaves this index
    // as it found it.
    room->classes.LastPaletteIndex = 5;
    GroupBroadcastVertical(room.console());
    EXPECT_EQ(room.group(57), 1);
    EXPECT_EQ(room.groupColour(57), P(1));
    EXPECT_EQ(room.group(58), 1);
    EXPECT_EQ(room.groupColour(58), P(1));
    EXPECT_EQ(room.group(49), 2);
    EXPECT_EQ(room.groupColour(49), P(2));
    EXPECT_EQ(room.group(50), 0);
    EXPECT_EQ(room.groupColour(50), -1);
    EXPECT_EQ(room->classes.LastPaletteIndex, 5) << "the numbered groups' colour run is left alone";
}

// "?" and empty codes both read as 0, and every seat reading 0 lands in desk row 0, which comes
// first as group 1. Seat 58 in row 1 is therefore pushed to group 2. The remaining 63 of the 64
// seats fall into group 1, seat 64 included.
TEST(BroadcastVertical, AQuestionMarkOnABoxedSeatMakesLineZeroOfEverySeatReadingZero)
{
    Room room;
    room.desk(57, QStringLiteral("?"), QStringLiteral("?"));
    room.desk(58, 1, 1);
    room->seats.SeatLocate[3] = {QString(), QString()};
    GroupBroadcastVertical(room.console());
    EXPECT_EQ(room.members(Groups, 2), std::vector<int>{58});
    EXPECT_EQ(room.members(Groups, 1).size(), 63u);
    EXPECT_EQ(room.group(3), 1) << "an empty code reads 0 too";
    EXPECT_EQ(room.groupColour(64), P(1));
}

// Horizontal positions run 1, 2, 4 along desk row 1. The missing position 3 ends the run, so seat
// 60 at position 4 gets group 0 and colour -1. The quincunx pattern is then applied to the same
// room and also leaves seat 60 without a group.
TEST(BroadcastHorizontal, DeskFourAfterAGapGetsNoGroup)
{
    Room room;
    room.desk(57, 1, 1);
    room.desk(58, 1, 2);
    room.desk(60, 1, 4);
    GroupBroadcastHorizontal(room.console());
    EXPECT_EQ(room.group(57), 1);
    EXPECT_EQ(room.group(58), 2);
    EXPECT_EQ(room.group(60), 0);
    EXPECT_EQ(room.groupColour(60), -1);
    GroupBroadcastQuincunx(room.console());
    EXPECT_EQ(room.group(57), 1);
    EXPECT_EQ(room.groupColour(57), P(1));
    EXPECT_EQ(room.group(58), 2);
    EXPECT_EQ(room.groupColour(58), P(2));
    EXPECT_EQ(room.group(60), 0);
}

// Every desk gets its own group and the colours cycle over the enabled palette rows. With 20 rows,
// group 24 takes colour 24 - 20 = 4 and group 21 repeats colour 1. With only 3 rows enabled,
// groups 1, 2, 3 and 4 take colours 1, 2, 3 and 1.
TEST(BroadcastHorizontal, EveryPositionTakesAColourAndTheColoursCycle)
{
    Room room;
    // 24 desks in one line: along the bottom row, back along the next one
    // and along the third.
    for (int i = 0; i < 8; ++i) {
        room.desk(57 + i, 1, 1 + i);
        room.desk(56 - i, 1, 9 + i);
        room.desk(41 + i, 1, 17 + i);
    }
    GroupBroadcastHorizontal(room.console());
    EXPECT_EQ(room.group(41), 17);
    EXPECT_EQ(room.group(48), 24);
    EXPECT_EQ(room.groupColour(48), P(4)) << "group 24 takes colour 24 - 20";
    EXPECT_EQ(room.groupColour(45), room.groupColour(57)) << "group 21 repeats group 1";

    room.enablePalette(3);
    GroupBroadcastHorizontal(room.console());
    EXPECT_EQ(room.groupColour(60), P(1)) << "group 4 after three colours";

    // A line whose first desk stands above two empty places starts at
    // position 3, and positions 1 and 2 use up colours 1 and 2.
    Room raised;
    raised.desk(41, 1, 1);
    raised.desk(42, 1, 2);
    GroupBroadcastHorizontal(raised.console());
    // Positions 1 and 2 are counted even though no desk stands on them, so seat 41 becomes group
    // 3. Its colour is P(3), not P(1).
    EXPECT_EQ(raised.group(41), 3);
    EXPECT_EQ(raised.groupColour(41), P(3));
    EXPECT_EQ(raised.group(42), 4);
}

// Palette row 1 is switched off, so group 1 takes the first enabled row, P(2), and group 2 takes
// P(3). The expected picture lists the back desk row first, so the rows alternate 2 1 / 1 2 down
// to the front.
TEST(BroadcastQuincunx, ACheckerboardOverTheDeskRows)
{
    Room room;
    room.desksByGrid();
    room.enablePalette(20);
    room->colors.GroupPalette[1].InUse = false;
    GroupBroadcastQuincunx(room.console());
    EXPECT_EQ(room.picture(Groups), (QStringList{
                                        "2 1 2 1 2 1 2 1",
                                        "1 2 1 2 1 2 1 2",
                                        "2 1 2 1 2 1 2 1",
                                        "1 2 1 2 1 2 1 2",
                                        "2 1 2 1 2 1 2 1",
                                        "1 2 1 2 1 2 1 2",
                                        "2 1 2 1 2 1 2 1",
                                        "1 2 1 2 1 2 1 2",
                                    }));
    EXPECT_EQ(room.groupColour(57), P(2)) << "the first enabled colour";
    EXPECT_EQ(room.groupColour(58), P(3));
}

// All four patterns are checked under one setup with the roll call taken. Absent seat 57,
// never-called seat 60, and seat 61 (present, but with SeatBoothTable 2 while OptExcludeTranSite
// is on) must all stay group 0 in Room::Normal colour. Present seat 58 and late seat 59 must each
// get a group.
TEST(BroadcastPatterns, SeatsLeftOutShowTheNormalColourAndStayWithoutGroup)
{
    // std::function lets the four free functions, which share the signature void(Console &), run
    // through one loop.
    const std::vector<std::pair<const char *, std::function<void(Console &)>>> patterns{
        {"vertical", GroupBroadcastVertical},
        {"horizontal", GroupBroadcastHorizontal},
        {"quincunx", GroupBroadcastQuincunx},
        {"exam", GroupExamByColumn},
    };
    for (const auto &[name, pattern] : patterns) {
        Room room;
        room.desksByGrid();
        room->classes.RollCallTaken = true;
        room->classes.Presence[57].State = 3; // absent
        room->classes.Presence[58].State = 1; // present
        room->classes.Presence[59].State = 2; // late
        room->classes.Presence[60].State = 0; // not called
        room->classes.Presence[61].State = 1;
        room->options.OptExcludeTranSite = true;
        room->settings.SeatBoothTable[61] = 2;
        pattern(room.console());
        for (int seat : {57, 60, 61}) {
            EXPECT_EQ(room.group(seat), 0) << name << " seat " << seat;
            EXPECT_EQ(room.groupColour(seat), Room::Normal) << name << " seat " << seat;
        }
        for (int seat : {58, 59}) {
            EXPECT_GT(room.group(seat), 0) << name << " seat " << seat;
            EXPECT_NE(room.groupColour(seat), Room::Normal) << name << " seat " << seat;
        }
    }
}

// The expected picture lists the back row first, so the front row is paper 1 and the rows
// alternate behind it. Paper 1 takes P(1) and paper 2 takes P(2). When only one palette row is
// enabled, both papers share P(1).
TEST(ExamByColumn, AlternateDeskRowsGetPapersOneAndTwo)
{
    Room room;
    room.desksByGrid();
    GroupExamByColumn(room.console());
    EXPECT_EQ(room.picture(Groups).first(), "2 2 2 2 2 2 2 2");
    EXPECT_EQ(room.picture(Groups).last(), "1 1 1 1 1 1 1 1");
    EXPECT_EQ(room.groupColour(57), P(1));
    EXPECT_EQ(room.groupColour(49), P(2));
    room.enablePalette(1);
    GroupExamByColumn(room.console());
    EXPECT_EQ(room.groupColour(49), P(1)) << "one colour serves both papers";
}

TEST(BroadcastVertical, EightyDeskRowsMakeEightyGroups)
{
    Room room(80);
    for (int seat = 1; seat <= 80; ++seat)
        room.desk(seat, seat, 1);
    GroupBroadcastVertical(room.console());
    // Found column by column from the front: seat 71 first, seat 10 last.
    EXPECT_EQ(room.group(71), 1);
    // Group 80 wraps round the 20-row palette to row 20 (80 = 4 × 20), not to an empty row 0.
    EXPECT_EQ(room.group(10), 80);
    EXPECT_EQ(room.groupColour(10), P(20));
}
