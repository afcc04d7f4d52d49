// Mouse selection on the seat map: the corners of a selection from presses,
// releases and moves, the right-press actions on seats, and the screen
// edges that call up the floating console.
#include "mainwin/seat_mouse.h"

#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "modes/rect_selection.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_locate_page.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seatmap_state.h"
#include "seatmap/select_color_form.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace {

using E = SeatElement;

constexpr SeatControlRule FormRule{E::BackColorShap, true, RightPress::Form, true, true, true};

constexpr std::array<SeatControlRule, 22> SeatControlRules{{
    // element, drag pointer, right press, hint, starts the area, moves
    {E::DisOperImage, false, RightPress::None, true, true, true},
    {E::NoImage, true, RightPress::None, true, true, true},
    {E::NoTapeImage, true, RightPress::None, true, true, true},
    {E::MusicImage, true, RightPress::None, true, true, true},
    {E::Mp3RecImage, true, RightPress::None, true, true, true},
    {E::AImage, true, RightPress::None, true, true, true},
    {E::QImage, true, RightPress::None, true, true, true},
    {E::KeyboardImage, true, RightPress::None, false, true, true},
    {E::TranslateImage, true, RightPress::None, false, true, true},
    {E::SelectImage, true, RightPress::None, false, true, true},
    {E::Call_Image, true, RightPress::None, false, true, true},
    {E::TalkPointImage, true, RightPress::TeamEditor, true, true, true},
    {E::ScreenImage, true, RightPress::TeamEditor, true, true, true},
    {E::NoAttendImage, true, RightPress::TeamEditor, true, true, true},
    {E::HearSpyImage, true, RightPress::TeamEditor, true, true, true},
    {E::InsExerciseImage, true, RightPress::TeamEditor, true, true, true},
    {E::StdNameLabel, true, RightPress::TeamEditor, true, true, true},
    {E::TuitionAreaImage, true, RightPress::TeamEditor, false, true, true},
    {E::StdNoLabel, true, RightPress::TeamEditorPages, true, true, true},
    {E::SiteLocateLabel, true, RightPress::Pages, true, true, true},
    {E::A_Label1, false, RightPress::BoxCodePage, false, false, false},
    {E::M_Label1, false, RightPress::BoxCodePage, false, false, false},
}};

// Controls that take no mouse events at all (the screen-monitoring picture
// and the answer boxes of the exam, which are edit boxes).
bool takesNoEvents(SeatElement element)
{
    return element == E::ScreenSpyImage || (elementInfo(element).kind == SeatControlKind::TextBox
                                            && !elementInfo(element).interactive);
}

int seatCount(const Console &console)
{
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

// The first seat whose rectangle holds the point, bounds included.
int seatUnder(const Console &console, const QPoint &point)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const QRect &rect = console.seats.SeatPos[size_t(seat)];
        if (console.seats.controls.exists(E::U_Line_Out, seat) && point.x() >= rect.left()
            && point.x() <= rect.right() && point.y() >= rect.top() && point.y() <= rect.bottom())
            return seat;
    }
    return 0;
}

QTimer &areaTimer(Console &console)
{
    return console.mainwinState.timers[QStringLiteral("SetAreaTimer")];
}

bool labelShown(const Console &console, int seat)
{
    return console.seats.controls.isShown(E::StdNoLabel, seat) || console.seats.controls.isShown(E::SiteLocateLabel, seat);
}

void openTeamEditor(Console &console, int seat, bool needsLabel)
{
    if (!console.runtime.GroupSeatClickOn || console.core.CurrentFunction != 3 || console.core.CurrentFunctionItem == 2 || seat == 0)
        return;
    if (needsLabel && !labelShown(console, seat))
        return;
    ShowGroupModifyForm(console, seat);
    RestoreKeyFocus(console);
}

// The booth and stage-area pages colour their seats with a picked colour.
void pickPageColor(Console &console, int page)
{
    const qint32 picked = SelectColorForm::pick(console, 1);
    RestoreKeyFocus(console);
    if (picked == -1)
        return;
    if (page == BoothPage) {
        console.settings.BoothColor = picked;
        console.seatmap.ChangedSettingsPage = ChangedPageBooths;
        ColorSeatsByBooth(console);
    } else {
        console.seatmap.PlayAreaColor = picked;
        console.seatmap.ChangedSettingsPage = ChangedPageStageAreas;
        ColorIdleSeatsByArea(console);
    }
}

// The right press on a settings page. Which pages a control serves: the
// seat's background all of them, the labels the separation lines and the
// colour picks, the "A" and "M" labels the box codes.
SeatMenu settingsPagePress(Console &console, int seat, RightPress right)
{
    if (console.core.CurrentFunction != SystemSettingsFunction)
        return SeatMenu::None;
    const int page = console.core.CurrentFunctionItem;
    const bool boxCodes = right == RightPress::Form || right == RightPress::BoxCodePage;
    const bool others = right != RightPress::BoxCodePage;
    if (page == SeparationLinePage && others)
        return SeatMenu::SiteLine;
    if (seat == 0)
        return SeatMenu::None;
    if (page == BoxCodesPage && boxCodes) {
        const SeatMenu menu = SeatMenuFor(console, seat);
        if (menu == SeatMenu::LocateMapNow) {
            MenuLocateMap_Click(console);
            return SeatMenu::None;
        }
        return menu;
    }
    if (page == SeatAllocationPage && right == RightPress::Form)
        return SeatMenuFor(console, seat);
    if ((page == BoothPage || page == StageAreaPage) && others)
        pickPageColor(console, page);
    return SeatMenu::None;
}

