/*
 * Tests the seat map's consistency checks and lookups. Page checks read the captions of the
 * desk-code and box-code text boxes, return a result code, and paint each faulty box FaultColor;
 * the other checks read the stored seat tables directly. The fixture builds the seat grid before
 * each test, and desk and codes fill the captions a page check reads. faultySeats lists the seats
 * from 1 to SeatCount whose given element is painted FaultColor. Later steps of a test build on
 * captions left by earlier ones, so each check is run again after the change it tests.
 */
#include "classes/class_state.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

class SeatChecks : public ::testing::Test {
protected:
    void SetUp() override { BuildSeatGrid(t.console()); }
    SeatControlModel &model() { return t->seats.controls; }
    void desk(int seat, const char *row, const char *col)
    {
        model().edit(E::Desk_CodeText1, seat).Caption = QString::fromLatin1(row);
        model().edit(E::Desk_CodeText2, seat).Caption = QString::fromLatin1(col);
    }
    // Fills the two first-code boxes and the two second-code boxes of one seat. The second pair
    // defaults to empty, which counts as not given.
    void codes(int seat, const char *a1, const char *a2, const char *m1 = "", const char *m2 = "")
    {
        model().edit(E::A_CodeText1, seat).Caption = QString::fromLatin1(a1);
        model().edit(E::A_CodeText2, seat).Caption = QString::fromLatin1(a2);
        model().edit(E::M_CodeText1, seat).Caption = QString::fromLatin1(m1);
        model().edit(E::M_CodeText2, seat).Caption = QString::fromLatin1(m2);
    }
    qint32 color(E e, int seat) { return model().at(e, seat).BackColor; }
    std::vector<int> faultySeats(E e)
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= t->core.SeatCount; ++seat) {
            if (color(e, seat) == FaultColor)
                seats.push_back(seat);
        }
        return seats;
    }
    TestConsole t;
};

} // namespace

// textValue skips leading spaces and reads the digits that follow. An empty text or a leading
// non-digit gives 0, "07" gives 7, and "5x" stops at the x.
TEST(TextValue, ReadsTheLeadingNumber)
{
    EXPECT_EQ(textValue(QString()), 0);
    EXPECT_EQ(textValue(QStringLiteral("?")), 0);
    EXPECT_EQ(textValue(QStringLiteral(" 12")), 12);
    EXPECT_EQ(textValue(QStringLiteral("07")), 7);
    EXPECT_EQ(textValue(QStringLiteral("5x")), 5);
}

TEST_F(SeatChecks, SiteLocatePageFindsGapsInARow)
{
    LoadDeskCodePanel(t.console());
    desk(1, "3", "1");
    desk(2, "3", "2");
    // Row 3 has columns 1, 2 and 4, so the desk at column 4 follows a gap and both of its boxes
    // are painted.
    desk(3, "3", "4");
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateNotContinuous);
    EXPECT_EQ(faultySeats(E::Desk_CodeText1), std::vector<int>{3});
    EXPECT_EQ(faultySeats(E::Desk_CodeText2), std::vector<int>{3});

    // A row without column 1: every desk of it is marked.
    desk(3, "", "");
    // Clearing seat 3 removes row 3's gap, and row 2 then starts at column 2. Only the row boxes
    // are checked for this step.
    desk(9, "2", "2");
    desk(10, "2", "3");
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateNotContinuous);
    EXPECT_EQ(faultySeats(E::Desk_CodeText1), (std::vector<int>{9, 10}));
}

TEST_F(SeatChecks, SiteLocatePageDuplicatesAreHiddenByAnIncompleteCode)
{
    LoadDeskCodePanel(t.console());
    // Seats 4 and 12 both hold 5-6, and row 5 is otherwise continuous from 1 to 5. The duplicate
    // is therefore the only fault, and both seats are flagged in both boxes.
    desk(4, "5", "6");
    desk(12, "5", "6");
    desk(20, "5", "1");
    desk(21, "5", "2");
    desk(22, "5", "3");
    desk(23, "5", "4");
    desk(24, "5", "5");
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateDuplicate);
    EXPECT_EQ(faultySeats(E::Desk_CodeText1), (std::vector<int>{4, 12}));
    EXPECT_EQ(faultySeats(E::Desk_CodeText2), (std::vector<int>{4, 12}));

    // An incomplete code on seat 30 takes precedence. The result becomes SiteLocateOnePartOnly,
    // only seat 30's empty column box is flagged, and the duplicate marks are gone.
    desk(30, "7", "");
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateOnePartOnly);
    EXPECT_EQ(faultySeats(E::Desk_CodeText1), std::vector<int>{});
    EXPECT_EQ(faultySeats(E::Desk_CodeText2), std::vector<int>{30});
}

