/*
 * Tests how the seat map paints seat background shapes: resets to SeatNormalColor, colouring by
 * booth or by play area, region colours taken from the row of a seat's locate code, and the F8
 * switch of the seat label mode. The fixture gives seats 1 to 64 the locate codes of an 8-column
 * grid and paints every background shape Painted. Any shape a call leaves alone therefore still
 * shows Painted.
 */
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "seatfaces/label_mode.h"
#include "seatmap/seat_colors.h"

#include "seat_map_fixture.h"

#include <gtest/gtest.h>

namespace {

class SeatColors : public ::testing::Test, protected SeatMapFixture {
protected:
    SeatColors()
    {
        for (int seat = 1; seat <= 64; ++seat) {
            // Rows come from (seat - 1) / 8 + 1 and columns from (seat - 1) % 8 + 1, so seat 10
            // gets row 2, column 2.
            seats().SeatLocate[seat] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
            controls().edit(SeatElement::BackColorShap, seat).BackColor = Painted;
        }
    }
    static constexpr qint32 Painted = 0x123456;
};

} // namespace

TEST_F(SeatColors, ResetsTouchOnlyTheSeatsTheyName)
{
    activate({1, 2});
    // Seat 1 stays selected, seat 2 is unselected and seat 3 is inactive.
    // ResetUnselectedSeatColors resets only seat 2, and ResetSeatColors also resets seat 3.
    seats().SeatInfo[2].Selected = false;
    ResetUnselectedSeatColors(console());
    EXPECT_EQ(fill(1), Painted) << "selected";
    EXPECT_EQ(fill(2), t->colors.SeatNormalColor);
    EXPECT_EQ(fill(3), Painted) << "inactive";
    ResetSeatColors(console());
    EXPECT_EQ(fill(3), t->colors.SeatNormalColor);
}

TEST_F(SeatColors, BoothsColourActiveSeatsByComboOnTheBoothPageElseByTable)
{
    activate({1, 2, 3, 4});
    LoadBoothPanel(console());
    t->core.CurrentFunction = 99;
    // Item 14 is the booth page, where the combo decides. Index 2 gives BoothColor, indexes 0 and
    // -1 do not, and seat 4's booth table entry is ignored.
    t->core.CurrentFunctionItem = 14;
    t->settings.BoothColor = 0x00FF00;
    controls().edit(SeatElement::TranRoomCombo, 1).ListIndex = 0;
    controls().edit(SeatElement::TranRoomCombo, 2).ListIndex = -1;
    controls().edit(SeatElement::TranRoomCombo, 3).ListIndex = 2;
    t->settings.SeatBoothTable[4] = 1; // the table does not count on the page
    ColorSeatsByBooth(console());
    EXPECT_EQ(fill(1), t->colors.SeatNormalColor);
    EXPECT_EQ(fill(2), t->colors.SeatNormalColor);
    EXPECT_EQ(fill(3), 0x00FF00);
    EXPECT_EQ(fill(4), t->colors.SeatNormalColor);
    EXPECT_EQ(fill(5), Painted) << "inactive seats are not touched";

    // On item 3 the booth table decides and the combos are ignored, so seat 4 is coloured and seat
    // 3 is reset.
    t->core.CurrentFunctionItem = 3;
    ColorSeatsByBooth(console());
    EXPECT_EQ(fill(4), 0x00FF00);
    EXPECT_EQ(fill(3), t->colors.SeatNormalColor);

    t->settings.BoothColor = -1;
    controls().edit(SeatElement::BackColorShap, 4).BackColor = Painted;
    ColorSeatsByBooth(console());
    EXPECT_EQ(fill(4), Painted) << "no booth colour: the seat keeps its own";
}

TEST_F(SeatColors, PlayAreasColourTheInactiveSeats)
{
    activate({1});
    LoadBoothCodePanel(console());
    t->core.CurrentFunction = 99;
    // On item 15 only inactive seats are painted. Seat 2 with combo index 2 gets PlayAreaColor,
    // seat 3 with no choice is reset, and active seat 1 keeps Painted despite its index of 1.
    t->core.CurrentFunctionItem = 15;
    seatmap().PlayAreaColor = 0x0000FF;
    controls().edit(SeatElement::TranRoomCombo, 1).ListIndex = 1;
    controls().edit(SeatElement::TranRoomCombo, 2).ListIndex = 2;
    ColorIdleSeatsByArea(console());
    EXPECT_EQ(fill(1), Painted);
    EXPECT_EQ(fill(2), 0x0000FF);
    EXPECT_EQ(fill(3), t->colors.SeatNormalColor);
}

TEST_F(SeatColors, RegionColourOnlyForRegionsOneToTwenty)
{
    seatmap().LocateColorTable[3] = 0x333333;
    // The row text is read as a number. " 3 " finds table entry 3, while 25, "?" and 0 fall
    // outside 1 to 20, so the default -7 is returned.
    seats().SeatLocate[20].Row = QStringLiteral(" 3 ");
    seats().SeatLocate[21].Row = QStringLiteral("25");
    seats().SeatLocate[22].Row = QStringLiteral("?");
    seats().SeatLocate[23].Row = QStringLiteral("0");
    EXPECT_EQ(RegionColor(console(), 20, -7), 0x333333);
    for (int seat : {21, 22, 23})
        EXPECT_EQ(RegionColor(console(), seat, -7), -7) << seat;
}

TEST_F(SeatColors, F8SwitchesTheLabelModeAndRemembersItForTheTeacher)
{
    t->core.CurrentTeacherRow = 4;
    activateAll();
    // Each F8 flips ShowLocateCodeFlag between 0 and 1, stores the new value in column 23 of the
    // current teacher's row, and redraws all 64 seats. markUndrawn clears the record so the second
    // switch is counted on its own.
    ToggleSeatLabelMode(console());
    EXPECT_EQ(seatmap().ShowLocateCodeFlag, 1);
    EXPECT_EQ(t->core.Teachers[4][23].toNumber(), 1);
    EXPECT_EQ(drawn().size(), 64) << "the switch redraws every seat";
    markUndrawn();
    ToggleSeatLabelMode(console());
    EXPECT_EQ(seatmap().ShowLocateCodeFlag, 0);
    EXPECT_EQ(t->core.Teachers[4][23].toNumber(), 0);
    EXPECT_EQ(drawn().size(), 64) << "the switch redraws every seat";
}

TEST_F(SeatColors, F8RefusedWhileASeatLocateCodeIsIncomplete)
{
    t->texts.set(QStringLiteral("MStr_SiteLocateSetNoFinish"), QStringLiteral("not complete"));
    QStringList shown;
    t->messageResponder = [&](const MessageRequest &request) {
        shown.append(request.text + QLatin1Char('|') + request.caption + QLatin1Char('|') + QString::number(request.style));
        return int(MsgOk);
    };
    activateAll();
    // A "?" in one seat's locate column is enough to refuse. One information message is shown, the
    // flag stays 0, and no seat is redrawn.
    seats().SeatLocate[9].Col = QStringLiteral("?");
    ToggleSeatLabelMode(console());
    EXPECT_EQ(shown, QStringList{QStringLiteral("not complete|Information|64")});
    EXPECT_EQ(seatmap().ShowLocateCodeFlag, 0);
    EXPECT_TRUE(drawn().isEmpty());
}
