// The five buttons of no function: the ZYL monitoring cycle over the
// students, its pause with the content-PC view and the remote control of
// the monitored student, and the intercom of the listened-to seats.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/zyl_link.h"
#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "hostlink/transmission_log.h"
#include "modes/intercom.h"
#include "modes/item_dialogs.h"
#include "modes/modes_state.h"
#include "modes/two_list_form.h"
#include "panel/item_marks.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_checks.h"

#include <QTimer>

#include <algorithm>

namespace {

// Item numbers of no function's five buttons, as HandleNullButton dispatches them.
constexpr int MonitorItem = 1;
constexpr int PauseItem = 2;
constexpr int ContentViewItem = 3;
constexpr int RemoteControlItem = 4;
constexpr int IntercomItem = 5;

// Clamped to 0..MaxSeats so that loops from seat 1 stay inside the seat tables.
int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount, 0, MaxSeats);
}

void information(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), 64, c.texts.value("MStr_Message"));
}

// Items 3 to 4 show only while paused. Pause on shows them; pause off and any switch of the
// monitor hide them.
void showPauseItems(Console &c, bool shown)
{
    HideItemButtons(c, NoFunction, ContentViewItem, RemoteControlItem, !shown);
}

void startCycleTimer(Console &c)
{
    SetWindowTimer(c, QStringLiteral("ZylSpyTimer"), true, c.modes.SpyIntervalSec * 1000);
}

// With no counted seats it reports this and unmarks the button. With one, it listens to that
// student at once with no timer. Otherwise it asks for the start student and the seconds.
void monitorOn(Console &c)
{
    std::array<qint16, 3> &cycle = c.modes.SpyCycle;
    const int present = CountMonitoringCycleSeats(c);
    if (present == 0) {
        information(c, "MStr_AllNoAttend");
        MarkNullButton(c, MonitorItem, false);
        return;
    }
    if (present == 1) {
        // One student: listened to at once, no cycle.
        const int student = FirstPresentStudentNo(c);
        const int seat = FindSeatOfStudent(c, student);
        if (seat == 0) {
            HandleNullButton(c, MonitorItem, false);
            return;
        }
        cycle[1] = cycle[2] = qint16(student);
        ConnectSub_ZylV1::SpyZylSeat(c, 1, student);
        DrawSeatsIdle(c, seat, false);
        return;
    }
    if (!AskSpyTime(c)) {
        MarkNullButton(c, MonitorItem, false);
        return;
    }
    // SpyCycle[2] holds the chosen start, so setting the current student one below it makes the
    // first tick's search begin at the start itself. For example, start 4 gives current 3, and the
    // tick tries 4 first.
    cycle[1] = qint16(cycle[2] - 1);
    ZylSpyTimer_Timer(c);
    startCycleTimer(c);
    EndLogLine(c);
}

// Stops the timer, redraws the listened-to seat, turns pause off, clears the current item and
// stops listening with SpyZylSeat(0, 0).
void monitorOff(Console &c)
{
    std::array<qint16, 3> &cycle = c.modes.SpyCycle;
    SetWindowTimer(c, QStringLiteral("ZylSpyTimer"), false);
    // SpyCycle[1] is the student being listened to (0 for none). SpyCycle[2] is the last one
    // chosen.
    if (cycle[1] > 0) {
        const int seat = FindSeatOfStudent(c, cycle[1]);
        cycle[1] = 0;
        if (seat > 0)
            DrawSeatsIdle(c, seat, false);
    }
    HandleNullButton(c, PauseItem, false);
    c.core.CurrentFunctionItem = 0;
    ConnectSub_ZylV1::SpyZylSeat(c, 0, 0);
    EndLogLine(c);
}

// Pausing only stops the timer, so the current student stays listened to. Resuming turns off
// remote control and content view, then, if the monitor is on, moves on at once and restarts the
// timer.
void pause(Console &c, bool on)
{
    if (on) {
        SetWindowTimer(c, QStringLiteral("ZylSpyTimer"), false);
        showPauseItems(c, true);
    } else {
        HandleNullButton(c, RemoteControlItem, false);
        HandleNullButton(c, ContentViewItem, false);
        showPauseItems(c, false);
        if (NullButtonOn(c, MonitorItem)) {
            ZylSpyTimer_Timer(c);
            startCycleTimer(c);
        }
    }
    EndLogLine(c);
}

