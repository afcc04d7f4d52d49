/*
 * Tests how ResetSeatTable numbers the 64 seats of an 8 by 8 grid under each OptSiteArrange order,
 * and how it places the class roster on the numbered seats. The fixture gives each SeatLocate a
 * line code in the Row field equal to the seat's grid column, and a place in the Col field equal
 * to its row from the bottom. Seat 1 is thus top-left and seat 57 bottom-left. numberWith sets the
 * order and reruns ResetSeatTable, and seatsInNumberOrder turns the resulting SeatText values into
 * a list of seats by number. Each test changes codes, boxes, booth marks or students before
 * numbering.
 */
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "seatmap/seat_numbering.h"
#include "seatmap/seat_table_ops.h"

#include "classes/class_state.h"
#include "seat_map_fixture.h"

#include <gtest/gtest.h>

namespace {

// Every seat coded line = its grid column from the left, place = its row
// from the bottom.
class SeatNumbering : public ::testing::Test, protected SeatMapFixture {
protected:
    SeatNumbering()
    {
        for (int seat = 1; seat <= 64; ++seat) {
            seats().SeatLocate[seat].Row = QString::number(col(seat));
            seats().SeatLocate[seat].Col = QString::number(rowFromBottom(seat));
        }
    }
    // Worked example for seat 10: col is 9 % 8 + 1 = 2, rowFromBottom is 8 - 9 / 8 = 7, and
    // seatAt(2, 7) is 2 + 1 * 8 = 10 again.
    static int col(int seat) { return (seat - 1) % 8 + 1; }
    static int rowFromBottom(int seat) { return 8 - (seat - 1) / 8; }
    static int seatAt(int column, int fromBottom) { return column + (8 - fromBottom) * 8; }

    void numberWith(int order)
    {
        t->options.OptSiteArrange = quint8(order);
        ResetSeatTable(console());
    }
    int number(int seat) { return seats().SeatInfo[seat].SeatText; }
    // The seats numbered 1, 2, 3 ... in that order.
    std::vector<int> seatsInNumberOrder()
    {
        // Slot n - 1 holds the seat numbered n, and seats numbered 0 are skipped. Trailing zeros
        // are trimmed so the size equals the highest number given, while a gap inside the list
        // stays as 0.
        std::vector<int> order(64, 0);
        for (int seat = 1; seat <= 64; ++seat) {
            if (number(seat) > 0)
                order[number(seat) - 1] = seat;
        }
        while (!order.empty() && order.back() == 0)
            order.pop_back();
        return order;
    }
    void removeSeat(int seat)
    {
        // Clearing both the VOQ code and the locate leaves the seat with no box and no line or
        // place.
        seats().BoxCodes[seat].Voq1.clear();
        seats().SeatLocate[seat] = {};
    }
};

} // namespace

TEST_F(SeatNumbering, TheFourOrdersOnAFullGrid)
{
    struct Case {
        int order;
        std::vector<int> firstNine; // seats numbered 1 to 9
        int last;                   // the seat numbered 64
    };
    // Read from the cases: order 1 runs each row left to right, from the bottom row up. Order 2
    // runs each row right to left from the bottom and ends at seat 1, top-left. Order 3 runs each
    // column bottom to top, starting with the left column, and order 4 does the same starting with
    // the right column.
    const Case cases[] = {
        {1, {57, 58, 59, 60, 61, 62, 63, 64, 49}, 8},
        {2, {64, 63, 62, 61, 60, 59, 58, 57, 56}, 1},
        {3, {57, 49, 41, 33, 25, 17, 9, 1, 58}, 8},
        {4, {64, 56, 48, 40, 32, 24, 16, 8, 63}, 1},
    };
    for (const Case &c : cases) {
        numberWith(c.order);
        const std::vector<int> order = seatsInNumberOrder();
        ASSERT_EQ(order.size(), 64u) << c.order;
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 9), c.firstNine) << c.order;
        EXPECT_EQ(order.back(), c.last) << c.order;
    }
}

// Trace: the bottom row numbers its seven remaining seats 1 to 7, skipping seatAt(3, 1). The
// second row then gives seat 49 number 8, seat 50 number 9, and seatAt(3, 2), seat 51, number 10,
// even though its place code is now 1.
TEST_F(SeatNumbering, AnEmptyPlaceBelowALineShiftsItsPositions)
{
    // Column 3 has no seat at the bottom; its places start in the second row.
    removeSeat(seatAt(3, 1));
    for (int fromBottom = 2; fromBottom <= 8; ++fromBottom)
        seats().SeatLocate[seatAt(3, fromBottom)].Col = QString::number(fromBottom - 1);
    numberWith(1);
    const std::vector<int> order = seatsInNumberOrder();
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 10),
              (std::vector<int>{57, 58, 60, 61, 62, 63, 64, 49, 50, 51}));
    EXPECT_EQ(number(seatAt(3, 2)), 10);
}

// Seat 58 gets 0 but is still passed over in the row, so seat 59 gets 2. The row's seven numbered
// seats take 1 to 7, and seat 49 opens the next row at 8.
TEST_F(SeatNumbering, SeatsWithoutABoxKeepTheirPositionButGetNoNumber)
{
    seats().BoxCodes[58].Voq1.clear();
    numberWith(1);
    EXPECT_EQ(number(57), 1);
    EXPECT_EQ(number(58), 0);
    EXPECT_EQ(number(59), 2);
    EXPECT_EQ(number(49), 8) << "the row above still starts at the same position";
}

