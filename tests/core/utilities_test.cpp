/*
 * Tests the core helpers on a TestConsole: the hours-minutes-seconds text, bounded random draws,
 * the busy state with its cursor and panel effects, the return of key focus, and spaced beeps.
 * Each test builds its own console. The busy and focus tests first install a MainForm as the main
 * window, because those helpers act on it. The beep test reads the waits recorded by the test
 * clock.
 */
#include "core/busy_and_focus.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "support/test_console.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

TEST(FormatSecondsHms, TwoDigitsEach)
{
    // Hours are not cut to two digits: 359999 gives 99 hours and 360000 gives a three-digit 100.
    for (auto [seconds, text] : {std::pair{0, "00 : 00 : 00"}, {59, "00 : 00 : 59"}, {3600, "01 : 00 : 00"},
                                 {3661, "01 : 01 : 01"}, {3725, "01 : 02 : 05"}, {359999, "99 : 59 : 59"},
                                 {360000, "100 : 00 : 00"}})
        EXPECT_EQ(FormatSecondsHms(seconds), QLatin1String(text));
}

TEST(RandomInRange, DrawsBetweenTheBoundsWithoutRepeatingASeed)
{
    TestConsole t;
    std::set<int> seen;
    std::vector<int> draws;
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomInRange(t.console(), 0, 11);
        draws.push_back(r);
        seen.insert(r);
    }
    // (0, 11) yields 1 to 11 in principle, 11 only on an exact 0 draw.
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 11);
    // Over 2000 draws, every value from 1 to 10 must show up at least once.
    for (int v = 1; v <= 10; ++v)
        EXPECT_TRUE(seen.count(v)) << v;
    // Back-to-back calls do not repeat one value, as a reseed per call would.
    const auto repeats = std::count_if(draws.begin() + 1, draws.end(),
                                       [&, i = 0](int v) mutable { return v == draws[i++]; });
    // There are 1999 neighbouring pairs, and fewer than 400 of them may hold the same value twice.
    EXPECT_LT(repeats, 400);
}

TEST(SetBusyState, IsAFlagNotACount)
{
    TestConsole t;
    // A main window must exist, because the busy cursor is checked on it.
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    // Before start-up marked the console ready, busy does nothing.
    SetBusyState(t.console(), false);
    EXPECT_FALSE(t->mainwinState.MainBusyPointer);
    // The third argument marks the console ready; before this call the busy request at 157 changed
    // nothing.
    SetBusyState(t.console(), true, true);
    EXPECT_TRUE(t->runtime.ConsoleReady);
    EXPECT_TRUE(t->mainwinState.ConsolePanelsEnabled);

    // Two busy calls in a row, then one ready call at 168 clears both, so the state is a flag and
    // not a nesting count.
    SetBusyState(t.console(), false);
    SetBusyState(t.console(), false);
    EXPECT_TRUE(t->mainwinState.MainBusyPointer);
    EXPECT_FALSE(t->mainwinState.ConsolePanelsEnabled);
    EXPECT_EQ(t->mainwin.MainWindow->cursor().shape(), Qt::WaitCursor);
    SetBusyState(t.console(), true);
    EXPECT_TRUE(t->runtime.ConsoleReady);
    EXPECT_FALSE(t->mainwinState.MainBusyPointer);
    EXPECT_TRUE(t->mainwinState.ConsolePanelsEnabled);
    EXPECT_EQ(t->mainwin.MainWindow->cursor().shape(), Qt::ArrowCursor);
}

TEST(RestoreKeyFocus, HoldsBackWhileABoxIsOpenOrAnItemWindowOwnsTheKeys)
{
    TestConsole t;
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    MainForm &main = *t->mainwin.MainWindow;
    main.show();
    QApplication::setActiveWindow(&main);
    auto *other = new QLineEdit(main.centralWidget());
    other->show();

    // Focus moves to the other edit before each restore, so a true result means RestoreKeyFocus
    // moved it to TempText.
    const auto focusAfterRestore = [&] {
        other->setFocus();
        RestoreKeyFocus(t.console());
        return main.focusWidget() == main.TempText();
    };
    t->core.MessageBoxOpen = true;
    EXPECT_FALSE(focusAfterRestore());
    t->core.MessageBoxOpen = false;
    // Function 6 with item 2 holds focus back, but item 1 of the same function lets it return.
    t->core.CurrentFunction = 6;
    t->core.CurrentFunctionItem = 2;
    EXPECT_FALSE(focusAfterRestore());
    t->core.CurrentFunctionItem = 1;
    EXPECT_TRUE(focusAfterRestore());
}

TEST(BeepTimes, WaitsASecondBetweenBeeps)
{
    TestConsole t;
    BeepTimes(t.console(), 3);
    // Three beeps give two one-second waits, with none after the last beep.
    EXPECT_EQ(t.clock().waits(), (std::vector<int>{1000, 1000}));
    // The recorded waits are cleared, so the next check sees only what the zero-beep call did.
    t.clock().clearWaits();
    BeepTimes(t.console(), 0);
    EXPECT_TRUE(t.clock().waits().empty());
}
