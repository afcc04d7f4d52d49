// One team or group per shared audio channel.
#include "grouping_fixture.h"

#include "classes/channel_groups.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

namespace {

// P(row) is the fixture's palette colour for row `row`. Team and group colours below are expected
// to equal P(channel rank).
constexpr qint32 P(int row) { return Room::paletteColour(row); }

// Seats 1 to 6 on channels 12, 5, 30, 12, 5, 30; seat 7 shares channel 5
// but has no box in use.
void shareChannels(Room &room)
{
    // Seat n gets channels[n-1] as its Voq1 channel. Seat 7 repeats channel 5, but Active = false
    // below keeps it out of every team.
    const int channels[] = {12, 5, 30, 12, 5, 30, 5};
    for (int seat = 1; seat <= 7; ++seat) {
        room.desk(seat, 1, seat);
        room->seats.BoxCodes[seat].Voq1 = QString::number(channels[seat - 1]);
    }
    room->seats.SeatInfo[7].Active = false;
}

} // namespace

// Distinct channels are ranked in ascending order: 5 → 1, 12 → 2, 30 → 3. Seat 1 on channel 12 is
// therefore team 2. Function 3 fills teams and leaves groups at 0; function 4 fills groups.
// LastPaletteIndex is 9, yet the colours still start at P(1).
TEST(ChannelGroups, ChannelsAreNumberedInAscendingOrder)
{
    Room room;
    shareChannels(room);
    room->core.CurrentFunction = 3;
    room->classes.LastPaletteIndex = 9;
    GroupSeatsByChannel(room.console());
    const int expected[] = {2, 1, 3, 2, 1, 3};
    for (int seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(room.team(seat), expected[seat - 1]) << seat;
        EXPECT_EQ(room.teamColour(seat), P(expected[seat - 1])) << seat;
    }
    EXPECT_EQ(room.team(7), 0) << "an inactive seat on channel 5";
    EXPECT_EQ(room.group(1), 0);
    EXPECT_EQ(room->classes.GroupColors[3], P(3));

    room->core.CurrentFunction = 4;
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.group(2), 1);
    EXPECT_EQ(room.groupColour(3), P(3));
}

// Under OptFixColor a channel takes the fixed colour of its lowest-numbered seat. Channel 5 (seats
// 2 and 5) takes 0x00AA00 from seat 2. Channel 30 (seats 3 and 6) takes 0xAA0000 from seat 3.
// Channel 12's lowest seat, 1, has no fixed colour, so seats 1 and 4 show SysButtonFaceColor even
// though seat 4 has one.
TEST(ChannelGroups, FixedColoursComeFromEachChannelsLowestSeat)
{
    Room room;
    shareChannels(room);
    room->core.CurrentFunction = 4;
    room->options.OptFixColor = true;
    // Switched on with no fixed colour anywhere: the palette.
    EXPECT_FALSE(HasFixedTeamColors(room.console()));
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.groupColour(1), P(2));

    room->seatmap.SeatFixedColor[2] = 0x00AA00; // channel 5's lowest seat
    room->seatmap.SeatFixedColor[4] = 0x0000AA; // channel 12, not its lowest seat
    room->seatmap.SeatFixedColor[3] = 0xAA0000;
    EXPECT_TRUE(HasFixedTeamColors(room.console()));
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.groupColour(5), 0x00AA00);
    EXPECT_EQ(room.groupColour(1), SysButtonFaceColor);
    EXPECT_EQ(room.groupColour(4), SysButtonFaceColor);
    EXPECT_EQ(room.groupColour(6), 0xAA0000);

    room->options.OptFixColor = false;
    EXPECT_FALSE(HasFixedTeamColors(room.console()));
}

// Under function 6 the seats are grouped, but their colour stays -1 until OptExamFix is set. Under
// function 2 nothing is touched: no group, no team, and LastPaletteIndex stays 4.
TEST(ChannelGroups, TheExamKeepsItsColoursWithoutExamFix)
{
    Room room;
    shareChannels(room);
    room->core.CurrentFunction = 6;
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.group(1), 2);
    EXPECT_EQ(room.groupColour(1), -1);
    room->options.OptExamFix = true;
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.groupColour(1), P(2));

    // Other functions are left alone.
    Room teaching;
    shareChannels(teaching);
    teaching->core.CurrentFunction = 2;
    teaching->classes.LastPaletteIndex = 4;
    GroupSeatsByChannel(teaching.console());
    EXPECT_EQ(teaching.group(1), 0);
    EXPECT_EQ(teaching.team(1), 0);
    EXPECT_EQ(teaching->classes.LastPaletteIndex, 4);
}

// Seat 80 is on channel 1, the lowest, so it is team 1, and seat 1 is team 80. Team 80 wraps to
// palette row 20.
TEST(ChannelGroups, EightyChannelsMakeEightyTeams)
{
    Room room(80);
    room.desksByGrid();
    room->core.CurrentFunction = 3;
    // Channels counted down: seat 80 on the lowest.
    for (int seat = 1; seat <= 80; ++seat)
        room->seats.BoxCodes[seat].Voq1 = QString::number(81 - seat);
    GroupSeatsByChannel(room.console());
    EXPECT_EQ(room.team(80), 1);
    EXPECT_EQ(room.team(1), 80);
    EXPECT_EQ(room.teamColour(1), P(20));
}