// Seat 57 comes first in order 3. Marked in SeatBoothTable, it is still numbered 1 until
// OptExcludeTranSite is set; then it gets 0 and seat 49, next up its column, takes 1.
TEST_F(SeatNumbering, BoothSeatsAreLeftOutOnlyUnderTheOption)
{
    t->settings.SeatBoothTable[57] = 1;
    numberWith(3);
    EXPECT_EQ(number(57), 1);
    t->options.OptExcludeTranSite = true;
    numberWith(3);
    EXPECT_EQ(number(57), 0);
    EXPECT_EQ(number(49), 1);
}

TEST_F(SeatNumbering, ALineEndsAtAGapInItsPlaceNumbers)
{
    seats().SeatLocate[seatAt(1, 3)].Col = QStringLiteral("9"); // line 1: 1, 2, 9, 4, ...
    numberWith(3);
    EXPECT_EQ(number(seatAt(1, 1)), 1);
    EXPECT_EQ(number(seatAt(1, 2)), 2);
    EXPECT_EQ(number(seatAt(1, 4)), 0);
    EXPECT_EQ(number(seatAt(2, 1)), 3);
}

// Both layouts stop at 32 numbers. Sixty-four one-place lines give numbers to only 32 lines, and
// one line of 64 places numbers only up to place 32.
TEST_F(SeatNumbering, ManyDistinctLinesStopAtTheWorkDataLimits)
{
    // Every seat its own line with place 1: 64 lines, of which 32 fit.
    for (int seat = 1; seat <= 64; ++seat) {
        seats().SeatLocate[seat].Row = QString::number(seat);
        seats().SeatLocate[seat].Col = QStringLiteral("1");
    }
    numberWith(1);
    EXPECT_EQ(seatsInNumberOrder().size(), 32u);
    // One line of 64 places, one position apart: positions beyond 32 are
    // left out.
    for (int seat = 1; seat <= 64; ++seat)
        seats().SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    numberWith(1);
    EXPECT_EQ(seatsInNumberOrder().size(), 32u);
    EXPECT_EQ(number(32), 32);
    EXPECT_EQ(number(33), 0);
}

TEST_F(SeatNumbering, RosterStudentsChangePlacesToTheSeatTheirCodeNames)
{
    t->core.CurrentClass = QStringLiteral("7A");
    t->classes.Students[1].Locate = QStringLiteral(" 3-2 ");
    t->classes.Students[2].Locate = QStringLiteral("3-");
    t->classes.Students[3].Locate = QStringLiteral("-32");
    t->classes.Students[4].Locate = QStringLiteral("32");
    t->classes.Students[5].Locate = QStringLiteral("9-9");
    t->classes.SeatCallMark[1] = 2;  // late
    t->classes.SeatCallMark[18] = 4; // left early
    numberWith(3);
    const int named = seatAt(3, 2); // numbered 18 by order 3
    EXPECT_EQ(number(named), 18);
    EXPECT_EQ(seats().SeatInfo[named].StudentNo, 1);
    EXPECT_EQ(seats().SeatInfo[seatAt(1, 1)].StudentNo, 18) << "the student there moves to student 1's seat";
    for (int student : {2, 3, 4, 5})
        EXPECT_EQ(seats().SeatInfo[seatsInNumberOrder()[student - 1]].StudentNo, student) << student;
    // Each student's attendance went along to the new seat.
    EXPECT_EQ(t->classes.Presence[named].State, 2);
    EXPECT_EQ(t->classes.Presence[seatAt(1, 1)].State, 4);
}

// With OptPcNoLimit, a student's Locate is matched against PcNoSnapshot after trimming, so "B5"
// finds seat 20. Student 3's seat code is ignored, which leaves student 3 on seat 59, numbered 3
// by order 1.
TEST_F(SeatNumbering, PcNumberModeComparesTheSavedPcNumbers)
{
    t->core.CurrentClass = QStringLiteral("7A");
    t->options.OptPcNoLimit = true;
    seatmap().PcNoSnapshot[20] = QStringLiteral(" B5 ");
    t->classes.Students[2].Locate = QStringLiteral("B5");
    t->classes.Students[3].Locate = QStringLiteral("3-2");
    numberWith(1);
    EXPECT_EQ(seats().SeatInfo[20].StudentNo, 2);
    EXPECT_EQ(seats().SeatInfo[59].StudentNo, 3) << "seat codes are not read in PC mode";
}

// With no CurrentClass, seat 64 still gets number 1 under order 2 and StudentNo stays 0. Presence
// keeps the 3 already there rather than taking SeatCallMark[1].
TEST_F(SeatNumbering, WithoutAClassTheStudentColumnStaysAndAttendanceIsRestored)
{
    t->classes.Presence[64].State = 3;
    t->classes.SeatCallMark[1] = 1;
    numberWith(2);
    EXPECT_EQ(seats().SeatInfo[64].SeatText, 1);
    EXPECT_EQ(seats().SeatInfo[64].StudentNo, 0);
    EXPECT_EQ(t->classes.Presence[64].State, 3) << "a seat without a student keeps its attendance";
}
