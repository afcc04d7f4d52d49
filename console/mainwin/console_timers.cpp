// The main window's timers, the console's main loop: each tick is a
// function of the console, the clock the console's own.
#include "mainwin/main_window.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/source_table.h"
#include "boxcmd/zyl_link.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/grouping_seats.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "platform/console_application.h"
#include "platform/process_launcher.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"

#include <QTimer>

#include <algorithm>

namespace {

using E = SeatElement;

// Attempts of the random pick before it takes the qualifying seats in
// order; a class where few seats qualify must still end its draw.
constexpr int RandomPickAttempts = 200;

QTimer &timer(Console &console, const char *name)
{
    return console.mainwinState.timers[QLatin1String(name)];
}

// A negative or too large seat count bounds every seat loop at 0 or MaxSeats.
int seatCount(const Console &console)
{
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

// The label the seat-label mode shows: the seat-locate code or the number.
SeatElement shownLabel(const Console &console)
{
    return console.seatmap.ShowLocateCodeFlag != 0 ? E::SiteLocateLabel : E::StdNoLabel;
}

// A seat that has no such control is left alone.
void setVisible(Console &console, SeatElement element, int seat, bool visible)
{
    if (console.seats.controls.exists(element, seat))
        console.seats.controls.edit(element, seat).Visible = visible;
}

bool visible(const Console &console, SeatElement element, int seat)
{
    return console.seats.controls.isShown(element, seat);
}

bool excludedBooth(const Console &console, int seat)
{
    // With OptExcludeTranSite set, seats whose booth entry is 1 or more are left out of picks and
    // of the tape blinking.
    return console.options.OptExcludeTranSite && console.settings.SeatBoothTable[size_t(seat)] >= 1;
}

// Random pick ------------------------------------------------------------

bool pickable(const Console &console, int seat, const std::array<int, 11> &picked)
{
    // Rejects seat numbers outside 1 to the seat count, a seat whose shown name label is empty, an
    // inactive or unselected seat, an excluded booth, a seat not counted as present, and a seat
    // already in a slot.
    if (seat <= 0 || seat > seatCount(console))
        return false;
    const SeatControlModel &controls = console.seats.controls;
    if (controls.isShown(E::StdNameLabel, seat) && controls.at(E::StdNameLabel, seat).Caption.isEmpty())
        return false;
    const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
    if (!row.Active || !row.Selected || excludedBooth(console, seat))
        return false;
    if (!grouping::countsAsPresent(console, seat))
        return false;
    // The search starts at slot 1 because slot 0 is never used.
    return std::find(picked.begin() + 1, picked.end(), seat) == picked.end();
}

void takePick(Console &console, int slot, int seat)
{
    ModeState &modes = console.modes;
    // The slot also keeps the shape's earlier colour, so it can be given back when the draw is
    // undone.
    modes.RandomPickSeats[size_t(slot)] = seat;
    if (!console.seats.controls.exists(E::BackColorShap, seat))
        return;
    SeatControl &shape = console.seats.controls.edit(E::BackColorShap, seat);
    modes.RandomPickSavedColors[size_t(slot)] = shape.BackColor;
    shape.BackColor = console.colors.RandomPickColor;
}

// One draw of RandomPickCount seats: random student numbers first, then,
// when those do not yield enough, the qualifying seats in seat order.
// Returns the number of seats picked.
int drawPicks(Console &console)
{
    ModeState &modes = console.modes;
    // Slot 0 is unused, so at most size minus one seats are drawn: 10 with the 11 slots.
    const int wanted = std::clamp(modes.RandomPickCount, 0, int(modes.RandomPickSeats.size()) - 1);
    const int top = LastSeatedStudentNo(console);
    int picked = 0;
    // Stops when enough seats are taken, after RandomPickAttempts tries, or at once when no
    // student number is seated.
    for (int attempt = 0; top > 0 && picked < wanted && attempt < RandomPickAttempts; ++attempt) {
        const int seat = FindSeatOfStudent(console, RandomInRange(console, 0, top + 1));
        if (pickable(console, seat, modes.RandomPickSeats))
            takePick(console, ++picked, seat);
        // Lets the windows process events while the draw runs.
        PumpMessages();
    }
    // The seat-order pass takes the remaining qualifying seats, so fewer than wanted at its end
    // means every qualifying seat is taken.
    for (int seat = 1; seat <= seatCount(console) && picked < wanted; ++seat) {
        if (pickable(console, seat, modes.RandomPickSeats))
            takePick(console, ++picked, seat);
    }
    return picked;
}

// The last draw stands: its seats get the teacher's talk, committed by
// Enter, and their call lamps flash.
void finishRandomPick(Console &console)
{
    // Switching the item off gives the lit seats their colours back and
    // empties the slots: the draw to commit is taken first.
    const auto drawn = console.modes.RandomPickSeats;
    TuitionButton_Click(console, 6);
    for (size_t slot = 1; slot < drawn.size(); ++slot) {
        const int seat = drawn[slot];
        if (seat <= 0)
            continue;
        if (console.seats.controls.exists(E::BackColorShap, seat))
            console.seats.controls.edit(E::BackColorShap, seat).Tag = QStringLiteral("*");
        PendingValue<bool> &talk = console.seats.PendingTalk[size_t(seat)];
        // This flips the pending talk state, so a seat already marked for talk is unmarked.
        talk.New = !talk.New;
        DrawSeatsTuition(console, seat, true);
        console.hostlink.CallFlashFlags[size_t(seat)] = true;
    }
    // Enter commits the talk changes of every drawn seat at once, after all of them are marked.
    EnterButton_Click(console);
    StartCallFlash(console);
    if (!MusicButtonOn(console, 1))
        MusicButton_MouseDown(console, 1, 0);
}

} // namespace

void BoxHelpTimer_Timer(Console &console)
{
    // The system settings page has no seat help marks, so the tick does nothing there.
    if (console.core.CurrentFunction == SystemSettingsFunction)
        return;
    MainWinState &window = console.mainwinState;
    QTimer &blink = timer(console, "BoxHelpTimer");
    // With no seat asking for help and no help frame drawn there is nothing
    // to blink: the blink stops until a seat asks (WakeHelpBlink), and an
    // idle console neither wakes for it nor goes over its seats.
    bool asking = false;
    // The scan stops at the first active seat asking for help.
    for (int seat = 1; seat <= seatCount(console) && !asking; ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
        asking = row.Active && row.HelpRequested;
    }
    if (!asking && !console.seatmap.HelpFramesDrawn) {
        window.HelpBlinkPhase = false;
        blink.stop();
        blink.setInterval(HelpBlinkOffMs);
        return;
    }
    // The phase flips each tick, and the interval alternates between the on and off lengths.
    window.HelpBlinkPhase = !window.HelpBlinkPhase;
    blink.setInterval(window.HelpBlinkPhase ? HelpBlinkOnMs : HelpBlinkOffMs);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
        if (row.Active)
            DrawHelpMark(console, seat, row.HelpRequested && window.HelpBlinkPhase);
    }
    // With nobody asking, this tick draws every mark off and clears the flag, so the next tick
    // stops the timer.
    if (!asking)
        console.seatmap.HelpFramesDrawn = false;
    // The tick is quiet while there is nothing to blink; once it draws, the
    // windows follow.
    WindowsOutOfDate();
}

