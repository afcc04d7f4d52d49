// The mouse on the seat map: the hit test and the rules of the seat
// controls, selections by click and drag, the right-press actions of group
// exercise and the settings pages, and the screen edges of the floating
// console.
#include "mainwin_fixture.h"

#include "app/startup.h"
#include "classes/group_seat_forms.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "mainwin/seat_mouse.h"
#include "platform/display_metrics.h"
#include "seatmap/seat_pages.h"
#include "seatmap/select_color_form.h"
#include "support/modal_answerer.h"

#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "seatmap/seatmap_state.h"
#include "support/modal_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

class SeatMouse : public ::testing::Test, protected MainWinFixture {
protected:
    // The seat count defaults to 64, and OptBoxCall is switched off in every test built on this
    // fixture.
    explicit SeatMouse(int seats = 64) : MainWinFixture(seats) { console().options.OptBoxCall = false; }
    QPoint centre(int seat) { return console().seats.SeatPos[size_t(seat)].center(); }
    // A control of a seat shown at its own place, on top of the seat.
    QPoint showControl(SeatElement element, int seat)
    {
        // The control is made visible and given a 20 by 14 box 30 pixels in from the seat's
        // top-left corner, inside the seat, so a hit test at its centre finds the control rather
        // than the seat background; for a seat at (x, y) the returned point is (x + 40, y + 37).
        SeatControl &c = control(element, seat);
        c.Visible = true;
        c.Bounds = QRectF(console().seats.SeatPos[size_t(seat)].topLeft() + QPoint(30, 30), QSizeF(20, 14));
        return c.Bounds.center().toPoint();
    }
    SeatHit at(const QPoint &point) { return HitSeatMap(console(), point); }
    // Press, release and the first move after it, then the timer's tick.
    void drag(const QPoint &from, const QPoint &to, const QPoint &moveAfter)
    {
        // The handlers are called directly in the order a pointer sends them, and the timer's
        // handler is then run by hand instead of waiting for the timer; a later test shows that
        // the release alone already fixes the end seat.
        SeatMap_MouseDown(console(), at(from), LeftButton);
        SeatMap_MouseMove(console(), at(to), 500);
        SeatMap_MouseUp(console(), at(to), LeftButton);
        SeatMap_MouseMove(console(), at(moveAfter), 500);
        SetAreaTimer_Timer(console());
    }
    void drag(const QPoint &from, const QPoint &to) { drag(from, to, to); }
    QTimer &areaTimer() { return console().mainwinState.timers[QStringLiteral("SetAreaTimer")]; }
    // Seats 1 to SeatCount are read in ascending order, so the result compares directly with
    // sorted vectors.
    std::vector<int> talking()
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= console().core.SeatCount; ++seat) {
            if (console().seats.SeatInfo[size_t(seat)].Talk)
                seats.push_back(seat);
        }
        return seats;
    }
};

class SeatMouseEighty : public SeatMouse {
protected:
    SeatMouseEighty() : SeatMouse(80) {}
};

} // namespace

TEST_F(SeatMouse, HitTestFindsTheSeatAndItsTopControl)
{
    EXPECT_EQ(at(centre(10)).seat, 10);
    EXPECT_EQ(at(centre(10)).rule.element, E::BackColorShap) << "the background is the form";
    const QRect seat10 = console().seats.SeatPos[10];
    // QRect's topLeft and bottomRight are both pixels of the rectangle, so these two corners check
    // both of its edges.
    EXPECT_EQ(at(seat10.topLeft()).seat, 10) << "bounds included";
    EXPECT_EQ(at(seat10.bottomRight()).seat, 10);
    // A point two pixels in from the map's corner lies on no seat, which the hit test reports as
    // seat 0.
    EXPECT_EQ(at(QPoint(2, 2)).seat, 0);
    EXPECT_EQ(at(showControl(E::StdNoLabel, 10)).rule.element, E::StdNoLabel);
    EXPECT_TRUE(at(showControl(E::ScreenSpyImage, 11)).dead);
    const SeatControlRule *dis = FindSeatControlRule(E::DisOperImage);
    ASSERT_TRUE(dis);
    // Later tests depend on these rule-table entries: DisOperImage sets no drag pointer, and
    // KeyboardImage shows no hint.
    EXPECT_FALSE(dis->dragPointer);
    EXPECT_FALSE(FindSeatControlRule(E::KeyboardImage)->hint);
    EXPECT_EQ(FindSeatControlRule(E::A_Label1)->right, RightPress::BoxCodePage);
    EXPECT_FALSE(FindSeatControlRule(E::M_Label1)->startsArea);
}

