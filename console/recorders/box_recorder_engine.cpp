/*
 * Drives the three box recorder windows from one shared BoxRecorderState. BoxRec_Load binds a
 * window kind and resets the state. BoxRec_Press moves the shown side through the Transitions
 * table and echoes each move either to every box or to the chosen seat. BoxRec_View rebuilds the
 * caption, buttons and pictures from the state alone, and BoxRec_FlashTimer toggles the blink
 * phase. BoxRec_Unload stores the window's places, stops a running blinking window and turns off
 * the function item that owns it. Most entry points do nothing while no kind is bound.
 */
#include "recorders/box_recorder_engine.h"

#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "panel/item_marks.h"
#include "recorders/recorder_audio_buttons.h"
#include "recorders/recorder_seats.h"
#include "recorders/recorder_student_list.h"
#include "recorders/recorders_state.h"
#include "seatmap/mode_flags.h"

namespace {

// ---- The windows ----

void broadcastItemOff(Console &c) { c.requests.itemButton(c, BroadcastFunction, 3, false); }
// Like broadcastItemOff, each turns off the function item that opens a window, with the function
// and item number also listed in that kind's items.
void tuitionItemOff(Console &c) { c.requests.itemButton(c, TuitionFunction, 7, false); }
void examItemOff(Console &c) { c.requests.itemButton(c, ExamFunction, 10, false); }
void tranSysItemOff(Console &c) { c.requests.itemButton(c, TranSysFunction, 3, false); }

} // namespace

// Record on every box: group broadcast item 3.
const BoxRecorderKind AssignRecKind{
    "AssignRecForm", RecorderSides::Record, SeatSource::None, true, true, false, false, true, "MStr_ExamItem(10)",
    {OwningItem{BroadcastFunction, 3, broadcastItemOff}, OwningItem{0, 0, nullptr}},
};
// Record on every box or play one student's box: teaching item 7 and exam
// item 10.
const BoxRecorderKind AssignRecPlayKind{
    "AssignRecPlayForm", RecorderSides::Both, SeatSource::Students, true, true, true, false, false, "MStr_ExamItem(10)",
    {OwningItem{TuitionFunction, 7, tuitionItemOff}, OwningItem{ExamFunction, 10, examItemOff}},
};
// Play one booth's box: interpreter item 3.
const BoxRecorderKind AssignPlayKind{
    "AssignPlayForm", RecorderSides::Play, SeatSource::Booths, false, false, false, true, false, "MStr_TuitionItem(7)",
    {OwningItem{TranSysFunction, 3, tranSysItemOff}, OwningItem{0, 0, nullptr}},
};