void StudOperTimer_Timer(Console &console)
{
    bool ok = false;
    // The seat to blink is carried in the timer's tag; a tag that is not a seat number makes the
    // tick do nothing.
    const int seat = WindowTimers::tag(timer(console, "StudOperTimer")).trimmed().toInt(&ok);
    if (!ok || !isSeatNumber(seat))
        return;
    const SeatElement blinking = shownLabel(console);
    const SeatElement other = blinking == E::SiteLocateLabel ? E::StdNoLabel : E::SiteLocateLabel;
    // The shown label toggles each tick, while the other kind stays hidden so only one label
    // blinks.
    setVisible(console, blinking, seat, !visible(console, blinking, seat));
    setVisible(console, other, seat, false);
}

void BoxCallTimer_Timer(Console &console)
{
    bool ok = false;
    const int seat = WindowTimers::tag(timer(console, "BoxCallTimer")).trimmed().toInt(&ok);
    if (!ok || !console.seats.controls.exists(E::BoxCallButton, seat))
        return;
    SeatControl &button = console.seats.controls.edit(E::BoxCallButton, seat);
    // Alternates between the face colour and the active colour; any other colour becomes the face
    // colour first.
    button.BackColor = button.BackColor == SysButtonFaceColor ? console.colors.ActiveButtonColor : SysButtonFaceColor;
}

void ForceGetTimer_Timer(Console &console)
{
    QTimer &collect = timer(console, "ForceGetTimer");
    if (console.core.CurrentFunction != 6) {
        collect.stop();
        return;
    }
    const int item = console.core.CurrentFunctionItem;
    // While a message box is open, or in items 2, 4 and 5, ticks are not counted, so the countdown
    // pauses.
    if (console.core.MessageBoxOpen || item == 2 || item == 4 || item == 5)
        return;
    ExamState &exam = console.exam;
    ++exam.ForceGetTicks;
    const qint64 total = (qint64(exam.ExamCollectMinutes) * 60 + exam.ExamCollectSeconds) * 1000;
    if (total <= 0) {
        collect.stop();
        return;
    }
    // The limit is the collect time divided by 100: 1 minute 30 seconds is 90000 ms, so the limit
    // is 900 ticks.
    const qint64 limit = total / 100;
    if (limit > exam.ForceGetTicks) {
        ShowExamCountdown(console, 3, limit, exam.ForceGetTicks);
        RefreshConsoleWindows(console);
        return;
    }
    collect.stop();
    ShowExamCountdown(console, 1, 0, 0);
    RefreshConsoleWindows(console);
    // When the count is reached, exam button 3 is pressed; with ExamAutoNext it is pressed a
    // second time, except when the run state is 2 and the question is 1.
    HandleExamButton(console, 3, true);
    if (exam.ExamAutoNext && !(exam.ExamRunState == 2 && exam.ExamIssueQuestion == 1))
        HandleExamButton(console, 3, true);
}

