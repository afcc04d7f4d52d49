// The random pick's dialog: the numbers it offers, the count it lowers, the
// speed's limit; and the start and stop of the draw.
#include "classes/class_state.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/item_dialogs.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "support/test_console_app.h"
#include "two_list_answer.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture runs a started console in function 2. Its helpers make the first n seats eligible
// and reach the draw's timer by its name.
class RandomPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(t.start(), StartupResult::Running);
        c().core.CurrentFunction = 2;
    }
    Console &c() { return t.console(); }
    // Seats 1 to n active and selected.
    void selectable(int n)
    {
        // The loop covers seats 1 to 80, so every seat past n is switched inactive and unselected;
        // selectable(3) leaves seats 4 to 80 off.
        for (int seat = 1; seat <= 80; ++seat) {
            c().seats.SeatInfo[seat].Active = seat <= n;
            c().seats.SeatInfo[seat].Selected = seat <= n;
        }
    }
    QTimer &timer() { return c().mainwinState.timers[QStringLiteral("RandomGetTimer")]; }
    TestConsoleApp t;
};

TEST_F(RandomPick, TheCountListEndsOneBelowTheSelectableSeats)
{
    selectable(3);
    c().modes.RandomPickCount = 5;
    c().modes.RandomPickSpeed = 3;
    const TwoListChoice choice = LoadAskPeopleChoice(c());
    // With three selectable seats only the counts 1 and 2 are offered. The stored count 5 is
    // lowered to 2 and preselected at index 1. Speed 3 is preselected at index 2, so list indices
    // are the value minus one.
    EXPECT_EQ(choice.first, QStringList({"  1", "  2"}));
    EXPECT_EQ(c().modes.RandomPickCount, 2);
    EXPECT_EQ(choice.firstIndex, 1);
    EXPECT_EQ(choice.second, QStringList({"  1", "  2", "  3", "  4"}));
    EXPECT_EQ(choice.secondIndex, 2);

    // Never more than eight, and an absent student does not count.
    selectable(20);
    c().classes.Presence[4].State = 3;
    // Twenty selectable seats with seat 4 absent (state 3) leave 19, yet the list stops at eight.
    EXPECT_EQ(LoadAskPeopleChoice(c()).first.size(), 8);
}

TEST_F(RandomPick, OkKeepsCountAndSpeedForTheNextPickAndSetsTheLimit)
{
    selectable(10);
    const TwoListChoice choice = LoadAskPeopleChoice(c());
    // Expected RandomPickLimit for speeds 1 to 4; a faster speed gives a lower limit.
    const int limits[] = {500, 350, 200, 50};
    for (int speed = 1; speed <= 4; ++speed) {
        // Count index 3 means count 4, and speed index speed - 1 means that speed; each accept
        // also sets DialogResult to 1.
        AcceptAskPeople(c(), choice, 3, speed - 1);
        EXPECT_EQ(c().modes.RandomPickCount, 4);
        EXPECT_EQ(c().modes.RandomPickSpeed, speed);
        EXPECT_EQ(c().modes.RandomPickLimit, limits[speed - 1]);
        EXPECT_EQ(c().runtime.dialogs.DialogResult, 1);
    }
    // Opened again: last time's choice.
    const TwoListChoice again = LoadAskPeopleChoice(c());
    // The last loop pass accepted count 4 and speed 4, so reopening preselects index 3 in both
    // lists.
    EXPECT_EQ(again.firstIndex, 3);
    EXPECT_EQ(again.secondIndex, 3);
}

TEST_F(RandomPick, ACancelledDialogSwitchesTheItemOffAndLeavesTheColours)
{
    selectable(4);
    c().panel.ItemButtonOn[2][6] = true;
    c().core.CurrentFunctionItem = 6;
    c().seats.controls.edit(SeatElement::BackColorShap, 2).BackColor = 0x112233;
    // A finished pick's slots hold colours that are no longer current.
    c().modes.RandomPickSeats[1] = 2;
    c().modes.RandomPickSavedColors[1] = 0x445566;
    ToggleRandomPick(c(), false);
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 2).BackColor, 0x445566);
    // Setting the colour again lets the last check show that a cancelled start leaves colours
    // alone.
    c().seats.controls.edit(SeatElement::BackColorShap, 2).BackColor = 0x112233;
    // Answering with nullopt cancels the dialog.
    ModalAnswerer<AskPeopleForm> askPeople([](AskPeopleForm &form) { answerTwoLists(form, std::nullopt); });
    ToggleRandomPick(c(), true);
    EXPECT_EQ(askPeople.shown(), 1);
    EXPECT_FALSE(c().panel.ItemButtonOn[2][6]);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 2).BackColor, 0x112233);
}

TEST_F(RandomPick, StoppingTheDrawGivesTheLitSeatsTheirColoursBack)
{
    selectable(6);
    ModalAnswerer<AskPeopleForm> askPeople([](AskPeopleForm &form) {
        // Six selectable seats offer five counts, one below the seat count.
        EXPECT_EQ(shownChoice(form).first.size(), 5);
        // Index 1 picks count 2 and index 0 picks speed 1; the draw's timer then ticks every 1 ms.
        answerTwoLists(form, std::make_pair(1, 0));
    });
    ToggleRandomPick(c(), true);
    ASSERT_TRUE(timer().isActive());
    EXPECT_EQ(timer().interval(), 1);
    // Starting resets all ten slots to -1, which marks them empty.
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(c().modes.RandomPickSeats[slot], -1);
    // The draw lit two seats.
    for (int slot : {1, 2}) {
        // Slots 1 and 2 get seats 3 and 4, with saved colours 0x000300 and 0x000400 (0x000100
        // times the seat), and are painted in the pick colour as a tick would.
        const int seat = slot + 2;
        c().modes.RandomPickSeats[slot] = seat;
        c().modes.RandomPickSavedColors[slot] = 0x000100 * seat;
        c().seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = c().colors.RandomPickColor;
    }
    // Stopping halts the timer and writes each filled slot's saved colour back to its seat.
    ToggleRandomPick(c(), false);
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 3).BackColor, 0x000300);
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 4).BackColor, 0x000400);
}

} // namespace
