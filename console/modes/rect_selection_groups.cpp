/*
 * Handles a rectangle dragged over the seat map in the exercise, broadcast and network-phone
 * functions. In exercise and network phone, the block's first seat picks a team or group.
 * switchGroupFlags then sets that group's listen-in (PendingFlag10) or join (PendingFlag11) flags,
 * and the whole grid is walked to mark, colour and redraw its members. Broadcast either answers
 * help requests under the drag or gives the touched groups' seats the lit source button's type and
 * channel, or toggles their talk. While an assigning mode flag is on, seats are only toggled as
 * picks in GroupState. Edits go into the New side of pending values, and comparisons with
 * Committed decide the colouring.
 */
#include "modes/rect_selection.h"

#include "boxcmd/source_table.h"
#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "modes/rect_selection_steps.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/mode_flags.h"

#include <QSet>

using namespace rect_steps;

namespace {

// None means no group flag is touched and nothing is committed afterwards.
enum class GroupMode { None, ListenIn, Join };

// ListenIn maps to PendingFlag10 and any other mode to PendingFlag11; switchGroupFlags returns
// before calling this with None.
PendingColumn<bool> &modeColumn(Console &console, GroupMode mode)
{
    return mode == GroupMode::ListenIn ? console.seats.PendingFlag10 : console.seats.PendingFlag11;
}

// The group (team) already listened to or joined: that of the first seat
// whose edited listen-in or join flag is set; 0 when none.
template <typename GroupOf>
int groupInUse(const Console &console, GroupOf groupOf)
{
    const SeatTablesState &seats = console.seats;
    // Both bounds hold, so a SeatCount above MaxSeats still stays inside the tables.
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        if (seats.PendingFlag11[seat].New || seats.PendingFlag10[seat].New)
            return groupOf(seat);
    }
    return 0;
}

// Moving to another group sets the mode's flag on exactly that group's
// seats; the same group again toggles them.
template <typename GroupOf>
void switchGroupFlags(Console &console, GroupMode mode, int group, int inUse, GroupOf groupOf)
{
    if (mode == GroupMode::None)
        return;
    PendingColumn<bool> &column = modeColumn(console, mode);
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        // With group 3 in use and group 5 chosen, every seat's flag becomes whether it belongs to
        // 5, so 3 loses the flag and 5 gains it. With nothing in use, or 5 again, only group 5's
        // seats toggle. The group in use may have been found through the other column, but only
        // this mode's column is rewritten.
        if (inUse != 0 && inUse != group)
            column[seat].New = groupOf(seat) == group;
        else if (groupOf(seat) == group)
            toggle(column[seat]);
    }
}

// A seat whose listen-in and join stay as committed shows its group's
// colour again; one that changes answers its help request.
void settleGroupSeat(Console &console, int seat, qint32 groupColor)
{
    if (!changed(console.seats.PendingFlag10[seat]) && !changed(console.seats.PendingFlag11[seat]))
        setFillColor(console, seat, colourOrNormal(console, groupColor));
    else
        helpRelease(console, seat);
}

// Listening in or joining is committed at once.
void commitGroupMode(Console &console, bool modeChosen)
{
    if (modeChosen && console.mainwin.UndoButtonEnabled)
        console.requests.enterClick(console);
}

// A seat picked for the group or team being formed, or put back.
void togglePick(Console &console, int seat)
{
    PendingValue<quint8> &pick = console.seats.GroupState[seat];
    // New alternates between 0 and 1; callers skip seats at 2 before calling this.
    pick.New = pick.New == 0 ? 1 : 0;
    // Only a pick back at its committed value gets the normal colour here.
    if (pick.New == pick.Committed)
        setFillColor(console, seat, console.colors.SeatNormalColor);
}

bool takesPart(const Console &console, int seat)
{
    // A seat takes part only if it passes attendance, is active and is not an excluded booth.
    return passesAttendance(console, seat) && console.seats.SeatInfo[seat].Active && !isExcludedBooth(console, seat);
}

} // namespace