namespace {

using Side = RecorderSide;

// Which button resumes a pause on the play side: Pause in the two-tab
// window, Play in the booth window.
enum class Resume : quint8 { Either, ByPause, ByPlay };

// The states of a side, as the buttons move them, with the state the
// echo sends: on the record side both directions of Pause send the pause
// toggle.
struct Transition {
    Side side;
    quint8 from;
    int button;
    quint8 to;
    // echo is the state handed to EchoAllBoxOperTape or EchoSeatOperScreenHardware; it differs
    // from to only on the record side's resume, where Paused is echoed again as the pause toggle.
    quint8 echo;
    // Either matches in every window; the other two are chosen by BoxRec_Press's playResumes,
    // which is the kind's lightsState.
    Resume when = Resume::Either;
};

// transition() takes the first matching row, so each side, state and button has at most one row
// per resume mode; a button with no row in the current state, such as Stop while stopped, does
// nothing.
constexpr Transition Transitions[] = {
    {Side::Record, RecStopped, BoxRecStart, RecRecording, RecRecording},
    {Side::Record, RecRecording, BoxRecPause, RecPaused, RecPaused},
    {Side::Record, RecPaused, BoxRecPause, RecRecording, RecPaused},
    {Side::Record, RecRecording, BoxRecStop, RecStopped, RecStopped},
    {Side::Record, RecPaused, BoxRecStop, RecStopped, RecStopped},
    {Side::Play, RecStopped, BoxRecStart, RecPlaying, RecPlaying},
    {Side::Play, RecPlaying, BoxRecPause, RecPaused, RecPaused},
    {Side::Play, RecPaused, BoxRecPause, RecPlaying, RecPlaying, Resume::ByPause},
    {Side::Play, RecPaused, BoxRecStart, RecPlaying, RecPlaying, Resume::ByPlay},
    {Side::Play, RecPlaying, BoxRecStop, RecStopped, RecStopped},
    {Side::Play, RecPaused, BoxRecStop, RecStopped, RecStopped},
};

// Which pictures a side shows lit.
enum class Lighting : quint8 { ByEnabled, Pause, Start, None };

// A side's buttons in a state (with a segment, and on the play side a
// student or booth, chosen). The blinking windows light every working
// button and lay the patch over the running one; the booth window lights
// the button of its state and never blinks.
struct SideViewRow {
    bool lightsState;
    Side side;
    quint8 state;
    // Per button index, whether it is enabled; PicturesByEnabled turns the same array into the
    // pictures of the ByEnabled rows.
    std::array<bool, 3> enabled;
    const char *stopTip;
    bool spacedTip;
    // The button the blink patch is laid over, -1 for none.
    int patchOver;
    Lighting lighting;
};

constexpr const char *StopTip = "MStr_DigRecItem(2)";

// Rows are found by lightsState, side and state; the record side has no lightsState rows, so a
// lighting window's record side gets only the default view with the plain stop tip.
constexpr SideViewRow ViewRows[] = {
    {false, Side::Record, RecStopped, {false, false, true}, StopTip, false, -1, Lighting::ByEnabled},
    {false, Side::Record, RecRecording, {true, true, true}, "MStr_StopRec", true, BoxRecStart, Lighting::ByEnabled},
    {false, Side::Record, RecPaused, {true, true, true}, "MStr_StopRec", true, BoxRecStart, Lighting::ByEnabled},
    {false, Side::Play, RecStopped, {false, false, true}, StopTip, false, -1, Lighting::ByEnabled},
    {false, Side::Play, RecPlaying, {true, true, true}, "MStr_StopPlay", true, BoxRecStart, Lighting::ByEnabled},
    {false, Side::Play, RecPaused, {true, true, true}, "MStr_StopPlay", true, BoxRecStart, Lighting::ByEnabled},
    {true, Side::Play, RecStopped, {false, false, true}, StopTip, false, -1, Lighting::None},
    {true, Side::Play, RecPlaying, {true, true, true}, StopTip, false, -1, Lighting::Start},
    {true, Side::Play, RecPaused, {true, true, true}, StopTip, false, -1, Lighting::Pause},
};

// The running text after the caption while a side runs.
constexpr const char *RunningTexts[] = {"MStr_TapeRecDuring", "MStr_TapePlayDuring"};

BoxRecorderState &state(Console &c) { return c.recorders.BoxRecorder; }
const BoxRecorderState &state(const Console &c) { return c.recorders.BoxRecorder; }

// Example: the two-tab kind with RecWindowTab 1 shows Play, and with any other value Record; a
// play-only kind always shows Play.
Side shownSide(const Console &c)
{
    const BoxRecorderKind *kind = state(c).Kind;
    if (!kind || kind->sides == RecorderSides::Record)
        return Side::Record;
    if (kind->sides == RecorderSides::Play)
        return Side::Play;
    return c.modeFlags.RecWindowTab == 1 ? Side::Play : Side::Record;
}

const Transition *transition(Side side, quint8 from, int button, bool playResumes)
{
    for (const Transition &t : Transitions) {
        if (t.side != side || t.from != from || t.button != button)
            continue;
        if (t.when == Resume::ByPause && playResumes)
            continue;
        if (t.when == Resume::ByPlay && !playResumes)
            continue;
        return &t;
    }
    return nullptr;
}

const SideViewRow *viewRow(bool lightsState, Side side, quint8 state)
{
    for (const SideViewRow &row : ViewRows) {
        if (row.lightsState == lightsState && row.side == side && row.state == state)
            return &row;
    }
    return nullptr;
}

// The item of the current function that owns the window, null when the
// window was opened elsewhere.
const OwningItem *currentItem(const Console &c, const BoxRecorderKind &kind)
{
    for (const OwningItem &item : kind.items) {
        // An entry with a null off marks an unused slot, such as the {0, 0, nullptr} second item,
        // and never matches.
        if (item.off && item.function == c.core.CurrentFunction)
            return &item;
    }
    return nullptr;
}

// Segment 0 means none chosen; the play side also needs a student or booth entry that is not
// blank.
bool choicesMade(const Console &c, Side side)
{
    const BoxRecorderState &s = state(c);
    if (s.Segment == 0)
        return false;
    return side == Side::Record || !s.Entry.trimmed().isEmpty();
}

RecorderSideView sideView(const Console &c, const BoxRecorderKind &kind, Side side)
{
    const BoxRecorderState &s = state(c);
    RecorderSideView view;
    view.stopTip = c.texts.value(StopTip);
    // The side not shown keeps the default view, with only the plain stop tip set.
    if (side != shownSide(c))
        return view;
    const SideViewRow *row = viewRow(kind.lightsState, side, s.OperState);
    if (!row)
        return view;
    const QString tip = c.texts.value(row->stopTip);
    view.stopTip = row->spacedTip ? QLatin1Char(' ') + tip + QLatin1Char(' ') : tip;
    // Until a segment, and on the play side an entry, is chosen, only the tip follows the state;
    // the buttons stay as the default view has them.
    if (!choicesMade(c, side))
        return view;
    view.enabled = row->enabled;
    switch (row->lighting) {
    case Lighting::ByEnabled: view.pictures = PicturesByEnabled(view.enabled); break;
    case Lighting::Pause: view.pictures[BoxRecPause] = ButtonPicture::Lit; break;
    case Lighting::Start: view.pictures[BoxRecStart] = ButtonPicture::Lit; break;
    case Lighting::None: break;
    }
    view.patchOver = row->patchOver;
    // The patch shows only in the blink's dark phase, which BoxRec_FlashTimer toggles and
    // BoxRec_Press resets.
    view.patchShown = row->patchOver >= 0 && s.PatchShown;
    // The blink's dark phase: a paused side's Pause picture goes with the
    // patch, and in the record-only window the Record picture otherwise.
    if (view.patchShown) {
        if (s.OperState == RecPaused)
            view.pictures[BoxRecPause] = ButtonPicture::Blank;
        else if (kind.recordPictureBlinks && side == Side::Record)
            view.pictures[BoxRecStart] = ButtonPicture::Blank;
    }
    return view;
}

} // namespace

