// The grouping actions of group broadcast and group exercise: the
// broadcast pattern (item 1), the team plan (exercise item 2) and the
// block-team setup (exercise item 1). Each press decides by the assigning
// flags whether it starts or ends a grouping; the patterns, the hand-made
// completions and the dialogs are the classes subsystem's.
#include "core/advance_options.h"
#include "core/console_requests.h"
#include "core/console_window.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "modes/function_modes.h"
#include "modes/plan_hints.h"
#include "panel/item_marks.h"
#include "rating/console_recorder.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/source_table.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/teacher_files.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/transmission_log.h"
#include "modes/modes_state.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"

#include <array>

namespace {

constexpr int BlockTeamItem = 1;
constexpr int TeamPlanItem = 2;
constexpr int MonitorItem = 3;
constexpr int JoinItem = 4;
constexpr int RecorderItem = 5;
constexpr int ChatItem = 6;
constexpr int ScreenBroadcastItem = 7;
constexpr int GroupPlanItem = 1;

constexpr int AllSources = 1;
constexpr int NoSource = 2;

constexpr int CustomGroups = 4;
constexpr int CustomTeams = 5;
constexpr int RandomTeams = 4;
constexpr int BlockSetup = 6;

// Status hints of the grouping (Part of the status bar's numbered hints).
constexpr int HintSpecialAssigned = 6;
constexpr int HintAssigning = 7;
constexpr int HintSelectTeamMode = 10;
constexpr int HintSelectGroupMode = 11;
constexpr int HintBlockAssigning = 12;

// The broadcast patterns 1 to 3 and the status hint of each.
struct BroadcastPattern {
    void (*form)(Console &);
    int hint;
};
constexpr std::array<BroadcastPattern, 4> BroadcastPatterns{{
    {nullptr, 0},
    {GroupBroadcastVertical, 3},
    {GroupBroadcastHorizontal, 4},
    {GroupBroadcastQuincunx, 5},
}};

// The team plans 1 to 4: the builder, whether a single left-over member
// joins team 1, and the hint that also names the plan in the team file.
struct TeamPlan {
    void (*form)(Console &);
    bool normalize;
    int hint;
};
constexpr std::array<TeamPlan, 5> TeamPlans{{
    {nullptr, false, HintSelectTeamMode},
    {GroupTeamsVertical, true, 3},
    {GroupTeamsHorizontal, true, 4},
    {GroupTeamsBlock, false, 8},
    {[](Console &c) { GroupTeamsRandom(c); }, true, 9},
}};

void undoPendingSelection(Console &c)
{
    if (c.mainwin.UndoButtonEnabled)
        c.requests.undoClick(c);
}

void showExerciseItems(Console &c, int first, int last, bool shown)
{
    HideItemButtons(c, ExerciseFunction, first, last, !shown);
}

// Items 3 to 5 serve formed teams; the chat (6) needs the companion
// program too.
void showTeamItems(Console &c, bool shown)
{
    showExerciseItems(c, MonitorItem, RecorderItem, shown);
    showExerciseItems(c, ChatItem, ChatItem, shown && c.runtime.PellarPresent);
}

// The teams and groups of every seat start again from nothing.
void clearSeatGroups(Console &c)
{
    ClearSeatOperFlags(c);
    ResetSeatTeams(c);
    ClearGroupPickState(c);
}

// ---- Broadcast groups ----

void finishGroupPlan(Console &c)
{
    MarkItemButton(c, BroadcastFunction, GroupPlanItem, false);
    c.core.CurrentFunctionItem = 0;
    EndLogLine(c);
}

// The routing goes back to the teacher alone: the teacher's source marked,
// the channel mask and the teacher's switch on the teacher's channel, then
// the active sources.
void resetRoutingToTeacher(Console &c)
{
    SetBusyState(c, false);
    MarkSourceButton(c, 1, true);
    {
        CommandSequence sequence(c);
        ConnectSub::BeginRouteBatch(c);
        ConnectSub::SetBoxBusy(c, true);
        const int teacher = GetTeacherChannel(c);
        const auto sendTeacherOnly = [&](const char *letter, int arg1, int arg2) {
            ClearCommandBuffer(c);
            ClearChannelMarks(c);
            MarkChannel(c, teacher);
            SetCommandHeader(c, QLatin1String(letter), arg1, arg2, false);
            PackChannelBitmap(c);
            SendBoxCommand(c, 0);
        };
        sendTeacherOnly("F", 0, 0);
        SendSpeakerRoute(c);
        sendTeacherOnly("S", TeacherSeat, teacher);
        ConnectSub::RouteActiveSources(c, 0, true);
        ConnectSub::SetBoxBusy(c, false);
        ConnectSub::EndRouteBatch(c);
    }
    SetBusyState(c, true);
}

void startGroupPattern(Console &c, int choice)
{
    ModeState &m = c.modes;
    for (int item : {2, 3}) {
        if (ItemButtonOn(c, BroadcastFunction, item))
            HandleBroadcastButton(c, item, false, 0);
    }
    LoadBroadcastIcons(c);
    ClearHelpQueue(c);
    clearSeatGroups(c);
    m.BroadcastPlan = choice;
    m.BroadcastGroupSize = 0;
    ShowModeHintA(c);
    ClearSourceButtons(c);
    resetRoutingToTeacher(c);

    if (choice == CustomGroups) {
        SetSourceButtonMode(c, NoSource);
        c.classes.LastPaletteIndex = 0;
        c.classes.BgAssignChoice.Number = 0;
        c.classes.BroadcastGroupsMade = 0;
        m.BroadcastAssigning = true;
        ResetSeatColorsBoxCode(c);
        RefreshSeatMap(c, BroadcastFunction, 0);
        c.requests.statusHint(c, HintAssigning, 0);
        // Item 1 stays on while the teacher places the seats.
        EndLogLine(c);
        return;
    }
    const BroadcastPattern &pattern = BroadcastPatterns[size_t(choice)];
    pattern.form(c);
    RefreshSeatMap(c, BroadcastFunction, 0);
    c.requests.statusHint(c, pattern.hint, 0);
    SetSourceButtonMode(c, AllSources);
    finishGroupPlan(c);
}

void chooseGroupPattern(Console &c)
{
    undoPendingSelection(c);
    RestoreKeyFocus(c);
    ShowBroadcastGroupForm(c);
    const int choice = c.classes.BroadcastPlanChoice;
    // The pattern in force again changes nothing; custom groups always
    // start afresh.
    if (choice < 1 || choice > CustomGroups || (choice == c.modes.BroadcastPlan && choice != CustomGroups)) {
        finishGroupPlan(c);
        return;
    }
    startGroupPattern(c, choice);
}

void endCustomGroups(Console &c)
{
    ModeState &m = c.modes;
    DialogGlobals &dialog = c.runtime.dialogs;
    // Lit while the teacher is asked.
    MarkItemButton(c, BroadcastFunction, GroupPlanItem, true);
    c.requests.refresh(c);
    undoPendingSelection(c);
    if (CountUnassignedSeats(c) > 0) {
        ShowAskSelfPeopleForm(c);
    } else {
        dialog.DialogText.clear();
        dialog.DialogResult = 1;
    }
    if (dialog.DialogResult != 1) {
        // The groups made so far stay on the seats, without a plan.
        m.BroadcastAssigning = false;
        m.BroadcastPlan = 0;
        RefreshSeatMap(c, BroadcastFunction, 0);
        c.requests.statusHint(c, HintSelectGroupMode, 0);
        finishGroupPlan(c);
        return;
    }
    m.BroadcastGroupSize = textValue(dialog.DialogText);
    c.core.CurrentFunctionItem = 0;
    GroupBroadcastCustom(c);
    NormalizeGroups(c);
    SetSourceButtonMode(c, AllSources);
    m.BroadcastAssigning = false;
    RefreshSeatMap(c, BroadcastFunction, 0);
    c.requests.statusHint(c, HintSpecialAssigned, 0);
    c.requests.seatUnderCursor(c);
    MarkItemButton(c, BroadcastFunction, GroupPlanItem, false);
    EndLogLine(c);
}

// ---- Exercise teams ----

void finishTeamPlan(Console &c)
{
    MarkItemButton(c, ExerciseFunction, TeamPlanItem, false);
    c.core.CurrentFunctionItem = IsExerciseSpyOn(c) ? MonitorItem : (IsExerciseJoinOn(c) ? JoinItem : 0);
    ConnectSub::SetBoxCallEnable(c, IsBoxCallAllowed(c));
    EndLogLine(c);
}

void routeAndStoreTeams(Console &c)
{
    ConnectSub::SendExerciseRouting(c);
    SaveTeamInfo(c);
}

void endCustomTeams(Console &c)
{
    ModeState &m = c.modes;
    undoPendingSelection(c);
    EnableItemButtons(c, ExerciseFunction, BlockTeamItem, BlockTeamItem, true);
    showExerciseItems(c, TeamPlanItem, RecorderItem, true);
    if (c.runtime.PellarPresent)
        showExerciseItems(c, ChatItem, ChatItem, true);
    GroupTeamsCustom(c);
    NormalizeTeams(c);
    m.ExerciseAssigning = false;
    RefreshSeatMap(c, ExerciseFunction, 0);
    c.requests.statusHint(c, HintSpecialAssigned, 0);
    m.ExerciseTeamFileKind = HintSpecialAssigned;
    c.requests.seatUnderCursor(c);
    routeAndStoreTeams(c);
    ConnectSub::SetBoxCallEnable(c, IsBoxCallAllowed(c));
    EndLogLine(c);
}

void startCustomTeams(Console &c)
{
    EnableItemButtons(c, ExerciseFunction, BlockTeamItem, BlockTeamItem, false);
    showExerciseItems(c, TeamPlanItem, TeamPlanItem, true);
    showExerciseItems(c, MonitorItem, ChatItem, false);
    c.classes.EtAssignChoice.Number = 0;
    c.modes.ExerciseAssigning = true;
    SetSourceButtonMode(c, NoSource);
    ResetSeatColorsBoxCode(c);
    RefreshSeatMap(c, ExerciseFunction, 0);
    c.requests.statusHint(c, HintAssigning, 0);
    // Item 2 stays on, and current, while the teacher places the seats.
    EndLogLine(c);
}

// Forms a plan of a team size; false when the action ends without the
// finish (custom teams started, or no plan to form).
bool formTeamPlan(Console &c, int plan, int size)
{
    ModeState &m = c.modes;
    if (!ConfirmModeChange(c, ExerciseFunction))
        return true;
    HandleExerciseButton(c, RecorderItem, false, 0);
    ConnectSub_VOQKDSoft::StopAllListening(c);
    ConnectSub_VOQKDSoft::RemoveAllTalkDestinations(c);
    ConnectSub_VOQKDSoft::StopVoiceTalk(c);
    SendPeerControl(c, QStringLiteral("[StopIpTalk]"));
    MarkItemButton(c, ExerciseFunction, MonitorItem, false);
    MarkItemButton(c, ExerciseFunction, JoinItem, false);
    ClearSeatFlagSetA(c);
    ClearSeatFlagSetB(c);
    clearSeatGroups(c);

    m.ExercisePlan = plan;
    m.ExerciseTeamSize = size;
    ShowModeHintB(c);
    c.classes.LastPaletteIndex = 0;
    c.classes.ExerciseTeamsMade = 0;
    m.BlockTeamsActive = false;
    EnableItemButtons(c, ExerciseFunction, BlockTeamItem, RecorderItem, true);
    showTeamItems(c, plan != 0);

    if (plan == CustomTeams) {
        startCustomTeams(c);
        return false;
    }
    if (plan < 0 || plan >= int(TeamPlans.size())) {
        EndLogLine(c);
        return false;
    }
    const TeamPlan &forming = TeamPlans[size_t(plan)];
    if (forming.form) {
        forming.form(c);
        if (forming.normalize)
            NormalizeTeams(c);
    }
    RefreshSeatMap(c, ExerciseFunction, 0);
    c.requests.statusHint(c, forming.hint, 0);
    m.ExerciseTeamFileKind = forming.hint;
    // No teams: the seats taking part are chosen with the mouse, and
    // nothing is stored.
    if (plan == 0)
        ConnectSub::ResetAllRouting(c);
    else
        routeAndStoreTeams(c);
    return true;
}

// The plan dialog; true when a plan is to be formed.
bool chooseTeamPlan(Console &c)
{
    RestoreKeyFocus(c);
    if (c.mainwin.UndoButtonEnabled) {
        c.requests.undoClick(c);
        PumpMessages();
    }
    ClearHelpQueue(c);
    ConnectSub::SetBoxCallEnable(c, false);
    if (ItemButtonOn(c, ExerciseFunction, ScreenBroadcastItem))
        c.requests.itemClick(c, ConsoleWindow::Main, ExerciseFunction, ScreenBroadcastItem);
    ShowExerciseTeamForm(c);
    RestoreKeyFocus(c);
    const ClassState &classes = c.classes;
    const ModeState &m = c.modes;
    const int choice = classes.ExercisePlanChoice;
    if (choice == -1)
        return false;
    // The plan in force again changes nothing, unless the students check
    // in at once or the teams are drawn or made afresh.
    const bool same = choice == m.ExercisePlan && classes.ExerciseTeamSizeChoice == m.ExerciseTeamSize;
    return !same || c.options.OptInstantCall || choice == RandomTeams || choice == CustomTeams;
}

// ---- Block teams ----

void startBlockSetup(Console &c)
{
    ModeState &m = c.modes;
    RestoreKeyFocus(c);
    // Stays set when the dialog is cancelled.
    m.BlockTeamsActive = true;
    ShowSetBlockTeamForm(c);
    const int size = c.classes.ExerciseTeamSizeChoice;
    if (size == -1) {
        MarkItemButton(c, ExerciseFunction, BlockTeamItem, false);
        c.core.CurrentFunctionItem = 0;
        return;
    }
    showExerciseItems(c, MonitorItem, RecorderItem, false);
    clearSeatGroups(c);
    m.ExercisePlan = BlockSetup;
    m.ExerciseTeamSize = size;
    c.classes.LastPaletteIndex = 0;
    c.classes.ExerciseTeamsMade = 0;
    EnableItemButtons(c, ExerciseFunction, BlockTeamItem, BlockTeamItem, true);
    EnableItemButtons(c, ExerciseFunction, TeamPlanItem, RecorderItem, false);
    c.classes.EtAssignChoice.Number = 0;
    m.ExerciseAssigning = true;
    SetSourceButtonMode(c, NoSource);
    ResetSeatColorsBoxCode(c);
    RefreshSeatMap(c, ExerciseFunction, 0);
    // Item 1 stays on; nothing goes to the boxes.
    c.requests.statusHint(c, HintBlockAssigning, 0);
}

void endBlockSetup(Console &c)
{
    ModeState &m = c.modes;
    if (!FillTeamList(c)) {
        // The teacher goes on placing seats: the setup stays the current
        // item, so that the last seat placed ends it.
        c.core.CurrentFunctionItem = BlockTeamItem;
        return;
    }
    undoPendingSelection(c);
    EnableItemButtons(c, ExerciseFunction, BlockTeamItem, RecorderItem, true);
    // The teams stay on the seats, neither routed nor stored.
    m.ExerciseAssigning = false;
    m.ExercisePlan = 0;
    RefreshSeatMap(c, ExerciseFunction, 0);
    c.requests.statusHint(c, HintSelectTeamMode, 0);
}

} // namespace