// The left and right screen edges call up the floating console (80 seats).
void checkScreenEdge(Console &console, int screenX)
{
    MainWinState &window = console.mainwinState;
    const RuntimeState &run = console.runtime;
    if (console.options.OptSiteNumber != 80 || window.mouse.PanelEdgeLatch)
        return;
    const bool left = window.ConsoleEdgeLeft && screenX <= run.PanelBandTop;
    const bool right = window.ConsoleEdgeRight && screenX >= run.PanelBandBottom;
    if (!left && !right)
        return;
    window.mouse.PanelEdgeLatch = true;
    SetWindowTimer(console, QStringLiteral("DispHandBoxTimer"), true, EdgeWatchMs);
    const bool settings = console.core.CurrentFunction == SystemSettingsFunction;
    if (window.HandBoxTag.isEmpty()) {
        if (settings)
            window.HandBoxTag = QStringLiteral("*");
        else
            ShowConsoleWindow(console, 80, false, true, false);
    } else if (settings) {
        window.HandBoxTag.clear();
    }
    RefreshConsoleWindows(console);
}

} // namespace

const SeatControlRule *FindSeatControlRule(SeatElement element)
{
    const auto row = std::find_if(SeatControlRules.begin(), SeatControlRules.end(),
                                  [element](const SeatControlRule &r) { return r.element == element; });
    return row == SeatControlRules.end() ? nullptr : &*row;
}

SeatHit HitSeatMap(const Console &console, const QPoint &point)
{
    SeatHit hit;
    hit.rule = FormRule;
    hit.seat = seatUnder(console, point);
    if (hit.seat == 0)
        return hit;
    const SeatControlModel &controls = console.seats.controls;
    // The topmost control of the seat (the seat map paints in element order).
    for (int i = SeatElementCount - 1; i >= 0; --i) {
        const auto element = SeatElement(i);
        const SeatElementInfo &info = elementInfo(element);
        if (info.interactive || info.kind == SeatControlKind::Line || element == E::BackColorShap)
            continue;
        if (!controls.isShown(element, hit.seat) || !controls.at(element, hit.seat).Bounds.contains(QPointF(point)))
            continue;
        if (takesNoEvents(element)) {
            hit.dead = true;
            return hit;
        }
        if (const SeatControlRule *rule = FindSeatControlRule(element)) {
            hit.rule = *rule;
            return hit;
        }
    }
    return hit;
}

SeatMenu SeatMap_MouseDown(Console &console, const SeatHit &hit, int button)
{
    if (hit.dead)
        return SeatMenu::None;
    const SeatControlRule &rule = hit.rule;
    if (button == LeftButton && rule.dragPointer && hit.seat > 0) {
        console.mainwinState.MainDragPointer = true;
        RefreshConsoleWindows(console);
    }
    if (rule.startsArea)
        console.mainwinState.mouse.AreaStartSeat = hit.seat;
    if (button != RightButton)
        return SeatMenu::None;
    switch (rule.right) {
    case RightPress::None: return SeatMenu::None;
    case RightPress::TeamEditor: openTeamEditor(console, hit.seat, false); return SeatMenu::None;
    case RightPress::TeamEditorPages: openTeamEditor(console, hit.seat, false); break;
    case RightPress::Form: openTeamEditor(console, hit.seat, true); break;
    case RightPress::Pages:
    case RightPress::BoxCodePage: break;
    }
    return settingsPagePress(console, hit.seat, rule.right);
}

void SeatMap_MouseUp(Console &console, const SeatHit &hit, int button)
{
    // A left release ends the drag its press began, wherever it lands: the
    // seat under it is the end seat, and the timer's next tick applies the
    // selection and gives the default pointer back. Waiting for a move
    // after the release left a click followed by the keyboard (or a pointer
    // that jumps) with the drag pointer for good, and with it a console
    // that took no function, item or key.
    const bool pressHeld = console.mainwinState.MainDragPointer;
    if (button == LeftButton && (pressHeld || (!hit.dead && hit.rule.moves))) {
        console.mainwinState.mouse.AreaHoverSeat = hit.seat;
        QTimer &timer = areaTimer(console);
        WindowTimers::setTag(timer, QStringLiteral("2"));
        timer.start(1);
    }
    if (hit.dead || !hit.rule.moves)
        return;
    if (!EnterOnRightClick(console, button, console.mainwinState.mouse.AreaStartSeat))
        ToggleConsoleOnRightClick(console, button);
}

void SeatMap_MouseMove(Console &console, const SeatHit &hit, int screenX)
{
    if (hit.dead || !hit.rule.moves)
        return;
    if (hit.seat > 0 && hit.rule.hint)
        ShowSeatGroupHint(console, hit.seat);
    if (hit.rule.element == E::BackColorShap)
        checkScreenEdge(console, screenX);
}

void ConsoleFrame_MouseMove(Console &console)
{
    ClearSeatHint(console);
}

void SetAreaTimer_Timer(Console &console)
{
    QTimer &timer = areaTimer(console);
    if (WindowTimers::tag(timer) != QLatin1String("2"))
        return;
    WindowTimers::setTag(timer, QString());
    timer.stop();
    SeatMouseState &mouse = console.mainwinState.mouse;
    mouse.AreaEndSeat = mouse.AreaHoverSeat;
    // Another pointer than the drag pointer on a window: some operation owns
    // the console, and the selection is dropped.
    const int pointer = MainPointer(console);
    if (pointer != 99 && (pointer != 0 || console.mainwinState.HandBoxBusyPointer))
        return;
    if (console.core.UiIdle) {
        ApplySeatRect(console, mouse.AreaStartSeat, mouse.AreaEndSeat);
        StartEnterFlash(console);
    }
    console.mainwinState.MainDragPointer = false;
    RefreshConsoleWindows(console);
}
