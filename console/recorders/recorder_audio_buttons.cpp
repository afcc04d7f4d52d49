/*
 * Applies the audio-button hand-back to panel, seat and recorder state, then asks console.requests
 * to refresh.
 */
#include "recorders/recorder_audio_buttons.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/recorder_seats.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_views.h"

#include <algorithm>

namespace {

constexpr quint8 RecorderStopped = 3;

} // namespace

void HandleAudioButtonDisp(Console &console, bool show)
{
    PanelState &panel = console.panel;
    ClearSourceMarks(console);
    // Bounded by both SourceButtonCount and the array size, so a larger count cannot index past
    // MusicButton; button 1 is never touched.
    const int sources = std::min(panel.SourceButtonCount, int(panel.MusicButton.size()) - 1);
    for (int button = 2; button <= sources; ++button)
        panel.MusicButton[size_t(button)].Visible = show;

    SeatTablesState &seats = console.seats;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!seats.SeatInfo[size_t(seat)].Active)
            continue;
        seats.PendingTalk[size_t(seat)] = {false, false};
        seats.SeatInfo[size_t(seat)].Talk = false;
    }
    // Taken by reference, so the -1 lands in OperSeat after that seat has been stopped.
    int &operated = console.recorders.OperSeat;
    SetSeatRecState(console, operated, RecorderStopped);
    operated = -1;

    if (console.core.CurrentFunction == TuitionFunction || console.core.CurrentFunction == ExamFunction)
        RedrawRecorderSeat(console, 0);
    console.requests.refresh(console);
}