TEST_F(SeatMouse, ClickAndDragSelectTheRectangleEitherWay)
{
    // With eight seats to a row, seat 3 is column 3 of row 1 and seat 20 is column 4 of row 3, so
    // the rectangle covers columns 3 to 4 of rows 1 to 3.
    drag(centre(3), centre(20));
    const std::vector<int> forward = talking();
    EXPECT_EQ(forward, (std::vector<int>{3, 4, 11, 12, 19, 20}));
    EXPECT_FALSE(console().mainwinState.MainDragPointer);
    // Talk is cleared on all 64 seats and SeatTableToPending is called, so the reversed drag
    // starts from no selection.
    for (int seat = 1; seat <= 64; ++seat)
        console().seats.SeatInfo[size_t(seat)].Talk = false;
    SeatTableToPending(console());
    // Dragged from bottom-right to top-left, the same two corners must give the same seats.
    drag(centre(20), centre(3));
    EXPECT_EQ(talking(), forward);
    for (int seat = 1; seat <= 64; ++seat)
        console().seats.SeatInfo[size_t(seat)].Talk = false;
    SeatTableToPending(console());
    drag(showControl(E::NoImage, 5), showControl(E::NoImage, 5));
    EXPECT_EQ(talking(), std::vector<int>{5}) << "a click on a seat's picture selects that seat";
}

TEST_F(SeatMouse, ADragEndingOffTheSeatsAppliesNothing)
{
    // (3, 3) lies on no seat; the drag pointer and the timer must both be cleared even so.
    drag(centre(5), QPoint(3, 3));
    EXPECT_TRUE(talking().empty());
    EXPECT_FALSE(console().mainwinState.MainDragPointer);
    EXPECT_FALSE(areaTimer().isActive());
}

// The release ends the press: the seat under it is the end seat, and the
// tick applies the selection and gives the default pointer back with no
// move after it; a later move is no part of it. So also a release on a
// control that takes no mouse events or has no release of its own.
TEST_F(SeatMouse, TheReleaseEndsTheSelectionWithNoMoveAfterIt)
{
    SeatMap_MouseDown(console(), at(centre(1)), LeftButton);
    EXPECT_TRUE(console().mainwinState.MainDragPointer);
    // A release over seat 10 with no move before it: seats 1 and 10 are opposite corners, so the
    // tick selects 1, 2, 9 and 10.
    SeatMap_MouseUp(console(), at(centre(10)), LeftButton);
    SetAreaTimer_Timer(console());
    EXPECT_EQ(talking(), (std::vector<int>{1, 2, 9, 10}));
    EXPECT_FALSE(console().mainwinState.MainDragPointer);
    EXPECT_FALSE(areaTimer().isActive());
    // A move to seat 20 after the tick must not stretch the finished rectangle.
    SeatMap_MouseMove(console(), at(centre(20)), 500);
    SetAreaTimer_Timer(console());
    EXPECT_EQ(talking(), (std::vector<int>{1, 2, 9, 10})) << "a move after the release selects nothing";
    // The release ends on a dead ScreenSpyImage and on an A_Label1 control; in both cases the
    // pointer and the timer are back at rest after the tick.
    for (const QPoint end : {showControl(E::ScreenSpyImage, 30), showControl(E::A_Label1, 40)}) {
        SeatMap_MouseDown(console(), at(centre(33)), LeftButton);
        SeatMap_MouseUp(console(), at(end), LeftButton);
        SetAreaTimer_Timer(console());
        EXPECT_FALSE(console().mainwinState.MainDragPointer);
        EXPECT_FALSE(areaTimer().isActive());
    }
}

TEST_F(SeatMouse, BusyPointersDropTheSelection)
{
    Console &c = console();
    // A press on DisOperImage leaves the default pointer; with both
    // pointers at default the selection applies.
    drag(showControl(E::DisOperImage, 4), showControl(E::DisOperImage, 4));
    EXPECT_EQ(talking(), std::vector<int>{4});
    // The floating console's hourglass drops it...
    c.mainwinState.HandBoxBusyPointer = true;
    drag(showControl(E::DisOperImage, 6), showControl(E::DisOperImage, 6));
    EXPECT_EQ(talking(), std::vector<int>{4});
    // ... but a press that sets the drag pointer wins over it.
    control(E::DisOperImage, 6).Visible = false;
    drag(showControl(E::NoImage, 6), showControl(E::NoImage, 6));
    EXPECT_EQ(talking(), (std::vector<int>{4, 6}));
    c.mainwinState.HandBoxBusyPointer = false;
    // During a function switch nothing applies, but the pointer resets.
    c.core.UiIdle = false;
    drag(centre(8), centre(8));
    EXPECT_EQ(talking(), (std::vector<int>{4, 6}));
    EXPECT_FALSE(c.mainwinState.MainDragPointer);
}

