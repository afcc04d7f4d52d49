/*
 * Checks the help queue in seats().HelpQueue. Each request takes a 1-based slot holding its Seat
 * and its Arrival position; dequeuing moves later positions up. FirstHelpSeat gives the seat at
 * position 1, and ClearHelpQueue empties every slot. DrawHelpMark swaps a seat's help frame and
 * normal frame and shows FirstHelpMarker only on the first of several waiting seats. The waiting()
 * helper reads the slots back as seat and position pairs.
 */
#include "seatmap/help_queue.h"

#include "core/seat_tables.h"
#include "seat_map_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class HelpQueue : public ::testing::Test, protected SeatMapFixture {
protected:
    // Seat -> position of every waiting request.
    std::multimap<int, int> waiting()
    {
        std::multimap<int, int> result;
        // An Arrival of 0 marks a free slot; a multimap keeps both entries when one seat asks
        // twice.
        for (int slot = 1; slot <= HelpQueueCapacity; ++slot) {
            if (seats().HelpQueue[slot].Arrival > 0)
                result.emplace(seats().HelpQueue[slot].Seat, seats().HelpQueue[slot].Arrival);
        }
        return result;
    }
    // The help frame (Help_U_Line_Out) and the normal frame (R_Line_In) are checked as
    // alternatives.
    bool helpFrameShown(int seat) { return controls().at(SeatElement::Help_U_Line_Out, seat).Visible; }
    bool normalFrameShown(int seat) { return controls().at(SeatElement::R_Line_In, seat).Visible; }
};

} // namespace

TEST_F(HelpQueue, PositionsFollowArrivalAndMoveUpOnRemoval)
{
    for (int seat : {5, 9, 3})
        QueueHelpRequest(console(), seat);
    EXPECT_EQ(waiting(), (std::multimap<int, int>{{5, 1}, {9, 2}, {3, 3}}));
    // Removing seat 9 at position 2 moves seat 3 from position 3 up to 2.
    DequeueHelpRequest(console(), 9);
    EXPECT_EQ(waiting(), (std::multimap<int, int>{{5, 1}, {3, 2}}));
    EXPECT_EQ(FirstHelpSeat(console()), 5);
    DequeueHelpRequest(console(), 5);
    EXPECT_EQ(FirstHelpSeat(console()), 3);
    EXPECT_EQ(seats().HelpQueueCount, 1);
    // An unknown seat leaves the count unchanged.
    DequeueHelpRequest(console(), 44); // nothing waiting for it
    EXPECT_EQ(seats().HelpQueueCount, 1);
}

TEST_F(HelpQueue, NewRequestTakesTheLowestFreeSlotButQueuesLast)
{
    for (int seat : {5, 9, 3})
        QueueHelpRequest(console(), seat);
    // Seat 12 reuses slot 1 but gets Arrival 3, behind seat 9 (now 1) and seat 3 (now 2), so seat
    // 9 is first.
    DequeueHelpRequest(console(), 5); // frees slot 1
    QueueHelpRequest(console(), 12);
    EXPECT_EQ(seats().HelpQueue[1].Seat, 12);
    EXPECT_EQ(seats().HelpQueue[1].Arrival, 3);
    EXPECT_EQ(FirstHelpSeat(console()), 9);
}

TEST_F(HelpQueue, TheSameSeatAskingTwiceTakesTwoSlots)
{
    QueueHelpRequest(console(), 7);
    QueueHelpRequest(console(), 8);
    QueueHelpRequest(console(), 7);
    // Before this, seat 7 holds positions 1 and 3; the earlier request goes, leaving 8 at 1 and 7
    // at 2.
    DequeueHelpRequest(console(), 7);
    EXPECT_EQ(waiting(), (std::multimap<int, int>{{8, 1}, {7, 2}}));
}

TEST_F(HelpQueue, AFullQueueRefusesSilently)
{
    // 85 requests for seats 1..64 and then 1..21; the count stops at 80 with no message, and seat
    // 1 stays first.
    for (int i = 0; i < 85; ++i)
        QueueHelpRequest(console(), i % 64 + 1);
    EXPECT_EQ(seats().HelpQueueCount, 80);
    EXPECT_EQ(FirstHelpSeat(console()), 1);
}

TEST_F(HelpQueue, MarkerShowsInsideTheFirstSeatOnlyWhileTwoWait)
{
    QueueHelpRequest(console(), 10);
    DrawHelpMark(console(), 10, true);
    EXPECT_TRUE(helpFrameShown(10));
    EXPECT_FALSE(normalFrameShown(10));
    EXPECT_FALSE(seatmap().FirstHelpMarker.Visible) << "a single request blinks its frame alone";

    QueueHelpRequest(console(), 20);
    DrawHelpMark(console(), 20, true);
    EXPECT_FALSE(seatmap().FirstHelpMarker.Visible) << "not the first seat";
    DrawHelpMark(console(), 10, true);
    // The marker sits inside BackColorShap, inset by 3, 2, 4, 3: a 40x30 back at (10,10) gives
    // (13,12) 36x27.
    const QRectF back = controls().at(SeatElement::BackColorShap, 10).Bounds;
    EXPECT_TRUE(seatmap().FirstHelpMarker.Visible);
    EXPECT_EQ(seatmap().FirstHelpMarker.FillColor, 0xFFFFFF);
    EXPECT_EQ(seatmap().FirstHelpMarker.Bounds,
              QRectF(back.left() + 3, back.top() + 2, back.width() - 4, back.height() - 3));

    DrawHelpMark(console(), 10, false);
    EXPECT_FALSE(seatmap().FirstHelpMarker.Visible) << "the marker blinks with the first seat";
    EXPECT_TRUE(normalFrameShown(10));
    EXPECT_FALSE(helpFrameShown(10));
}

TEST_F(HelpQueue, ClearingEmptiesTheQueueAndTheMarks)
{
    activateAll();
    for (int seat : {4, 6}) {
        seats().SeatInfo[seat].HelpRequested = true;
        QueueHelpRequest(console(), seat);
        DrawHelpMark(console(), seat, true);
    }
    // Clearing also resets HelpRequested and brings back each seat's normal frame.
    ClearHelpQueue(console());
    EXPECT_EQ(seats().HelpQueueCount, 0);
    EXPECT_EQ(FirstHelpSeat(console()), 0);
    EXPECT_FALSE(seatmap().FirstHelpMarker.Visible);
    for (int seat : {4, 6}) {
        EXPECT_FALSE(seats().SeatInfo[seat].HelpRequested);
        EXPECT_FALSE(helpFrameShown(seat));
        EXPECT_TRUE(normalFrameShown(seat));
    }
    EXPECT_TRUE(waiting().empty());
}