// Binding a kind resets the operation to stopped and restores the last segment if it is still a
// box segment, else 0, so nothing can start until one is chosen.
void BoxRec_Load(Console &c, const BoxRecorderKind &kind)
{
    BoxRecorderState &s = state(c);
    s.Kind = &kind;
    s.OperState = RecStopped;
    s.PrevOperState = RecStopped;
    const int last = c.recorders.AssignSegment;
    s.Segment = IsBoxSegment(last) ? last : 0;
    s.Entry.clear();
    s.PatchShown = false;
    s.FullList.clear();
    s.Closing = false;
    // Only kinds with a record side reset the tab and the recording marks; a play-only kind leaves
    // them as they are.
    if (kind.sides != RecorderSides::Play) {
        c.modeFlags.RecWindowTab = 0;
        c.modeFlags.RecWindowRecording = 0;
        c.recorders.AssignRecording = false;
        c.hostlink.RecorderSeatIndex = 0;
    }
}

const BoxRecorderKind *BoxRec_Kind(const Console &c)
{
    return state(c).Kind;
}

BoxRecorderView BoxRec_View(const Console &c)
{
    BoxRecorderView view;
    const BoxRecorderKind *kind = state(c).Kind;
    if (!kind)
        return view;
    const BoxRecorderState &s = state(c);
    const Side side = shownSide(c);
    view.caption = c.texts.value(kind->captionKey).trimmed();
    // A blinking window appends the running text of the shown side while it is not stopped.
    if (s.OperState != RecStopped && !kind->lightsState)
        view.caption += QLatin1Char(' ') + c.texts.value(RunningTexts[int(side)]);
    for (Side each : {Side::Record, Side::Play})
        view.sides[size_t(each)] = sideView(c, *kind, each);
    // The flash timer runs only for blinking windows while a side is not stopped; the segment and
    // seat choices are locked while anything runs.
    view.flashTimerOn = !kind->lightsState && s.OperState != RecStopped;
    view.segmentEnabled = s.OperState == RecStopped;
    view.seatEnabled = s.OperState == RecStopped;
    return view;
}

