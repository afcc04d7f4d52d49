/*
 * Helpers the recorder windows share for the seats whose box they operate. They set a seat's
 * recorder state in both seat tables, redraw a seat in the current function's view, check that a
 * recording source is on before recording, and let go of the seats listened to. The source check
 * reads the panel's music buttons, and its messages come from the console's text variables.
 */
#include "recorders/recorder_seats.h"

#include "boxcmd/service_commands.h"
#include "boxcmd/source_table.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_releases.h"

#include <algorithm>

namespace {

// The first source button that is on, 0 none.
int firstSourceOn(const Console &c)
{
    const PanelState &p = c.panel;
    // The loop stops at the configured button count or the array's last index, whichever is lower.
    // With 5 buttons and an array of size 4, only buttons 1 to 3 are checked, and index 0 is never
    // read.
    const int count = std::min(p.SourceButtonCount, int(p.MusicButtonOn.size()) - 1);
    for (int button = 1; button <= count; ++button) {
        if (p.MusicButtonOn[size_t(button)])
            return button;
    }
    return 0;
}

void notice(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), 64, c.texts.value("MStr_Message"));
}

} // namespace

void SetSeatRecState(Console &console, int seat, quint8 state)
{
    if (seat < 1 || seat > MaxSeats)
        return;
    // Both halves of the pair take the state at once, so after this call the pending value never
    // differs from the committed one.
    console.seats.SeatRecState[size_t(seat)] = {state, state};
    console.seats.SeatInfo[size_t(seat)].RecState = state;
}

void RedrawRecorderSeat(Console &console, int seat)
{
    switch (console.core.CurrentFunction) {
    case TuitionFunction: DrawSeatsTuition(console, seat, false); break;
    case ExamFunction: DrawSeatsExam(console, seat, false); break;
    case TranSysFunction: DrawSeatsTranSys(console, seat, false); break;
    default: break;
    }
}

bool RecordSourceReady(Console &console)
{
    const int source = firstSourceOn(console);
    if (source == 0) {
        notice(console, "MStr_NoSelectMusicType");
        return false;
    }
    // Source 1 needs no broadcast. Any other source, for example button 3 with MOutButtonOn off,
    // is refused with the broadcast message.
    if (source != 1 && !console.panel.MOutButtonOn) {
        notice(console, "MStr_MusicNeedBroadcast");
        return false;
    }
    return true;
}

void ReleaseListeningSeats(Console &console)
{
    // Seats flagged in PendingFlag10 lose their ListenIn mark and are redrawn with the exam view's
    // function. The reroute follows only after they are released.
    ReleaseCommittedSeats(console, &SeatTablesState::PendingFlag10, &SeatInfoRow::ListenIn, DrawSeatsExam);
    RouteRecorderSeat(console);
}
