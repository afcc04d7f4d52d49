/*
 * Tests how the per-seat control sets of the seat map are created and laid out. The Load and
 * Unload functions create or remove a set of elements across the seats and track it with isLoaded.
 * Each element is placed at an offset from the seat's SeatPos rectangle. Some layouts depend on
 * options read at load time, and pages that share an element array rebuild it with their own items
 * and position. The fixture builds the seat grid first, so SeatPos holds every seat's rectangle.
 */
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

class SeatControls : public ::testing::Test {
protected:
    void SetUp() override { BuildSeatGrid(t.console()); }
    SeatControlModel &model() { return t->seats.controls; }
    QPointF topLeft(SeatElement e, int seat) { return model().at(e, seat).Bounds.topLeft(); }
    TestConsole t;
};

} // namespace

TEST_F(SeatControls, LoadedFlagFollowsLoadAndUnloadAndSecondCallsDoNothing)
{
    // Loading creates a hidden PcNoText for seats 1 to 64, and a second load keeps the edited
    // caption. Unloading twice leaves the set unloaded with its elements gone.
    EXPECT_FALSE(model().isLoaded(SeatControlSet::PcNoPanel));
    LoadPcNoPanel(t.console());
    EXPECT_TRUE(model().isLoaded(SeatControlSet::PcNoPanel));
    model().edit(SeatElement::PcNoText, 3).Caption = QStringLiteral("B5");
    LoadPcNoPanel(t.console()); // harmless: the elements stay as they are
    EXPECT_EQ(model().at(SeatElement::PcNoText, 3).Caption, QStringLiteral("B5"));
    for (int seat = 1; seat <= 64; ++seat) {
        EXPECT_TRUE(model().exists(SeatElement::PcNoText, seat));
        EXPECT_FALSE(model().at(SeatElement::PcNoText, seat).Visible);
    }
    UnloadPcNoPanel(t.console());
    UnloadPcNoPanel(t.console());
    EXPECT_FALSE(model().isLoaded(SeatControlSet::PcNoPanel));
    EXPECT_FALSE(model().exists(SeatElement::PcNoText, 3));
}

TEST_F(SeatControls, BoxCodeRowMovesWithTheZylOptionAndBoxesPerChannel)
{
    // Without OptZylBox, only the first-code row is laid out, with two-character boxes and a V
    // label, its label placed at (31, 37).
    t->options.OptZylBox = false;
    t->options.OptBoxNumber = 1;
    LoadBoxCodePanel(t.console());
    EXPECT_EQ(topLeft(SeatElement::A_Label1, 1), QPointF(31, 37));
    EXPECT_EQ(topLeft(SeatElement::A_CodeText1, 1), QPointF(47, 36));
    EXPECT_EQ(model().at(SeatElement::A_CodeText1, 1).MaxLength, 2);
    EXPECT_EQ(model().at(SeatElement::A_Label1, 1).Caption, QStringLiteral("V"));
    // Unloading first makes the next load lay out the set again with OptZylBox on.
    UnloadBoxCodePanel(t.console());

    // With the option, the first-code label moves up to (15, 22), a second-code row is added, and
    // each of its boxes sits 29 pixels below the matching first-code box.
    t->options.OptZylBox = true;
    LoadBoxCodePanel(t.console());
    EXPECT_EQ(topLeft(SeatElement::A_Label1, 1), QPointF(15, 22));
    EXPECT_EQ(topLeft(SeatElement::A_CodeText1, 1), QPointF(31, 21));
    EXPECT_EQ(topLeft(SeatElement::M_Label1, 1), QPointF(14, 51));
    EXPECT_EQ(topLeft(SeatElement::M_CodeText1, 1), QPointF(30, 50));
    EXPECT_EQ(topLeft(SeatElement::M_CodeText2, 1), topLeft(SeatElement::A_CodeText2, 1) + QPointF(0, 29));
    EXPECT_EQ(model().at(SeatElement::M_Label2, 1).Caption, QStringLiteral("-"));
}