TEST_F(SeatMouse, RightPressOpensTheTeamEditorInGroupExercise)
{
    Console &c = console();
    // Team editing from the seat map needs GroupSeatClickOn, function 3 and item 1; switching to
    // item 2 at the end shows the editor staying shut.
    c.runtime.GroupSeatClickOn = true;
    c.core.CurrentFunction = 3;
    c.core.CurrentFunctionItem = 1;
    for (int seat : {7, 8}) {
        // Only seats 7 and 8 are active, each with a seat text equal to its own number, which the
        // expected label text matches.
        c.seats.SeatInfo[seat].Active = true;
        c.seats.SeatInfo[seat].SeatText = qint16(seat);
    }
    // The seat of the dialog that opens, by its name label ("7.  ").
    const auto editorOf = [&](const QPoint &point) {
        QString label;
        workInModal<GroupModifyForm>([&] { SeatMap_MouseDown(c, at(point), RightButton); },
                                     [&](GroupModifyForm &form) {
                                         // The label's text up to the first dot; it stays empty
                                         // unless the dialog opens and this callback runs.
                                         label = form.NameLabel()->text().section(QLatin1Char('.'), 0, 0);
                                         form.CloseButton()->click();
                                     });
        return label;
    };
    EXPECT_TRUE(editorOf(centre(7)).isEmpty()) << "on the form the seat's label must show";
    // With seat 7's number label visible, a press on the seat's background now opens the editor.
    control(E::StdNoLabel, 7).Visible = true;
    EXPECT_EQ(editorOf(centre(7)), QStringLiteral("7"));
    EXPECT_EQ(editorOf(showControl(E::TalkPointImage, 8)), QStringLiteral("8"));
    EXPECT_TRUE(editorOf(showControl(E::SiteLocateLabel, 9)).isEmpty()) << "the seat-locate label has no team editor";
    c.core.CurrentFunctionItem = 2;
    EXPECT_TRUE(editorOf(showControl(E::TalkPointImage, 8)).isEmpty()) << "not while teams are defined";
}

TEST_F(SeatMouse, RightPressOnTheSettingsPages)
{
    Console &c = console();
    LoadBoxCodePanel(c);
    c.core.CurrentFunction = SystemSettingsFunction;
    struct Case {
        int page;
        int boxNumber;
        // This is kept as a function so showControl runs after the loop below has hidden the
        // labels; a point built up front would belong to a control hidden again.
        std::function<QPoint()> where;
        SeatMenu menu;
    };
    const std::vector<Case> cases{
        {SeparationLinePage, 1, [] { return QPoint(2, 2); }, SeatMenu::SiteLine},
        {SeparationLinePage, 1, [&] { return showControl(E::SiteLocateLabel, 4); }, SeatMenu::SiteLine},
        {SeparationLinePage, 1, [&] { return showControl(E::A_Label1, 4); }, SeatMenu::None},
        {SeatAllocationPage, 1, [&] { return centre(12); }, SeatMenu::SiteLocate},
        {SeatAllocationPage, 1, [&] { return showControl(E::StdNoLabel, 12); }, SeatMenu::None},
        {BoxCodesPage, 2, [&] { return centre(12); }, SeatMenu::BoxCall},
        {BoxCodesPage, 2, [&] { return showControl(E::M_Label1, 13); }, SeatMenu::BoxCall},
        {BoxCodesPage, 2, [&] { return showControl(E::StdNoLabel, 14); }, SeatMenu::None},
    };
    for (const Case &k : cases) {
        c.core.CurrentFunctionItem = k.page;
        c.options.OptBoxNumber = quint8(k.boxNumber);
        // Each case starts with the four label controls hidden on every seat, so only the control
        // that its where() shows is visible.
        for (int seat = 1; seat <= 64; ++seat)
            for (E e : {E::SiteLocateLabel, E::StdNoLabel, E::A_Label1, E::M_Label1})
                control(e, seat).Visible = false;
        EXPECT_EQ(SeatMap_MouseDown(c, at(k.where()), RightButton), k.menu) << k.page;
    }
    // The last case that opened a menu was on seat 13's M_Label1; the final case opens none and
    // leaves MenuSeat at 13.
    EXPECT_EQ(c.seatmap.MenuSeat, 13);

    // With one box per channel the box-code page maps the codes at once.
    c.options.OptZylBox = true;
    c.options.OptBoxNumber = 1;
    c.core.CurrentFunctionItem = BoxCodesPage;
    // The fixture's answer is set to 2 before the press; the press returns no menu, and the last
    // recorded message must be the MStr_AskSiteLocateMapToMCode text.
    answer = 2;
    EXPECT_EQ(SeatMap_MouseDown(c, at(centre(12)), RightButton), SeatMenu::None);
    EXPECT_EQ(messages.last(), text("MStr_AskSiteLocateMapToMCode"));
}

