// The item buttons of group exercise (7), group broadcast (3) and free
// audio source (3). The grouping items hand over to the grouping actions;
// the screen-broadcast items choose between the companion program and the
// class screen broadcast; the others start a sub-function on the boxes or
// open a window of another subsystem. Every off path is safe for an item
// that never ran: the exits call them all.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "modes/external_programs.h"
#include "modes/modes_state.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "recorders/box_recorders.h"
#include "seatmap/seat_checks.h"

#include <array>

namespace {

enum ExerciseItem : int {
    BlockTeamItem = 1,
    TeamPlanItem = 2,
    MonitorItem = 3,
    JoinItem = 4,
    RecorderItem = 5,
    ChatItem = 6,
    ExerciseScreenItem = 7,
};

enum BroadcastItem : int {
    GroupPlanItem = 1,
    BroadcastScreenItem = 2,
    BoxOperationItem = 3,
};

enum FreeMusicItem : int {
    FreeScreenItem = 1,
    AudioListItem = 2,
    ContentItem = 3,
};

// The messages of an incomplete seat-locate map (CheckSiteLocateCodes 2
// and 3); the grouping goes on regardless.
constexpr std::array<const char *, 4> SiteLocateMessages{nullptr, nullptr, "MStr_SiteLocateSetNoFinish",
                                                         "MStr_NoSetSiteLocate"};

// A grouping item's press starts or ends a grouping by the assigning flag,
// whatever its new mark; switched off while no grouping is being formed
// (the item never ran), it has nothing to end.
bool groupingPress(bool on, bool assigning, int markOnly)
{
    return markOnly == 0 && (on || assigning);
}

void warnIncompleteSiteLocate(Console &c)
{
    const int result = CheckSiteLocateCodes(c);
    if (result >= 0 && result < int(SiteLocateMessages.size()) && SiteLocateMessages[size_t(result)])
        ShowMessage(c, c.texts.value(SiteLocateMessages[size_t(result)]), 64, c.texts.value("MStr_Message"));
}

// ---- Group exercise ----

void teamPlan(Console &c)
{
    warnIncompleteSiteLocate(c);
    ApplyExerciseTeamPlan(c, false);
    // Discrete listening: the teacher monitors the teams at once.
    if (!c.options.OptSpyTalk)
        return;
    c.core.CurrentFunctionItem = MonitorItem;
    if (!ItemButtonOn(c, ExerciseFunction, MonitorItem))
        HandleExerciseButton(c, MonitorItem, true, 0);
}

// Monitoring and joining: the links are made by Enter; on network boxes
// with the voice-talk control the teacher's talk to all ends first.
void monitorOrJoin(Console &c, int item, bool on)
{
    if (!on) {
        ConnectSub::ApplyExerciseSeats(c, item, true);
        EndLogLine(c);
        return;
    }
    if (c.options.OptBoxType == 5 && c.options.OptPellar && MusicButtonOn(c, 1))
        SelectSourceTeaching(c, 1);
}

void chat(Console &c, bool on)
{
    RestoreKeyFocus(c);
    if (!on)
        StartCompanionCommand(c, {QStringLiteral("/stop")});
    else if (c.runtime.PellarPresent)
        StartCompanionCommand(c, {QStringLiteral("/gc")});
}

// ---- Group broadcast ----

void boxOperation(Console &c, bool on)
{
    if (on)
        ShowAssignRecForm(c);
    else
        UnloadAssignRecForm(c);
}

// ---- Free source ----

void audioList(Console &c, bool on)
{
    if (on)
        ShowMusicMapForm(c);
    else
        UnloadMusicMapForm(c);
}

// The maintenance window is modal: its item is on only while it is open.
void contentMaintenance(Console &c, bool on)
{
    if (!on)
        return;
    ShowMusicAdmForm(c);
    c.core.CurrentFunctionItem = 0;
    MarkItemButton(c, FreeMusicFunction, ContentItem, false);
    RestoreKeyFocus(c);
}

} // namespace

void HandleExerciseButton(Console &console, int item, bool on, int markOnly)
{
    MarkItemButton(console, ExerciseFunction, item, on);
    switch (item) {
    case BlockTeamItem:
        if (groupingPress(on, console.modes.ExerciseAssigning, markOnly))
            ToggleBlockTeamSetup(console);
        break;
    case TeamPlanItem:
        if (groupingPress(on, console.modes.ExerciseAssigning, markOnly))
            teamPlan(console);
        break;
    case MonitorItem:
    case JoinItem: monitorOrJoin(console, item, on); break;
    case RecorderItem: ToggleRecorderProgramExercise(console, on); break;
    case ChatItem: chat(console, on); break;
    case ExerciseScreenItem:
        RunScreenBroadcastItem(console, ExerciseFunction, item, on, ApplyScreenBroadcastExercise);
        break;
    default: break;
    }
}

void HandleBroadcastButton(Console &console, int item, bool on, int markOnly)
{
    RestoreKeyFocus(console);
    MarkItemButton(console, BroadcastFunction, item, on);
    switch (item) {
    case GroupPlanItem:
        if (groupingPress(on, console.modes.BroadcastAssigning, markOnly)) {
            warnIncompleteSiteLocate(console);
            ToggleBroadcastGroupPlan(console);
        }
        break;
    case BroadcastScreenItem:
        RunScreenBroadcastItem(console, BroadcastFunction, item, on, ApplyScreenBroadcastGroups);
        break;
    case BoxOperationItem: boxOperation(console, on); break;
    default: break;
    }
}

void HandleFreeMusicButton(Console &console, int item, bool on)
{
    MarkItemButton(console, FreeMusicFunction, item, on);
    RestoreKeyFocus(console);
    switch (item) {
    case FreeScreenItem:
        RunScreenBroadcastItem(console, FreeMusicFunction, item, on, ApplyScreenBroadcastFree);
        break;
    case AudioListItem: audioList(console, on); break;
    case ContentItem: contentMaintenance(console, on); break;
    default: break;
    }
}