TEST_F(SeatChecks, SiteLocatePageEmptiesTheBoxCodesOfSeatsWithoutADesk)
{
    LoadDeskCodePanel(t.console());
    // Seat 5 has box codes but no desk code, while seat 6 has both. The page check empties all
    // four codes of seat 5 even though it reports a gap, and seat 6 keeps its own.
    t->seats.BoxCodes[5] = {QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
    t->seats.BoxCodes[6] = {QStringLiteral("13"), {}, {}, {}};
    desk(6, "1", "1");
    desk(7, "1", "3"); // not continuous: the check answers 4 and still clears seat 5
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateNotContinuous);
    EXPECT_TRUE(t->seats.BoxCodes[5].Voq1.isEmpty());
    EXPECT_TRUE(t->seats.BoxCodes[5].Zyl2.isEmpty());
    EXPECT_EQ(t->seats.BoxCodes[6].Voq1, QStringLiteral("13"));

    // "?" counts as given here but not in the stored-code check.
    desk(7, "?", "?");
    EXPECT_EQ(CheckSiteLocatePage(t.console()), SiteLocateValid);
    // CheckSiteLocateCodes reads the stored SeatLocate table: a "?" part on seat 7 gives 2, and a
    // numeric pair gives 1.
    t->seats.SeatLocate[7] = {QStringLiteral("?"), QStringLiteral("2")};
    EXPECT_EQ(CheckSiteLocateCodes(t.console()), 2);
    t->seats.SeatLocate[7] = {QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(CheckSiteLocateCodes(t.console()), 1);
}

TEST_F(SeatChecks, BoxCodePageDuplicatesByBoxesPerChannel)
{
    LoadBoxCodePanel(t.console());
    // With one box per channel, only the first code must be unique. Two seats holding 12 give
    // BoxCodeDuplicateVoq, and both first boxes are flagged.
    t->options.OptBoxNumber = 1;
    codes(1, "12", "");
    codes(2, "12", "");
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodeDuplicateVoq);
    EXPECT_EQ(faultySeats(E::A_CodeText1), (std::vector<int>{1, 2}));

    // With three boxes per channel, the pair is what counts. 12-1 and 12-2 pass, while 12-1 twice
    // is BoxCodeDuplicateVoqPair and only the second boxes are flagged.
    t->options.OptBoxNumber = 3;
    codes(1, "12", "1");
    codes(2, "12", "2");
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodesValid);
    codes(2, "12", "1");
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodeDuplicateVoqPair);
    EXPECT_EQ(faultySeats(E::A_CodeText1), std::vector<int>{});
    EXPECT_EQ(faultySeats(E::A_CodeText2), (std::vector<int>{1, 2}));
}

TEST_F(SeatChecks, BoxCodePageIncompleteAndZylDuplicates)
{
    LoadBoxCodePanel(t.console());
    t->options.OptBoxNumber = 1;
    // A second code with one part filled flags only the empty M_CodeText2 of seat 1, not the
    // filled part.
    codes(1, "12", "", "3", "");
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodeIncomplete);
    EXPECT_EQ(faultySeats(E::M_CodeText2), std::vector<int>{1});
    EXPECT_EQ(faultySeats(E::M_CodeText1), std::vector<int>{});

    // A shown first-code box must be filled.
    codes(1, "12", "", "3", "4");
    model().edit(E::A_CodeText1, 9).Visible = true;
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodeIncomplete);
    EXPECT_EQ(faultySeats(E::A_CodeText1), std::vector<int>{9});

    model().edit(E::A_CodeText1, 9).Visible = false;
    // Hiding seat 9's first box removes that fault. Seat 2's second code 3-04 is then taken as the
    // same as seat 1's 3-4, so both seats are flagged in both second boxes.
    codes(2, "13", "", "3", "04");
    EXPECT_EQ(CheckBoxCodePage(t.console()), BoxCodeDuplicateZyl);
    EXPECT_EQ(faultySeats(E::M_CodeText1), (std::vector<int>{1, 2}));
    EXPECT_EQ(faultySeats(E::M_CodeText2), (std::vector<int>{1, 2}));
}

