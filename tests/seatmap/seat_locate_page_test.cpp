/*
 * Checks the seat-locate page, where each seat has a row box and a column box. Out-of-range values
 * are refused, the row sets the seat's colour, Enter and Tab move between the boxes, and the menu
 * copies the locate codes into the ZYL box-code boxes. SetUp opens the seat allocation page with
 * both boxes shown on all 64 seats.
 */
#include "seat_page_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_locate_page.h"
#include "seatmap/seatmap_state.h"

namespace {

using E = SeatElement;

class SeatLocatePage : public SeatPageTest {
protected:
    void SetUp() override
    {
        SeatPageTest::SetUp();
        t->core.CurrentFunctionItem = SeatAllocationPage;
        LoadDeskCodePanel(t.console());
        for (int seat = 1; seat <= 64; ++seat) {
            show(E::Desk_CodeText1, seat);
            show(E::Desk_CodeText2, seat);
        }
    }
};

} // namespace

TEST_F(SeatLocatePage, OutOfRangeValuesReturnToTheTextAtFocus)
{
    setText(E::Desk_CodeText1, 3, QStringLiteral("2"));
    // A refused value brings back the text the box held at focus and leaves the page unchanged. A
    // column of 20 is accepted, turns the box to the edited colour and marks the page as changed.
    enter(E::Desk_CodeText1, 3, QStringLiteral("1"));
    EXPECT_EQ(text(E::Desk_CodeText1, 3), QStringLiteral("2"));
    setText(E::Desk_CodeText2, 3, QStringLiteral("4"));
    replace(E::Desk_CodeText2, 3, QStringLiteral("21"));
    EXPECT_EQ(text(E::Desk_CodeText2, 3), QStringLiteral("4"));
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageNone);
    replace(E::Desk_CodeText2, 3, QStringLiteral("20"));
    EXPECT_EQ(color(E::Desk_CodeText2, 3), EditedColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageSiteLocate);
}

TEST_F(SeatLocatePage, AQuestionMarkGoesAtTheFirstKey)
{
    // A "?" box in the fault colour is emptied by the first key and gets the setup colour back.
    // That first key, 0, is not kept; the next one is.
    setText(E::Desk_CodeText1, 6, QStringLiteral("?"));
    model().edit(E::Desk_CodeText1, 6).BackColor = FaultColor;
    type(E::Desk_CodeText1, 6, QStringLiteral("0"));
    EXPECT_EQ(text(E::Desk_CodeText1, 6), QString());
    EXPECT_EQ(color(E::Desk_CodeText1, 6), SetupBoxColor);
    press(E::Desk_CodeText1, 6, QStringLiteral("5"));
    SeatSetupLostFocus(t.console(), E::Desk_CodeText1, 6);
    EXPECT_EQ(text(E::Desk_CodeText1, 6), QStringLiteral("5"));
    EXPECT_FALSE(t->seatmap.SiteLocateChanged);
}

TEST_F(SeatLocatePage, TheRowColoursTheSeat)
{
    t->colors.SeatNormalColor = 0x0F0F0F;
    t->seatmap.LocateColorTable[3] = 0x030303;
    t->seatmap.LocateColorTable[4] = 0x040404;
    // The plate takes its row's LocateColorTable entry. Changing one row to another leaves
    // SiteLocateChanged unset, while emptying the row restores SeatNormalColor and sets it.
    setText(E::Desk_CodeText1, 10, QStringLiteral("3"));
    replace(E::Desk_CodeText1, 10, QStringLiteral("4"));
    EXPECT_EQ(color(E::BackColorShap, 10), 0x040404);
    EXPECT_FALSE(t->seatmap.SiteLocateChanged);
    replace(E::Desk_CodeText1, 10, QString());
    EXPECT_EQ(color(E::BackColorShap, 10), 0x0F0F0F);
    EXPECT_TRUE(t->seatmap.SiteLocateChanged);
}

TEST_F(SeatLocatePage, EnterGoesFromRowToColumnAndUpTheColumn)
{
    // Enter takes a row box to its seat's column box. A column box follows the column walk, 8 to
    // 57, and Tab does the same, 57 to 49.
    type(E::Desk_CodeText1, 8, QStringLiteral("\r"));
    EXPECT_EQ(model().focus(), focusOn(E::Desk_CodeText2, 8));
    press(E::Desk_CodeText2, 8, QStringLiteral("\r"));
    EXPECT_EQ(model().focus(), focusOn(E::Desk_CodeText1, 57));
    press(E::Desk_CodeText2, 57, QStringLiteral("\t"));
    EXPECT_EQ(model().focus(), focusOn(E::Desk_CodeText1, 49));
}

TEST_F(SeatLocatePage, MatchMCodeCopiesTheStoredCodesIntoTheZylBoxes)
{
    LoadBoxCodePanel(t.console());
    t->seats.SeatLocate[1] = {QStringLiteral("1"), QStringLiteral("1")};
    t->seats.SeatLocate[2] = {QStringLiteral("8"), QStringLiteral("12")};

    MenuLocateMap_Click(t.console()); // no ZYL boxes: not even the question
    EXPECT_TRUE(messages.isEmpty());

    t->options.OptZylBox = true;
    answers = {MsgCancel};
    // The queued Cancel stops the copy. The next click has no Cancel queued, so seat 2's 8-12 is
    // copied and seat 3 is left alone.
    MenuLocateMap_Click(t.console());
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_AskSiteLocateMapToMCode")});
    EXPECT_EQ(text(E::M_CodeText1, 2), QString());

    messages.clear();
    MenuLocateMap_Click(t.console());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(text(E::M_CodeText1, 2), QStringLiteral("8"));
    EXPECT_EQ(text(E::M_CodeText2, 2), QStringLiteral("12"));
    EXPECT_EQ(color(E::M_CodeText2, 2), EditedColor);
    EXPECT_EQ(color(E::M_CodeText1, 3), SetupBoxColor);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageBoxCodes);
}

TEST_F(SeatLocatePage, MatchMCodeRefusesDesksBeyondTheZylRange)
{
    LoadBoxCodePanel(t.console());
    t->options.OptZylBox = true;
    t->seats.SeatLocate[1] = {QStringLiteral("1"), QStringLiteral("1")};
    // An out-of-range desk refuses the whole copy, so even seat 1 is not copied. An unfinished "?"
    // code gets a message of its own.
    t->seats.SeatLocate[9] = {QStringLiteral("7"), QStringLiteral("13")};
    MenuLocateMap_Click(t.console());
    EXPECT_EQ(messages.last(), QStringLiteral("7 - 13 MStr_SiteMapToMCodeFail"));
    EXPECT_EQ(text(E::M_CodeText1, 1), QString());
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageNone);

    t->seats.SeatLocate[9] = {QStringLiteral("?"), QStringLiteral("2")};
    MenuLocateMap_Click(t.console());
    EXPECT_EQ(messages.last(), QStringLiteral("MStr_SiteLocateSetNoFinish"));
}
