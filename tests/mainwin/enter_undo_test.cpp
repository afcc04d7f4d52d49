// Enter and Undo: the per-function colours of committed seats, the grey
// seats that teaching leaves out, the help requests of excluded seats, the
// assignment dialogs, and the flash of a waiting selection.
#include "mainwin_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "seatmap/help_queue.h"
#include "seatmap/seatmap_state.h"

#include "support/seat_faces_seen.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// arm() enables both Undo and Enter, which is the state of a selection waiting to be committed.
// flash() returns the EnterFlashTimer that StartEnterFlash runs.
class EnterUndo : public ::testing::Test, protected MainWinFixture {
protected:
    void arm()
    {
        console().mainwin.UndoButtonEnabled = true;
        console().mainwin.EnterButtonEnabled = true;
    }
    QTimer &flash() { return console().mainwinState.timers[QStringLiteral("EnterFlashTimer")]; }
};

constexpr qint32 Grey = 0xCDD5DA; // RGB(218, 213, 205)

} // namespace

TEST_F(EnterUndo, TeachingGreysTheExcludedSeatsAndUndoKeepsThem)
{
    Console &c = console();
    c.core.CurrentFunction = 2;
    // Seats 3 and 4 are marked. Clearing New on seat 4 keeps it out of the commit, so teaching
    // greys it and tags it "*".
    mark(3);
    mark(4);
    c.seats.PendingSelect[4].New = false; // left out of the operation
    arm();
    EnterButton_Click(c);
    EXPECT_EQ(fill(3), Normal);
    EXPECT_TRUE(tag(3).isEmpty());
    EXPECT_EQ(fill(4), Grey);
    EXPECT_EQ(tag(4), QStringLiteral("*"));
    // After the commit, both Enter and Undo are disabled.
    EXPECT_FALSE(c.mainwin.UndoButtonEnabled || c.mainwin.EnterButtonEnabled);

    arm();
    UndoButton_Click(c);
    EXPECT_EQ(fill(4), Grey) << "Undo leaves the grey seats alone";
    EXPECT_EQ(tag(4), QStringLiteral("*"));
}

TEST_F(EnterUndo, CommittedSeatsTakeTheirFunctionsColour)
{
    Console &c = console();
    // With the region partition on, a seat's row code picks its region colour. Seat 1 is in row 3,
    // seat 2 in row 25, and seat 3's "?" is not a row number.
    c.options.OptSiteLocateColorPartition = true;
    c.seatmap.LocateColorTable[3] = 0x000333;
    c.seats.SeatLocate[1] = {QStringLiteral("3"), QStringLiteral("1")};
    c.seats.SeatLocate[2] = {QStringLiteral("25"), QStringLiteral("1")};
    c.seats.SeatLocate[3] = {QStringLiteral("?"), QStringLiteral("?")};
    c.core.CurrentFunction = 4;
    // With function 4 and broadcast plan 1, a seat's group colour is used. Seat 5's group colour
    // of -1 gives it no group colour.
    c.modes.BroadcastPlan = 1;
    c.seats.SeatInfo[4].GroupColor = 0x000444;
    c.seats.SeatLocate[4] = {QStringLiteral("3"), QStringLiteral("2")};
    c.seats.SeatInfo[5].GroupColor = -1;
    for (int seat : {1, 2, 3, 4, 5})
        mark(seat);
    EnterButton_Click(c);
    EXPECT_EQ(fill(1), 0x000333) << "row 3 takes the third region colour";
    EXPECT_EQ(fill(2), Normal) << "a row outside 1 to 20 keeps the normal colour";
    EXPECT_EQ(fill(3), Normal);
    EXPECT_EQ(fill(4), 0x000444) << "the group's colour before the region's";
    EXPECT_EQ(fill(5), Normal);

    // Each setup is added to what the cases before it set on the shared console. For example, the
    // fifth case gets 0x000808 from the group colour that the fourth case gave seat 6.
    c.options.OptSiteLocateColorPartition = false;
    struct Case {
        int function;
        std::function<void()> setUp;
        qint32 expected;
    };
    const std::vector<Case> cases{
        {10, [&] { c.settings.SeatBoothTable[6] = 2; c.settings.BoothColor = 0x000A0A; }, 0x000A0A},
        {3, [&] { c.modes.ExercisePlan = 2; c.seats.SeatInfo[6].TeamColor = 0x000303; }, 0x000303},
        {3, [&] { c.modes.ExercisePlan = 0; }, Normal},
        {8, [&] { c.seats.SeatInfo[6].GroupColor = 0x000808; }, 0x000808},
        {6, [&] { c.options.OptEarExam = true; c.modes.BroadcastPlan = 2; }, 0x000808},
        {6, [&] { c.modes.BroadcastPlan = 3; }, Normal},
    };
    for (const Case &k : cases) {
        c.core.CurrentFunction = k.function;
        k.setUp();
        mark(6);
        EnterButton_Click(c);
        EXPECT_EQ(fill(6), k.expected) << k.function;
    }
}