void TapeOperTimer_Timer(Console &console)
{
    QTimer &tape = timer(console, "TapeOperTimer");
    MainWinState &window = console.mainwinState;
    QString tag = WindowTimers::tag(tape);
    // START becomes FLASH and sets the phase true, so the flip below makes the first tick hide the
    // busy labels.
    if (tag == QLatin1String("START")) {
        tag = QStringLiteral("FLASH");
        WindowTimers::setTag(tape, tag);
        window.TapeBlinkPhase = true;
    }
    const bool stopping = tag == QLatin1String("STOP");
    // STOP ends the timer after this last tick, which shows every label and hides every no-tape
    // image.
    if (stopping)
        tape.stop();
    window.TapeBlinkPhase = !window.TapeBlinkPhase;
    const SeatElement labelKind = shownLabel(console);
    SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (!console.seats.SeatInfo[size_t(seat)].Active || excludedBooth(console, seat))
            continue;
        // Only busy seats follow the phase; other seats, and every seat while stopping, stay
        // shown.
        const bool shown = !stopping && console.recorders.TapeSeatBusy[size_t(seat)] ? window.TapeBlinkPhase : true;
        setVisible(console, labelKind, seat, shown);
        if (!controls.exists(E::NoTapeImage, seat))
            continue;
        SeatControl &noTape = controls.edit(E::NoTapeImage, seat);
        if (shown) {
            noTape.Visible = false;
            continue;
        }
        if (controls.exists(labelKind, seat)) {
            const QRectF label = controls.at(labelKind, seat).Bounds;
            // The no-tape image sits 6 units above the hidden label, 15 to the right of a locate
            // label or 3 to the left of a number label.
            const qreal left = label.left() + (labelKind == E::SiteLocateLabel ? 15 : -3);
            noTape.Bounds.moveTopLeft(QPointF(left, label.top() - 6));
        }
        noTape.Visible = !console.recorders.TapeSeatPending[size_t(seat)];
    }
}

void RandomGetTimer_Timer(Console &console)
{
    QTimer &pick = timer(console, "RandomGetTimer");
    // A tick that arrives while the timer is stopped does nothing; the timer is stopped during the
    // draw, whose message pumping could otherwise start another draw.
    if (!pick.isActive())
        return;
    pick.stop();
    // Each draw slows the next by 15 ms. Starting at 100 with a limit of 400, the 21st tick
    // reaches 415 and the last draw stands.
    pick.setInterval(pick.interval() + 15);
    if (pick.interval() > console.modes.RandomPickLimit) {
        finishRandomPick(console);
        return;
    }
    RestoreRandomPickColors(console);
    const int picked = drawPicks(console);
    if (picked == 0) {
        ShowMessage(console, console.texts.value("MStr_AvailSiteNumberNoEnough"), 64,
                    console.texts.value("MStr_Message"));
        TuitionButton_Click(console, 6);
        return;
    }
    // Fewer seats than wanted means every qualifying seat is already taken, so more draws cannot
    // change the result.
    if (picked < console.modes.RandomPickCount) {
        finishRandomPick(console);
        return;
    }
    pick.start();
}

void NetPhoneTimer_Timer(Console &console)
{
    if (!console.options.OptNetPhone || !console.modes.NetPhoneStarted) {
        timer(console, "NetPhoneTimer").stop();
        return;
    }
    const qint64 now = console.clock().tickCount();
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        PhoneSeatRow &row = console.modes.PhoneSeatTable[size_t(seat)];
        if (row.State != 1)
            continue;
        qint64 elapsed = now - row.DialTick;
        // A dial tick later than the clock is reset to 0, and the wait is then counted from 0.
        if (elapsed < 0) {
            row.DialTick = 0;
            elapsed = now;
        }
        // Runs on every tick while the seat stays in state 1 past the timeout.
        if (elapsed >= PhoneRingTimeoutMs)
            ConnectSub::CheckPhoneRinging(console, seat);
    }
}

void DispHandBoxTimer_Timer(Console &console, int screenX)
{
    const RuntimeState &run = console.runtime;
    // Only a position more than 5 inside the band ends the timer: for a band from 100 to 400, 106
    // to 394.
    if (screenX > run.PanelBandTop + 5 && screenX < run.PanelBandBottom - 5) {
        timer(console, "DispHandBoxTimer").stop();
        console.mainwinState.mouse.PanelEdgeLatch = false;
    }
}