void ToggleBroadcastGroupPlan(Console &console)
{
    if (console.modes.BroadcastAssigning)
        endCustomGroups(console);
    else
        chooseGroupPattern(console);
}

void ApplyExerciseTeamPlan(Console &console, bool reapply)
{
    const ModeState &m = console.modes;
    if (reapply) {
        // The plan in force again (a source switched off): the patterns are
        // formed anew; teams made by hand, by channel or read from the team
        // file stay as they are and are routed again.
        if (m.ExercisePlan >= 1 && m.ExercisePlan < int(TeamPlans.size())) {
            if (formTeamPlan(console, m.ExercisePlan, m.ExerciseTeamSize))
                finishTeamPlan(console);
        } else {
            if (m.ExercisePlan == 0)
                ConnectSub::ResetAllRouting(console);
            else
                ConnectSub::SendExerciseRouting(console);
            finishTeamPlan(console);
        }
        return;
    }
    if (m.ExerciseAssigning) {
        endCustomTeams(console);
        return;
    }
    if (!chooseTeamPlan(console)) {
        finishTeamPlan(console);
        return;
    }
    if (formTeamPlan(console, console.classes.ExercisePlanChoice, console.classes.ExerciseTeamSizeChoice))
        finishTeamPlan(console);
}

void ToggleBlockTeamSetup(Console &console)
{
    if (console.modes.ExerciseAssigning)
        endBlockSetup(console);
    else
        startBlockSetup(console);
}