QStringList BoxRec_SegmentItems()
{
    QStringList items;
    for (int segment = 1; segment <= 99; ++segment)
        items << QString::number(segment).rightJustified(3, u' ');
    return items;
}

QStringList BoxRec_SeatItems(Console &c)
{
    const BoxRecorderKind *kind = state(c).Kind;
    if (!kind)
        return {};
    switch (kind->seats) {
    case SeatSource::Students: return RecorderStudentItems(c);
    case SeatSource::Booths: return RecorderBoothItems(c);
    case SeatSource::None: break;
    }
    return {};
}

void BoxRec_ChooseSegment(Console &c, int segment)
{
    // An invalid segment is stored as 0, which keeps choicesMade false.
    state(c).Segment = IsBoxSegment(segment) ? segment : 0;
}

void BoxRec_ChooseEntry(Console &c, const QString &entry)
{
    state(c).Entry = entry;
}

int BoxRec_Segment(const Console &c)
{
    return state(c).Segment;
}

int BoxRec_ChosenSeat(Console &c)
{
    const BoxRecorderState &s = state(c);
    // 0 stands for no seat: no kind, a blank entry, a student not found in seats 1 to SeatCount,
    // or a kind without seats.
    if (!s.Kind || s.Entry.trimmed().isEmpty())
        return 0;
    switch (s.Kind->seats) {
    case SeatSource::Students: {
        const int seat = FindSeatOfStudent(c, RecorderStudentNumber(s.Entry));
        return seat >= 1 && seat <= c.core.SeatCount ? seat : 0;
    }
    case SeatSource::Booths: return RecorderBoothSeat(c, s.Entry);
    case SeatSource::None: break;
    }
    return 0;
}

void BoxRec_Press(Console &c, int button)
{
    BoxRecorderState &s = state(c);
    const BoxRecorderKind *kind = s.Kind;
    if (!kind)
        return;
    const Side side = shownSide(c);
    // playResumes is the kind's lightsState, so lightsState kinds resume a paused play with Start
    // and the others with Pause.
    const Transition *t = transition(side, s.OperState, button, kind->lightsState);
    if (!t || !choicesMade(c, side))
        return;
    // starting is read before the state moves; it gates the source check, the seat check and,
    // below, the setting of the record marks.
    const bool starting = s.OperState == RecStopped;
    if (starting && side == Side::Record && kind->recordNeedsSource && !RecordSourceReady(c))
        return;
    // A student who left the seat since the list was made has no box to
    // play: nothing starts (a seat 0 would be no box or every box).
    if (starting && side == Side::Play && BoxRec_ChosenSeat(c) == 0)
        return;

    // PrevOperState lets EchoSeatOperScreenHardware tell a resume from a fresh start of play.
    s.PrevOperState = s.OperState;
    s.OperState = t->to;
    if (side == Side::Record) {
        // On a stop the recording marks are cleared before the boxes are told; on a start they are
        // set only after the record command went out, with the full list emptied for the new run.
        if (t->to == RecStopped) {
            c.modeFlags.RecWindowRecording = 0;
            c.recorders.AssignRecording = false;
        }
        EchoAllBoxOperTape(c, t->echo, s.Segment);
        if (starting) {
            c.modeFlags.RecWindowRecording = 0xFF;
            c.recorders.AssignRecording = true;
            s.FullList.clear();
        }
        if (t->to == RecStopped && c.core.CurrentFunction == ExamFunction)
            ReleaseListeningSeats(c);
    } else {
        EchoSeatOperScreenHardware(c, t->echo);
    }
    if (kind->settles)
        c.WaitMs(BoxRecSettleMs);
    // Resets the blink to its lit phase so the new state shows at once.
    state(c).PatchShown = false;
}

