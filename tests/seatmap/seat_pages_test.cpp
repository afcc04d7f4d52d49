/*
 * Tests the seat setup pages for PC numbers, video channels, booths, stage areas and IP bytes. The
 * tests check what each box accepts while typing and how its value is normalised when focus
 * leaves. They also check which message a bad or duplicate value brings, and how the box colour,
 * focus and ChangedSettingsPage change. CheckSeatCode is tested on its own with a bare
 * TestConsole. The rest use SeatPageTest: each loads the page's panel, then calls its focus, key
 * and click handlers.
 */
#include "seat_page_fixture.h"

#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "panel/panel_state.h"
#include "seatmap/check_seat_code.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

namespace {

using E = SeatElement;

} // namespace

// Each case gives the typed text, the text after the call, and the answer. A valid form comes back
// trimmed, upper-cased and without leading zeros. B5 answers 3, every malformed entry answers 2,
// and E8, which seat 4 holds, answers 1. Seat 5's B5 does not count, because seat 5 has no VOQ
// code.
TEST(CheckSeatCode, PcNumbersAreOneLetterAndANumberTo99)
{
    TestConsole t;
    const struct {
        const char *typed, *normal;
        int answer;
    } cases[] = {{" b05 ", "B5", 3}, {"B0", "B0", 2}, {"B100", "B100", 2}, {"BB5", "BB5", 2},
                 {"B", "B", 2},       {"5", "5", 2},   {"E8", "E8", 1},     {"B-5", "B-5", 2}};
    t->seats.BoxCodes[4].Voq1 = QStringLiteral("3");
    t->seatmap.PcNo[4] = QStringLiteral("E8");
    t->seatmap.PcNo[5] = QStringLiteral("B5"); // no VOQ code at seat 5
    for (const auto &c : cases) {
        QString text = QString::fromLatin1(c.typed);
        EXPECT_EQ(CheckSeatCode(t.console(), text, true), c.answer) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.normal)) << c.typed;
    }
}