void SelectRectExercise(Console &console, const SeatBlock &dragged)
{
    SeatTablesState &seats = console.seats;
    const ModeFlags &modes = console.modeFlags;
    // With no exercise plan, the drag is handed to the team handler with its corners and size.
    if (console.modeFlags.ExercisePlan == 0) {
        SelectRectTeams(console, dragged.x1, dragged.y1, dragged.x2, dragged.y2, dragged.width, dragged.height);
        return;
    }
    GroupMode mode = GroupMode::None;
    int team = 0;
    int teamInUse = 0;
    SeatBlock block = dragged;
    const bool picking = modes.ExerciseAssigning;
    // In a free block, the dragged seats themselves are handled. Otherwise the first seat chooses
    // a team, and the whole grid is walked.
    const bool freeBlock = modes.BlockTeamsActive || picking;
    if (!freeBlock) {
        if (!IsExerciseJoinOn(console) && !IsExerciseSpyOn(console)) {
            refusalKey(console, "MStr_PleaseSelectOperFunction");
            return;
        }
        const int s = dragged.firstSeat(console.core.GridCols);
        // The first seat must be active, not an excluded booth and currently selected, or the drag
        // does nothing.
        if (!seats.SeatInfo[s].Active || isExcludedBooth(console, s) || !seats.PendingSelect[s].New)
            return;
        // With both functions on, listen-in wins.
        mode = IsExerciseSpyOn(console) ? GroupMode::ListenIn : GroupMode::Join;
        team = seats.SeatInfo[s].TeamNo;
        // A corner seat without a team stands for no team: selecting every
        // seat without one would make them a team of their own.
        if (team == 0)
            return;
        const auto teamOf = [&](int seat) { return int(seats.SeatInfo[seat].TeamNo); };
        teamInUse = groupInUse(console, teamOf);
        switchGroupFlags(console, mode, team, teamInUse, teamOf);
        // The whole grid is walked so every seat of the team is reached, not only those under the
        // drag.
        block = WholeGrid(console);
    }
    forEachSeat(console, block, [&](int seat) {
        const SeatInfoRow &row = seats.SeatInfo[seat];
        if (picking && seats.GroupState[seat].New == 2)
            return;
        // Seats of the team in use also pass, so seats whose flags switchGroupFlags just cleared
        // are settled and redrawn too.
        if (!freeBlock && !(row.TeamNo == team || (teamInUse != 0 && row.TeamNo == teamInUse)))
            return;
        if (!takesPart(console, seat) || !seats.PendingSelect[seat].New)
            return;
        markAndArm(console, seat);
        if (picking)
            togglePick(console, seat);
        else
            settleGroupSeat(console, seat, row.TeamColor);
        DrawSeatsExercise(console, seat, true);
    });
    // Never true for a free block, since mode stays None there.
    commitGroupMode(console, mode != GroupMode::None);
}

