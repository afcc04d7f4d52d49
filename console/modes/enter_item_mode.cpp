// Entering a function: one procedure per function, each setting up its
// source buttons, seat pictures and view and the boxes' mode.
#include "modes/function_modes.h"

#include "boxcmd/booth_map.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/help_switches.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "exam/answer_summary.h"
#include "exam/exam_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "modes/modes_state.h"
#include "modes/plan_hints.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"

#include <algorithm>
#include <array>

namespace {

// The source modes of SetSourceButtonMode.
constexpr int AllSources = 1;
constexpr int NoSource = 2;
constexpr int TeacherOnly = 3;
constexpr int TeacherAndFirstSource = 5;

// "P" audio path of the boxes' recorders after the entry (state 12: "P" 1).
constexpr int RecorderPathIdle = 12;

// SeatCount2 is clamped to 0..MaxSeats in the same way; the entry procedures use it to reset team
// numbers, group numbers and music rows.
int seatCount2(const Console &c)
{
    return std::clamp(c.core.SeatCount2, 0, MaxSeats);
}

// The source buttons laid out again and shown in a source mode.
void layOutSources(Console &c, int mode)
{
    // Layout comes first, then tips, then mode, so that the mode applies to the buttons just laid
    // out.
    LayoutSourceButtons(c, 0, mode);
    SetSourceButtonTips(c);
    SetSourceButtonMode(c, mode);
}

bool enterNoneMode(Console &c)
{
    // Without any box code, or without the classic tape recorder option, entry does nothing.
    // Otherwise the boxes get teacher-only sources and item mode 2. The result is true in either
    // case.
    if (!HasAnyBoxCode(c) || !c.options.OptClassicTapeRec)
        return true;
    layOutSources(c, TeacherOnly);
    ConnectSub::SelectTeacherSource(c, 0);
    ConnectSub::SendItemModeToBoxes(c, 2);
    return true;
}

bool enterDataAdMode(Console &c)
{
    SetSourceButtonMode(c, NoSource);
    RefreshSeatMap(c, 0, 0);
    ConnectSub::SendItemModeToBoxes(c, 1);
    // The instant roll call hides the call buttons here, and callButtonBack in the data-ad exit
    // steps shows them again.
    if (c.options.OptInstantCall)
        ShowCallButtons(c, false);
    return true;
}

bool enterTuitionMode(Console &c)
{
    ConnectSub::StartTuitionMode(c);
    layOutSources(c, AllSources);
    ConnectSub::SelectTeacherSource(c, 0);
    LoadTuitionIcons(c);
    RefreshSeatMap(c, TuitionFunction, 0);
    ClearCallFlags(c);
    // The ZYL seats that an exam's screen broadcast switched off come back.
    BuildTuitionSwitchLists(c, false, true);
    // The switch lists are built first; the flag is cleared before ApplyZylSeats, and the seats
    // are reapplied only when the list is not empty.
    if (!c.hostlink.SwitchOffList.empty() && c.boxcmd.ExamZylSwitched) {
        c.boxcmd.ExamZylSwitched = false;
        ConnectSub::ApplyZylSeats(c, true, true);
    }
    ConnectSub::SendItemModeToBoxes(c, 1);
    return true;
}

// Exercise items 3 to 5 (6 too when hidden) serve formed teams only.
constexpr int FirstTeamItem = 3;

// One box per channel: the teams come from the stored team file of the
// class or from the plan the teacher picks; false when the plan was
// cancelled.
bool planExerciseTeams(Console &c)
{
    // The plan, the team numbers and the group pick state are reset before any team source is
    // tried. Items 3 to 6 stay hidden until a team file is loaded. ExercisePlan and
    // ExerciseTeamSize are set to -1 before the team source is consulted.
    ModeState &m = c.modes;
    m.ExercisePlan = 0;
    m.ExerciseAssigning = false;
    HideItemButtons(c, ExerciseFunction, FirstTeamItem, 6, true);
    for (int seat = 1; seat <= seatCount2(c); ++seat)
        c.seats.SeatInfo[size_t(seat)].TeamNo = 0;
    ClearGroupPickState(c);
    RefreshSeatMap(c, ExerciseFunction, 0);
    ShowModeHintB(c);
    m.ExercisePlan = -1;
    m.ExerciseTeamSize = -1;
    LoadExerciseIcons(c);
    // With the self-defined block option the entry ends here, with neither the team file nor the
    // plan window.
    if (c.options.OptSelfDefBlock)
        return true;
    // A loaded team file shows items 3 to 5 again, while item 6 stays hidden. Box calls are
    // disabled while the routing is sent, and afterwards they are re-enabled only as far as
    // IsBoxCallAllowed permits.
    if (LoadTeamInfo(c)) {
        HideItemButtons(c, ExerciseFunction, FirstTeamItem, 5, false);
        ClearHelpQueue(c);
        ConnectSub::SetBoxCallEnable(c, false);
        c.requests.statusHint(c, m.ExerciseTeamFileKind, 0);
        RefreshSeatMap(c, ExerciseFunction, 0);
        ConnectSub::SendExerciseRouting(c);
        ConnectSub::SetBoxCallEnable(c, IsBoxCallAllowed(c));
        EndLogLine(c);
        return true;
    }
    // The plan window answers in DialogResult; an answer left by an
    // earlier window must not pass for it.
    c.runtime.dialogs.DialogResult = 0;
    // Clicking exercise item 2 opens the plan window, and a result of 1 counts as a picked plan.
    c.requests.itemClick(c, ConsoleWindow::Main, ExerciseFunction, 2);
    return c.runtime.dialogs.DialogResult == 1;
}

bool enterExerciseMode(Console &c)
{
    ModeState &m = c.modes;
    ConnectSub::StartExerciseMode(c);
    // Box types 1 to 4 and 6 only get a source mode, teacher-only when OptTeamTButton is set and
    // none otherwise. Every other type lays out teacher-and-first-source buttons and selects the
    // teacher source.
    switch (c.options.OptBoxType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        SetSourceButtonMode(c, c.options.OptTeamTButton ? TeacherOnly : NoSource);
        break;
    default:
        layOutSources(c, TeacherAndFirstSource);
        ConnectSub::SelectTeacherSource(c, 0);
        break;
    }
    if (c.options.OptBoxNumber == 1) {
        // A cancelled plan returns false before the item mode is sent, but EnterItemMode still
        // sends the idle recorder path for this function.
        if (!planExerciseTeams(c))
            return false;
    } else {
        // Several boxes share a channel: one team per channel.
        HideItemButtons(c, ExerciseFunction, FirstTeamItem, 5, false);
        GroupSeatsByChannel(c);
        LoadExerciseIcons(c);
        m.ExerciseAssigning = false;
        m.BlockTeamsActive = false;
        // Grouped by channel, the exercise uses plan 7 and status hint 14; the broadcast entry and
        // the net phone entry use plan 5.
        m.ExercisePlan = 7;
        m.ExerciseTeamSize = -1;
        c.requests.statusHint(c, 14, 0);
        RefreshSeatMap(c, ExerciseFunction, 0);
        ConnectSub::SendExerciseRouting(c);
    }
    ConnectSub::SendItemModeToBoxes(c, 1);
    return true;
}

bool enterBroadcastMode(Console &c)
{
    ModeState &m = c.modes;
    // The item mode is sent before the plan window, so the boxes receive it even if the plan is
    // cancelled.
    ConnectSub::SendItemModeToBoxes(c, 1);
    if (c.options.OptBoxNumber == 1) {
        m.BroadcastPlan = 0;
        m.BroadcastAssigning = false;
        for (int seat = 1; seat <= seatCount2(c); ++seat)
            c.seats.SeatInfo[size_t(seat)].GroupNo = 0;
        ClearGroupPickState(c);
        RefreshSeatMap(c, BroadcastFunction, 0);
        ShowModeHintA(c);
        c.runtime.dialogs.DialogResult = 0;
        c.requests.itemClick(c, ConsoleWindow::Main, BroadcastFunction, 1);
        // A cancelled plan returns false before the icons load, the broadcast starts and the
        // sources are laid out.
        if (c.runtime.dialogs.DialogResult != 1)
            return false;
        LoadBroadcastIcons(c);
        ConnectSub::StartBroadcastMode(c);
    } else {
        GroupSeatsByChannel(c);
        ConnectSub::StartBroadcastMode(c);
        LoadBroadcastIcons(c);
        m.BroadcastAssigning = false;
        m.BroadcastPlan = 5;
        c.requests.statusHint(c, 14, 0);
        RefreshSeatMap(c, BroadcastFunction, 0);
    }
    LayoutSourceButtons(c, 0, AllSources);
    SetSourceButtonTips(c);
    // When BroadcastAssigning is set at this point, the source mode is not changed and no teacher
    // source is selected.
    if (!m.BroadcastAssigning) {
        SetSourceButtonMode(c, AllSources);
        ConnectSub::SelectTeacherSource(c, 1);
    }
    ConnectSub::RouteActiveSources(c, 0, true);
    return true;
}

bool enterFreeMusicMode(Console &c)
{
    const int boxType = c.options.OptBoxType;
    // Only box types 1 to 6 lay out sources. Type 1 always selects the teacher source, and the
    // other types select it only without the OptPellar option.
    if (boxType >= 1 && boxType <= 6) {
        layOutSources(c, AllSources);
        if (boxType == 1 || !c.options.OptPellar)
            ConnectSub::SelectTeacherSource(c, 1);
    }
    for (int seat = 1; seat <= seatCount2(c); ++seat) {
        SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
        row.MusicType = 0;
        row.MusicChannel = 0;
    }
    LoadFreeMusicIcons(c);
    RefreshSeatMap(c, FreeMusicFunction, 0);
    c.runtime.SimMusicSeat = 0;
    // All five free-source keys are offered at entry.
    for (int key = 1; key <= 5; ++key)
        c.modes.FreeSourceKeys[size_t(key)] = true;
    EndLogLine(c);
    // The boxes are marked busy while the mode starts, the item mode is sent and the sources are
    // routed, and they are freed afterwards.
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::StartFreeMusicMode(c);
    ConnectSub::SendItemModeToBoxes(c, 1);
    ConnectSub::RouteActiveSources(c, 0, false);
    ConnectSub::SetBoxBusy(c, false);
    return true;
}

bool enterExamMode(Console &c)
{
    ModeState &m = c.modes;
    // The ear-exam option takes precedence; grouping by channel happens only for team scores with
    // more than one box per channel.
    if (c.options.OptEarExam) {
        m.BroadcastPlan = 0;
        m.BroadcastAssigning = false;
        c.exam.ExamStdAnswerConfirm = true;
        c.runtime.ExamLetterMode = true;
    } else if (c.options.OptTeamScore && c.options.OptBoxNumber > 1) {
        GroupSeatsByChannel(c);
        m.BroadcastAssigning = false;
        m.BroadcastPlan = 5;
    }
    // Item 3's tip is replaced by the MStr_OutQuestion text.
    c.panel.ItemButtonTip[ExamFunction][3] = c.texts.value("MStr_OutQuestion");
    layOutSources(c, AllSources);
    ConnectSub::SelectTeacherSource(c, 0);
    LoadExamIcons(c);
    // The answer flag is set before the seat map redraw and the answer summary that follow.
    c.exam.ClearExamAnswerFlag = true;
    RefreshSeatMap(c, ExamFunction, 0);
    ShowAnswerSummary(c);
    c.runtime.SimExamSeat = 0;
    ConnectSub::StartExamMode(c);
    ConnectSub::SetAnswerPadMode(c);
    ConnectSub::SendItemModeToBoxes(c, 1);
    return true;
}

bool enterNetPhoneMode(Console &c)
{
    SetSourceButtonMode(c, NoSource);
    c.runtime.SimPhoneSeat = 0;
    // Colours are assigned to the groups before the groups are cleared. The net phone uses plan 5
    // with no assigning, as the channel-grouped broadcast does.
    InitCallGroupColours(c);
    ClearCallGroups(c);
    c.modes.BroadcastAssigning = false;
    c.modes.BroadcastPlan = 5;
    ResetSeatCallTable(c);
    c.requests.statusBarTips(c);
    LoadQaIcons(c);
    RefreshSeatMap(c, NetPhoneFunction, 0);
    ConnectSub::StartNetPhoneMode(c);
    return true;
}

// The boxes' recorders take the material-making codes "P" 0J and "P" 0E.
void sendRecorderCode(Console &c, char code)
{
    // The buffer and channel marks are cleared and the channel bitmap is packed before each code,
    // so each command is built from scratch.
    ClearCommandBuffer(c);
    ClearChannelMarks(c);
    PackChannelBitmap(c);
    SetBoxCommandBytes(c, QStringLiteral("P"), quint8('0'), quint8(code), 0, false);
    SendBoxCommand(c, 0);
}

bool enterStuffMakeMode(Console &c)
{
    LayoutSourceButtons(c, 0, NoSource);
    SetSourceButtonMode(c, NoSource);
    RefreshSeatMap(c, 0, 0);
    // The order is J and then E.
    sendRecorderCode(c, 'J');
    sendRecorderCode(c, 'E');
    return true;
}

bool enterTranSysMode(Console &c)
{
    LayoutSourceButtons(c, 0, AllSources);
    SetSourceButtonMode(c, AllSources);
    SetSourceButtonTips(c);
    ClearSeatFlagSetA(c);
    LoadTranSysIcons(c);
    RefreshSeatMap(c, TranSysFunction, 0);
    ColorSeatsByBooth(c);
    // The boxes stay busy through the booth resets and the booth routing, and are freed only
    // afterwards.
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::StartTranSysMode(c);
    ResetSpeakList(c);
    ResetSeatBoothMap(c);
    ConnectSub_VOQKC::RouteTranSysBooths(c);
    ConnectSub::SetBoxBusy(c, false);
    return true;
}

bool enterConsoleMode(Console &c)
{
    SetSourceButtonMode(c, NoSource);
    RefreshSeatMap(c, 0, 0);
    return true;
}

// The entry of each function; the boxes' recorders go back to their idle
// audio path after the entries of teaching, group exercise and the exam.
struct Entry {
    // Returns false when the entry was cancelled.
    bool (*procedure)(Console &);
    // When true, the recorder idle path is sent after the procedure, whatever the procedure
    // returned.
    bool idleRecorderPath;
};

// Indexed by function number. Entry 7 has no procedure, so entering it does nothing and returns
// true.
constexpr std::array<Entry, 12> Entries{{
    {enterNoneMode, false},
    {enterDataAdMode, false},
    {enterTuitionMode, true},
    {enterExerciseMode, true},
    {enterBroadcastMode, false},
    {enterFreeMusicMode, false},
    {enterExamMode, true},
    {nullptr, false}, // the digital recorder has no function button
    {enterNetPhoneMode, false},
    {enterStuffMakeMode, false},
    {enterTranSysMode, false},
    {enterConsoleMode, false},
}};

} // namespace

bool EnterItemMode(Console &console, int function)
{
    // A function number out of range, or an entry without a procedure, changes nothing and counts
    // as entered.
    if (function < 0 || function >= int(Entries.size()))
        return true;
    const Entry &entry = Entries[size_t(function)];
    if (!entry.procedure)
        return true;
    const bool entered = entry.procedure(console);
    if (entry.idleRecorderPath)
        SendBoxAudioPath(console, RecorderPathIdle);
    // The result is the procedure's own, and the idle recorder path has already been sent even
    // when the result is false.
    return entered;
}