// Remote control is switched off first. Turning the view off goes back to listening to
// SpyCycle[2].
void contentView(Console &c, bool on)
{
    if (NullButtonOn(c, RemoteControlItem))
        HandleNullButton(c, RemoteControlItem, false);
    if (on) {
        ConnectSub_ZylV1::TalkZylSpySeat(c, 1);
        information(c, "MStr_StudentViewContextPc");
    } else {
        ConnectSub_ZylV1::TalkZylSpySeat(c, 0);
        ConnectSub_ZylV1::SpyZylSeat(c, 1, c.modes.SpyCycle[2]);
    }
    EndLogLine(c);
}

// The message depends on whether the content view is on. Turning it off returns to that view, or
// else to listening, but only if a student has been chosen.
void remoteControl(Console &c, bool on)
{
    const bool contentShown = NullButtonOn(c, ContentViewItem);
    if (on) {
        ConnectSub_ZylV1::IntercomZylSpySeat(c, 1);
        information(c, contentShown ? "MStr_StudentOperContextPc" : "MStr_TeacherOperStudentPc");
    } else {
        ConnectSub_ZylV1::IntercomZylSpySeat(c, 0);
        if (c.modes.SpyCycle[2] > 0) {
            if (contentShown)
                ConnectSub_ZylV1::TalkZylSpySeat(c, 1);
            else
                ConnectSub_ZylV1::SpyZylSeat(c, 1, c.modes.SpyCycle[2]);
        }
    }
    EndLogLine(c);
}

// On turns the listen-in seats into talking seats; off routes the monitor seats again.
void intercom(Console &c, bool on)
{
    RestoreKeyFocus(c);
    if (on)
        TurnListeningIntoTalk(c, DrawSeatsIdle);
    else
        ConnectSub::ApplyMonitorSeats(c);
    EndLogLine(c);
}

// Its number label's caption, as the monitoring dialog lists a seat.
QString seatLabel(Console &c, int seat)
{
    const SeatControlModel &controls = c.seats.controls;
    QString caption = controls.exists(SeatElement::StdNoLabel, seat)
                          ? controls.at(SeatElement::StdNoLabel, seat).Caption.trimmed()
                          : QString();
    // A missing label or blank caption falls back to the student number. Short captions are padded
    // to three characters: "1" becomes "1  " and "12" becomes "12 ".
    if (caption.isEmpty())
        caption = QString::number(GetSeatStudentNo(c, seat));
    if (caption.size() == 1)
        caption += QLatin1Char(' ');
    return caption + QLatin1Char(' ');
}

} // namespace

// Marks the button, then runs its item's action; items outside 1 to 5 are only marked. Switching
// the monitor either way hides the pause items first.
void HandleNullButton(Console &console, int item, bool on)
{
    MarkNullButton(console, item, on);
    switch (item) {
    case MonitorItem:
        showPauseItems(console, false);
        on ? monitorOn(console) : monitorOff(console);
        break;
    case PauseItem: pause(console, on); break;
    case ContentViewItem: contentView(console, on); break;
    case RemoteControlItem: remoteControl(console, on); break;
    case IntercomItem: intercom(console, on); break;
    default: break;
    }
}

// The student number of the lowest seat that counts for the cycle, or 0 when none does.
int FirstPresentStudentNo(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (CountsForMonitoringCycle(console, seat))
            return GetSeatStudentNo(console, seat);
    }
    return 0;
}