void SelectRectBroadcast(Console &console, const SeatBlock &dragged, int startSeat)
{
    SeatTablesState &seats = console.seats;
    const ModeFlags &modes = console.modeFlags;
    const bool picking = modes.BroadcastAssigning;
    if (modes.BroadcastPlan == 0 && !picking) {
        ShowMessage(console, console.texts.value("MStr_BeforeRunGroupInit"), 64, console.texts.value("MStr_Message"),
                    false, false);
        return;
    }
    // A drag over waiting help requests only answers them.
    bool released = false;
    // helpRelease runs before the ||, so every seat in the block is released, not just seats up to
    // the first success.
    forEachSeat(console, dragged, [&](int seat) { released = helpRelease(console, seat) || released; });
    if (released) {
        quietStop(console);
        return;
    }
    int button = 0;
    // lastButton caps the index at both the button count and the last slot. The search starts at
    // button 2, and the first lit button wins.
    const int lastButton = std::min<int>(console.panel.SourceButtonCount, int(console.panel.SourceButtonSlots.size()) - 1);
    for (int i = 2; i <= lastButton; ++i) {
        if (console.panel.MusicButtonOn[size_t(i)]) {
            button = i;
            break;
        }
    }
    // Without a lit button, a start seat whose committed type or channel is 0 is refused, unless
    // the talk option is on or assignment is running.
    if (button == 0 && !picking && isSeatNumber(startSeat) &&
        (seats.SeatMusicType[startSeat].Committed == 0 || seats.SeatMusicChannel[startSeat].Committed == 0) &&
        !console.options.OptBroadcastTalk) {
        refusalKey(console, "MStr_NoSelectMusicType");
        return;
    }
    // By-group broadcast needs a plan and no assignment in progress.
    const bool byGroups = modes.BroadcastPlan != 0 && !picking;
    QSet<int> groups;
    SeatBlock block = dragged;
    if (byGroups) {
        // Every group the block touches, however many there are.
        for (int y = dragged.y1; y <= dragged.y2; ++y) {
            for (int x = dragged.x1; x <= dragged.x2; ++x) {
                // Seats are numbered row by row from 1: with GridCols 10, x 3 and y 2 give seat
                // 13.
                const int seat = x + (y - 1) * console.core.GridCols;
                if (isSeatNumber(seat))
                    groups.insert(seats.SeatInfo[seat].GroupNo);
            }
        }
        // With the talk option on and no lit button, only the dragged block is walked, still
        // filtered to the touched groups.
        if (button != 0 || !console.options.OptBroadcastTalk)
            block = WholeGrid(console);
    }
    // Without a lit button, source and channel stay 0 and are not written to seats.
    const int source = button != 0 ? console.panel.SourceButtonSlots[button].SourceType : 0;
    const int channel = button != 0 ? console.panel.SourceButtonSlots[button].Channel : 0;
    forEachSeat(console, block, [&](int seat) {
        const SeatInfoRow &row = seats.SeatInfo[seat];
        if (byGroups && !groups.contains(row.GroupNo))
            return;
        if (picking && seats.GroupState[seat].New == 2)
            return;
        if (!takesPart(console, seat))
            return;
        markAndArm(console, seat);
        if (picking) {
            togglePick(console, seat);
        } else {
            helpRelease(console, seat);
            PendingValue<quint8> &type = seats.SeatMusicType[seat];
            PendingValue<quint8> &chan = seats.SeatMusicChannel[seat];
            if (button != 0) {
                // Repeated drags with one button alternate between its source
                // and what the seat had before (nothing, when that was it).
                if (type.New == source && chan.New == channel) {
                    if (type.New == type.Committed && chan.New == chan.Committed) {
                        type.New = 0;
                        chan.New = 0;
                    } else {
                        type.New = type.Committed;
                        chan.New = chan.Committed;
                    }
                } else {
                    type.New = quint8(source);
                    chan.New = quint8(channel);
                }
            } else if (console.options.OptBroadcastTalk) {
                toggle(seats.PendingTalk[seat]);
            }
            // Only a seat whose type is back at its committed value is recoloured: in its group
            // colour when a group size is set, otherwise reset.
            if (type.New == type.Committed) {
                if (modes.BroadcastGroupSize != 0)
                    setFillColor(console, seat, colourOrNormal(console, row.GroupColor));
                else
                    colourReset(console, seat);
            }
        }
        DrawSeatsBroadcast(console, seat, true);
    });
}

void SelectRectNetPhone(Console &console, const SeatBlock &block, bool skipButtonTest)
{
    SeatTablesState &seats = console.seats;
    // skipButtonTest lets a caller go on with neither network-phone function on.
    if (!skipButtonTest && !IsNetPhoneJoinOn(console) && !IsNetPhoneSpyOn(console)) {
        refusalKey(console, "MStr_PleaseSelectOperFunction");
        return;
    }
    const int s = block.firstSeat(console.core.GridCols);
    if (!isSeatNumber(s) || !seats.SeatInfo[s].Active || isExcludedBooth(console, s))
        return;
    // With neither function on, mode is None. Then no flags switch and nothing is committed, but
    // the group's seats are still marked and redrawn.
    const GroupMode mode = IsNetPhoneSpyOn(console) ? GroupMode::ListenIn
                           : IsNetPhoneJoinOn(console) ? GroupMode::Join
                                                      : GroupMode::None;
    const int group = seats.SeatInfo[s].GroupNo;
    // Group 0 stands for no group.
    if (group == 0)
        return;
    const auto groupOf = [&](int seat) { return int(seats.SeatInfo[seat].GroupNo); };
    const int inUse = groupInUse(console, groupOf);
    switchGroupFlags(console, mode, group, inUse, groupOf);
    forEachSeat(console, WholeGrid(console), [&](int seat) {
        const SeatInfoRow &row = seats.SeatInfo[seat];
        // The explicit 0 test matters when no group is in use: otherwise seats without a group
        // would match inUse 0.
        if (row.GroupNo == 0 || (row.GroupNo != group && row.GroupNo != inUse))
            return;
        if (!takesPart(console, seat))
            return;
        markAndArm(console, seat);
        settleGroupSeat(console, seat, row.GroupColor);
        DrawSeatsNetPhone(console, seat, true);
    });
    commitGroupMode(console, mode != GroupMode::None);
}
