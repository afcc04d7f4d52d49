/*
 * Tests the seat map's right-click menus: which menu a seat opens on each settings page, and the
 * commands that colour a channel's seats, colour a row, and set and clear divider lines. The
 * fixture answers the modal colour picker through a ModalAnswerer. After pickNext, each time the
 * picker opens it records the ColorPickKind in use, then clicks option 1 and the set button.
 * Results are read back from the seat control model, the seatmap state and the message keys
 * gathered by SeatPageTest.
 */
#include "seat_page_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "options/options_state.h"
#include "seatmap/seat_menus.h"
#include "seatmap/seatmap_state.h"
#include "seatmap/select_color_form.h"
#include "support/modal_answerer.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using E = SeatElement;

class SeatMenus : public SeatPageTest {
protected:
    // The teacher picks the colour in the picker from now on (until then
    // the picker is closed at once).
    void pickNext(qint32 color)
    {
        // The tests expect option 1 of the picker to give the colour stored in palette slot 1, so
        // writing 0x00AA00 here makes the next pick return 0x00AA00.
        t->colors.GroupPalette[1] = {color, true};
        picker.answerWith([this](SelectColorForm &form) {
            // The kind is recorded before any click, so picks gains one entry each time the picker
            // opens. A test can then show that the picker never opened (picks empty) or that it
            // opened with kind 1.
            picks.push_back(t->optionDialogs.ColorPickKind);
            form.SelectOption(1)->click();
            form.SetButton()->click();
        });
    }
    ModalAnswerer<SelectColorForm> picker;
    std::vector<int> picks;
};

} // namespace

// On the box-codes page the menu depends on OptBoxNumber: 1 gives LocateMapNow and 2 gives
// BoxCall. Seat 65, beyond the 64 grid seats, and the seat-number page both give None, and neither
// None result overwrites MenuSeat, which stays 7 from the divider-page call.
TEST_F(SeatMenus, RightClickOpensThePagesMenu)
{
    t->core.CurrentFunctionItem = BoxCodesPage;
    t->options.OptBoxNumber = 1;
    EXPECT_EQ(SeatMenuFor(t.console(), 5), SeatMenu::LocateMapNow);
    t->options.OptBoxNumber = 2;
    EXPECT_EQ(SeatMenuFor(t.console(), 5), SeatMenu::BoxCall);
    EXPECT_EQ(t->seatmap.MenuSeat, 5);
    t->core.CurrentFunctionItem = SeatAllocationPage;
    EXPECT_EQ(SeatMenuFor(t.console(), 6), SeatMenu::SiteLocate);
    t->core.CurrentFunctionItem = SeparationLinePage;
    EXPECT_EQ(SeatMenuFor(t.console(), 7), SeatMenu::SiteLine);
    EXPECT_EQ(SeatMenuFor(t.console(), 65), SeatMenu::None);
    t->core.CurrentFunctionItem = SeatNumberPage;
    EXPECT_EQ(SeatMenuFor(t.console(), 8), SeatMenu::None);
    EXPECT_EQ(t->seatmap.MenuSeat, 7);
}

// Seats 1 and 2 share first code 12 and differ only in the second code, while seat 3 has 13. The
// team colour chosen from seat 1 therefore reaches seats 1 and 2 and both SeatFixedColor entries,
// but not seat 3.
TEST_F(SeatMenus, TeamColourGoesToEverySeatOfTheChannel)
{
    LoadBoxCodePanel(t.console());
    t->options.OptBoxNumber = 2;
    setText(E::A_CodeText1, 1, QStringLiteral("12"));
    setText(E::A_CodeText2, 1, QStringLiteral("1"));
    setText(E::A_CodeText1, 2, QStringLiteral("12"));
    setText(E::A_CodeText2, 2, QStringLiteral("2"));
    setText(E::A_CodeText1, 3, QStringLiteral("13"));
    setText(E::A_CodeText2, 3, QStringLiteral("1"));
    t->seatmap.MenuSeat = 1;

    MenuDefGroupTeamColor_Click(t.console()); // a picker closed at once picks nothing
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageNone);

    pickNext(0x00AA00);
    MenuDefGroupTeamColor_Click(t.console());
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_EQ(color(E::BackColorShap, 1), 0x00AA00);
    EXPECT_EQ(color(E::BackColorShap, 2), 0x00AA00);
    EXPECT_EQ(t->seatmap.SeatFixedColor[2], 0x00AA00);
    EXPECT_NE(color(E::BackColorShap, 3), 0x00AA00);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageBoxCodes);
    // Applying the picked colour leaves no seat box holding focus.
    EXPECT_FALSE(model().focus().onSeat);

    // Seat 4 has no codes typed, so the command stops with the unfinished-code message.
    t->seatmap.MenuSeat = 4;
    MenuDefGroupTeamColor_Click(t.console());
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_ThisSiteBoxCodeSetNoFinish")});

    // Clearing sets both the shape colour and the SeatFixedColor entry of the channel's seats back
    // to SeatNormalColor.
    MenuClearGroupTeamColor_Click(t.console());
    EXPECT_EQ(color(E::BackColorShap, 2), t->colors.SeatNormalColor);
    EXPECT_EQ(t->seatmap.SeatFixedColor[2], t->colors.SeatNormalColor);
}

