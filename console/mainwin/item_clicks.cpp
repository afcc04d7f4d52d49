// The item buttons of both console windows: whether a click switches an
// item on or off, which item goes off first, what is checked or dropped
// before and refreshed after. The item actions themselves are the function
// modes' handlers. One table per family drives one click engine; the
// system-settings family has its own busy-guarded path.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "mainwin/main_window.h"
#include "panel/item_marks.h"
#include "rating/console_recorder.h"

#include "classes/class_state.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/leave_checks.h"
#include "modes/modes_state.h"
#include "modes/rect_selection.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seatmap_state.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

// How a click switches: Toggle by the button's mark alone; Exclusive keeps
// one active item (CurrentFunctionItem), switching the previous one off
// first; ExclusiveKeep sets the active item without switching the previous
// one off.
enum class Pattern : quint8 { Toggle, Exclusive, ExclusiveKeep };

// Steps around the handler call. The guard, the Undo, the focus after them
// and the page check on switching on belong to the exclusive direction of
// an item; the other steps apply in the direction the rule names.
enum Step : quint32 {
    FocusFirst = 1u << 0,      // focus to the key catcher before anything
    GuardPages = 1u << 1,      // the settings page may be left, else stop
    UndoFirst = 1u << 2,       // a pending selection is dropped
    FocusAfterUndo = 1u << 3,  // focus after the guard and the Undo
    CheckPagesOnOn = 1u << 4,  // switching on checks the settings page (answer unused)
    RefreshOnOn = 1u << 5,     // seat map redrawn for the item after switching it on
    RefreshBoth = 1u << 6,     // seat map redrawn for the item after either direction
    DrawExamOnOn = 1u << 7,    // every seat redrawn in the exam view after switching on
    FocusAfter = 1u << 8,      // focus at the end
    ShapesBack = 1u << 9,      // the seats' background shapes go to the back at the end
    JoinMonitored = 1u << 10,  // joining the monitored team or call group (below)
    NeedsHelpMode = 1u << 11,  // refused with a message while help calls are off
    OffFirst11To15 = 1u << 12, // switching on first switches items 11 to 15 off
    OffFirst11To13 = 1u << 13, // switching on first switches items 11 to 13 off
    Off13After = 1u << 14,     // afterwards item 13 goes off when it is on
    AsksRecorder = 1u << 15,   // switching off asks about the console's recording
    NeedsMonitor = 1u << 16,   // switching on needs the monitoring item 1 on
    NeedsPause = 1u << 17,     // switching on needs the pause item 2 on (silently)
    MarksPressedOff = 1u << 18 // switching off marks the student-data button pressed
};

struct ItemRule {
    Pattern on = Pattern::Exclusive;
    Pattern off = Pattern::Exclusive;
    quint32 steps = 0;
};

constexpr ItemRule toggle(quint32 steps = 0)
{
    return {Pattern::Toggle, Pattern::Toggle, steps};
}

inline constexpr int MaxItems = 20;

struct FamilyRules {
    int family = -1;
    int items = 0;
    std::array<ItemRule, MaxItems + 1> rules{};
};

constexpr FamilyRules family(int f, int items, ItemRule others,
                             std::initializer_list<std::pair<int, ItemRule>> exceptions = {})
{
    FamilyRules table;
    table.family = f;
    table.items = items;
    for (int k = 1; k <= items; ++k)
        table.rules[size_t(k)] = others;
    for (const auto &[item, rule] : exceptions)
        table.rules[size_t(item)] = rule;
    return table;
}

constexpr ItemRule Excl{Pattern::Exclusive, Pattern::Exclusive, 0};
constexpr ItemRule Keep{Pattern::ExclusiveKeep, Pattern::ExclusiveKeep, 0};

constexpr ItemRule with(ItemRule rule, quint32 steps)
{
    rule.steps |= steps;
    return rule;
}

constexpr quint32 GuardedExclusive = GuardPages | UndoFirst | FocusAfterUndo;

