// Team practice and the phone's monitoring and join items: each team hears
// its members' channels; the teacher's box monitors or joins one team.
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/mode_box_tables.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/switch_list_builders.h"
#include "boxcmd/team_list.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"

#include <algorithm>

namespace boxcmd {

namespace {

// Without a roll call, every active seat counts. After one, only presence states 1 and 2 count.
bool countsForTeams(const Console &c, int seat)
{
    if (!c.seats.SeatInfo[seat].Active)
        return false;
    if (!c.roster.RollCallTaken)
        return true;
    const int state = c.roster.Presence[seat].State;
    return state == 1 || state == 2;
}

bool inTeam(const Console &c, int seat, int team)
{
    // An inactive seat never matches, even when it carries the team number.
    return c.seats.SeatInfo[seat].Active && c.seats.SeatInfo[seat].TeamNo == team;
}

void markControlPc(Console &c)
{
    // A channel of 0 means there is no control PC, so nothing is marked.
    const int pc = GetControlPcChannel(c);
    if (pc != 0)
        mark(c, pc);
}

// Copies a team row into the marks over channels 1 to last.
void markTeamRow(Console &c, int team, int last)
{
    // Team 0, and any team number beyond the table, returns with the marks unchanged.
    if (team < 1 || team >= int(c.modeBoxTables.TeamChannelMarks.size()))
        return;
    const auto &row = c.modeBoxTables.TeamChannelMarks[static_cast<std::size_t>(team)];
    for (int ch = 1; ch <= last; ++ch)
        c.hostlink.Marks[static_cast<std::size_t>(ch)] = row[static_cast<std::size_t>(ch)];
}

void RouteJoinPractice(Console &c, BoxModel m, bool allOff)
{
    const BoxTraits tr = boxTraits(c, m);
    qint16 newTeam = 0;
    qint16 oldTeam = 0;
    // The codes are read before the lists are built; both come from the column-11 flags.
    GetExerciseSourceCodes(c, newTeam, oldTeam);
    BuildExerciseSwitchLists(c, allOff);
    const SwitchList on = c.hostlink.SwitchOnList;
    const SwitchList off = c.hostlink.SwitchOffList;
    const int n = int(on.size() + off.size());
    // With nothing to switch, the function returns before the busy state or the progress window.
    if (n == 0)
        return;
    setBusy(c);
    ShowProgressWindow(c, 0, n);
    pumpMessages();
    const int t = teacherChannel(c);
    // Team rows are copied over 96 channels on boxes with joinFullRows and over 72 on the others.
    const int rowEnd = tr.joinFullRows ? 96 : 72;
    const auto joinedMarks = [&] {
        clearMarks(c);
        markTeamRow(c, newTeam, rowEnd);
        mark(c, t);
        markControlPc(c);
        pack(c);
    };
    // When joining, the teacher seat and then each seat on the on list receive the new team's
    // channels plus the teacher channel and the control PC. The marks are rebuilt before the seat
    // frames are sent.
    if (newTeam != 0 && !allOff) {
        joinedMarks();
        sendHeader(c, 'S', TeacherSeat, t);
        joinedMarks();
        for (const SwitchEntry &e : on) {
            StepProgressWindow(c);
            sendHeader(c, 'S', e.Seat, e.Code);
        }
    } else {
        // With no new team, or when turning all off, the teacher box keeps only the control PC.
        clearMarks(c);
        markControlPc(c);
        pack(c);
        sendHeader(c, 'S', TeacherSeat, t);
    }
    // The old team's row is copied over whatever marks are left, and each seat on the off list is
    // sent those marks.
    if (oldTeam != 0) {
        // Channel 0 (and on VOQ-KA to VOQ-KC the channels above 72) keep
        // what the join marked: a teacher on channel 0 stays audible there.
        markTeamRow(c, oldTeam, rowEnd);
        // Only on full-row boxes is the teacher channel removed from the leaving seats' marks.
        if (tr.joinFullRows)
            c.hostlink.Marks[static_cast<std::size_t>(t)] = false;
        pack(c);
        for (const SwitchEntry &e : off) {
            StepProgressWindow(c);
            sendHeader(c, 'S', e.Seat, e.Code);
        }
    }
    CloseProgressWindow(c);
    c.WaitMs(500);
    setReady(c);
    if (tr.teamRoutingEndsBatch)
        ConnectSub::EndRouteBatch(c);
}

// The teacher box gets the channels of every seat on the hear-spy on list, because those codes are
// audio channels. It gets none when allOff is set or the list is empty, and the control PC is
// added in every case.
void RouteTeamMonitor(Console &c, BoxModel m, bool allOff)
{
    const BoxTraits tr = boxTraits(c, m);
    setBusy(c);
    BuildHearSpySwitchLists(c);
    if (allOff || c.hostlink.SwitchOnList.empty()) {
        clearMarks(c);
    } else {
        ClearCommandBuffer(c);
        clearMarks(c);
        for (const SwitchEntry &e : c.hostlink.SwitchOnList)
            mark(c, e.Code);
    }
    markControlPc(c);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, teacherChannel(c));
    setReady(c);
    if (tr.teamRoutingEndsBatch)
        ConnectSub::EndRouteBatch(c);
}

void applyTeamItem(Console &c, BoxModel m, int item, bool allOff, int monitorItem, int joinItem)
{
    const BoxTraits tr = boxTraits(c, m);
    // An item that is neither the monitor item nor the join item does nothing. softVoice boxes go
    // through the peer link instead of sending frames.
    if (item == monitorItem) {
        if (tr.softVoice)
            c.boxcmd.peerLink.listenToSwitchedSeats(c, allOff);
        else
            RouteTeamMonitor(c, m, allOff);
    } else if (item == joinItem) {
        if (tr.softVoice)
            c.boxcmd.peerLink.sendJoinPracticeIpTalk(c, allOff);
        else
            RouteJoinPractice(c, m, allOff);
    }
}

} // namespace

