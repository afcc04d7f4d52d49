/*
 * Carries out the tape deck window's presses and works out what the window draws from the
 * console's recorder state. The start presses (rewind, record, play) return when DeckState already
 * holds the state they would set. Otherwise they set DeckState, send a deck sequence on the chosen
 * side and wait PressSettleMs; rewinds and record also mark seats busy and pending and start the
 * seat blink. TapeRec_View reads DeckState and the shown tab through ViewRows to choose the
 * enabled buttons, the Stop tooltip and the flashing patch. A rewind sets GoBackTimerOn, and
 * TapeRec_GoBackTimer_Timer ends it with the shown tab's Stop once no awaited seat is busy.
 */
#include "recorders/tape_rec_rules.h"

#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/recorder_audio_buttons.h"
#include "recorders/recorder_seats.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_deck_sequences.h"
#include "seatfaces/seat_views.h"
#include "seatmap/mode_flags.h"

#include <QTimer>

#include <algorithm>

namespace {

// The teaching item and the exam item that open the window.
constexpr int TuitionCassetteItem = 8;
constexpr int ExamCassetteItem = 9;
// The wait after a press before the buttons take the next one.
constexpr int PressSettleMs = 200;

// What a tab's buttons do in a state.
struct TapeViewRow {
    // tab and state are the row's key; rewind, stop and action are the enabled flags in TapeButton
    // order, copied as they stand into the shown tab's enabled array.
    int tab;
    quint8 state;
    bool rewind;
    bool stop;
    bool action;
    // A text key looked up in console.texts for the Stop tooltip; spacedTip pads the looked-up
    // text with one space on each side.
    const char *stopTip;
    bool spacedTip;
    // The TapeButton index the flashing patch covers, or -1 when stopped; TapeRec_View turns the
    // flash timer on only for values of 0 or more.
    int patchOver;
};

// Three rows per tab, and each tab has exactly one DeckStopped row, which viewRow falls back to.
constexpr TapeViewRow ViewRows[] = {
    {TapeRecordTab, DeckRewinding, true, true, false, "MStr_StopGoBack", true, TapeRewindButton},
    {TapeRecordTab, DeckRecording, false, true, true, "MStr_StopRec", true, TapeActionButton},
    {TapeRecordTab, DeckStopped, true, false, true, "MStr_DigRecItem(2)", false, -1},
    {TapePlayTab, DeckRewinding, true, true, false, "MStr_StopGoBack", true, TapeRewindButton},
    {TapePlayTab, DeckPlaying, false, true, true, "MStr_StopPlay", true, TapeActionButton},
    {TapePlayTab, DeckStopped, true, false, true, "MStr_DigRecItem(2)", false, -1},
};

// The running text after the caption.
struct RunningCaption {
    quint8 state;
    const char *text;
};
constexpr RunningCaption RunningCaptions[] = {
    {DeckRewinding, "MStr_TapeGoBackDuring"},
    {DeckRecording, "MStr_TapeRecDuring"},
    {DeckPlaying, "MStr_TapePlayDuring"},
};

// Returns the tab's row for the state, else its stopped row; for example DeckRecording on the play
// tab has no row and draws as stopped.
const TapeViewRow &viewRow(int tab, quint8 state)
{
    const TapeViewRow *stopped = nullptr;
    for (const TapeViewRow &row : ViewRows) {
        if (row.tab != tab)
            continue;
        if (row.state == state)
            return row;
        if (row.state == DeckStopped)
            stopped = &row;
    }
    return *stopped;
}

int shownTab(const Console &c)
{
    // Any RecWindowTab other than TapePlayTab counts as the record tab.
    return c.modeFlags.RecWindowTab == TapePlayTab ? TapePlayTab : TapeRecordTab;
}

int side(const Console &c)
{
    // Any TapeDirection other than 1 is sent as side 2.
    return c.recorders.TapeDirection == 1 ? 1 : 2;
}

QTimer &seatBlink(Console &c)
{
    // Looked up by name in windowState.timers, so these rules and the main window share one
    // QTimer.
    return c.windowState.timers[QStringLiteral("TapeOperTimer")];
}

// The main window blinks the seats whose deck has not answered yet.
void startSeatBlink(Console &c)
{
    QTimer &blink = seatBlink(c);
    // The tag is set before start, so the first tick already reads START.
    WindowTimers::setTag(blink, QStringLiteral("START"));
    blink.start(TapeSeatBlinkMs);
}

// Its next tick shows every seat again and ends the blink.
void stopSeatBlink(Console &c)
{
    // The timer is not stopped here; it keeps running so that one more tick reads the STOP tag.
    WindowTimers::setTag(seatBlink(c), QStringLiteral("STOP"));
}

// Marks all MaxSeats seats, in use or not; the rewind timer only waits on active seats up to
// SeatCount, so the extra marks do not hold a rewind open.
void waitForEveryBox(Console &c)
{
    RecordersState &r = c.recorders;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        r.TapeSeatBusy[size_t(seat)] = true;
        r.TapeSeatPending[size_t(seat)] = true;
    }
}