// The families of the main window, by function (the system settings have
// their own path). The interpreter family's buttons 12, 13 and 15 sit in
// the console frame.
constexpr std::array<FamilyRules, 11> MainFamilies{{
    family(0, 5, with(Keep, FocusFirst | CheckPagesOnOn),
           {{2, with(Keep, FocusFirst | CheckPagesOnOn | NeedsMonitor)},
            {3, with(Keep, FocusFirst | CheckPagesOnOn | NeedsMonitor | NeedsPause)},
            {4, with(Keep, FocusFirst | CheckPagesOnOn | NeedsMonitor | NeedsPause)},
            {5, toggle(FocusFirst)}}),
    family(1, 8, with(Excl, FocusFirst | CheckPagesOnOn | MarksPressedOff | ShapesBack)),
    family(2, 18, with(Excl, GuardedExclusive | RefreshOnOn),
           {{1, toggle(RefreshBoth | OffFirst11To15)},
            {4, toggle(AsksRecorder)},
            {9, with(Excl, GuardedExclusive | RefreshOnOn | NeedsHelpMode)},
            {18, toggle()}}),
    family(3, 7, with(Excl, GuardedExclusive | JoinMonitored), {{5, toggle(AsksRecorder)}, {7, toggle(RefreshBoth)}}),
    family(4, 3, with(Keep, FocusAfter), {{2, toggle(RefreshBoth)}}),
    family(5, 3, Keep, {{1, toggle(RefreshBoth)}}),
    family(6, 14, with(Excl, UndoFirst | DrawExamOnOn), {{1, toggle(RefreshBoth | OffFirst11To13)}, {14, toggle()}}),
    family(8, 3, with(Excl, GuardedExclusive | JoinMonitored), {{3, toggle(AsksRecorder)}}),
    family(9, 10, with(Excl, FocusFirst | CheckPagesOnOn)),
    family(10, 15, with(Excl, FocusFirst | CheckPagesOnOn), {{1, toggle(FocusFirst | RefreshBoth)}}),
    family(11, 5, with(Excl, FocusAfter)),
}};

// Where the floating console's families differ: free audio source has no
// toggle and refreshes nothing; in the exam, items 9 and 14 are toggles,
// item 1 switches item 13 off after it, items 2 to 8 switch on as toggles
// and (but for 3) off as toggles, and the focus returns after every item
// but 1 and 14.
constexpr ItemRule ExamPlainOn{Pattern::Toggle, Pattern::Toggle, FocusAfter};
constexpr std::array<FamilyRules, 2> HandBoxFamilies{{
    family(5, 3, Keep),
    family(6, 14, with(Excl, UndoFirst | DrawExamOnOn | FocusAfter),
           {{1, toggle(RefreshBoth | Off13After)},
            {2, ExamPlainOn},
            {3, {Pattern::Toggle, Pattern::Exclusive, UndoFirst | FocusAfter}},
            {4, ExamPlainOn},
            {5, ExamPlainOn},
            {6, ExamPlainOn},
            {7, ExamPlainOn},
            {8, ExamPlainOn},
            {9, toggle(FocusAfter)},
            {14, toggle()}}),
}};

const FamilyRules *findFamily(ConsoleWindow window, int f)
{
    if (window == ConsoleWindow::HandBox) {
        for (const FamilyRules &rules : HandBoxFamilies) {
            if (rules.family == f)
                return &rules;
        }
    }
    for (const FamilyRules &rules : MainFamilies) {
        if (rules.family == f)
            return &rules;
    }
    return nullptr;
}

void focusKeyCatcher(Console &console)
{
    // The floating console has no key catcher of its own yet; the main
    // window's takes the keys for both.
    RestoreKeyFocus(console);
}

void switchOffIfOn(Console &console, int f, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        if (ItemButtonOn(console, f, k))
            HandleItemButton(console, f, k, false);
    }
}

