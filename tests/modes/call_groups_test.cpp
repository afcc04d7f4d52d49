// The in-class phone's call groups on the started console: the first group
// and colour, the limits of four and two, a group of two freed, a larger
// one kept, the palette walked in order, and the calls from the boxes'
// dial, answer and hang-up keys through the fake host unit.
#include "modes_lab.h"

#include "boxcmd/mode_box_tables.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/receive_poll.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "modes/rect_selection.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "support/qt_printers.h"
#include "support/run_events.h"

#include <gtest/gtest.h>

namespace {

// The net phone option must be set before the start; each test then runs in item mode 8, which is
// entered once here.
class CallGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab.options().OptNetPhone = true;
        ASSERT_TRUE(lab.start(12));
        // Seat n's box is on audio channel n.
        c().core.CurrentFunction = 8;
        // Entering mode 8 also clears every call group and call, as the phone-entry test checks.
        ASSERT_TRUE(EnterItemMode(c(), 8));
        // Reading the frames here throws away the ones the mode entry sent, so later comparisons
        // see only new frames.
        lab.frames();
    }
    Console &c() { return lab.console(); }
    const SeatInfoRow &seat(int s) { return c().seats.SeatInfo[size_t(s)]; }
    // This is the back colour of the seat's shape on the seat map, which follows the group colour.
    qint32 fill(int s) { return c().seats.controls.at(SeatElement::BackColorShap, s).BackColor; }
    qint32 paletteColor(int row) { return c().colors.GroupPalette[size_t(row)].Color; }
    bool busy(int group) { return c().modes.CallGroupTable[size_t(group)].Busy; }
    // The channels marked for a group, of channels 1 to 72.
    std::vector<int> marked(int group)
    {
        std::vector<int> channels;
        // Only channels 1 to 72 are scanned; channel 0 is never reported.
        for (int ch = 1; ch <= 72; ++ch)
            if (c().modes.TeamChannelMarks[size_t(group)][size_t(ch)])
                channels.push_back(ch);
        return channels;
    }
    QStringList &messages() { return lab.app.messages; }

    ModesLab lab;
};

} // namespace

