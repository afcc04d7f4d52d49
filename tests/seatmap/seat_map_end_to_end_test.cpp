// The seat map of the started console against the fake host unit: pairing a
// box on the linkage page, a student's help key queued and marked, the
// teacher releasing it by a click on the seat, and the box codes typed on
// their page written to their file.
#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/leave_checks.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

const SeatControl &control(Console &c, E element, int seat)
{
    return c.seats.controls.at(element, seat);
}

QRgb pixelAt(QWidget &widget, const QPoint &at)
{
    return widget.grab().toImage().pixel(at);
}

} // namespace

TEST(SeatMapEndToEnd, PairingABoxSendsItsLinkTestTakesTheAnswerAndMovesOnAlongTheRow)
{
    FakeHostConsole lab;
    lab.writeLab(4, 2, {12, 13, 14}, [](AdvanceOptions &o) { o.OptStudentLcdDisp = false; });
    Console &c = lab.console();
    // Desks 3-4 and 3-5 end their row; 4-1 starts the next.
    c.seats.SeatLocate[12] = {QStringLiteral("3"), QStringLiteral("4")};
    c.seats.SeatLocate[13] = {QStringLiteral("3"), QStringLiteral("5")};
    c.seats.SeatLocate[14] = {QStringLiteral("4"), QStringLiteral("1")};
    ASSERT_TRUE(SaveSiteLocate(c, PageSaveForced));
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(100);
    c.options.OptAutoNext = true;
    showSettingsPage(c, BoxLinkagePage, LoadConnectPanel);

    ASSERT_TRUE(clickSeatButton(c, E::A_ConnectButton, 12));
    // Box type 4: "W", the seat, and the seat's audio channel (its box code).
    EXPECT_EQ(lab.frames(1), std::vector<std::string>{"W 12 12"});
    EXPECT_EQ(control(c, E::A_Image, 12).Picture, QStringLiteral("WhiteImage"));
    EXPECT_EQ(control(c, E::A_ConnectButton, 12).Tag, QStringLiteral("*"));

    lab.host.send(FakeHostUnit::replyFrame(13, "W")); // another box: not the one under test
    lab.host.send(FakeHostUnit::replyFrame(12, "W"));
    ASSERT_TRUE(runEventsUntil([&] { return control(c, E::A_Image, 12).Picture == u"RedImage"; }));
    EXPECT_EQ(control(c, E::A_Image, 12).ToolTip, QStringLiteral(" 12 "));
    EXPECT_TRUE(control(c, E::A_ConnectButton, 12).Tag.isEmpty());

    // The next desk of the row pairs at once; the row ends after it.
    EXPECT_EQ(lab.frames(1), std::vector<std::string>{"W 13 13"});
    EXPECT_EQ(control(c, E::A_ConnectButton, 13).Tag, QStringLiteral("*"));
    lab.host.send(FakeHostUnit::replyFrame(13, "W"));
    ASSERT_TRUE(runEventsUntil([&] { return control(c, E::A_Image, 13).Picture == u"RedImage"; }));
    EXPECT_FALSE(c.seatmap.pairing.running());
    EXPECT_TRUE(control(c, E::A_ConnectButton, 14).Tag.isEmpty());
    EXPECT_TRUE(lab.framesWithin(100).empty());
}

TEST(SeatMapEndToEnd, HelpKeysAreQueuedMarkedBlinkingAndReleasedByAClick)
{
    FakeHostConsole lab;
    lab.writeLab(3, 2, {5, 7});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(100);
    Console &c = lab.console();
    SeatMapWidget &map = seatMapOf(c);
    // Nobody asks: the help blink rests until a help key comes.
    const QTimer &blink = c.mainwinState.timers[QStringLiteral("BoxHelpTimer")];
    ASSERT_TRUE(runEventsUntil([&] { return !blink.isActive(); }));

    lab.host.send(FakeHostUnit::replyFrame(5, "F"));
    lab.host.send(FakeHostUnit::replyFrame(7, "F"));
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 2; }));
    EXPECT_TRUE(c.seats.SeatInfo[5].HelpRequested);
    EXPECT_EQ(c.seats.HelpQueue[1].Seat, 5);

    // The seat that asked first carries the white marker while the help
    // frames blink on, and loses it while they blink off.
    const QPoint inside = c.seats.controls.at(E::BackColorShap, 5).Bounds.topLeft().toPoint() + QPoint(6, 6);
    ASSERT_TRUE(runEventsUntil([&] { return c.seatmap.FirstHelpMarker.Visible; }));
    EXPECT_TRUE(control(c, E::Help_U_Line_Out, 5).Visible);
    EXPECT_FALSE(control(c, E::U_Line_Out, 5).Visible);
    EXPECT_EQ(pixelAt(map, inside), qRgb(255, 255, 255));
    ASSERT_TRUE(runEventsUntil([&] { return !c.seatmap.FirstHelpMarker.Visible; }));
    EXPECT_FALSE(control(c, E::Help_U_Line_Out, 5).Visible);
    EXPECT_NE(pixelAt(map, inside), qRgb(255, 255, 255));
    ASSERT_TRUE(runEventsUntil([&] { return c.seatmap.FirstHelpMarker.Visible; }));

    // A click on the seat (press, release, the pointer moving on) releases
    // its request: the box's call is cleared on the host.
    lab.framesWithin(50);
    clickSeat(c, 5);
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 1; }));
    const std::vector<std::string> frames = lab.framesWithin(200);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "q 05 00");
    EXPECT_FALSE(c.seats.SeatInfo[5].HelpRequested);
    EXPECT_TRUE(c.seats.SeatInfo[7].HelpRequested);
    EXPECT_FALSE(c.seatmap.FirstHelpMarker.Visible) << "one request left: no marker";
}