void message(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

// Checks that can refuse a click before anything changes; true to go on.
bool passesRefusals(Console &console, int f, bool on, quint32 steps)
{
    if ((steps & NeedsHelpMode) && !console.classes.BoxHelpMode) {
        message(console, "MStr_OpenHelpFunction");
        return false;
    }
    if (on && (steps & NeedsMonitor) && !ItemButtonOn(console, f, 1)) {
        message(console, "MStr_BeforeRunScreenSpy");
        return false;
    }
    if (on && (steps & NeedsPause) && !ItemButtonOn(console, f, 2))
        return false;
    if (!on && (steps & AsksRecorder) && !ConfirmModeChange(console, f))
        return false;
    return true;
}

// Exercise and phone: after an exclusive click the monitoring and join
// marks go; a teacher who monitored a team (call group) and now joins
// joins that team at once.
void joinMonitoredGroup(Console &console, int f, int item, int previousItem)
{
    const bool exercise = f == 3;
    int seat = 0;
    for (int s = 1; s <= std::min(console.core.SeatCount, MaxSeats); ++s) {
        if (console.seats.PendingFlag10[size_t(s)].Committed) {
            seat = s;
            break;
        }
    }
    const SeatInfoRow *row = seat > 0 ? &console.seats.SeatInfo[size_t(seat)] : nullptr;
    const int group = row ? (exercise ? row->TeamNo : row->GroupNo) : 0;
    ClearSeatFlagSetA(console);
    ClearSeatFlagSetB(console);
    RefreshSeatMap(console, f, item);
    const bool monitorToJoin = exercise ? previousItem == 3 && item == 4 : previousItem == 1 && item == 2;
    if (!monitorToJoin || group <= 0)
        return;
    const SeatBlock block = SeatRangeToRect(console, seat, seat);
    if (exercise)
        SelectRectExercise(console, block);
    else
        SelectRectNetPhone(console, block, false);
    RefreshSeatMap(console, f, item);
}

void runPattern(Console &console, int f, int item, bool on, Pattern pattern)
{
    if (pattern == Pattern::Toggle) {
        HandleItemButton(console, f, item, on);
        return;
    }
    if (!on) {
        console.core.CurrentFunctionItem = 0;
        HandleItemButton(console, f, item, false);
        return;
    }
    const int previous = console.core.CurrentFunctionItem;
    if (pattern == Pattern::Exclusive && previous != 0 && previous != item)
        HandleItemButton(console, f, previous, false);
    console.core.CurrentFunctionItem = item;
    HandleItemButton(console, f, item, true);
}

void clickFamilyItem(Console &console, const FamilyRules &rules, int item)
{
    if (item < 1 || item > rules.items)
        return;
    const int f = rules.family;
    const ItemRule &rule = rules.rules[size_t(item)];
    const bool on = !ItemButtonOn(console, f, item);
    const Pattern pattern = on ? rule.on : rule.off;
    const bool exclusive = pattern != Pattern::Toggle;
    const quint32 steps = rule.steps;

    if (steps & FocusFirst)
        focusKeyCatcher(console);
    if (!passesRefusals(console, f, on, steps))
        return;
    if (exclusive) {
        if ((steps & GuardPages) && !ConfirmSettingsPage(console))
            return;
        if ((steps & UndoFirst) && console.mainwin.UndoButtonEnabled)
            UndoButton_Click(console);
        if (steps & FocusAfterUndo)
            focusKeyCatcher(console);
        if (on && (steps & CheckPagesOnOn))
            ConfirmSettingsPage(console);
    }
    if (!on && (steps & MarksPressedOff))
        console.modes.DataAdButtonPressed = true;
    if (on && (steps & OffFirst11To15))
        switchOffIfOn(console, f, 11, 15);
    if (on && (steps & OffFirst11To13))
        switchOffIfOn(console, f, 11, 13);

    const int previousItem = console.core.CurrentFunctionItem;
    runPattern(console, f, item, on, pattern);

    if (steps & Off13After)
        switchOffIfOn(console, f, 13, 13);
    if ((steps & RefreshBoth) || (on && exclusive && (steps & RefreshOnOn)))
        RefreshSeatMap(console, f, item);
    if (on && exclusive && (steps & DrawExamOnOn))
        DrawSeatsExam(console, 0, false);
    if (exclusive && (steps & JoinMonitored))
        joinMonitoredGroup(console, f, item, previousItem);
    if (steps & ShapesBack)
        SendSeatShapesToBack(console);
    if (steps & FocusAfter)
        focusKeyCatcher(console);
    RefreshConsoleWindows(console);
}

void setSystemBusy(Console &console, ConsoleWindow window, bool busy)
{
    if (window == ConsoleWindow::Main)
        SetBusyState(console, !busy);
    else
        console.mainwinState.HandBoxBusyPointer = busy;
    RefreshConsoleWindows(console);
}

// Leaving the seat allocation page while a located seat has no box code
// leads to the box-code page instead.
bool allocationLeftIncomplete(const Console &console, int item)
{
    return item == SeatAllocationPage && !AllBoxCodesHaveSeats(console);
}

// The box-code page opened in place of another shows its gaps painted; it
// counts as edited only once the teacher types into it, so that nothing is
// asked before a code is typed.
void showBoxCodeGaps(Console &console)
{
    CheckBoxCodePage(console);
}

void systemItemOff(Console &console, int item)
{
    console.core.CurrentFunctionItem = 0;
    HandleSystemButton(console, item, false);
    if (!allocationLeftIncomplete(console, item)) {
        RefreshSeatMap(console, 0, 0);
        return;
    }
    console.core.CurrentFunctionItem = BoxCodesPage;
    HandleSystemButton(console, BoxCodesPage, true);
    RefreshSeatMap(console, SystemSettingsFunction, BoxCodesPage);
    showBoxCodeGaps(console);
}

void systemItemOn(Console &console, int item)
{
    ModeState &modes = console.modes;
    bool redirected = false;
    bool codesGivenUp = false;
    const int previous = console.core.CurrentFunctionItem;
    if (previous != 0 && previous != item) {
        HandleSystemButton(console, previous, false);
        if (allocationLeftIncomplete(console, previous)) {
            item = BoxCodesPage;
            redirected = true;
        }
    }
    for (;;) {
        console.core.CurrentFunctionItem = item;
        if (!HandleSystemButton(console, item, true)) {
            console.core.CurrentFunctionItem = 0;
            break;
        }
        RefreshSeatMap(console, SystemSettingsFunction, item);
        if (!modes.ChannelSetupSaved)
            break;
        // The audio/video linkage page was saved: the seat table follows the
        // new channels and the box-code page opens after it.
        modes.ChannelSetupSaved = false;
        ResetSeatTable(console);
        item = BoxCodesPage;
        redirected = true;
        codesGivenUp = true;
    }
    if (redirected)
        showBoxCodeGaps(console);
    // The linkage gave up the codes that equal its channels: the page holds
    // a change, and leaving it asks whether to keep it.
    if (codesGivenUp)
        console.seatmap.ChangedSettingsPage = ChangedPageBoxCodes;
}

void clickSystemItem(Console &console, ConsoleWindow window, int item)
{
    if (item < 1 || item > MaxItems)
        return;
    focusKeyCatcher(console);
    if (!console.core.UiIdle || WindowPointerBusy(console, window) || !ConfirmSettingsPage(console))
        return;
    console.core.UiIdle = false;
    setSystemBusy(console, window, true);
    PumpMessages();
    if (ItemButtonOn(console, SystemSettingsFunction, item))
        systemItemOff(console, item);
    else
        systemItemOn(console, item);
    SendSeatShapesToBack(console);
    if (window == ConsoleWindow::HandBox) {
        // The seat pages need the whole screen: the floating console steps
        // aside.
        const int page = console.core.CurrentFunctionItem;
        if (page >= BoxCodesPage && page <= SeatNumberPage) {
            if (console.core.CurrentFunction == SystemSettingsFunction)
                console.mainwinState.HandBoxTag.clear();
            else
                ShowConsoleWindow(console, console.options.OptSiteNumber, false, false, false);
        }
    }
    PumpMessages();
    setSystemBusy(console, window, false);
    console.core.UiIdle = true;
    RefreshConsoleWindows(console);
}

} // namespace

void ItemButton_Click(Console &console, ConsoleWindow window, int f, int item)
{
    if (f == SystemSettingsFunction) {
        clickSystemItem(console, window, item);
        return;
    }
    if (const FamilyRules *rules = findFamily(window, f))
        clickFamilyItem(console, *rules, item);
}

void TuitionButton_Click(Console &c, int item, ConsoleWindow w) { ItemButton_Click(c, w, 2, item); }
void ExerciseButton_Click(Console &c, int item, ConsoleWindow w) { ItemButton_Click(c, w, 3, item); }
void BroadcastButton_Click(Console &c, int item, ConsoleWindow w) { ItemButton_Click(c, w, 4, item); }
void ExamButton_Click(Console &c, int item, ConsoleWindow w) { ItemButton_Click(c, w, 6, item); }
