/*
 * Turns each seat's table row into one display state and draws it, with one view per function
 * group. Each Draw function hands drawSeats a view spec and a per-seat rule object. drawSeats
 * checks that the view's controls are loaded, clears the seat faces and runs the view's hide step.
 * Then, for each seat in range, it asks the rule's before whether to draw the seat, gathers the
 * seat's facts with SeatFacts, looks up its state in the view's decision table, lets after adjust
 * the face, and draws any non-zero state. The rules pass state to the faces through shared fields
 * such as FaceColumn and CallWhiteFlag.
 */
#include "seatfaces/seat_views.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/mode_box_tables.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatfaces/seat_faces.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seatmap_state.h"
#include "seatmap/settings_seat_pages.h"

#include <array>

namespace {

constexpr qint32 LeftOutColor = 0xCDD5DA; // a seat the teaching leaves out
constexpr int BoxCallModeHint = 15;

// Binds a view to the decision table that SeatViewState picks, to the control set that must be
// loaded before the view draws, and to the function that hides its icons first (none for the idle
// view).
struct ViewSpec {
    SeatView view;
    SeatControlSet iconSet;
    void (*hide)(Console &, int);
    bool eligibleByActiveAlone; // the interpreter view draws booth seats too
};

// The operation flags a view reads, from the table or their pending copy.
struct FlagFact {
    // When the flags come from pending edits, the pending copy is read through its New column;
    // cell is the committed flag in the seat's row.
    PendingColumn<bool> SeatTablesState::*copy;
    bool SeatInfoRow::*cell;
    quint32 fact;
};

// SeatFacts walks all seven links the same way, so another operation flag needs only a row here
// and its fact bit.
constexpr std::array<FlagFact, 7> FlagFacts{{
    {&SeatTablesState::PendingSelect, &SeatInfoRow::Selected, FactSelected},
    {&SeatTablesState::PendingTalk, &SeatInfoRow::Talk, FactTalk},
    {&SeatTablesState::PendingFlag7, &SeatInfoRow::Screen, FactScreen},
    {&SeatTablesState::PendingFlag8, &SeatInfoRow::RemoteControl, FactKeyboard},
    {&SeatTablesState::PendingFlag10, &SeatInfoRow::ListenIn, FactListenIn},
    {&SeatTablesState::PendingFlag11, &SeatInfoRow::Joined, FactJoin},
    {&SeatTablesState::PendingFlag25, &SeatInfoRow::Translate, FactTranslate},
}};

bool isBoothSeat(const Console &console, int seat)
{
    return console.settings.SeatBoothTable[seat] > 0;
}

// An inactive seat never qualifies. Otherwise byActiveAlone admits the seat at once. Without it, a
// booth seat is left out only while OptExcludeTranSite is set: an active booth seat with that
// option on returns false.
bool eligible(const Console &console, int seat, bool byActiveAlone)
{
    if (!console.seats.SeatInfo[seat].Active)
        return false;
    if (byActiveAlone)
        return true;
    return !console.options.OptExcludeTranSite || !isBoothSeat(console, seat);
}

// Seats with no background shape are skipped silently, so the idle and tuition rules can call this
// for any seat.
void setFill(Console &console, int seat, qint32 color)
{
    SeatControlModel &controls = console.seats.controls;
    if (controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

// The steps every view shares; perSeat runs for an eligible seat before its
// state is drawn and may change the result (the recorder picture rule).
template <typename PerSeat>
bool drawSeats(Console &console, const ViewSpec &spec, int seat, bool pending, PerSeat perSeat)
{
    // Returns false without touching anything when the view's controls are not loaded. The exam,
    // interpreter and roll-call views use that result to skip their follow-up step.
    if (!console.seats.controls.isLoaded(spec.iconSet))
        return false;
    ClearSeatFaces(console, seat);
    if (spec.hide)
        spec.hide(console, seat);
    // While Undo is enabled the edits are still uncommitted, so the view shows them even when the
    // caller asked for the committed tables.
    const bool fromPending = pending || console.mainwin.UndoButtonEnabled;
    // Only the idle view marks a monitored seat, and only while the second slot of the spy cycle
    // names a student. The student is mapped to a seat once here, not once per seat.
    const int monitored = spec.view == SeatView::Idle && console.modeBoxTables.SpyCycle[1] != 0
                              ? FindSeatOfStudent(console, console.modeBoxTables.SpyCycle[1])
                              : 0;
    const auto [first, last] = FaceSeatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        // A false before skips the seat entirely: no facts, no after step and no drawing, so its
        // face keeps what ClearSeatFaces and the hide step left.
        if (!perSeat.before(s, fromPending))
            continue;
        const quint32 facts = SeatFacts(console, s, fromPending, monitored);
        const SeatViewResult result =
            SeatViewState(spec.view, facts, console.seats.SeatInfo[s].StudentNo != 0);
        // after runs even when the state is zero, so the recorder rule can hide its picture on
        // seats that draw nothing.
        perSeat.after(s, facts, result);
        if (result.state != 0)
            ShowSeatOperLayout(console, s, result.state);
    }
    return true;
}

// Eligibility alone: the common rule for most views.
struct PlainSeat {
    Console &console;
    bool byActiveAlone = false;
    bool before(int seat, bool) const { return eligible(console, seat, byActiveAlone); }
    void after(int, quint32, const SeatViewResult &) const {}
};

// The recorder picture goes once the table has passed the rows of a
// running recorder.
struct RecorderRule {
    Console &console;
    int stoppedRow;
    bool before(int seat, bool) const { return eligible(console, seat, false); }
    void after(int seat, quint32, const SeatViewResult &result) const
    {
        // Example with a stoppedRow of 6: a seat whose state came from row 4 keeps the recorder
        // picture, while row 6 and above, or no row (0), hides it.
        if (result.row == 0 || result.row >= stoppedRow)
            HideFaceElements(console, seat, {SeatElement::Mp3RecImage});
    }
};

constexpr ViewSpec IdleSpec{SeatView::Idle, SeatControlSet::SeatBackShapes, nullptr, false};
constexpr ViewSpec TuitionSpec{SeatView::Tuition, SeatControlSet::TuitionIcons, HideTuitionIcons, false};
constexpr ViewSpec ExerciseSpec{SeatView::Exercise, SeatControlSet::ExerciseIcons, HideExerciseIcons, false};
constexpr ViewSpec BroadcastSpec{SeatView::Broadcast, SeatControlSet::BroadcastIcons, HideBroadcastIcons, false};
constexpr ViewSpec FreeMusicSpec{SeatView::FreeMusic, SeatControlSet::FreeMusicIcons, HideFreeMusicIcons, false};
constexpr ViewSpec ExamSpec{SeatView::Exam, SeatControlSet::ExamIcons, HideExamIcons, false};
constexpr ViewSpec NetPhoneSpec{SeatView::NetPhone, SeatControlSet::QaIcons, HideQaIcons, false};
constexpr ViewSpec TranSysSpec{SeatView::TranSys, SeatControlSet::TranSysIcons, HideTranSysIcons, true};
constexpr ViewSpec RollCallSpec{SeatView::RollCall, SeatControlSet::CallIcons, HideCallIcons, false};

// The broadcast and free-source views tell the music faces which copy of
// the source to show: 1 the edited one, 2 the committed one.
struct MusicColumnRule {
    Console &console;
    bool before(int seat, bool fromPending) const
    {
        // Written before the eligibility check, so it is set for ineligible seats too; the value
        // depends only on fromPending.
        console.seatmap.FaceColumn = fromPending ? 1 : 2;
        return eligible(console, seat, false);
    }
    void after(int, quint32, const SeatViewResult &) const {}
};

} // namespace

// Attendance, phone role, booth and monitoring always come from the committed tables. Only the
// seven operation flags, the recorder, the group pick and the music source follow fromPending.
quint32 SeatFacts(const Console &console, int seat, bool fromPending, int monitoredSeat)
{
    const SeatTablesState &s = console.seats;
    const SeatInfoRow &row = s.SeatInfo[seat];
    quint32 facts = 0;
    const quint8 attendance = console.roster.Presence[seat].State;
    // Attendance states above 2 count as absent; states 0 to 2 add no fact.
    if (attendance > 2)
        facts |= FactAbsent;
    for (const FlagFact &link : FlagFacts) {
        if (fromPending ? (s.*link.copy)[seat].New : row.*link.cell)
            facts |= link.fact;
    }
    const quint8 recorder = fromPending ? s.SeatRecState[seat].New : row.RecState;
    // Every recorder state except 3 counts as on, 0 included.
    if (recorder != 3)
        facts |= FactRecorderOn;
    const quint8 pick = fromPending ? s.GroupState[seat].New : row.GroupState;
    // The pick has three outcomes: 0 or 2 is idle, 1 is picked, and any other value sets neither
    // bit.
    if (pick == 0 || pick == 2)
        facts |= FactPickIdle;
    else if (pick == 1)
        facts |= FactPicked;
    const quint8 source = fromPending ? s.SeatMusicType[seat].New : row.MusicType;
    if (source != 0)
        facts |= FactSource;
    if (row.PhoneRole != 0 && console.options.OptCallCenter)
        facts |= FactRoleShown;
    if (console.settings.SeatBoothTable[seat] > 0)
        facts |= FactBooth;
    // A monitoredSeat of 0 or below never matches, so no seat is marked when nothing is monitored.
    if (monitoredSeat > 0 && monitoredSeat == seat)
        facts |= FactMonitored;
    return facts;
}

SeatViewResult SeatViewState(SeatView view, quint32 facts, bool hasStudent)
{
    switch (view) {
    case SeatView::Idle: return evaluateSeatView(IdleViewTable, facts, hasStudent);
    case SeatView::Tuition: return evaluateSeatView(TuitionViewTable, facts, hasStudent);
    case SeatView::Exercise: return evaluateSeatView(ExerciseViewTable, facts, hasStudent);
    case SeatView::Broadcast: return evaluateSeatView(BroadcastViewTable, facts, hasStudent);
    case SeatView::FreeMusic: return evaluateSeatView(FreeMusicViewTable, facts, hasStudent);
    case SeatView::Exam: return evaluateSeatView(ExamViewTable, facts, hasStudent);
    case SeatView::NetPhone: return evaluateSeatView(NetPhoneViewTable, facts, hasStudent);
    case SeatView::TranSys: return evaluateSeatView(TranSysViewTable, facts, hasStudent);
    case SeatView::RollCall: return evaluateSeatView(RollCallViewTable, facts, hasStudent);
    }
    return {};
}

// Always passes seat 0 and pending false. Nothing is drawn while an item mode or the application
// is closing, or while RedrawLock holds. Groups 7, 9 and any unlisted group draw nothing, and so
// do group 1 items other than 0 and 1.
void RefreshSeatMap(Console &console, int group, int item)
{
    if (console.modeFlags.ItemModeClosing || console.core.AppClosingFlag || console.seatmap.RedrawLock)
        return;
    switch (group) {
    case 0: DrawSeatsIdle(console, 0, false); break;
    case 1:
        if (item == 0)
            DrawSeatsIdle(console, 0, false);
        else if (item == 1)
            DrawSeatsRollCall(console, 0);
        break;
    case 2: DrawSeatsTuition(console, 0, false); break;
    case 3: DrawSeatsExercise(console, 0, false); break;
    case 4: DrawSeatsBroadcast(console, 0, false); break;
    case 5: DrawSeatsFreeMusic(console, 0, false); break;
    case 6: DrawSeatsExam(console, 0, false); break;
    case 8: DrawSeatsNetPhone(console, 0, false); break;
    case 10: DrawSeatsTranSys(console, 0, false); break;
    case 99: DrawSettingsPage(console, item); break;
    default: break;
    }
}

void DrawSeatsIdle(Console &console, int seat, bool pending)
{
    // Checked here as well as in drawSeats, so the box-call status hint is not shown when the idle
    // controls are absent.
    if (!console.seats.controls.isLoaded(IdleSpec.iconSet))
        return;
    if (BoxCallFaceWanted(console))
        console.requests.statusHint(console, BoxCallModeHint, 0);
    struct IdleSeat {
        Console &console;
        // A seat that cannot be drawn is repainted in the normal seat colour instead of keeping an
        // older fill.
        bool before(int s, bool) const
        {
            if (eligible(console, s, false))
                return true;
            setFill(console, s, console.colors.SeatNormalColor);
            return false;
        }
        void after(int, quint32, const SeatViewResult &) const {}
    };
    drawSeats(console, IdleSpec, seat, pending, IdleSeat{console});
}

void DrawSeatsTuition(Console &console, int seat, bool pending)
{
    struct TuitionSeat {
        Console &console;
        bool before(int s, bool fromPending) const
        {
            if (!eligible(console, s, false))
                return false;
            // Applies only on the committed tables. An unselected seat gets the left-out fill and
            // a "*" tag on its shape, yet is still drawn. While pending edits are shown, the fill
            // is left as it was.
            if (!fromPending && !console.seats.SeatInfo[s].Selected) {
                setFill(console, s, LeftOutColor);
                if (console.seats.controls.exists(SeatElement::BackColorShap, s))
                    console.seats.controls.edit(SeatElement::BackColorShap, s).Tag = QStringLiteral("*");
            }
            return true;
        }
        void after(int s, quint32 facts, const SeatViewResult &result) const
        {
            // The tuition view shares the recorder picture rule, using its own stopping row.
            RecorderRule{console, TuitionRecorderStoppedRow}.after(s, facts, result);
        }
    };
    drawSeats(console, TuitionSpec, seat, pending, TuitionSeat{console});
}

void DrawSeatsExercise(Console &console, int seat, bool pending)
{
    drawSeats(console, ExerciseSpec, seat, pending, PlainSeat{console});
}

void DrawSeatsBroadcast(Console &console, int seat, bool pending)
{
    drawSeats(console, BroadcastSpec, seat, pending, MusicColumnRule{console});
}

void DrawSeatsFreeMusic(Console &console, int seat, bool pending)
{
    drawSeats(console, FreeMusicSpec, seat, pending, MusicColumnRule{console});
}

void DrawSeatsExam(Console &console, int seat, bool pending)
{
    // The exam answer flag is cleared only when the exam controls were loaded and the seats drawn.
    if (drawSeats(console, ExamSpec, seat, pending, RecorderRule{console, ExamRecorderStoppedRow}))
        console.answerCollection.ClearExamAnswerFlag = false;
}

void DrawSeatsNetPhone(Console &console, int seat, bool pending)
{
    drawSeats(console, NetPhoneSpec, seat, pending, PlainSeat{console});
}

void DrawSeatsTranSys(Console &console, int seat, bool pending)
{
    // This view keeps booth seats even when OptExcludeTranSite is set, and colours the seats by
    // booth once their states are drawn.
    if (drawSeats(console, TranSysSpec, seat, pending, PlainSeat{console, true}))
        ColorSeatsByBooth(console);
}

void DrawSeatsRollCall(Console &console, int seat)
{
    // Roll call never reads the pending copies on request, though an enabled Undo still forces
    // them. CallWhiteFlag is raised only after a real draw, for the calling faces that follow.
    if (drawSeats(console, RollCallSpec, seat, false, PlainSeat{console}))
        console.seatmap.CallWhiteFlag = true;
}