TwoListChoice LoadSpyTimeChoice(Console &console, QList<int> *seats)
{
    struct Entry {
        QString text;
        int seat;
    };
    QList<Entry> entries;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (CountsForMonitoringCycle(console, seat))
            entries.append({seatLabel(console, seat), seat});
    }
    // The stable sort keeps seat order for equal labels. The comparison is textual, so "10 " sorts
    // before "2  ".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.text < b.text; });
    TwoListChoice choice;
    for (const Entry &entry : entries) {
        choice.first << entry.text;
        if (seats)
            seats->append(entry.seat);
    }
    // The start row defaults to the first entry. It moves to the row whose text value equals
    // SpyCycle[2], searched only when that is nonzero.
    if (!choice.first.isEmpty()) {
        choice.firstIndex = 0;
        const int start = console.modes.SpyCycle[2];
        for (int row = 0; start != 0 && row < choice.first.size(); ++row) {
            if (textValue(choice.first[row]) == start) {
                choice.firstIndex = row;
                break;
            }
        }
    }
    // The rows run "3  " to "9  ", so row = seconds - 3. A stored interval outside 3 to 9 leaves
    // no row chosen (-1).
    for (int seconds = 3; seconds <= 9; ++seconds) {
        choice.second << QString::number(seconds).leftJustified(2) + QLatin1Char(' ');
        if (seconds == console.modes.SpyIntervalSec)
            choice.secondIndex = seconds - 3;
    }
    return choice;
}

// Out-of-range rows leave the stored value unchanged, and the seconds are clamped to 3..9.
void AcceptSpyTime(Console &console, const TwoListChoice &choice, int siteRow, int secondsRow)
{
    if (siteRow >= 0 && siteRow < choice.first.size())
        console.modes.SpyCycle[2] = qint16(textValue(choice.first[siteRow]));
    if (secondsRow >= 0 && secondsRow < choice.second.size())
        console.modes.SpyIntervalSec = std::clamp(textValue(choice.second[secondsRow]), 3, 9);
    console.runtime.dialogs.DialogResult = 1;
}

// DialogResult is preset to 2 before the dialog opens. A cancelled dialog leaves it at 2 and
// stores nothing.
bool AskSpyTime(Console &console)
{
    console.runtime.dialogs.DialogText.clear();
    console.runtime.dialogs.DialogResult = 2;
    const TwoListChoice choice = LoadSpyTimeChoice(console);
    const auto answer = SpyTimeForm::ask(console, choice);
    if (!answer)
        return false;
    AcceptSpyTime(console, choice, answer->first, answer->second);
    return true;
}

void ZylSpyTimer_Timer(Console &console)
{
    ModeState &modes = console.modes;
    QTimer &spy = console.windowState.timers[QStringLiteral("ZylSpyTimer")];
    // While pause (slot 2) is on, a tick only stops the timer.
    if (modes.NullButtonOn[2]) {
        spy.stop();
        return;
    }
    const int current = modes.SpyCycle[1];
    if (current >= 1) {
        if (const int seat = FindSeatOfStudent(console, current)) {
            modes.SpyCycle[1] = 0;
            DrawSeatsIdle(console, seat, false);
        }
    }
    // One pass over the numbers after the current one, then from 1.
    const int count = seatCount(console);
    int next = 0;
    int nextSeat = 0;
    for (int step = 1; step <= count && next == 0; ++step) {
        // Numbers wrap within 1..count after the current one. For example, count 5 and current 4
        // tries 5, 1, 2, 3, 4, so the current student comes last. With count 0 the loop never
        // runs, so there is no modulo by zero.
        const int n = (std::max(current, 0) + step - 1) % count + 1;
        const int seat = FindSeatOfStudent(console, n);
        if (seat > 0 && CountsForMonitoringCycle(console, seat)) {
            next = n;
            nextSeat = seat;
        }
    }
    if (next == 0) {
        // Nobody left to listen to: the cycle ends as its item does.
        spy.stop();
        if (console.core.CurrentFunctionItem == 1)
            console.core.CurrentFunctionItem = 0;
        HandleNullButton(console, 1, false);
        return;
    }
    // Both slots take the new student, and listening is stopped with (0, 0) before the new seat is
    // listened to.
    modes.SpyCycle[1] = qint16(next);
    ConnectSub_ZylV1::SpyZylSeat(console, 0, 0);
    modes.SpyCycle[2] = modes.SpyCycle[1];
    ConnectSub_ZylV1::SpyZylSeat(console, 1, next);
    DrawSeatsIdle(console, nextSeat, false);
    EndLogLine(console);
}