TEST_F(SeatMouse, BoothAndStageAreaPagesPickTheirColour)
{
    Console &c = console();
    c.core.CurrentFunction = SystemSettingsFunction;
    // The picker's first group colour, or Cancel.
    c.colors.GroupPalette[1] = {0x00AA00, true};
    c.colors.GroupPalette[2] = {0x0000BB, true};
    int row = 0;
    bool ownColourOffered = false;
    ModalAnswerer<SelectColorForm> picker([&](SelectColorForm &form) {
        ownColourOffered = form.SelfButton()->isEnabled();
        if (row == 0) {
            form.CancelButton()->click();
            return;
        }
        form.SelectOption(row)->click();
        form.SetButton()->click();
    });
    c.core.CurrentFunctionItem = BoothPage;
    SeatMap_MouseDown(c, at(centre(3)), RightButton);
    EXPECT_EQ(picker.shown(), 1);
    EXPECT_TRUE(ownColourOffered) << "custom colours allowed";
    EXPECT_EQ(c.settings.BoothColor, -1) << "cancelled: nothing changes";
    EXPECT_EQ(c.seatmap.ChangedSettingsPage, 0);
    row = 1;
    // A press on the seat's SiteLocateLabel opens the same picker; row 1 puts the first palette
    // colour into BoothColor and marks the booth page as changed.
    SeatMap_MouseDown(c, at(showControl(E::SiteLocateLabel, 3)), RightButton);
    EXPECT_EQ(c.settings.BoothColor, 0x00AA00);
    EXPECT_EQ(c.seatmap.ChangedSettingsPage, int(ChangedPageBooths));
    c.core.CurrentFunctionItem = StageAreaPage;
    row = 2;
    // On the stage-area page, row 2's colour goes to PlayAreaColor instead of BoothColor.
    SeatMap_MouseDown(c, at(centre(3)), RightButton);
    EXPECT_EQ(c.seatmap.PlayAreaColor, 0x0000BB);
    EXPECT_EQ(c.seatmap.ChangedSettingsPage, int(ChangedPageStageAreas));
}

TEST_F(SeatMouse, ReleasesOfferEnterOrTheConsole)
{
    Console &c = console();
    const auto rightClick = [&](int seat) {
        SeatMap_MouseDown(c, at(centre(seat)), RightButton);
        SeatMap_MouseUp(c, at(centre(seat)), RightButton);
    };
    rightClick(6);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty()) << "with 64 seats no floating console";
    EXPECT_FALSE(areaTimer().isActive()) << "a right release starts no selection";

    // 80 seats: a right click on an unselected seat shows and hides the
    // floating console, unless the teacher turned that off.
    c.options.OptSiteNumber = 80;
    rightClick(6);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
    rightClick(6);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
    // With ConsoleRightClickToggle off, the tag stays empty; the toggle is turned back on so the
    // next case tests only the settings page.
    c.mainwinState.ConsoleRightClickToggle = false;
    rightClick(6);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
    c.mainwinState.ConsoleRightClickToggle = true;
    // Not while a settings page is open.
    c.core.CurrentFunction = SystemSettingsFunction;
    c.core.CurrentFunctionItem = 3;
    rightClick(6);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
    // Function and item both go back to 0, so the selection-colour cases run outside the settings.
    c.core.CurrentFunction = c.core.CurrentFunctionItem = 0;

    // On a seat under the selection colour it is Enter (the seat is
    // committed and loses the colour) and the console stays as it is.
    c.seats.controls.edit(SeatElement::BackColorShap, 6).BackColor = c.colors.SelectColor;
    c.seats.controls.edit(SeatElement::BackColorShap, 6).Tag = QStringLiteral("*");
    rightClick(6);
    EXPECT_NE(c.seats.controls.at(SeatElement::BackColorShap, 6).BackColor, c.colors.SelectColor);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
    // With the teacher's right-click Enter off it toggles the console.
    c.seats.controls.edit(SeatElement::BackColorShap, 6).BackColor = c.colors.SelectColor;
    c.mainwinState.RightClickEnter = 0;
    rightClick(6);
    EXPECT_EQ(c.seats.controls.at(SeatElement::BackColorShap, 6).BackColor, c.colors.SelectColor);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
}

