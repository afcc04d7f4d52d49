// Grid coordinates, the desk rows found from the seat-locate codes and the
// seat matrix along them.
#include "grouping_fixture.h"

#include "classes/locate_lines.h"
#include "core/seat_tables_state.h"
#include "seatmap/grid_coords.h"

#include <gtest/gtest.h>

TEST(GridCoords, SeatsAndGridPlacesBothWays)
{
    struct Case {
        int seats, seat, col, row;
    };
    for (const Case &c : {Case{64, 1, 1, 8}, Case{64, 8, 8, 8}, Case{64, 57, 1, 1}, Case{64, 64, 8, 1},
                          Case{64, 20, 4, 6}, Case{80, 10, 10, 8}, Case{80, 71, 1, 1}, Case{80, 80, 10, 1},
                          Case{80, 11, 1, 7}}) {
        Room room(c.seats);
        int col = 0, row = 0;
        SeatToColRow(room.console(), c.seat, col, row);
        EXPECT_EQ(col, c.col) << c.seats << " seat " << c.seat;
        EXPECT_EQ(row, c.row) << c.seats << " seat " << c.seat;
        EXPECT_EQ(ColRowToSeat(room.console(), c.col, c.row), c.seat) << c.seats << " seat " << c.seat;
    }
    for (int seats : {64, 80}) {
        Room room(seats);
        for (int seat = 1; seat <= seats; ++seat) {
            int col = 0, row = 0;
            SeatToColRow(room.console(), seat, col, row);
            ASSERT_EQ(ColRowToSeat(room.console(), col, row), seat);
        }
    }
}

TEST(LocateLines, FoundColumnByColumnFromTheFrontAmongSeatsWithABox)
{
    Room room;
    room.desk(57, 3, 1); // column 1, bottom row
    room.desk(49, 5, 1);
    room.desk(58, 5, 2);
    room.desk(2, 7, 2);
    // A desk code without a box adds no line.
    room->seats.SeatLocate[9] = {QStringLiteral("9"), QStringLiteral("1")};
    room->seats.SeatLocate[33] = {QStringLiteral(" 4.5"), QStringLiteral("1")};
    room->seats.BoxCodes[33].Voq1 = QStringLiteral("33");
    EXPECT_EQ(BuildLocateLines(room.console()), (std::vector<int>{3, 5, 4, 7}));
}

TEST(LocateMatrix, PositionsFollowTheDistancesOfTheDesks)
{
    Room room;
    // Line 1: desks 1, 2, 4 along the bottom row; desk 4 stays out.
    room.desk(57, 1, 1);
    room.desk(58, 1, 2);
    room.desk(60, 1, 4);
    // Line 2 stands above two empty places: it starts at position 3, and
    // its second desk two places to the right comes two positions on.
    room.desk(43, 2, 1);
    room.desk(45, 2, 2);
    // Line 3 in column 8, its desks going up the column.
    room.desk(64, 3, 1);
    room.desk(56, 3, 2);
    room.desk(48, 3, 3);
    const LocateMatrix m = BuildLocateMatrix(room.console());
    ASSERT_EQ(m.lineCount(), 3);
    EXPECT_EQ(m.at(1, 1), 57);
    EXPECT_EQ(m.at(1, 2), 58);
    EXPECT_EQ(m.at(1, 3), 0);
    EXPECT_EQ(m.at(1, 4), 0);
    // Lines are found column by column: column 3 holds desk row 2 first.
    EXPECT_EQ(m.at(2, 3), 43);
    EXPECT_EQ(m.at(2, 5), 45);
    EXPECT_EQ(m.at(3, 1), 64);
    EXPECT_EQ(m.at(3, 2), 56);
    EXPECT_EQ(m.at(3, 3), 48);
    EXPECT_EQ(m.positionCount(), 5);
}

TEST(LocateMatrix, TheLowerOfTwoSeatsWithOneCodeIsPlacedTheHigherLeadsOn)
{
    Room room;
    room.desk(49, 1, 1); // one row up
    room.desk(57, 1, 1); // the same code in the bottom row
    room.desk(58, 1, 2); // beside 57: one position after 49
    const LocateMatrix m = BuildLocateMatrix(room.console());
    EXPECT_EQ(m.at(1, 1), 49);
    EXPECT_EQ(m.at(1, 2), 58);
    EXPECT_EQ(m.positionCount(), 2);
}

TEST(LocateMatrix, AGapInTheDeskNumberingEndsTheLine)
{
    Room room;
    for (int seat = 57; seat <= 60; ++seat)
        room.desk(seat, 1, seat == 60 ? 5 : seat - 56);
    const LocateMatrix m = BuildLocateMatrix(room.console());
    EXPECT_EQ(m.positionCount(), 3);
    EXPECT_EQ(m.at(1, 3), 59);
}

TEST(LocateMatrix, ARoomBeyondThirtyTwoLinesAndPositionsIsKeptWhole)
{
    // 80 desks along one serpentine line: positions 1 to 80.
    Room line(80);
    for (int seat = 1; seat <= 80; ++seat) {
        const int top = (seat - 1) / 10;     // screen row from the top
        const int fromFront = 7 - top;       // 0 for the bottom row
        const int along = fromFront % 2 == 0 ? (seat - 1) % 10 : 9 - (seat - 1) % 10;
        line.desk(seat, 1, fromFront * 10 + along + 1);
    }
    const LocateMatrix m = BuildLocateMatrix(line.console());
    EXPECT_EQ(m.positionCount(), 80);
    EXPECT_EQ(m.at(1, 1), 71);
    EXPECT_EQ(m.at(1, 10), 80);
    EXPECT_EQ(m.at(1, 11), 70);
    EXPECT_EQ(m.at(1, 80), 1);

    // 80 desk rows of one desk each.
    Room rows(80);
    for (int seat = 1; seat <= 80; ++seat)
        rows.desk(seat, seat, 1);
    EXPECT_EQ(BuildLocateLines(rows.console()).size(), 80u);
    EXPECT_EQ(BuildLocateMatrix(rows.console()).lineCount(), 80);
}

TEST(LocateMatrix, SerpentineWalks)
{
    Room room;
    room.desksByGrid();
    const LocateMatrix m = BuildLocateMatrix(room.console());
    std::vector<int> along;
    m.walkLines([&](int seat) { along.push_back(seat); });
    ASSERT_EQ(along.size(), 64u);
    EXPECT_EQ(std::vector<int>(along.begin(), along.begin() + 10),
              (std::vector<int>{57, 58, 59, 60, 61, 62, 63, 64, 56, 55}));
    std::vector<int> across;
    m.walkPositions([&](int seat) { across.push_back(seat); });
    EXPECT_EQ(std::vector<int>(across.begin(), across.begin() + 10),
              (std::vector<int>{57, 49, 41, 33, 25, 17, 9, 1, 2, 10}));
}