void ApplyExerciseSeats(Console &c, BoxModel m, int item, bool allOff)
{
    // An item of 0 means the console's current item.
    if (item == 0)
        item = currentItem(c);
    // Item 7 on boxes with exerciseVideoItem goes to ZYL tuition instead of team routing.
    if (item == 7 && boxTraits(c, m).exerciseVideoItem) {
        ConnectSub::ApplyZylTuition(c);
        return;
    }
    applyTeamItem(c, m, item, allOff, 3, 4);
}

void ApplyNetPhoneSeats(Console &c, BoxModel m, int item, bool allOff)
{
    if (item == 0)
        item = currentItem(c);
    // The phone uses items 1 and 2 for monitoring and joining, where exercises use 3 and 4.
    applyTeamItem(c, m, item, allOff, 1, 2);
}

void GatherTeamList(Console &c)
{
    BoxCmdState &st = c.boxcmd;
    st.TeamListCount = 0;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!countsForTeams(c, seat))
            continue;
        const int team = c.seats.SeatInfo[seat].TeamNo;
        const auto end = st.TeamList.begin() + st.TeamListCount;
        // A team already gathered is skipped, so the list keeps each team's first seat order.
        if (std::find(st.TeamList.begin(), end, team) != end)
            continue;
        // Team numbers run from 0 to 40; a table beyond that is not routed.
        if (team < 0 || team > 40 || st.TeamListCount >= int(st.TeamList.size())) {
            // An out-of-range team, or one arriving when the list is full, is logged and left out,
            // and gathering goes on.
            logSkip(c, QStringLiteral("team %1 of seat %2").arg(team).arg(seat));
            continue;
        }
        st.TeamList[static_cast<std::size_t>(st.TeamListCount++)] = team;
    }
}

