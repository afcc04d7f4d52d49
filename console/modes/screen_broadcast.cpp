// Class screen broadcast without the companion program: the screen flag of
// every eligible seat is set or cleared in the pending seat table and
// committed through Enter under the function's item. The five functions
// that offer it differ in which seats are eligible, whether a
// remote-controlled seat is let go first, and the item of the commit.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_video.h"
#include "classes/class_state.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "modes/external_programs.h"
#include "panel/item_marks.h"

#include <algorithm>

namespace {

struct ScreenBroadcast {
    bool selectedSeatsOnly;
    bool releasesRemoteControl;
    int commitItem;
};

constexpr ScreenBroadcast Tuition{true, true, 1};
constexpr ScreenBroadcast Exercise{false, true, 7};
constexpr ScreenBroadcast ActiveSeats{false, false, 1};

bool eligible(const Console &c, const ScreenBroadcast &kind, int seat)
{
    const SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
    if (!row.Active || (kind.selectedSeatsOnly && !row.Selected))
        return false;
    // Once the roll is taken, only the students who are there.
    const int attendance = c.classes.Presence[size_t(seat)].State;
    return !c.classes.RollCallTaken || attendance == 1 || attendance == 2;
}

void releaseRemoteControl(Console &c)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (c.seats.SeatInfo[size_t(seat)].Active && c.seats.PendingFlag8[size_t(seat)].Committed) {
            c.seats.PendingFlag8[size_t(seat)] = {};
            c.seats.SeatInfo[size_t(seat)].RemoteControl = false;
            return;
        }
    }
}

void applyScreenBroadcast(Console &c, const ScreenBroadcast &kind, bool on)
{
    for (int seat = 1; seat <= std::clamp(c.core.SeatCount, 0, MaxSeats); ++seat) {
        if (!eligible(c, kind, seat))
            continue;
        if (c.seats.controls.exists(SeatElement::BackColorShap, seat))
            c.seats.controls.edit(SeatElement::BackColorShap, seat).Tag = QStringLiteral("*");
        c.seats.PendingFlag7[size_t(seat)].New = on;
    }
    if (kind.releasesRemoteControl)
        releaseRemoteControl(c);
    const int item = c.core.CurrentFunctionItem;
    c.core.CurrentFunctionItem = kind.commitItem;
    c.requests.enterClick(c);
    c.core.CurrentFunctionItem = item;
}

} // namespace

// Group broadcast commits the flags itself: the eligible seats' new
// screen flags, the ZYL teaching switch for the changed ones, then every
// seat's pending flag into the table, eligible or not.
void ApplyScreenBroadcastGroups(Console &console, bool on)
{
    const int count = std::clamp(console.core.SeatCount, 0, MaxSeats);
    for (int seat = 1; seat <= count; ++seat) {
        if (eligible(console, ActiveSeats, seat))
            console.seats.PendingFlag7[size_t(seat)].New = on;
    }
    ConnectSub::ApplyZylTuition(console);
    for (int seat = 1; seat <= count; ++seat) {
        PendingValue<bool> &screen = console.seats.PendingFlag7[size_t(seat)];
        screen.Committed = screen.New;
        console.seats.SeatInfo[size_t(seat)].Screen = screen.New;
    }
}

void ApplyScreenBroadcastTuition(Console &console, bool on) { applyScreenBroadcast(console, Tuition, on); }
void ApplyScreenBroadcastExercise(Console &console, bool on) { applyScreenBroadcast(console, Exercise, on); }
void ApplyScreenBroadcastExam(Console &console, bool on) { applyScreenBroadcast(console, ActiveSeats, on); }
void ApplyScreenBroadcastTranSys(Console &console, bool on) { applyScreenBroadcast(console, ActiveSeats, on); }
void ApplyScreenBroadcastFree(Console &console, bool on) { applyScreenBroadcast(console, ActiveSeats, on); }

bool SelectScreenBroadcastPreview(Console &console, int function, int item, bool on)
{
    // The preview picture may ask for the video input; a cancel abandons
    // the broadcast.
    console.runtime.dialogs.DialogResult = 1;
    SelectPreviewPicture(console, console.core.CurrentFunction, console.core.CurrentFunctionItem, on ? 1 : 0);
    if (console.runtime.dialogs.DialogResult != 2)
        return true;
    MarkItemButton(console, function, item, false);
    return false;
}

bool RunScreenBroadcastItem(Console &console, int function, int item, bool on, void (*apply)(Console &, bool))
{
    if (!SelectScreenBroadcastPreview(console, function, item, on))
        return false;
    if (console.runtime.PellarPresent) {
        RestoreKeyFocus(console);
        StartCompanionCommand(console, {on ? QStringLiteral("/sbf") : QStringLiteral("/stop")});
    } else {
        apply(console, on);
    }
    return true;
}