TEST(SeatMapEndToEnd, ConfirmingTheBoxCodePageWritesTheFileAndReloadsTheSameTable)
{
    FakeHostConsole lab;
    lab.writeLab(4, 3, {1, 2});
    Console &c = lab.console();
    // Three desks have their seat-locate codes: the page shows boxes there,
    // and each of them needs a code before the page may be left.
    for (int seat = 1; seat <= 3; ++seat)
        c.seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    ASSERT_TRUE(SaveSiteLocate(c, PageSaveForced));
    ASSERT_EQ(lab.start(), StartupResult::Running);
    EXPECT_EQ(c.seats.BoxCodes[2].Voq1, QStringLiteral("9")) << "host version 3 holds the code 7 above the file";
    showSettingsPage(c, BoxCodesPage, LoadBoxCodePanel);

    EXPECT_EQ(control(c, E::A_CodeText1, 2).Caption, QStringLiteral("2")) << "the page shows the typed number";
    ASSERT_TRUE(typeIntoSeatBox(c, E::A_CodeText1, 3, QStringLiteral("40")));
    EXPECT_EQ(control(c, E::A_CodeText1, 3).Caption, QStringLiteral("40"));

    lab.app.messages.clear();
    ASSERT_TRUE(ConfirmSettingsPage(c));
    // The save question; a first code on a desk changes the seat allocation,
    // so the block teams start again.
    EXPECT_EQ(lab.app.messages,
              (QStringList{c.texts.value("MStr_AskSaveBoxCode"), c.texts.value("MStr_ReSetSelfBlockTeam")}));
    EXPECT_EQ(c.seats.BoxCodes[3].Voq1, QStringLiteral("47"));

    // 64 seats: the first code as typed (a number), then the three other
    // codes quoted; then every seat's fixed colour, the seat colour.
    QByteArray expected;
    for (int seat = 1; seat <= 64; ++seat) {
        const char *first = seat == 1 ? "1" : seat == 2 ? "2" : seat == 3 ? "40" : "\"\"";
        expected += QByteArray(first) + "\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    }
    for (int seat = 1; seat <= 64; ++seat)
        expected += "-2147483633\r\n";
    EXPECT_EQ(lab.app.readFile(QStringLiteral("ParFile/BoxCode.Par")), expected);

    const auto before = c.seats.BoxCodes;
    LoadBoxCodes(c);
    EXPECT_EQ(c.seats.BoxCodes, before);
}

TEST(SeatMapEndToEnd, TheBoxCodeMenuOffersTheLocateMappingOnlyWithZylBoxes)
{
    for (bool zyl : {false, true}) {
        SCOPED_TRACE(zyl);
        FakeHostConsole lab;
        lab.writeLab(4, 2, {1}, [zyl](AdvanceOptions &o) {
            o.OptBoxNumber = 2; // two boxes a channel: the seat menu opens
            o.OptZylBox = zyl;
        });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        Console &c = lab.console();
        showSettingsPage(c, BoxCodesPage, LoadBoxCodePanel);
        const TextVariables &t = c.texts;
        QStringList expected{t.value("MStr_MenuDefGroupTeamColor"), t.value("MStr_MenuClearGroupTeamColor")};
        if (zyl)
            expected = QStringList{t.value("MStr_MenuLocateMap"), QStringLiteral("-")} + expected;
        EXPECT_EQ(seatMenuEntries(c, 1), expected);
    }
}

TEST(SeatMapEndToEnd, AClickOnASeatInTeachingRoutesItThroughEnter)
{
    FakeHostConsole lab;
    lab.writeLab(3, 2, {5, 7});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    Console &c = lab.console();
    lab.framesWithin(100);
    showFunction(c, 2, LoadTuitionIcons); // teaching

    clickSeat(c, 5);
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.PendingTalk[5].Committed; }));
    EXPECT_TRUE(control(c, E::TalkPointImage, 5).Visible);
    const std::vector<std::string> frames = lab.framesWithin(200);
    // Enter routes seat 5: it and the teacher's box (the lab's teacher
    // channel 2, its source on) hear each other.
    EXPECT_EQ(frames, (std::vector<std::string>{"z 00 00", "l 00 00", "F 00 00 {}", "L 00 00", "l 00 00",
                                                "S 05 05 {2,5}", "S 81 02 {2,5}", "L 00 00", "y 00 00"}));
}