void SendExerciseRouting(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    if (tr.softVoice) {
        c.boxcmd.peerLink.sendExerciseRouting(c);
        return;
    }
    BoxCmdState &st = c.boxcmd;
    GatherTeamList(c);
    // With no team to route, only the cursor is unlocked.
    if (st.TeamListCount == 0) {
        UnlockMouseCursor(c);
        return;
    }
    ShowProgressWindow(c, 0, st.TeamListCount);
    pumpMessages();
    CenterMouseCursor(c);
    LockMouseCursor(c);
    // All routing is reset and the channel mask sent before the box is marked busy and any team
    // frame goes out.
    ResetAllRouting(c, BoxModel::KA);
    ConnectSub::SendChannelMask(c);
    ConnectSub::SetBoxBusy(c, true);
    const int t = teacherChannel(c);
    if (teacherSourceOn(c)) {
        clearMarks(c);
        mark(c, t);
        pack(c);
        sendHeader(c, 'S', TeacherSeat, t);
    }
    for (int i = 0; i < st.TeamListCount; ++i) {
        const int team = st.TeamList[static_cast<std::size_t>(i)];
        // Team 0 builds no row and sends no frames, but the progress window still steps.
        if (team != 0) {
            // The team's row is rebuilt from the current members, and later joins copy it through
            // markTeamRow. A channel outside 1 to 96 is marked but not stored.
            auto &row = c.modeBoxTables.TeamChannelMarks[static_cast<std::size_t>(team)];
            for (int ch = 1; ch <= tr.teamRowChannels; ++ch)
                row[static_cast<std::size_t>(ch)] = false;
            clearMarks(c);
            for (int seat = 1; seat <= MaxSeats; ++seat) {
                if (!inTeam(c, seat, team))
                    continue;
                if (const auto ch = seatChannel(c, seat)) {
                    mark(c, *ch);
                    if (*ch >= 1 && *ch <= 96)
                        row[static_cast<std::size_t>(*ch)] = true;
                }
            }
            MarkActiveSourceChannels(c, BoxModel::KA);
            pack(c);
            // Every member's box receives the same marks, so each member hears all the members
            // plus the active sources.
            for (int seat = 1; seat <= MaxSeats; ++seat)
                if (inTeam(c, seat, team))
                    if (const auto ch = seatChannel(c, seat))
                        sendHeader(c, 'S', seat, *ch);
        }
        StepProgressWindow(c);
    }
    // The teacher box ends with only the control PC marked.
    clearMarks(c);
    markControlPc(c);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    ConnectSub::SetBoxBusy(c, false);
    CloseProgressWindow(c);
    c.WaitMs(500);
    UnlockMouseCursor(c);
}

// Leaving, the remaining members are re-sent without this seat, and the seat then gets its own
// channel plus the sources. Joining, every member of joinTeam is sent the team plus the seat's
// channel; the seat itself gets that frame only if its TeamNo is already joinTeam.
void RouteGroupMembers(Console &c, int seat, int joinTeam, int leaveTeam)
{
    const auto own = seatChannel(c, seat);
    if (leaveTeam > 0) {
        clearMarks(c);
        for (int k = 1; k <= MaxSeats; ++k)
            if (k != seat && inTeam(c, k, leaveTeam))
                markOpt(c, seatChannel(c, k));
        MarkActiveSourceChannels(c, BoxModel::KA);
        pack(c);
        for (int k = 1; k <= MaxSeats; ++k)
            if (k != seat && inTeam(c, k, leaveTeam))
                if (const auto ch = seatChannel(c, k))
                    sendHeader(c, 'S', k, *ch);
        clearMarks(c);
        markOpt(c, own);
        MarkActiveSourceChannels(c, BoxModel::KA);
        pack(c);
        if (own)
            sendHeader(c, 'S', seat, *own);
    }
    // A joinTeam below 1 skips the join part.
    if (joinTeam >= 1) {
        clearMarks(c);
        for (int k = 1; k <= MaxSeats; ++k)
            if (inTeam(c, k, joinTeam))
                markOpt(c, seatChannel(c, k));
        markOpt(c, own);
        MarkActiveSourceChannels(c, BoxModel::KA);
        pack(c);
        for (int k = 1; k <= MaxSeats; ++k)
            if (inTeam(c, k, joinTeam))
                if (const auto ch = seatChannel(c, k))
                    sendHeader(c, 'S', k, *ch);
    }
}

} // namespace boxcmd