// A digit cannot start a PC number and a second letter is refused, so typing "5" and then "bc05"
// leaves "B05". Leaving the box turns that into "B5" and marks both the box and the PC-number page
// as edited.
TEST_F(SeatPageTest, PcNumberTypingAndNormalForm)
{
    t->core.CurrentFunctionItem = SeatNumberPage;
    LoadPcNoPanel(t.console());
    t->seats.SeatInfo[3].Active = true;
    type(E::PcNoText, 3, QStringLiteral("5"));
    EXPECT_EQ(text(E::PcNoText, 3), QString());
    press(E::PcNoText, 3, QStringLiteral("bc05"));
    EXPECT_EQ(text(E::PcNoText, 3), QStringLiteral("B05"));
    SeatSetupLostFocus(t.console(), E::PcNoText, 3);
    EXPECT_EQ(text(E::PcNoText, 3), QStringLiteral("B5"));
    EXPECT_EQ(color(E::PcNoText, 3), EditedColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPagePcNo);

    // B0 fails the format check: the message comes, the box is emptied and focus stays on it for
    // another try.
    replace(E::PcNoText, 3, QStringLiteral("B0"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_PcNoFormatExample")});
    EXPECT_EQ(text(E::PcNoText, 3), QString());
    EXPECT_EQ(model().focus(), focusOn(E::PcNoText, 3));

    // A seat that lost its box loses its PC number.
    replace(E::PcNoText, 4, QStringLiteral("C2"));
    EXPECT_EQ(text(E::PcNoText, 4), QString());
}

// With the default OK answer, the new duplicate is dropped and focus stays on seat 2. With
// MsgCancel, the older holder, seat 1, is cleared and marked edited, and seat 2 keeps the value.
// "a01" and "07" clash with "A1" and "7", so values are compared after normalising.
TEST_F(SeatPageTest, DuplicatePcNumbersAndVideoChannelsLetTheInstallerChoose)
{
    LoadPcNoPanel(t.console());
    LoadVideoChannelPanel(t.console());
    t->seats.SeatInfo[1].Active = t->seats.SeatInfo[2].Active = true;
    setText(E::PcNoText, 1, QStringLiteral("A1"));
    replace(E::PcNoText, 2, QStringLiteral("a01"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_AskReSetPcNo")});
    EXPECT_EQ(text(E::PcNoText, 2), QString());
    EXPECT_EQ(text(E::PcNoText, 1), QStringLiteral("A1"));
    EXPECT_EQ(model().focus(), focusOn(E::PcNoText, 2));

    answers = {MsgCancel};
    replace(E::PcNoText, 2, QStringLiteral("A1"));
    EXPECT_EQ(text(E::PcNoText, 1), QString());
    EXPECT_EQ(color(E::PcNoText, 1), EditedColor);
    EXPECT_EQ(text(E::PcNoText, 2), QStringLiteral("A1"));

    setText(E::VideoChannelText, 1, QStringLiteral("7"));
    answers = {MsgCancel};
    replace(E::VideoChannelText, 2, QStringLiteral("07"));
    EXPECT_EQ(messages.last(), QStringLiteral("MStr_AskReSetVideoChannel"));
    EXPECT_EQ(text(E::VideoChannelText, 2), QStringLiteral("7"));
    EXPECT_EQ(text(E::VideoChannelText, 1), QString());
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageVideoChannel);
}

// Typing "x8-1" into a box holding "3" keeps only the digits, giving "381". Leaving the box puts
// back the "3" it held, with SetupBoxColor. Then 80 is accepted and marked edited, and 0 empties
// the box, all without a message.
TEST_F(SeatPageTest, VideoChannelRangeAndFilter)
{
    LoadVideoChannelPanel(t.console());
    setText(E::VideoChannelText, 5, QStringLiteral("3"));
    type(E::VideoChannelText, 5, QStringLiteral("x8-1"));
    EXPECT_EQ(text(E::VideoChannelText, 5), QStringLiteral("381"));
    SeatSetupLostFocus(t.console(), E::VideoChannelText, 5);
    EXPECT_EQ(text(E::VideoChannelText, 5), QStringLiteral("3"));
    EXPECT_EQ(color(E::VideoChannelText, 5), SetupBoxColor);
    replace(E::VideoChannelText, 5, QStringLiteral("80"));
    EXPECT_EQ(color(E::VideoChannelText, 5), EditedColor);
    replace(E::VideoChannelText, 6, QStringLiteral("0"));
    EXPECT_EQ(text(E::VideoChannelText, 6), QString());
    EXPECT_TRUE(messages.isEmpty());
}

// Index 0, the empty entry, may repeat. A second seat choosing index 4 gets MStr_NoDuplicate, and
// its combo is reset to -1. Inactive seat 9 choosing 4 brings no further message. On the
// stage-area page, a second seat choosing area 1 gets MStr_PlayAreaDuplicate, while the first seat
// keeps the area.
TEST_F(SeatPageTest, BoothsAndStageAreasBelongToOneSeatEach)
{
    t->core.CurrentFunctionItem = BoothPage;
    t->core.CurrentFunction = 99;
    t->settings.BoothColor = 0x00CCFF;
    t->seatmap.PlayAreaColor = 0x33AA33;
    LoadBoothPanel(t.console());
    LoadSeatBackShapes(t.console());
    for (int seat : {1, 2, 3})
        t->seats.SeatInfo[seat].Active = true;
    auto choose = [&](int seat, int index) {
        model().edit(E::TranRoomCombo, seat).ListIndex = index;
        TranRoomCombo_Click(t.console(), seat);
    };
    choose(1, 4);
    choose(2, 0);
    choose(3, 0); // the empty entry may repeat
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageBooths);
    choose(2, 4);
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_NoDuplicate")});
    EXPECT_EQ(model().at(E::TranRoomCombo, 2).ListIndex, -1);
    EXPECT_EQ(color(E::BackColorShap, 1), 0x00CCFF) << "booth seats take the booth colour";
    EXPECT_EQ(color(E::BackColorShap, 2), t->colors.SeatNormalColor);
    choose(9, 4); // an inactive seat is not a booth seat
    EXPECT_EQ(messages.size(), 1);

    UnloadBoothPanel(t.console());
    t->core.CurrentFunctionItem = StageAreaPage;
    LoadBoothCodePanel(t.console());
    choose(10, 1);
    choose(11, 1);
    EXPECT_EQ(messages.last(), QStringLiteral("MStr_PlayAreaDuplicate"));
    EXPECT_EQ(model().at(E::TranRoomCombo, 11).ListIndex, -1);
    EXPECT_EQ(model().at(E::TranRoomCombo, 10).ListIndex, 1);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageStageAreas);
    EXPECT_EQ(color(E::BackColorShap, 10), 0x33AA33) << "stage-area places take the area colour";
}

// Seat 10's box silently keeps "5" when "72" is entered. An empty value is accepted and marks the
// stage-area page changed without setting SiteLocateChanged. With a source-button slot holding 33,
// the value 33 is accepted without setting ChannelSetupChanged. Enter then takes focus off the
// seat boxes.
TEST_F(SeatPageTest, StageAreaChannelCode)
{
    t->core.CurrentFunctionItem = StageAreaPage;
    LoadBoothCodePanel(t.console());
    t->seats.BoxCodes[10].Voq1 = QStringLiteral("30"); // not the reference on this page
    setText(E::A_CodeText1, 10, QStringLiteral("5"));
    replace(E::A_CodeText1, 10, QStringLiteral("72"));
    EXPECT_EQ(text(E::A_CodeText1, 10), QStringLiteral("5"));
    EXPECT_TRUE(messages.isEmpty());
    replace(E::A_CodeText1, 10, QString());
    EXPECT_EQ(color(E::A_CodeText1, 10), EditedColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageStageAreas);
    EXPECT_FALSE(t->seatmap.SiteLocateChanged);

    t->panel.SourceButtonSlots[4] = {true, 5, 33};
    replace(E::A_CodeText1, 11, QStringLiteral("33"));
    EXPECT_EQ(text(E::A_CodeText1, 11), QStringLiteral("33"));
    EXPECT_FALSE(t->seatmap.ChannelSetupChanged);

    type(E::A_CodeText1, 11, QStringLiteral("\r"));
    EXPECT_FALSE(model().focus().onSeat);
}

// 256 brings the range message, an empty box, FaultColor and kept focus. While "0255" is typed the
// box returns to SetupBoxColor, and leaving drops the leading zero. "012" at seat 49 matches
// hidden seat 30's "12", so seat 49 is cleared, seat 30's box turns FaultColor and the page stays
// unchanged.
TEST_F(SeatPageTest, IpBytesInRangeAndNeverTwice)
{
    t->core.CurrentFunctionItem = IpPage;
    LoadIpPanel(t.console());
    show(E::IpText, 57);
    show(E::IpText, 49);
    replace(E::IpText, 57, QStringLiteral("256"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_SetOverRange")});
    EXPECT_EQ(text(E::IpText, 57), QString());
    EXPECT_EQ(color(E::IpText, 57), FaultColor);
    EXPECT_EQ(model().focus(), focusOn(E::IpText, 57));

    type(E::IpText, 57, QStringLiteral("0255"));
    EXPECT_EQ(color(E::IpText, 57), SetupBoxColor);
    SeatSetupLostFocus(t.console(), E::IpText, 57);
    EXPECT_EQ(text(E::IpText, 57), QStringLiteral("255"));

    setText(E::IpText, 30, QStringLiteral("12")); // a hidden seat's box still counts
    replace(E::IpText, 49, QStringLiteral("012"));
    EXPECT_EQ(messages.last(), QStringLiteral("MStr_SetValSame"));
    EXPECT_EQ(text(E::IpText, 49), QString());
    EXPECT_EQ(color(E::IpText, 30), FaultColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageNone);

    // Enter moves focus from seat 57 to seat 49, one row up.
    press(E::IpText, 57, QStringLiteral("\r"));
    EXPECT_EQ(model().focus(), focusOn(E::IpText, 49));
    press(E::IpText, 49, QStringLiteral("\r")); // seat 41 is hidden: the key box, not the box
    EXPECT_FALSE(model().focus().onSeat);
}
