/*
 * Decides what face each seat shows in each console view and draws it. RefreshSeatMap picks a
 * DrawSeats function from the group and item. Each one passes a ViewSpec and a per-seat policy to
 * drawSeats, which clears the faces, hides the view's icons and then walks the seats. For each
 * eligible seat it turns the table, or its pending copies, into fact bits through SeatFacts.
 * SeatViewState runs those bits through the view's decision table from seat_view_tables.h, and
 * ShowSeatOperLayout draws the state that comes out.
 */
#include "seatmap/seat_views.h"

#include "core/class_roster.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "exam/exam_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_face_dispatcher.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seatmap_state.h"
#include "seatmap/settings_seat_pages.h"

#include <QTimer>

#include <array>
#include <initializer_list>

namespace {

// The tuition view fills a seat with this colour when its table row is not selected.
constexpr qint32 LeftOutColor = 0xCDD5DA; // a seat the teaching leaves out
constexpr int BoxCallModeHint = 15;

using Elements = std::initializer_list<SeatElement>;

// Ties a view to the control set that must be loaded before it can draw and to the function that
// hides that view's icons. Idle has no hide function.
struct ViewSpec {
    SeatView view;
    SeatControlSet iconSet;
    void (*hide)(Console &, int);
    bool eligibleByActiveAlone; // the interpreter view draws booth seats too
};

int seatCount(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// Seats 1 to SeatCount for 0, else the seat alone.
std::pair<int, int> seatRange(const Console &console, int seat)
{
    // Seat 0 means the whole grid.
    if (seat == 0)
        return {1, seatCount(console)};
    // A seat beyond the grid of this run has no face to draw.
    if (!isSeatNumber(seat) || seat > seatCount(console))
        return {1, 0};
    // The pair is an inclusive range; {1, 0} above makes every loop over it run zero times.
    return {seat, seat};
}

void hideElements(Console &console, int seat, Elements elements)
{
    SeatControlModel &controls = console.seats.controls;
    const auto [first, last] = seatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        for (SeatElement element : elements) {
            // Only existing, visible controls are edited; controls that were never created are
            // skipped.
            if (controls.exists(element, s) && controls.at(element, s).Visible)
                controls.edit(element, s).Visible = false;
        }
    }
}

void hideIfLoaded(Console &console, SeatControlSet set, int seat, Elements elements)
{
    // When its control set is not loaded, the view's icons do not exist and nothing is hidden.
    if (!console.seats.controls.isLoaded(set))
        return;
    hideElements(console, seat, elements);
}

// The operation flags a view reads, from the table or their pending copy.
struct FlagFact {
    PendingColumn<bool> SeatTablesState::*copy;
    bool SeatInfoRow::*cell;
    quint32 fact;
};

// Each entry maps one boolean column to its fact bit. SeatFacts reads either the table cell or the
// New column of the copy.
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
    // A positive entry in SeatBoothTable marks a booth seat.
    return console.settings.SeatBoothTable[seat] > 0;
}

bool eligible(const Console &console, int seat, bool byActiveAlone)
{
    // An inactive seat is never drawn. Booth seats are left out only under OptExcludeTranSite, and
    // only for views that do not draw by activity alone.
    if (!console.seats.SeatInfo[seat].Active)
        return false;
    if (byActiveAlone)
        return true;
    return !console.options.OptExcludeTranSite || !isBoothSeat(console, seat);
}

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
    // When this returns false nothing has been touched. The callers use that result to decide
    // whether their follow-up step (exam flag, booth colouring, call flag) runs.
    if (!console.seats.controls.isLoaded(spec.iconSet))
        return false;
    // Faces and icons are cleared over the whole range before any seat is drawn, so a seat that no
    // table row matches, or that is ineligible, is left blank instead of keeping the previous
    // view's face.
    ClearSeatFaces(console, seat);
    if (spec.hide)
        spec.hide(console, seat);
    // An enabled Undo button means edits are still pending, so the view then shows the edited
    // values even when the caller asked for the table.
    const bool fromPending = pending || console.mainwin.UndoButtonEnabled;
    // Only the idle view looks for a monitored seat: the student in SpyCycle[1] is turned into a
    // seat number. Zero means no seat, and SeatFacts then never sets FactMonitored.
    const int monitored = spec.view == SeatView::Idle && console.modes.SpyCycle[1] != 0
                              ? FindSeatOfStudent(console, console.modes.SpyCycle[1])
                              : 0;
    const auto [first, last] = seatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        // The policy may paint the seat even when it says to skip it, as the idle view's normal
        // fill does.
        if (!perSeat.before(s, fromPending))
            continue;
        const quint32 facts = SeatFacts(console, s, fromPending, monitored);
        // As an example, in the tuition view facts Selected|Talk with no other bits fail rows 1 to
        // 12, and row 13 holds (talk set, screen and keyboard clear). That gives state 2 with no
        // student, or 4 with one, and row 13.
        const SeatViewResult result =
            SeatViewState(spec.view, facts, console.seats.SeatInfo[s].StudentNo != 0);
        perSeat.after(s, facts, result);
        // State 0 means no table row held; the seat keeps the blank face left by the clearing
        // above.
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
        // Rows below stoppedRow keep the picture. In tuition (row 5) those are the absent,
        // unselected and two running-recorder rows. In the exam (row 4) they are the absent and
        // the two recorder rows.
        if (result.row == 0 || result.row >= stoppedRow)
            hideElements(console, seat, {SeatElement::Mp3RecImage});
    }
};