TEST_F(SeatControls, PagesSharingAnArrayRecreateItWithTheirOwnList)
{
    // The booth page fills TranRoomCombo with a blank entry and " 0" to " 9", 11 in all, placed 19
    // right and 43 down from the seat's corner.
    LoadBoothPanel(t.console());
    const SeatControl &booth = model().at(SeatElement::TranRoomCombo, 5);
    ASSERT_EQ(booth.Items.size(), 11);
    EXPECT_EQ(booth.Items[0], QString());
    EXPECT_EQ(booth.Items[1], QStringLiteral(" 0"));
    EXPECT_EQ(booth.Items[10], QStringLiteral(" 9"));
    EXPECT_EQ(booth.Bounds.topLeft(), QPointF(t->seats.SeatPos[5].left() + 19, t->seats.SeatPos[5].top() + 43));

    UnloadBoothPanel(t.console());
    // After the booth page is unloaded, the booth-code page rebuilds the same combo array. It has
    // a blank, A and B, sits 32 pixels higher, and lays out its own box codes.
    LoadBoothCodePanel(t.console());
    const SeatControl &stage = model().at(SeatElement::TranRoomCombo, 5);
    EXPECT_EQ(stage.Items, (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(stage.Bounds.topLeft(), QPointF(t->seats.SeatPos[5].left() + 19, t->seats.SeatPos[5].top() + 11));
    EXPECT_EQ(topLeft(SeatElement::A_CodeText1, 1), QPointF(9 + 46, 7 + 47));
}

TEST_F(SeatControls, BoxCallTooltipsAndDividerButtonsOnHalfPixels)
{
    // With 80 seats, the box-call tooltips reach seat 80. The divider buttons use the half-pixel
    // offset 36.5 and the bottom or right edge minus 1, which QPointF keeps exactly.
    ChangeSeatCount(t.console(), 80);
    LoadBoxCallPanel(t.console());
    LoadDividerPanel(t.console());
    EXPECT_EQ(model().at(SeatElement::BoxCallButton, 7).ToolTip, QStringLiteral(" ID : 7 "));
    EXPECT_EQ(model().at(SeatElement::BoxCallButton, 80).ToolTip, QStringLiteral(" ID : 80 "));
    EXPECT_EQ(model().at(SeatElement::BoxCallButton, 80).Caption, QStringLiteral("1-1"));
    const QRect s = t->seats.SeatPos[1];
    EXPECT_EQ(topLeft(SeatElement::H_DivideButton, 1), QPointF(s.left() + 36.5, s.bottom() - 1));
    EXPECT_EQ(topLeft(SeatElement::V_DivideButton, 1), QPointF(s.right() - 1, s.top() + 33));
    EXPECT_EQ(topLeft(SeatElement::ReadA_CodeText1, 1), QPointF(s.left() + 32, s.top() + 45));
    EXPECT_EQ(topLeft(SeatElement::ReadA_CodeText2, 1), QPointF(s.left() + 70, s.top() + 45));
}

TEST_F(SeatControls, BackgroundShapesAreShownAtOnceAndRefreshThePendingCopies)
{
    t->colors.SeatNormalColor = 0x123456;
    t->seats.SeatInfo[9].Talk = true;
    t->seats.PendingTalk[9] = {};
    // The back shapes are visible as soon as they load and take SeatNormalColor. Loading also
    // copies seat 9's Talk into both New and Committed of its cleared PendingTalk entry.
    LoadSeatBackShapes(t.console());
    const SeatControl &shape = model().at(SeatElement::BackColorShap, 9);
    EXPECT_TRUE(shape.Visible);
    EXPECT_EQ(shape.BackColor, 0x123456);
    EXPECT_EQ(shape.Bounds, QRectF(8, 97, 86, 76));
    EXPECT_TRUE(t->seats.PendingTalk[9].New) << "the pending copies follow the seat table";
    EXPECT_TRUE(t->seats.PendingTalk[9].Committed);

    model().edit(SeatElement::BackColorShap, 9).BackColor = 0xFF;
    // ResetSeatColorsBoxCode puts a repainted shape back to SeatNormalColor.
    ResetSeatColorsBoxCode(t.console());
    EXPECT_EQ(model().at(SeatElement::BackColorShap, 9).BackColor, 0x123456);
}

TEST_F(SeatControls, SeatFacesTakeTheirTemplateColours)
{
    // The seat faces take fixed template colours for the name shape, name label and number label.
    // The locate label is transparent, and the talk image is hidden at 32 by 32.
    LoadSeatFacePanel(t.console());
    EXPECT_EQ(model().at(SeatElement::StdNameShape, 4).BackColor, 15793151);
    EXPECT_EQ(model().at(SeatElement::StdNameLabel, 4).BackColor, 15793151);
    EXPECT_EQ(model().at(SeatElement::StdNoLabel, 4).ForeColor, 12582912);
    EXPECT_TRUE(model().at(SeatElement::SiteLocateLabel, 4).Transparent);
    EXPECT_FALSE(model().at(SeatElement::TalkPointImage, 4).Visible);
    EXPECT_EQ(model().at(SeatElement::TalkPointImage, 4).Bounds.size(), QSizeF(32, 32));
}