bool activeAndBusy(const Console &c, int seat)
{
    return c.seats.SeatInfo[size_t(seat)].Active && c.recorders.TapeSeatBusy[size_t(seat)];
}

// Applies a play-tab state to the chosen student's seat and deck.
void echoSeatOperTape(Console &c, quint8 state, int seat)
{
    RecordersState &r = c.recorders;
    r.OperSeat = seat;
    // Play sets the seat's state, redraw and routing and sends its sequence with no busy marks and
    // no blink, so no rewind wait follows it.
    if (state == DeckPlaying) {
        SetSeatRecState(c, seat, DeckPlaying);
        RedrawRecorderSeat(c, seat);
        ConnectSub::RouteTapeSeats(c, seat, DeckPlaying);
        SendDeckSequence(c, DeckOperation::PlaySeat, side(c), seat);
        return;
    }
    // Only this seat is marked, so the rewind timer's one-seat branch waits on it alone.
    r.TapeSeatBusy[size_t(seat)] = true;
    r.TapeSeatPending[size_t(seat)] = true;
    startSeatBlink(c);
    r.GoBackTimerOn = true;
    SendDeckSequence(c, DeckOperation::RewindSeat, side(c), seat);
}

// A play-tab press: the student's seat, or nothing when the student sits
// nowhere now (the seat 00 would address every box).
void startOnSeat(Console &c, quint8 state, int student)
{
    RecordersState &r = c.recorders;
    // A press of the state already running is ignored before any seat lookup.
    if (r.DeckState == state)
        return;
    const int seat = FindSeatOfStudent(c, student);
    // A seat outside 1..SeatCount, such as 0 or a negative lookup, sends nothing and leaves
    // DeckState as it was.
    if (seat < 1 || seat > c.core.SeatCount)
        return;
    r.DeckState = state;
    echoSeatOperTape(c, state, seat);
    c.WaitMs(PressSettleMs);
}

// What runs on the tab shown stops as its Stop button stops it.
void stopShownTab(Console &c)
{
    // A stopped deck sends no Stop frames on unload or tab change.
    if (c.recorders.DeckState == DeckStopped)
        return;
    // Chosen by the tab shown now, so TapeRec_SSTab_Click must call this before it changes
    // RecWindowTab.
    if (shownTab(c) == TapePlayTab)
        TapeRec_StopButton2_Click(c);
    else
        TapeRec_StopButton_Click(c);
}

} // namespace