// Only the interpreter view draws by activity alone, so it ignores OptExcludeTranSite.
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
        // Written before the eligibility test, so the field is set for every seat in the range.
        // Within one call it always holds the same value.
        console.seatmap.FaceColumn = fromPending ? 1 : 2;
        return eligible(console, seat, false);
    }
    void after(int, quint32, const SeatViewResult &) const {}
};

} // namespace

quint32 SeatFacts(const Console &console, int seat, bool fromPending, int monitoredSeat)
{
    const SeatTablesState &s = console.seats;
    const SeatInfoRow &row = s.SeatInfo[seat];
    quint32 facts = 0;
    const quint8 attendance = console.roster.Presence[seat].State;
    // Attendance states 0 to 2 count as present; anything higher sets FactAbsent.
    if (attendance > 2)
        facts |= FactAbsent;
    for (const FlagFact &link : FlagFacts) {
        if (fromPending ? (s.*link.copy)[seat].New : row.*link.cell)
            facts |= link.fact;
    }
    const quint8 recorder = fromPending ? s.SeatRecState[seat].New : row.RecState;
    // 3 is the stopped recorder; any other value counts as running.
    if (recorder != 3)
        facts |= FactRecorderOn;
    const quint8 pick = fromPending ? s.GroupState[seat].New : row.GroupState;
    // Pick values other than 0, 1 and 2 set neither pick bit. Such a seat cannot match the
    // exercise rows that need FactPickIdle.
    if (pick == 0 || pick == 2)
        facts |= FactPickIdle;
    else if (pick == 1)
        facts |= FactPicked;
    const quint8 source = fromPending ? s.SeatMusicType[seat].New : row.MusicType;
    if (source != 0)
        facts |= FactSource;
    // The phone role, booth and monitoring facts come from the table, the settings and the
    // argument, never from the pending copies.
    if (row.PhoneRole != 0 && console.options.OptCallCenter)
        facts |= FactRoleShown;
    if (console.settings.SeatBoothTable[seat] > 0)
        facts |= FactBooth;
    if (monitoredSeat > 0 && monitoredSeat == seat)
        facts |= FactMonitored;
    return facts;
}

// Each view has its own table, and the first row whose bits hold decides. For example, any seat
// with FactAbsent stops at row 1 in every table except the interpreter's.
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
    // Reached only for a value outside the enum; it gives state 0, so the seat is not drawn.
    return {};
}

void RefreshSeatMap(Console &console, int group, int item)
{
    // No redraw happens while items or the application are closing, or while RedrawLock is set.
    if (console.modeFlags.ItemModeClosing || console.core.AppClosingFlag || console.seatmap.RedrawLock)
        return;
    // Group and item values not listed here, including group 1 with an item other than 0 or 1,
    // draw nothing.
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

void ClearSeatFaces(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    // Without the face panel nothing is cleared. The box-call controls are cleared only when their
    // own panel is loaded too.
    if (!controls.isLoaded(SeatControlSet::SeatFacePanel))
        return;
    hideElements(console, seat,
                 {SeatElement::SiteLocateLabel, SeatElement::StdNoLabel, SeatElement::StdNameLabel,
                  SeatElement::StdNameShape, SeatElement::TalkPointImage, SeatElement::NoAttendImage,
                  SeatElement::ScreenSpyImage, SeatElement::HearSpyImage});
    if (!controls.isLoaded(SeatControlSet::BoxCallPanel))
        return;
    const auto [first, last] = seatRange(console, seat);
    for (int s = first; s <= last; ++s) {
        if (controls.exists(SeatElement::BoxCallButton, s)) {
            // Each button returns to its idle look: hidden, system face colour, no tag and
            // enabled.
            SeatControl &button = controls.edit(SeatElement::BoxCallButton, s);
            button.Visible = false;
            button.BackColor = SysButtonFaceColor;
            button.Tag.clear();
            button.Enabled = true;
        }
    }
    hideElements(console, seat, {SeatElement::ReadA_CodeText1, SeatElement::ReadA_Label2, SeatElement::ReadA_CodeText2});
    console.windowState.timers[QStringLiteral("BoxCallTimer")].stop();
}

void HideTuitionIcons(Console &console, int seat)
{
    // Each hide function does nothing while its view's control set is not loaded.
    hideIfLoaded(console, SeatControlSet::TuitionIcons, seat,
                 {SeatElement::TuitionAreaImage, SeatElement::ScreenImage, SeatElement::KeyboardImage,
                  SeatElement::TranslateImage, SeatElement::Mp3RecImage});
}

void HideExerciseIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::ExerciseIcons, seat,
                 {SeatElement::HearSpyImage, SeatElement::InsExerciseImage, SeatElement::SelectImage,
                  SeatElement::TuitionAreaImage, SeatElement::ScreenImage});
}

void HideBroadcastIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::BroadcastIcons, seat,
                 {SeatElement::MusicImage, SeatElement::SelectImage, SeatElement::ScreenImage});
}

void HideFreeMusicIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::FreeMusicIcons, seat, {SeatElement::MusicImage, SeatElement::ScreenImage});
}

void HideExamIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::ExamIcons, seat,
                 {SeatElement::ScreenImage, SeatElement::ExamAnswerText, SeatElement::HearSpyImage});
}

void HideQaIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::QaIcons, seat,
                 {SeatElement::HearSpyImage, SeatElement::InsExerciseImage, SeatElement::AImage, SeatElement::QImage});
}

void HideTranSysIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::TranSysIcons, seat,
                 {SeatElement::NoImage, SeatElement::Mp3RecImage, SeatElement::ScreenImage, SeatElement::HearSpyImage});
}

void HideCallIcons(Console &console, int seat)
{
    hideIfLoaded(console, SeatControlSet::CallIcons, seat, {SeatElement::Call_Image});
}

void DrawSeatsIdle(Console &console, int seat, bool pending)
{
    // The loaded check is repeated here so that the status hint is not shown when drawSeats would
    // draw nothing.
    if (!console.seats.controls.isLoaded(IdleSpec.iconSet))
        return;
    // The hint appears only in function 0, item 0, with the box-call panel loaded and the system
    // family's item frame hidden.
    if (console.core.CurrentFunction == 0 && console.core.CurrentFunctionItem == 0 &&
        console.seats.controls.isLoaded(SeatControlSet::BoxCallPanel) && !console.panel.window(PanelWindow::Main).ItemFrame[SystemFamilyIndex].Visible)
        console.requests.statusHint(console, BoxCallModeHint, 0);
    struct IdleSeat {
        Console &console;
        bool before(int s, bool) const
        {
            // An ineligible seat gets the normal fill and no face.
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
            // The left-out tint and its "*" tag apply only when the table is shown. The seat is
            // still drawn, and table row 2 then gives it the unselected state.
            if (!fromPending && !console.seats.SeatInfo[s].Selected) {
                setFill(console, s, LeftOutColor);
                if (console.seats.controls.exists(SeatElement::BackColorShap, s))
                    console.seats.controls.edit(SeatElement::BackColorShap, s).Tag = QStringLiteral("*");
            }
            return true;
        }
        void after(int s, quint32 facts, const SeatViewResult &result) const
        {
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
    // The answer flag is cleared only after an actual draw.
    if (drawSeats(console, ExamSpec, seat, pending, RecorderRule{console, ExamRecorderStoppedRow}))
        console.exam.ClearExamAnswerFlag = false;
}

void DrawSeatsNetPhone(Console &console, int seat, bool pending)
{
    drawSeats(console, NetPhoneSpec, seat, pending, PlainSeat{console});
}

void DrawSeatsTranSys(Console &console, int seat, bool pending)
{
    // Booth colouring runs after the faces, so it is applied to the seats that were just drawn.
    if (drawSeats(console, TranSysSpec, seat, pending, PlainSeat{console, true}))
        ColorSeatsByBooth(console);
}

void DrawSeatsRollCall(Console &console, int seat)
{
    // The roll-call table has one row with no conditions, so every eligible seat shows state 29 or
    // 30, whatever its facts.
    if (drawSeats(console, RollCallSpec, seat, false, PlainSeat{console}))
        console.seatmap.CallWhiteFlag = true;
}