TEST_F(SeatChecks, StoredTableGates)
{
    // On empty tables the answer is 6. A box code on seat 5 brings it to 2, and a further box code
    // on seat 3, which has a SeatLocate code, brings it to 1. AllBoxCodesHaveSeats is false before
    // these box codes and true after both.
    EXPECT_EQ(CheckBoxCodesComplete(t.console()), 6);
    t->seats.SeatLocate[3] = {QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(CheckBoxCodesComplete(t.console()), 6); // seat-locate codes alone do not count
    EXPECT_FALSE(AllBoxCodesHaveSeats(t.console()));
    t->seats.BoxCodes[5].Voq1 = QStringLiteral("9");
    EXPECT_EQ(CheckBoxCodesComplete(t.console()), 2);
    t->seats.BoxCodes[3].Voq1 = QStringLiteral("10");
    EXPECT_EQ(CheckBoxCodesComplete(t.console()), 1);
    EXPECT_TRUE(AllBoxCodesHaveSeats(t.console()));
}

TEST_F(SeatChecks, FormatSiteLocatePadsBothParts)
{
    // Each part is padded to two characters, the row on the left and the column on the right, so 7
    // and 5 give " 7-5 ". A longer column such as 123 is kept whole, and the row " 3 " comes out
    // as " 3".
    const struct {
        const char *row, *col, *text;
    } cases[] = {{"7", "5", " 7-5 "}, {"12", "10", "12-10"}, {"", "", "  -  "}, {"?", "?", " ?-? "},
                 {"", "5", "  -5 "}, {" 3 ", "123", " 3-123"}};
    for (const auto &c : cases) {
        t->seats.SeatLocate[1] = {QString::fromLatin1(c.row), QString::fromLatin1(c.col)};
        EXPECT_EQ(FormatSiteLocate(t.console(), 1), QString::fromLatin1(c.text));
    }
}

TEST_F(SeatChecks, TakeNextGroupColorCyclesThroughThePaletteInUse)
{
    auto &palette = t->colors.GroupPalette;
    for (auto &entry : palette)
        entry = {0x101010, false};
    palette[3] = {0x030303, true};
    palette[7] = {0x070707, true};
    // Only entries 3 and 7 are in use. From LastPaletteIndex 7 the search wraps round to 3, and
    // from 3 it reaches 7. Each pick is stored in GroupColors under the given group, and index 3
    // becomes the new LastPaletteIndex.
    t->classes.LastPaletteIndex = 7;
    EXPECT_EQ(TakeNextGroupColor(t.console(), 1), 0x030303);
    EXPECT_EQ(t->classes.LastPaletteIndex, 3);
    EXPECT_EQ(t->classes.GroupColors[1], 0x030303);
    EXPECT_EQ(TakeNextGroupColor(t.console(), 2), 0x070707);
    EXPECT_EQ(t->classes.GroupColors[2], 0x070707);

    // No colour in use: the seat colour, not an endless search.
    palette[3].InUse = false;
    palette[7].InUse = false;
    t->colors.SeatNormalColor = 0x424242;
    EXPECT_EQ(TakeNextGroupColor(t.console(), 3), 0x424242);
    EXPECT_EQ(t->classes.LastPaletteIndex, 0);
}

TEST_F(SeatChecks, SeatCountsAndFirstSeatSearches)
{
    auto &info = t->seats.SeatInfo;
    // Seats 2, 3, 4 and 70 are active. Seat 2 has a pending group of 2, so only seats 3 and 4
    // count as unassigned.
    for (int seat : {2, 3, 4, 70})
        info[seat].Active = true;
    t->seats.GroupState[2].New = 2;
    EXPECT_EQ(CountUnassignedSeats(t.console()), 2); // seat 70 lies beyond 64 seats

    // Of the selected seats 3, 4 and 5, seat 4 has Presence state 3 and seat 5 is inactive, which
    // leaves seat 3 as the only selectable one.
    info[3].Selected = info[4].Selected = info[5].Selected = true;
    t->classes.Presence[4].State = 3;
    EXPECT_EQ(CountSelectableSeats(t.console()), 1);

    t->seats.PendingTalk[1].New = true; // inactive
    t->seats.PendingTalk[4].New = true;
    t->seats.PendingTalk[3].Committed = true;
    // Argument 0 searches the New flags and skips inactive seat 1, finding 4. Argument -1 searches
    // the Committed flags and finds 3.
    EXPECT_EQ(FindSeatByTalkFlag(t.console(), 0), 4);
    EXPECT_EQ(FindSeatByTalkFlag(t.console(), -1), 3);
    // FindSeatByFlag7 finds seat 70 through PendingFlag8, while FindSeatByFlag24 finds nothing and
    // returns 0.
    t->seats.PendingFlag8[70].New = true;
    EXPECT_EQ(FindSeatByFlag7(t.console(), 0), 70); // rows 1 to 80 whatever the seat count
    EXPECT_EQ(FindSeatByFlag24(t.console(), 0), 0);

    EXPECT_EQ(OldestHelpSeat(t.console()), 0);
    // Of the two queue entries, the one for seat 5 has the lower second value, 1, and is returned
    // as the oldest.
    t->seats.HelpQueue[1] = {9, 2};
    t->seats.HelpQueue[2] = {5, 1};
    t->seats.HelpQueueCount = 2;
    EXPECT_EQ(OldestHelpSeat(t.console()), 5);
}

TEST_F(SeatChecks, DuplicatePcNumbersAndVideoChannels)
{
    LoadPcNoPanel(t.console());
    LoadVideoChannelPanel(t.console());
    // Seats 2 and 9 share the PC number B5, so the search from seat 9 reports seat 2 through its
    // out parameter. Seat 9's video channel 7 has no twin.
    model().edit(E::PcNoText, 2).Caption = QStringLiteral("B5");
    model().edit(E::PcNoText, 9).Caption = QStringLiteral("B5");
    model().edit(E::VideoChannelText, 9).Caption = QStringLiteral("7");
    int other = 0;
    EXPECT_TRUE(FindDuplicatePcNo(t.console(), 9, other));
    EXPECT_EQ(other, 2);
    EXPECT_FALSE(FindDuplicateVideoChannel(t.console(), 9, other));
    EXPECT_FALSE(FindDuplicateVideoChannel(t.console(), 1, other)); // empty texts never match
}
