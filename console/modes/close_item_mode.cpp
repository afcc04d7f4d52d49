// Leaving a function: the common quiet-down, then the exit steps of the
// function from one table. Every item of the family is switched off
// through its handler, whether it is on or not, so each off path is safe
// for an item that never ran.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/service_commands.h"
#include "camera/camera_video.h"
#include "classes/class_state.h"
#include "classes/help_switches.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_results.h"
#include "hostlink/command_frame.h"
#include "modes/external_programs.h"
#include "modes/modes_state.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// "P" audio path that quiets the boxes' recorders (state 4: "P" 2).
constexpr int RecorderPathQuiet = 4;

using ExitStep = void (*)(Console &);

template <void (*Handler)(Console &, int, bool), int First, int Last, int Skip = 0>
void itemsOff(Console &c)
{
    for (int item = First; item <= Last; ++item) {
        if (item != Skip)
            Handler(c, item, false);
    }
}

template <int Function, int First, int Last>
void unmarkItems(Console &c)
{
    for (int item = First; item <= Last; ++item)
        MarkItemButton(c, Function, item, false);
}

template <int Function, int First, int Last>
void enableItems(Console &c)
{
    EnableItemButtons(c, Function, First, Last, true);
}

void monitoringOff(Console &c) { HandleNullButton(c, 1, false); }

// The instant roll call gives the call button back when no student PCs
// take the roll.
void callButtonBack(Console &c)
{
    if (!c.options.OptStPc && c.options.OptInstantCall)
        ShowCallButtons(c, true);
}

void stopCallFlash(Console &c) { StopCallFlash(c); }

void unmarkSeatShapes(Console &c)
{
    for (int seat = 1; seat <= std::clamp(c.core.SeatCount, 0, MaxSeats); ++seat) {
        if (c.seats.controls.exists(SeatElement::BackColorShap, seat))
            c.seats.controls.edit(SeatElement::BackColorShap, seat).Tag.clear();
    }
}

void stopZylMode(Console &c) { ConnectSub::StopZylMode(c, true); }

// Without the network voice talk the boxes leave the teacher's talk
// ("t" 81 0) and take the recorder code "P" 0B.
void releaseTeacherTalk(Console &c)
{
    if (c.options.OptPellar)
        return;
    ClearCommandBuffer(c);
    ClearChannelMarks(c);
    SetCommandHeader(c, QStringLiteral("t"), TeacherSeat, 0, false);
    SendBoxCommand(c, 0);
    SetBoxCommandBytes(c, QStringLiteral("P"), quint8('0'), quint8('B'), 0, false);
    SendBoxCommand(c, 0);
}

void resetExercisePlan(Console &c)
{
    c.modes.ExercisePlan = 0;
    c.modes.ExerciseAssigning = false;
}

void exerciseRecorderOff(Console &c) { HandleExerciseButton(c, 5, false, 0); }

void resetAllRouting(Console &c) { ConnectSub::ResetAllRouting(c); }

void resetBroadcastPlan(Console &c)
{
    c.modes.BroadcastPlan = 0;
    c.modes.BroadcastAssigning = false;
}

void broadcastItemsMarkOff(Console &c)
{
    for (int item = 1; item <= 3; ++item)
        HandleBroadcastButton(c, item, false, 1);
}

void closePeerControl(Console &c) { SendPeerControl(c, QStringLiteral("[CloseControl]")); }

void stopFreeMusicMode(Console &c) { ConnectSub::StopFreeMusicMode(c, false); }

// The exam's windows unload by themselves (their own unload switches exam
// items 9 and 10 off).
void unloadExamWindows(Console &c)
{
    UnloadOneStatisticsForm(c);
    UnloadTapeRecForm(c);
    UnloadAssignRecPlayForm(c);
}

void stopExamMode(Console &c) { ConnectSub::StopExamMode(c, false); }

void phoneRecorderOff(Console &c) { HandleNetPhoneButton(c, 3, false); }

void stopNetPhoneMode(Console &c) { ConnectSub::StopNetPhoneMode(c, false); }