// Both tabs first get the plain Stop tooltip; only the shown tab then takes its enabled flags,
// tooltip and patch from its row. For example the play tab while DeckPlaying with a student chosen
// gets Rewind off, Stop and Play on, a padded tooltip and the patch over Play.
TapeRecView TapeRec_View(const Console &c, bool studentChosen)
{
    const TextVariables &t = c.texts;
    const quint8 state = c.recorders.DeckState;
    const int tab = shownTab(c);
    TapeRecView view;
    view.caption = t.value("MStr_TuitionItem(8)").trimmed();
    for (const RunningCaption &running : RunningCaptions) {
        // Only a running state adds its text; DeckStopped keeps the bare caption.
        if (running.state == state)
            view.caption += QLatin1Char(' ') + t.value(running.text);
    }
    for (int other : {TapeRecordTab, TapePlayTab})
        view.tabs[size_t(other)].stopTip = t.value("MStr_DigRecItem(2)");

    const TapeViewRow &row = viewRow(tab, state);
    RecorderSideView &shown = view.tabs[size_t(tab)];
    shown.enabled = {row.rewind, row.stop, row.action};
    // Without a chosen student Rewind and Play have no seat to address, so only Stop can stay on.
    if (tab == TapePlayTab && !studentChosen) {
        shown.enabled[TapeRewindButton] = false;
        shown.enabled[TapeActionButton] = false;
    }
    const QString tip = t.value(row.stopTip);
    shown.stopTip = row.spacedTip ? QLatin1Char(' ') + tip + QLatin1Char(' ') : tip;
    shown.patchOver = row.patchOver;
    for (RecorderSideView &each : view.tabs)
        each.pictures = PicturesByEnabled(each.enabled);
    view.flashTimerOn = row.patchOver >= 0;
    // The side options lock only while the record tab's deck runs, the student list only while the
    // play tab's deck runs.
    view.sideEnabled = !(tab == TapeRecordTab && state != DeckStopped);
    view.studentEnabled = !(tab == TapePlayTab && state != DeckStopped);
    return view;
}

// Resets without sending anything to the boxes; the seat blink gets its interval and the STOP tag
// but is left stopped.
void TapeRec_Load(Console &c)
{
    RecordersState &r = c.recorders;
    r.DeckState = DeckStopped;
    r.GoBackTimerOn = false;
    r.OperSeat = -1;
    c.modeFlags.RecWindowTab = TapeRecordTab;
    c.modeFlags.RecWindowRecording = 0;
    QTimer &blink = seatBlink(c);
    WindowTimers::setTag(blink, QStringLiteral("STOP"));
    blink.setInterval(TapeSeatBlinkMs);
    blink.stop();
}

void TapeRec_Unload(Console &c)
{
    // At shutdown nothing is stopped, released or redrawn.
    if (c.core.ShuttingDown)
        return;
    stopShownTab(c);
    c.recorders.GoBackTimerOn = false;
    // NoFunction only sets the audio buttons with false; tuition and exam also release their
    // cassette item and clear CurrentFunctionItem.
    switch (c.core.CurrentFunction) {
    case NoFunction: HandleAudioButtonDisp(c, false); break;
    case TuitionFunction:
        c.requests.itemButton(c, TuitionFunction, TuitionCassetteItem, false);
        HandleAudioButtonDisp(c, true);
        c.core.CurrentFunctionItem = 0;
        break;
    case ExamFunction:
        c.requests.itemButton(c, ExamFunction, ExamCassetteItem, false);
        HandleAudioButtonDisp(c, true);
        c.core.CurrentFunctionItem = 0;
        break;
    default: break;
    }
}

void TapeRec_RewButton_Click(Console &c)
{
    RecordersState &r = c.recorders;
    if (r.DeckState == DeckRewinding)
        return;
    r.DeckState = DeckRewinding;
    waitForEveryBox(c);
    startSeatBlink(c);
    SendDeckSequence(c, DeckOperation::RewindAll, side(c));
    r.GoBackTimerOn = true;
    c.WaitMs(PressSettleMs);
}

