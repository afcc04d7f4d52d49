// The main window's work that runs all the time: one tick of the help
// blink over every seat, and the team details of the seat under the mouse
// (on every mouse move over a new seat) with 80 seats in one team.

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_window.h"
#include "mainwin/status_bar.h"
#include "modes/modes_state.h"
#include "platform/clock.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Console> makeConsole()
{
    auto console = std::make_unique<Console>(QStringLiteral("/nonexistent-voq-bench"), std::make_unique<TestClock>());
    Console &c = *console;
    c.core.SeatCount = 80;
    c.core.GridCols = 10;
    c.options.OptSiteNumber = 80;
    BuildSeatGrid(c);
    LoadSeatBackShapes(c);
    LoadSeatFacePanel(c);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        SeatInfoRow &row = c.seats.SeatInfo[seat];
        row.Active = true;
        row.TeamNo = 1;
        row.HelpRequested = seat % 7 == 0;
        SeatControl &label = c.seats.controls.edit(SeatElement::StdNoLabel, seat);
        label.Caption = QString::number(81 - seat);
        label.Visible = true;
    }
    return console;
}

void BoxHelpTick(benchmark::State &state)
{
    auto console = makeConsole();
    for (auto _ : state)
        BoxHelpTimer_Timer(*console);
}
BENCHMARK(BoxHelpTick);

// A new seat every time, so the member list is built and sorted each call.
void SeatGroupHintEightySeats(benchmark::State &state)
{
    auto console = makeConsole();
    Console &c = *console;
    c.core.CurrentFunction = 3;
    c.modes.ExercisePlan = 1;
    int seat = 1;
    for (auto _ : state) {
        ShowSeatGroupHint(c, seat);
        seat = seat % 80 + 1;
    }
    benchmark::DoNotOptimize(c.mainwin.StatusPanelText[4]);
}
BENCHMARK(SeatGroupHintEightySeats);

} // namespace
