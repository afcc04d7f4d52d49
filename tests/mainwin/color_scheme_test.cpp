// The two-tone borders: the line table of the console frames on both
// windows and the colours of the seat cells' lines.
#include "core/color_scheme.h"
#include "core/console_look.h"
#include "panel/frame_borders.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin_fixture.h"

#include <gtest/gtest.h>

namespace {

using E = SeatElement;
constexpr qint32 Dark = 0x123456;
constexpr qint32 Light = 0xABCDEF;

struct LineCase {
    BorderFrame frame;
    BorderLine line;
    QLine main;    // end points on the main window
    QLine handBox; // on the floating console
};

class ColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override { fixture_ = std::make_unique<MainWinFixture>(seats()); }
    virtual int seats() const { return 64; }
    Console &c() { return fixture_->console(); }
    void apply()
    {
        c().colors.DarkLineColor = Dark;
        c().colors.LightLineColor = Light;
        ApplyColorScheme(c());
    }

    std::unique_ptr<MainWinFixture> fixture_;
};

TEST_F(ColorSchemeTest, DistinctiveEndPointsOfBothWindows)
{
    apply();
    const LineCase cases[] = {
        // The teacher frame's top light line starts at X 1, the others at 11.
        {BorderFrame::TeacherClass, BorderLine::UW, {1, 20, 2650, 20}, {1, 20, 2650, 20}},
        {BorderFrame::TeacherClass, BorderLine::RW, {2660, 10, 2660, 1280}, {2660, 10, 2660, 1280}},
        {BorderFrame::Public, BorderLine::UB, {1, 80, 2660, 80}, {1, 80, 2660, 80}},
        // The public frame's bottom light line: X 21, and on the floating
        // console out to the right edge.
        {BorderFrame::Public, BorderLine::DW, {21, 850, 2650, 850}, {21, 850, 2660, 850}},
        {BorderFrame::Public, BorderLine::RW, {2660, 80, 2660, 885}, {2660, 80, 2660, 885}},
        // The function frame's bottom lines lie 20 twips apart.
        {BorderFrame::Function, BorderLine::DB, {1, 2010, 2650, 2010}, {1, 2010, 2650, 2010}},
        {BorderFrame::Function, BorderLine::DW, {1, 2030, 2650, 2030}, {1, 2030, 2650, 2030}},
        {BorderFrame::Item, BorderLine::LW, {11, 20, 11, 1990}, {11, 20, 11, 1990}},
        {BorderFrame::SystemItem, BorderLine::DW, {1, 4150, 2650, 4150}, {1, 4150, 2650, 4150}},
        {BorderFrame::SystemItem, BorderLine::RW, {2660, 10, 2660, 4160}, {2660, 10, 2660, 4160}},
        {BorderFrame::Music, BorderLine::RB, {2650, 10, 2650, 2010}, {2650, 10, 2650, 2010}},
    };
    for (const LineCase &k : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << int(k.frame) << " line " << int(k.line));
        EXPECT_EQ(FrameBorderLines(c(), ConsoleWindow::Main, k.frame)[size_t(k.line)].Twips, k.main);
        EXPECT_EQ(FrameBorderLines(c(), ConsoleWindow::HandBox, k.frame)[size_t(k.line)].Twips, k.handBox);
    }
    // The item frames 0 to 11 share one kind, 99 has its own.
    EXPECT_EQ(ItemBorderFrame(0), BorderFrame::Item);
    EXPECT_EQ(ItemBorderFrame(7), BorderFrame::Item);
    EXPECT_EQ(ItemBorderFrame(99), BorderFrame::SystemItem);
}

TEST_F(ColorSchemeTest, EveryFrameLineTakesItsShadeAndOnlyTheMainFunctionTopIsHidden)
{
    apply();
    for (ConsoleWindow window : {ConsoleWindow::Main, ConsoleWindow::HandBox}) {
        for (int f = 0; f < BorderFrameCount; ++f) {
            const auto lines = FrameBorderLines(c(), window, BorderFrame(f));
            for (int l = 0; l < BorderLineCount; ++l) {
                SCOPED_TRACE(testing::Message() << "window " << int(window) << " frame " << f << " line " << l);
                const BorderLineDraw &line = lines[size_t(l)];
                EXPECT_EQ(line.Color, l % 2 == 0 ? Dark : Light);
                const bool functionTop = BorderFrame(f) == BorderFrame::Function && l <= int(BorderLine::UW);
                EXPECT_EQ(line.Visible, !(functionTop && window == ConsoleWindow::Main));
            }
            // Read as a border: on the top and left the dark line lies
            // outside the light one, on the bottom and right inside it.
            const auto at = [&](BorderLine l) { return lines[size_t(l)].Twips; };
            EXPECT_LT(at(BorderLine::UB).y1(), at(BorderLine::UW).y1());
            EXPECT_LT(at(BorderLine::LB).x1(), at(BorderLine::LW).x1());
            EXPECT_LT(at(BorderLine::DB).y1(), at(BorderLine::DW).y1());
            EXPECT_LT(at(BorderLine::RB).x1(), at(BorderLine::RW).x1());
        }
    }
}

TEST_F(ColorSchemeTest, FramesKeepTheirOwnBorderUntilTheSchemeIsApplied)
{
    EXPECT_FALSE(c().mainwinState.FrameBordersApplied);
    apply();
    EXPECT_TRUE(c().mainwinState.FrameBordersApplied);
    // Colours changed later reach the frames only with the next call.
    c().colors.DarkLineColor = 0x010101;
    EXPECT_EQ(FrameBorderLines(c(), ConsoleWindow::Main, BorderFrame::Item)[0].Color, Dark);
    ApplyColorScheme(c());
    EXPECT_EQ(FrameBorderLines(c(), ConsoleWindow::HandBox, BorderFrame::Item)[0].Color, 0x010101);
}

void expectSeatLines(Console &c, int cells)
{
    const SeatControlModel &controls = c.seats.controls;
    for (int seat = 1; seat <= cells; ++seat) {
        SCOPED_TRACE(seat);
        for (E dark : {E::U_Line_Out, E::L_Line_Out, E::D_Line_In, E::R_Line_In})
            EXPECT_EQ(controls.at(dark, seat).BorderColor, Dark);
        for (E light : {E::U_Line_In, E::L_Line_In, E::D_Line_Out, E::R_Line_Out})
            EXPECT_EQ(controls.at(light, seat).BorderColor, Light);
    }
}

TEST_F(ColorSchemeTest, SixtyFourCellsOfEightLinesEach)
{
    apply();
    expectSeatLines(c(), 64);
    EXPECT_FALSE(c().seats.controls.exists(E::U_Line_Out, 65));
    // A second call in a row changes nothing: no seat is drawn again.
    c().seats.controls.takeChanges();
    ApplyColorScheme(c());
    EXPECT_FALSE(c().seats.controls.hasChanges());
}

class ColorScheme80Test : public ColorSchemeTest {
protected:
    int seats() const override { return 80; }
};

TEST_F(ColorScheme80Test, EightyCellsOfEightLinesEach)
{
    apply();
    expectSeatLines(c(), 80);
}

} // namespace