TEST_F(SeatMouse, MovesOverSeatsShowTheirTeamAndFramesClearIt)
{
    Console &c = console();
    // Function 8, with seat 5 in group 2 and its number label showing "5"; the move puts that
    // caption into status panel 4.
    c.core.CurrentFunction = 8;
    c.seats.SeatInfo[5].GroupNo = 2;
    control(E::StdNoLabel, 5).Visible = true;
    control(E::StdNoLabel, 5).Caption = QStringLiteral("5");
    SeatMap_MouseMove(c, at(centre(5)), 500);
    EXPECT_EQ(c.mainwinState.HintSeat, 5);
    EXPECT_EQ(c.mainwin.StatusPanelText[4], QStringLiteral("5"));
    // A move over the console frame resets HintSeat to -1 and empties the panel.
    ConsoleFrame_MouseMove(c);
    EXPECT_EQ(c.mainwinState.HintSeat, -1);
    EXPECT_TRUE(c.mainwin.StatusPanelText[4].isEmpty());
    // KeyboardImage has no hint in the rule table, so a move over it leaves HintSeat at -1.
    SeatMap_MouseMove(c, at(showControl(E::KeyboardImage, 5)), 500);
    EXPECT_EQ(c.mainwinState.HintSeat, -1) << "the keyboard picture shows no hint";
}

TEST_F(SeatMouseEighty, ScreenEdgesCallUpTheFloatingConsoleOnce)
{
    Console &c = console();
    // A fixed 1280 by 1024 display; SetTouchScreenBand derives the right band from it, 1280 - 1 =
    // 1279.
    c.runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1280, 1024), 32, 120);
    SetTouchScreenBand(c);
    EXPECT_EQ(c.runtime.PanelBandBottom, 1279) << "the right band follows the screen";
    QTimer &watch = c.mainwinState.timers[QStringLiteral("DispHandBoxTimer")];
    // The last argument puts the pointer at screen x 1, inside the left band; the floating console
    // shows and the watch timer starts at 100 ms.
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 1);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*")) << "the floating console is shown";
    EXPECT_TRUE(watch.isActive());
    EXPECT_EQ(watch.interval(), 100);
    c.mainwinState.HandBoxTag.clear();
    // With the tag cleared by hand, a second move in the band shows nothing while the latch holds.
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 1);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty()) << "latched until the pointer is back inside";
    // Ticked with 6, the watch stays active; with 7 it stops, and after that the right edge at
    // 1279 shows the console again.
    DispHandBoxTimer_Timer(c, 6);
    EXPECT_TRUE(watch.isActive());
    DispHandBoxTimer_Timer(c, 7);
    EXPECT_FALSE(watch.isActive());
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 1279);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*")) << "right edge";

    // In the system settings the edge shows and hides the window itself.
    c.mainwinState.HandBoxTag.clear();
    // A tick with 600 comes before each edge move below, so that the latch does not hold the move
    // back.
    DispHandBoxTimer_Timer(c, 600);
    c.core.CurrentFunction = SystemSettingsFunction;
    // In the system settings, two edge moves with a tick between them first show and then hide the
    // console.
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 0);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
    DispHandBoxTimer_Timer(c, 600);
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 0);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());

    // A teacher without the left edge.
    DispHandBoxTimer_Timer(c, 600);
    // With ConsoleEdgeLeft off, the same left-edge move leaves the tag empty.
    c.mainwinState.ConsoleEdgeLeft = false;
    SeatMap_MouseMove(c, at(QPoint(1, 700)), 0);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
}

TEST_F(SeatMouse, SixtyFourSeatsHaveNoScreenEdges)
{
    // With the default 64 seats, a move in the left band must not set the edge latch.
    SeatMap_MouseMove(console(), at(QPoint(1, 700)), 0);
    EXPECT_FALSE(console().mainwinState.mouse.PanelEdgeLatch);
}