TEST_F(CallGroups, TwoSeatsWithoutAGroupTakeTheFirstFreeGroupAndItsColour)
{
    JoinCallGroup(c(), 5, 5);
    EXPECT_EQ(seat(5).GroupNo, 0) << "a seat never calls itself into a group";

    JoinCallGroup(c(), 3, 7);
    // With the default scheme, group 1 takes palette row 1's colour.
    const qint32 first = paletteColor(1);
    for (int s : {3, 7}) {
        EXPECT_EQ(seat(s).GroupNo, 1) << s;
        EXPECT_EQ(seat(s).GroupColor, first) << s;
        EXPECT_EQ(fill(s), first) << s;
        EXPECT_EQ(seat(s).PhoneRole, 0) << "no roles without the call centre";
    }
    EXPECT_TRUE(busy(1));
    EXPECT_EQ(marked(1), (std::vector<int>{3, 7}));

    JoinCallGroup(c(), 4, 8);
    EXPECT_EQ(seat(4).GroupNo, 2);
    EXPECT_EQ(seat(8).GroupColor, paletteColor(2));
    // Two groups are never merged.
    JoinCallGroup(c(), 3, 8);
    EXPECT_EQ(seat(8).GroupNo, 2);
    EXPECT_EQ(seat(3).GroupNo, 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CallGroups, TheCallCentreGivesRolesAndALimitOfTwo)
{
    c().options.OptCallCenter = true;
    JoinCallGroup(c(), 3, 7);
    // The seat that calls gets role 1 and the seat that is called gets role 2.
    EXPECT_EQ(seat(3).PhoneRole, 1);
    EXPECT_EQ(seat(7).PhoneRole, 2);
    // With the call centre, a third seat joining a pair is refused with the limit-2 message.
    JoinCallGroup(c(), 9, 3);
    EXPECT_EQ(seat(9).GroupNo, 0);
    EXPECT_EQ(messages(), QStringList{"The maximum persons in a team is 2 ."});

    // Hanging up dissolves the pair and takes the roles away.
    LeaveCallGroup(c(), 7);
    EXPECT_EQ(seat(3).PhoneRole, 0);
    EXPECT_EQ(seat(7).PhoneRole, 0);
    EXPECT_FALSE(busy(1));
}

TEST_F(CallGroups, AGroupTakesFourSeatsAndRefusesTheFifth)
{
    JoinCallGroup(c(), 3, 7);
    JoinCallGroup(c(), 9, 3); // the new seat may be either side of the call
    JoinCallGroup(c(), 7, 10);
    EXPECT_TRUE(messages().isEmpty());
    for (int s : {9, 10})
        EXPECT_EQ(seat(s).GroupNo, 1) << s;
    EXPECT_EQ(fill(10), paletteColor(1));
    // A fifth seat is refused; a colour of -1 means the seat has no group colour.
    JoinCallGroup(c(), 11, 3);
    EXPECT_EQ(seat(11).GroupNo, 0);
    EXPECT_EQ(seat(11).GroupColor, -1);
    EXPECT_EQ(messages(), QStringList{"The maximum persons in a team is 4 ."});
    EXPECT_EQ(marked(1), (std::vector<int>{3, 7, 9, 10}));
}

TEST_F(CallGroups, AGroupOfTwoIsFreedAndALargerOneKeepsItsNumber)
{
    JoinCallGroup(c(), 3, 7);
    LeaveCallGroup(c(), 3);
    for (int s : {3, 7}) {
        EXPECT_EQ(seat(s).GroupNo, 0) << s;
        EXPECT_EQ(seat(s).GroupColor, -1) << s;
        EXPECT_EQ(fill(s), c().colors.SeatNormalColor) << s;
    }
    EXPECT_FALSE(busy(1));
    EXPECT_TRUE(marked(1).empty());
    // Group 1 was freed, so the lowest free group is taken again.
    JoinCallGroup(c(), 5, 6);
    EXPECT_EQ(seat(5).GroupNo, 1) << "the freed group is the next one taken";

    // Group 1 now holds seats 5 and 6, so this pair takes group 2.
    JoinCallGroup(c(), 3, 7);
    JoinCallGroup(c(), 9, 7);
    ASSERT_EQ(seat(9).GroupNo, 2);
    // Group 2 has three members, so it survives losing one and keeps its number and colour.
    LeaveCallGroup(c(), 3);
    EXPECT_EQ(seat(3).GroupNo, 0);
    EXPECT_EQ(fill(3), c().colors.SeatNormalColor);
    for (int s : {7, 9}) {
        EXPECT_EQ(seat(s).GroupNo, 2) << s;
        EXPECT_EQ(seat(s).GroupColor, paletteColor(2)) << s;
    }
    EXPECT_TRUE(busy(2));
    EXPECT_EQ(marked(2), (std::vector<int>{7, 9}));

    // A seat in no group, or alone in one, hangs up harmlessly.
    LeaveCallGroup(c(), 3);
    LeaveCallGroup(c(), 0);
    EXPECT_EQ(seat(7).GroupNo, 2);
}

TEST_F(CallGroups, WithEveryGroupBusyTwoSeatsGetNoGroup)
{
    // All groups from 1 to 40 are marked busy.
    for (int g = 1; g <= 40; ++g)
        c().modes.CallGroupTable[size_t(g)].Busy = true;
    // 0 means no group is free, so the join below leaves both seats ungrouped without any message.
    EXPECT_EQ(FindFreeCallGroup(c()), 0);
    JoinCallGroup(c(), 3, 7);
    EXPECT_EQ(seat(3).GroupNo, 0);
    EXPECT_EQ(seat(7).GroupColor, -1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CallGroups, GroupsWalkTheEnabledPaletteColoursInOrder)
{
    auto &palette = c().colors.GroupPalette;
    for (int row = 1; row <= 20; ++row)
        palette[size_t(row)] = {0x010101 * row, row == 2 || row == 5 || row == 9};
    InitCallGroupColours(c());
    // The groups cycle through the enabled rows in row order: group 1 takes row 2, group 4 takes
    // row 2 again.
    const int rows[] = {2, 5, 9, 2, 5, 9};
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(c().modes.CallGroupTable[size_t(g)].Color, 0x010101 * rows[g - 1]) << g;
    EXPECT_EQ(c().modes.CallGroupTable[40].Color, 0x010101 * 2) << "40 = 13 x 3 + 1";
    // Giving groups their colours does not mark any group busy.
    EXPECT_EQ(FindFreeCallGroup(c()), 1);

    // A damaged scheme with no colour enabled: one pass, the first colour.
    for (int row = 1; row <= 20; ++row)
        palette[size_t(row)].InUse = false;
    InitCallGroupColours(c());
    for (int g : {1, 2, 40})
        EXPECT_EQ(c().modes.CallGroupTable[size_t(g)].Color, 0x010101) << g;
}

TEST_F(CallGroups, CallPartnersAreCountedUpToTheFirstEmptySlot)
{
    // Slot 0 is not counted; counting starts at slot 1 and stops at the first 0, so 4 and 9 give 2
    // and the 12 after the gap is ignored.
    c().modes.PhoneSeatTable[4].Members = {0, 4, 9, 0, 12};
    EXPECT_EQ(CountCallPartners(c(), 4), 2);
    c().modes.PhoneSeatTable[4].Members = {0, 4, 9, 11, 12};
    EXPECT_EQ(CountCallPartners(c(), 4), 4);
    // Seat 5's row was never filled, so its first slot is 0 and the count is 0.
    EXPECT_EQ(CountCallPartners(c(), 5), 0);
}

TEST_F(CallGroups, EnteringThePhoneClearsEveryGroupAndCall)
{
    JoinCallGroup(c(), 3, 7);
    // Seat 3's row is given a call in progress so that re-entering the mode has something to
    // clear.
    c().modes.PhoneSeatTable[3] = {{0, 3, 7, 0, 0}, 3, 100, 7, 1};
    c().core.CurrentFunction = 8;
    ASSERT_TRUE(EnterItemMode(c(), 8));
    EXPECT_EQ(seat(3).GroupNo, 0);
    EXPECT_EQ(seat(7).GroupColor, -1);
    EXPECT_FALSE(busy(1));
    EXPECT_TRUE(marked(1).empty());
    const PhoneSeatRow &row = c().modes.PhoneSeatTable[3];
    EXPECT_EQ(row.State, 0);
    EXPECT_EQ(row.Members[1], 0);
    EXPECT_EQ(row.DialTick, -1);
    EXPECT_EQ(row.Other, 0);
}

// The boxes' keys through the fake host: seat 3 dials student 7, seat 7
// answers, seat 9 dials 3 and is answered into the call, then 3 and 9 hang
// up. The console rings, switches the audio, and the groups and seat
// colours follow.
TEST_F(CallGroups, DialAnswerAndHangUpKeysFromTheBoxesFormTheGroups)
{
    // This sends the reply frame of seat s's box, a key letter with optional digits, as the fake
    // host would deliver it.
    const auto key = [&](int s, const char *letterAndDigits) {
        lab.host.send(FakeHostUnit::replyFrame(s, letterAndDigits));
    };
    // Each round polls the host port before testing the condition, so frames that are waiting get
    // handled while events run.
    const auto settle = [&](const std::function<bool()> &done) {
        return runEventsUntil([&] {
            PollHostPort(c());
            return done();
        });
    };
    using Frames = std::vector<QByteArray>;
    // This builds the expected frame: the text, then a 9-byte channel bitmap with bit ch%8 of byte
    // ch/8 set, then a carriage return. Channels 3 and 7 set bits 3 and 7 of byte 0, which gives
    // 0x88.
    const auto routed = [](const char *letterAndDigits, std::initializer_list<int> channels) {
        QByteArray bitmap(9, '\0');
        for (int ch : channels)
            bitmap[ch / 8] = char(bitmap[ch / 8] | (1 << (ch % 8)));
        return QByteArray(letterAndDigits) + bitmap + '\r';
    };

    key(3, "J07");
    // After seat 3 dials, seat 7's phone row reaches state 2.
    ASSERT_TRUE(settle([&] { return c().modes.PhoneSeatTable[7].State == 2; }));
    EXPECT_EQ(lab.frames(), (Frames{frame("J0707")}));
    key(7, "J");
    ASSERT_TRUE(settle([&] { return seat(7).GroupNo == 1; }));
    EXPECT_EQ(seat(3).GroupNo, 1);
    EXPECT_EQ(fill(3), paletteColor(1));
    // Answering the call sends these four frames in this order, routing the audio of both seats to
    // channels 3 and 7.
    EXPECT_EQ(lab.frames(), (Frames{frame("l0000"), routed("S0303", {3, 7}), routed("S0707", {3, 7}),
                                    frame("L0000")}));

    key(9, "J03");
    key(3, "J");
    ASSERT_TRUE(settle([&] { return seat(9).GroupNo == 1; }));
    EXPECT_EQ(fill(9), paletteColor(1));
    EXPECT_EQ(marked(1), (std::vector<int>{3, 7, 9}));
    // The frames of the second join are thrown away unchecked.
    lab.frames();

    // Seat 3 hangs up; the group still has 7 and 9, so it stays.
    key(3, "K");
    ASSERT_TRUE(settle([&] { return seat(3).GroupNo == 0; }));
    EXPECT_EQ(fill(3), c().colors.SeatNormalColor);
    EXPECT_EQ(seat(7).GroupNo, 1);
    key(9, "K");
    // Seat 9 leaves 7 alone, which frees the group entirely.
    ASSERT_TRUE(settle([&] { return seat(9).GroupNo == 0; }));
    EXPECT_EQ(seat(7).GroupNo, 0);
    EXPECT_FALSE(busy(1));
}

// The teacher listening to a call group keeps listening to it as seats
// join and hang up.
TEST_F(CallGroups, TheTeachersListeningFollowsTheGroup)
{
    JoinCallGroup(c(), 3, 7);
    HandleNetPhoneButton(c(), 1, true);
    EXPECT_TRUE(lab.frames().empty()) << "switching monitoring on sends nothing";
    // Listening to seat 3 also commits its partner seat 7, since the teacher follows the whole
    // group.
    SelectRectNetPhone(c(), SeatRangeToRect(c(), 3, 3), false);
    ASSERT_TRUE(c().seats.PendingFlag10[7].Committed);
    ASSERT_TRUE(seat(3).ListenIn);
    // The frames sent for the first listening are thrown away, so the next check sees only the
    // re-routing.
    lab.frames();

    JoinCallGroup(c(), 9, 7);
    for (int s : {3, 7, 9}) {
        EXPECT_TRUE(seat(s).ListenIn) << s;
        EXPECT_TRUE(c().seats.PendingFlag10[size_t(s)].Committed) << s;
    }
    EXPECT_FALSE(lab.frames().empty()) << "the listening is routed again";

    // A seat leaving the group stops being listened to, while the rest keep it.
    LeaveCallGroup(c(), 3);
    EXPECT_FALSE(seat(3).ListenIn);
    EXPECT_FALSE(c().seats.PendingFlag10[3].Committed);

    // Monitoring off ends the listening.
    HandleNetPhoneButton(c(), 1, false);
    // Switching monitoring off turns off item 8's button 1 and sends frames that undo the routing.
    EXPECT_FALSE(c().panel.ItemButtonOn[8][1]);
    EXPECT_FALSE(lab.frames().empty());
}