// The picker is armed, but seat 1's row code "?" and seat 2's empty code each stop the command
// with their own message before the picker opens. Once seats 2 and 20 both hold row 3, the colour
// is stored under LocateColorTable[3] and painted on seat 20 as well.
TEST_F(SeatMenus, RowColourNeedsARow)
{
    LoadDeskCodePanel(t.console());
    setText(E::Desk_CodeText1, 1, QStringLiteral("?"));
    t->seats.SeatInfo[1].Active = true;
    t->seatmap.MenuSeat = 1;
    pickNext(0x112233);
    MenuDefSiteLocateColor_Click(t.console());
    t->seatmap.MenuSeat = 2;
    MenuDefSiteLocateColor_Click(t.console());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("MStr_ThisSiteLocateSetNoFinish"),
                                     QStringLiteral("MStr_ThisSiteBoxCodeNoSet")}));
    EXPECT_TRUE(picks.empty());

    setText(E::Desk_CodeText1, 2, QStringLiteral("3"));
    setText(E::Desk_CodeText1, 20, QStringLiteral("3"));
    MenuDefSiteLocateColor_Click(t.console());
    EXPECT_EQ(t->seatmap.LocateColorTable[3], 0x112233);
    EXPECT_EQ(color(E::BackColorShap, 20), 0x112233);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageSiteLocate);

    MenuClearSiteLocateColor_Click(t.console());
    EXPECT_EQ(t->seatmap.LocateColorTable[3], t->colors.SeatNormalColor);
    EXPECT_EQ(color(E::BackColorShap, 20), t->colors.SeatNormalColor);
}

// Choosing the divider colour alone leaves ChangedSettingsPage at none; placing or clearing
// dividers marks the dividers page. In slot 3 the first true click shows the V shape with VSet -1,
// and the false click draws the H shape in the current colour. A second true click hides V again
// and sets VSet back to 0.
TEST_F(SeatMenus, DividerLinesColourAndClear)
{
    t->core.CurrentFunctionItem = SeparationLinePage;
    LoadDividerPanel(t.console());
    MenuSelectSiteLineColor_Click(t.console()); // cancelled: the colour stays
    EXPECT_EQ(t->seatmap.SiteLineColor, DefaultDividerColor);
    t->colorDialogResponder = [](qint32 current) {
        EXPECT_EQ(current, DefaultDividerColor) << "the dialog starts at the colour in use";
        return qint32(0x0000FF);
    };
    MenuSelectSiteLineColor_Click(t.console());
    EXPECT_EQ(t->seatmap.SiteLineColor, 0x0000FF);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageNone);

    DivideButton_Click(t.console(), true, 3);
    DivideButton_Click(t.console(), false, 3);
    EXPECT_TRUE(model().at(E::V_DivideShape, 3).Visible);
    EXPECT_EQ(model().at(E::H_DivideShape, 3).BackColor, 0x0000FF);
    EXPECT_EQ(t->seatmap.Dividers[3].VSet, -1);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageDividers);
    DivideButton_Click(t.console(), true, 3);
    EXPECT_FALSE(model().at(E::V_DivideShape, 3).Visible);
    EXPECT_EQ(t->seatmap.Dividers[3].VSet, 0);

    // Reset first, so the test shows that clearing on its own marks the dividers page.
    t->seatmap.ChangedSettingsPage = ChangedPageNone;
    // Clearing hides slot 3's horizontal divider and returns its colour to DefaultDividerColor and
    // HSet to 0, in both the shape and the Dividers table.
    MenuClearSiteLine_Click(t.console());
    EXPECT_FALSE(model().at(E::H_DivideShape, 3).Visible);
    EXPECT_EQ(model().at(E::H_DivideShape, 3).BackColor, DefaultDividerColor);
    EXPECT_EQ(t->seatmap.Dividers[3].HColor, DefaultDividerColor);
    EXPECT_EQ(t->seatmap.Dividers[3].HSet, 0);
    EXPECT_EQ(t->seatmap.ChangedSettingsPage, ChangedPageDividers);
}