void TapeRec_RecButton_Click(Console &c)
{
    RecordersState &r = c.recorders;
    if (r.DeckState == DeckRecording)
        return;
    // On false DeckState, the seat marks and the boxes stay as they were.
    if (!RecordSourceReady(c))
        return;
    r.DeckState = DeckRecording;
    waitForEveryBox(c);
    startSeatBlink(c);
    SendDeckSequence(c, DeckOperation::RecordAll, side(c));
    // Stays nonzero until a record-tab Stop or TapeRec_Load sets it back to 0.
    c.modeFlags.RecWindowRecording = 0xFF;
    c.hostlink.RecorderSeatIndex = 0;
    c.WaitMs(PressSettleMs);
}

void TapeRec_StopButton_Click(Console &c)
{
    RecordersState &r = c.recorders;
    r.DeckState = DeckStopped;
    // A Stop by hand ends the rewind's wait too: it would stop whatever
    // runs when the last box answers.
    r.GoBackTimerOn = false;
    stopSeatBlink(c);
    c.modeFlags.RecWindowRecording = 0;
    SendDeckSequence(c, DeckOperation::StopAll, side(c));
    ReleaseListeningSeats(c);
    c.WaitMs(PressSettleMs);
}

void TapeRec_PlayButton2_Click(Console &c, int student)
{
    startOnSeat(c, DeckPlaying, student);
}

void TapeRec_RewButton2_Click(Console &c, int student)
{
    startOnSeat(c, DeckRewinding, student);
}

void TapeRec_StopButton2_Click(Console &c)
{
    RecordersState &r = c.recorders;
    r.DeckState = DeckStopped;
    r.GoBackTimerOn = false;
    stopSeatBlink(c);
    // OperSeat is read before being reset to -1; with no seat operated only the frames go out and
    // seat 0 is redrawn.
    const int seat = r.OperSeat;
    // "M", then the seat's deck and recorder stop.
    SendDeckSequence(c, DeckOperation::StopSeat, side(c), seat);
    if (seat > 0) {
        ConnectSub::RouteTapeSeats(c, seat, DeckStopped);
        SetSeatRecState(c, seat, DeckStopped);
    }
    r.OperSeat = -1;
    RedrawRecorderSeat(c, seat > 0 ? seat : 0);
    c.WaitMs(PressSettleMs);
}

// Each tick returns while any awaited seat is active and still busy; the first tick finding none
// clears GoBackTimerOn and runs the shown tab's Stop, which also sets the blink's STOP tag.
void TapeRec_GoBackTimer_Timer(Console &c)
{
    RecordersState &r = c.recorders;
    if (!r.GoBackTimerOn)
        return;
    // A one-seat rewind waits for its own box; a rewind of all for every
    // box of a seat in use.
    const int seat = r.OperSeat;
    // An OperSeat outside 1..MaxSeats, such as the -1 set by Load and StopButton2, takes the
    // all-seats branch even on the play tab.
    const bool oneSeat = shownTab(c) == TapePlayTab && seat >= 1 && seat <= MaxSeats;
    if (oneSeat) {
        if (activeAndBusy(c, seat))
            return;
    } else {
        // Only seats up to SeatCount, and never past MaxSeats, are checked; an inactive seat still
        // marked busy does not hold the rewind.
        for (int s = 1; s <= c.core.SeatCount && s <= MaxSeats; ++s) {
            if (activeAndBusy(c, s))
                return;
        }
    }
    r.GoBackTimerOn = false;
    stopShownTab(c);
}

void TapeRec_DirOption_Click(Console &c, int side)
{
    c.recorders.TapeDirection = side == 1 ? 1 : 2;
}

void TapeRec_SSTab_Click(Console &c, int tab)
{
    // The running deck stops under the old tab's Stop before the tab changes.
    stopShownTab(c);
    c.modeFlags.RecWindowTab = tab == TapePlayTab ? TapePlayTab : TapeRecordTab;
    // The audio buttons come back on the record tab only.
    HandleAudioButtonDisp(c, tab == TapeRecordTab);
    ConnectSub::ResetAllRouting(c);
    // Routing is reset on every tab change; only tuition also sends the deck path.
    if (c.core.CurrentFunction == TuitionFunction)
        SendDeckPathJ(c);
}