void BoxRec_TabClick(Console &c, int tab)
{
    const BoxRecorderKind *kind = state(c).Kind;
    if (!kind || kind->sides == RecorderSides::Play)
        return;
    // A running side is stopped before the tab changes; if the bound kind is not the same
    // afterwards, the rest is skipped.
    if (state(c).OperState != RecStopped)
        BoxRec_Press(c, BoxRecStop);
    if (state(c).Kind != kind)
        return;
    // Only a two-tab kind can show tab 1; a record-only kind is held at 0, and the audio buttons
    // are handed back only on the record tab.
    c.modeFlags.RecWindowTab = kind->sides == RecorderSides::Both && tab == 1 ? 1 : 0;
    HandleAudioButtonDisp(c, c.modeFlags.RecWindowTab == 0);
    ConnectSub::ResetAllRouting(c);
    if (c.core.CurrentFunction == TuitionFunction)
        SendDeckPathJ(c);
}

void BoxRec_FlashTimer(Console &c)
{
    BoxRecorderState &s = state(c);
    s.PatchShown = !s.PatchShown;
}

void BoxRec_Unload(Console &c, QPoint topLeftTwips)
{
    BoxRecorderState &s = state(c);
    const BoxRecorderKind *kind = s.Kind;
    if (!kind)
        return;
    RecordersState &r = c.recorders;
    r.AssignWindowTop = topLeftTwips.y();
    r.AssignWindowLeft = topLeftTwips.x();
    // A blinking window is not left running: its side is stopped and echoed before the kind is
    // dropped.
    if (!kind->lightsState && s.OperState != RecStopped)
        BoxRec_Press(c, BoxRecStop);
    // Only a chosen segment is remembered, so closing with none keeps the previous one for the
    // next BoxRec_Load.
    if (s.Segment > 0)
        r.AssignSegment = s.Segment;
    // During shutdown the owning item is left alone; otherwise the current function's item that
    // owns the window is turned off and CurrentFunctionItem cleared.
    if (!c.core.ShuttingDown) {
        if (const OwningItem *item = currentItem(c, *kind)) {
            item->off(c);
            if (kind->handsBackAudioButtons)
                HandleAudioButtonDisp(c, true);
            c.core.CurrentFunctionItem = 0;
        }
    }
    if (!kind->lightsState)
        r.AssignRecording = false;
    s.Kind = nullptr;
    s.FullList.clear();
}

void BoxRec_AddFull(Console &c, const QString &entry)
{
    BoxRecorderState &s = state(c);
    // Only blinking windows collect the full list; BoxRec_Press empties it at each record start.
    if (s.Kind && !s.Kind->lightsState)
        s.FullList << entry;
}

const QStringList &BoxRec_FullList(const Console &c)
{
    return state(c).FullList;
}

void EchoAllBoxOperTape(Console &c, quint8 state, int segment)
{
    // Maps a record-side state to the all-boxes command; RecPlaying and any other value send
    // nothing, and the segment is used only for recording.
    switch (state) {
    case RecStopped: SendAllBoxesStop(c); break;
    case RecRecording: SendAllBoxesRecord(c, segment); break;
    case RecPaused: SendAllBoxesPause(c); break;
    default: break;
    }
}

void EchoSeatOperScreenHardware(Console &c, quint8 newState)
{
    const BoxRecorderState &s = state(c);
    // Only a window owned by an item of the current function echoes to a seat.
    if (!s.Kind || !currentItem(c, *s.Kind))
        return;
    // A seat out of use gets nothing: no frame, no row of the tables.
    const int seat = BoxRec_ChosenSeat(c);
    if (seat == 0)
        return;
    SetSeatRecState(c, seat, newState);
    RedrawRecorderSeat(c, seat);
    int &operated = c.recorders.OperSeat;
    switch (newState) {
    case RecStopped:
        ConnectSub::SendSeatRecordCommand(c, seat);
        // -1 marks that no seat is being operated after a stop.
        operated = -1;
        break;
    case RecPlaying:
        // Playing after a pause sends the seat the same pause command used for pausing, and
        // OperSeat keeps its value; a fresh start sends the tape command for the segment and
        // records the seat in OperSeat.
        if (s.PrevOperState == RecPaused) {
            SendSeatBoxPause(c, seat);
        } else {
            ConnectSub::SendSeatTapeCommand(c, s.Segment, seat);
            operated = seat;
        }
        break;
    case RecPaused: SendSeatBoxPause(c, seat); break;
    default: break;
    }
    ConnectSub::RouteTapeSeats(c, seat, newState);
}