TEST_F(EnterUndo, EnterClearsTheHelpOfExcludedSeatsOnly)
{
    Console &c = console();
    // Both seats ask for help and are queued. Then seat 8 is deselected, so the commit excludes
    // it.
    for (int seat : {7, 8}) {
        c.seats.SeatInfo[size_t(seat)].HelpRequested = true;
        QueueHelpRequest(c, seat);
    }
    c.seats.SeatInfo[8].Selected = false;
    SeatTableToPending(c);
    EnterButton_Click(c);
    EXPECT_TRUE(c.seats.SeatInfo[7].HelpRequested);
    EXPECT_FALSE(c.seats.SeatInfo[8].HelpRequested);
    EXPECT_EQ(c.seats.HelpQueueCount, 2) << "the request stays queued";
}

TEST_F(EnterUndo, UndoRedrawsOnlyInTheFunctionsWithSeatViews)
{
    Console &c = console();
    // SystemSettingsFunction is included in the loop with the numbered functions.
    for (int function : {0, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, SystemSettingsFunction}) {
        c.core.CurrentFunction = function;
        // Each pass paints seat 12 in the select colour and marks all faces undrawn. Undo must
        // then reset the fill to Normal, but redraw only for functions 0 and 2 to 6.
        c.seats.controls.edit(SeatElement::BackColorShap, 12).BackColor = c.colors.SelectColor;
        MarkSeatFacesUndrawn(c);
        arm();
        UndoButton_Click(c);
        EXPECT_EQ(fill(12), Normal) << function;
        EXPECT_EQ(SeatFaceDrawn(c, 12), function <= 6 && function != 1) << function;
    }
}

TEST_F(EnterUndo, CancelledGroupNumberCommitsNothing)
{
    Console &c = console();
    c.core.CurrentFunction = 4;
    // While a broadcast assignment is in progress, Enter opens the group assignment dialog.
    // closeNextModal closes it without an answer and records its name.
    c.modes.BroadcastAssigning = true;
    mark(2);
    arm();
    QString window;
    closeNextModal(&window);
    EnterButton_Click(c);
    EXPECT_EQ(window, QStringLiteral("BgAssignForm"));
    EXPECT_TRUE(c.mainwin.UndoButtonEnabled) << "still waiting for Enter";
    EXPECT_EQ(tag(2), QStringLiteral("*"));
}

TEST_F(EnterUndo, EnterIsDroppedWhileARoutingRuns)
{
    Console &c = console();
    mark(2);
    arm();
    // While a routing is running, Enter is ignored, so both the tag and the Undo button stay as
    // they were.
    c.core.RoutingBusy = true;
    EnterButton_Click(c);
    EXPECT_TRUE(c.mainwin.UndoButtonEnabled);
    EXPECT_EQ(tag(2), QStringLiteral("*"));
}

TEST_F(EnterUndo, AWaitingSelectionFlashesTheEnterPictures)
{
    Console &c = console();
    // Nothing is armed, so the flash must not start.
    StartEnterFlash(c);
    EXPECT_FALSE(flash().isActive()) << "nothing waits";
    arm();
    c.options.OptEnterFlashOff = true;
    StartEnterFlash(c);
    EXPECT_FALSE(flash().isActive()) << "the option turns the flash off";
    c.options.OptEnterFlashOff = false;
    StartEnterFlash(c);
    EXPECT_TRUE(flash().isActive());
    EXPECT_EQ(flash().interval(), 350);
    std::vector<bool> atRest;
    // The ticks alternate, and the first one takes the picture off rest.
    for (int tick = 0; tick < 3; ++tick) {
        EnterFlashTimer_Timer(c);
        atRest.push_back(c.mainwin.EnterPictureAtRest);
    }
    EXPECT_EQ(atRest, (std::vector<bool>{false, true, false})) << "the first tick highlights";
    // Undo stops the flash, puts the picture back at rest and clears the timer's tag.
    UndoButton_Click(c);
    EXPECT_FALSE(flash().isActive());
    EXPECT_TRUE(c.mainwin.EnterPictureAtRest);
    EXPECT_TRUE(WindowTimers::tag(flash()).isEmpty());
}