void stopTranSysMode(Console &c) { ConnectSub::StopTranSysMode(c, false); }

// The seat table is rebuilt with the booth seats taking part again for the
// drawing, then the stored option comes back.
void rebuildSeatsWithBooths(Console &c)
{
    c.options.OptExcludeTranSite = false;
    ResetSeatTable(c);
    RefreshSeatMap(c, 0, 0);
    c.options.OptExcludeTranSite = c.runtime.SavedExcludeTranSite;
}

constexpr ExitStep NoneExit[] = {monitoringOff};
constexpr ExitStep DataAdExit[] = {itemsOff<HandleDataAdButton, 1, 8>, callButtonBack};
constexpr ExitStep TuitionExit[] = {stopCallFlash,
                                    unmarkSeatShapes,
                                    itemsOff<HandleTuitionButton, 1, 18, 15>,
                                    stopZylMode,
                                    ResetUnselectedSeatColors,
                                    UnloadTuitionIcons,
                                    releaseTeacherTalk};
constexpr ExitStep ExerciseExit[] = {ResetSeatColorsBoxCode,          resetExercisePlan,
                                     exerciseRecorderOff,             UnloadExerciseIcons,
                                     unmarkItems<ExerciseFunction, 1, 7>, enableItems<ExerciseFunction, 1, 7>,
                                     resetAllRouting};
constexpr ExitStep BroadcastExit[] = {ResetSeatColorsBoxCode, resetBroadcastPlan, UnloadBroadcastIcons,
                                      broadcastItemsMarkOff};
constexpr ExitStep FreeMusicExit[] = {closePeerControl, UnloadFreeMusicIcons, itemsOff<HandleFreeMusicButton, 1, 3>,
                                      stopFreeMusicMode};
constexpr ExitStep ExamExit[] = {unloadExamWindows,  stopExamMode, UnloadExamIcons, unmarkItems<ExamFunction, 1, 14>,
                                 stopZylMode,        SelectDefaultVideoInput};
constexpr ExitStep NetPhoneExit[] = {closePeerControl,
                                     phoneRecorderOff,
                                     stopNetPhoneMode,
                                     UnloadQaIcons,
                                     ResetSeatTeams,
                                     ResetSeatColors,
                                     unmarkItems<NetPhoneFunction, 1, 3>,
                                     enableItems<NetPhoneFunction, 1, 3>};
constexpr ExitStep StuffMakeExit[] = {itemsOff<HandleStuffMakeButton, 1, 10>};
constexpr ExitStep TranSysExit[] = {itemsOff<HandleTranSysButton, 1, 10>,
                                    ResetSeatColorsBoxCode,
                                    UnloadTranSysIcons,
                                    stopTranSysMode,
                                    stopZylMode,
                                    rebuildSeatsWithBooths};
constexpr ExitStep ConsoleExit[] = {itemsOff<HandleConsoleButton, 1, 5>};

// The exit steps of each function, in order; the digital recorder (7) is
// never entered and has none.
constexpr std::array<std::span<const ExitStep>, 12> ExitSteps{{
    NoneExit,
    DataAdExit,
    TuitionExit,
    ExerciseExit,
    BroadcastExit,
    FreeMusicExit,
    ExamExit,
    {},
    NetPhoneExit,
    StuffMakeExit,
    TranSysExit,
    ConsoleExit,
}};

} // namespace

void CloseItemMode(Console &console, int function)
{
    console.modes.ItemModeClosing = true;
    // The switch marks the boxes free again once the new function is in.
    ConnectSub::SetBoxBusy(console, true);
    ClearSourceButtons(console);
    ConnectSub::RouteActiveSources(console, 0, true);
    SendBoxAudioPath(console, RecorderPathQuiet);
    if (console.runtime.PellarPresent)
        StartCompanionCommand(console, {QStringLiteral("/stop")});
    if (function >= 0 && function < int(ExitSteps.size())) {
        for (ExitStep step : ExitSteps[size_t(function)])
            step(console);
    }
    console.modes.ItemModeClosing = false;
}
