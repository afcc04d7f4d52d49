#include "support/desk_lab_start.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "seatmap/seat_settings_files.h"
#include "support/class_pick.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"

#include <gtest/gtest.h>

void StartLabAtDesks(FakeHostConsole &lab, int seats, const std::function<SeatLocateRow(int)> &deskOf,
                     int students)
{
    Console &c = lab.console();
    for (int seat = 1; seat <= seats; ++seat)
        c.seats.SeatLocate[size_t(seat)] = deskOf(seat);
    ASSERT_TRUE(SaveSiteLocate(c, 1));
    for (int seat = 1; seat <= seats; ++seat)
        c.seats.SeatLocate[size_t(seat)] = {};
    ASSERT_EQ(lab.start(), StartupResult::Running);
    c.mainwin.MainWindow->show();
    // The selectors take a pick once the window is active, which a start
    // without the host (no waits to run the events) has not seen yet.
    runEventsUntil([&] { return c.mainwin.MainWindow->isActiveWindow(); }, 1000);

    PickTeacherAnnAndClass1A(c, students);
    lab.framesWithin(200);
    lab.app.messages.clear();
}
