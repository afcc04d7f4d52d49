// With software terminals and software voice the seats' audio runs between
// the terminals themselves: the console tells each terminal whom to talk
// with ("[StartIpTalk]", "[StopIpTalk]", "[RemoveTalkIp]") and gives its own
// voice control the matching destinations. These are the routings of the
// teacher's source, of team practice, of joining a practice and of
// listening in.
#include "netbox/network_boxes.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/switch_list_builders.h"
#include "boxcmd/team_list.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/progress_form.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "netbox/text_links.h"

#include <map>

using texttag::Tag;

namespace Soft = ConnectSub_VOQKDSoft;

namespace {

constexpr int ProgressAfterMs = 500;
constexpr int JoinStepMs = 100;
// From this many seats switched on and off a source routing shows its
// progress.
constexpr std::size_t ProgressFromSeats = 6;

// The addresses of some seats, by seat: the terminals that can be put in
// each other's lists.
using AddressTable = std::map<int, QString>;

// Keyed by seat, so the lists come out in ascending seat order and a seat listed twice counts
// once. A seat whose link is down or whose address is empty is left out.
AddressTable reachableAddresses(const Console &console, const SwitchList &seats)
{
    AddressTable table;
    for (const SwitchEntry &entry : seats) {
        const QString address = SeatAddress(console, entry.Seat);
        if (SeatLinkUp(console, entry.Seat) && !address.isEmpty())
            table[entry.Seat] = address;
    }
    return table;
}

// "[COUNT=n][IP=a,b,]" of the table's addresses but the seat's own, in
// seat order, and the console's own address last when given.
QByteArray talkList(const AddressTable &table, int seat, const QString &console = QString())
{
    // Each address is followed by a comma, the last one too. For a table of seats 3, 5 and 7 ("a",
    // "b", "c"), seat 5 and console "k", the list is "a,c,k," with COUNT 3.
    QByteArray list;
    int count = 0;
    const auto add = [&](const QString &address) {
        list += address.toLatin1() + ',';
        ++count;
    };
    for (const auto &[other, address] : table)
        if (other != seat)
            add(address);
    if (!console.isNull())
        add(console);
    return texttag::field("COUNT", count) + texttag::field("IP", list);
}

void stepProgress(Console &console, bool shown)
{
    if (shown)
        StepProgressWindow(console);
}

void closeProgress(Console &console)
{
    CloseProgressWindow(console);
    console.WaitMs(ProgressAfterMs);
}

} // namespace

void SendSourceIpTalk(Console &console)
{
    if (console.options.OptSkipHardware)
        return;
    BuildSourceSwitchLists(console);
    const SwitchList on = console.hostlink.SwitchOnList;
    const SwitchList off = console.hostlink.SwitchOffList;
    const bool progress = on.size() + off.size() >= ProgressFromSeats;
    if (progress) {
        ShowProgressWindow(console, 0, int(on.size() + off.size() + 1));
        CenterMouseCursor(console);
        LockMouseCursor(console);
    }
    // The seats that leave are stopped before any seat is started. The console's own voice talk
    // stops once, after all of them.
    for (const SwitchEntry &entry : off) {
        stepProgress(console, progress);
        if (SeatShown(console, entry.Seat) && SeatLinkUp(console, entry.Seat))
            SendToSeat(console, entry.Seat, Tag::StopIpTalk);
    }
    if (!off.empty())
        Soft::StopVoiceTalk(console);
    // Built before any seat is told, so every started seat hears of all reachable seats, including
    // those told after it.
    const AddressTable table = reachableAddresses(console, on);
    for (const SwitchEntry &entry : on) {
        stepProgress(console, progress);
        if (SeatShown(console, entry.Seat) && SeatLinkUp(console, entry.Seat))
            SendToSeat(console, entry.Seat, Tag::StartIpTalk, talkList(table, entry.Seat, LocalHostIp(console)));
    }
    // The console's destinations are replaced wholesale by the table, so a seat not reachable now
    // is dropped from its voice control.
    if (!on.empty()) {
        Soft::RemoveAllTalkDestinations(console);
        for (const auto &[seat, address] : table)
            Soft::AddTalkDestination(console, address);
        Soft::StartVoiceTalk(console);
    }
    if (progress) {
        SetProgressWindowValue(console, console.runtime.dialogs.ProgressMax);
        closeProgress(console);
        UnlockMouseCursor(console);
    }
}

void SendExerciseRouting(Console &console)
{
    boxcmd::GatherTeamList(console);
    const BoxCmdState &st = console.boxcmd;
    // No teams means no window was shown. The mouse is still unlocked before returning.
    if (st.TeamListCount == 0) {
        UnlockMouseCursor(console);
        return;
    }
    ShowProgressWindow(console, 0, st.TeamListCount);
    PumpMessages();
    CenterMouseCursor(console);
    LockMouseCursor(console);
    for (int i = 0; i < st.TeamListCount; ++i) {
        const int team = st.TeamList[size_t(i)];
        // Team 0 gets no routing, but it still steps the bar, so the bar ends at TeamListCount.
        if (team != 0) {
            // Team mates talk with each other only: no console in their
            // lists, its own destinations untouched.
            SwitchList members;
            // Only seats marked active count. Each entry carries 0 as its second field.
            for (int seat = 1; seat <= MaxSeats; ++seat) {
                const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
                if (row.Active && row.TeamNo == team)
                    members.push_back({qint16(seat), 0});
            }
            const AddressTable table = reachableAddresses(console, members);
            // A team with a single reachable member sends nothing, since that member's list would
            // be empty.
            if (table.size() > 1)
                for (const auto &[seat, address] : table)
                    SendToSeat(console, seat, Tag::StartIpTalk, talkList(table, seat));
        }
        StepProgressWindow(console);
    }
    closeProgress(console);
    UnlockMouseCursor(console);
}

void SendJoinPracticeIpTalk(Console &console, bool endAll)
{
    qint16 team = 0;
    qint16 previous = 0;
    // Only the team code is used below; the previous code is read and left unused.
    GetExerciseSourceCodes(console, team, previous);
    BuildExerciseSwitchLists(console, endAll);
    const SwitchList on = console.hostlink.SwitchOnList;
    const SwitchList off = console.hostlink.SwitchOffList;
    // Returns before the busy state changes, so there is nothing to restore when no seat switches.
    if (on.empty() && off.empty())
        return;
    SetBusyState(console, false);
    ShowProgressWindow(console, 0, int(on.size() + off.size()));
    PumpMessages();
    // When ending all, or with no team source, only the off list is handled. Joining seats then
    // get nothing.
    if (team != 0 && !endAll) {
        const AddressTable table = reachableAddresses(console, on);
        for (const SwitchEntry &entry : on) {
            StepProgressWindow(console);
            console.WaitMs(JoinStepMs);
            // The console adds each joining seat as a destination even when the seat is hidden or
            // its link is down. Only the talk list goes to seats that are shown and linked.
            Soft::AddTalkDestination(console, SeatAddress(console, entry.Seat));
            if (SeatShown(console, entry.Seat) && SeatLinkUp(console, entry.Seat))
                SendToSeat(console, entry.Seat, Tag::StartIpTalk, talkList(table, entry.Seat, LocalHostIp(console)));
        }
    }
    // A leaving seat drops only the console; the seats that stay keep it.
    for (const SwitchEntry &entry : off) {
        // A hidden seat is skipped entirely, so the console also keeps it as a destination.
        if (!SeatShown(console, entry.Seat))
            continue;
        if (SeatLinkUp(console, entry.Seat))
            SendToSeat(console, entry.Seat, Tag::RemoveTalkIp, texttag::field("IP", LocalHostIp(console).toLatin1()));
        const QString address = SeatAddress(console, entry.Seat);
        if (!address.isEmpty())
            Soft::RemoveTalkDestination(console, address);
    }
    // Voice talk runs on only when some seat joined in this batch; otherwise it stops.
    if (!on.empty())
        Soft::StartVoiceTalk(console);
    else
        Soft::StopVoiceTalk(console);
    closeProgress(console);
    SetBusyState(console, true);
    ConnectSub::EndRouteBatch(console);
}

void ListenToSwitchedSeats(Console &console, bool stopAll)
{
    SetBusyState(console, false);
    BuildHearSpySwitchLists(console);
    const SwitchList on = console.hostlink.SwitchOnList;
    // Any seat switched off ends all listening at once rather than one seat at a time.
    const bool endsAll = stopAll || !console.hostlink.SwitchOffList.empty();
    if (endsAll)
        Soft::StopAllListening(console);
    // Nothing ended: listen to the on seats. Listening ended: resume only if a function item is
    // current and seats remain on. For example, with stopAll and item 0, nobody is listened to.
    if (!endsAll || (console.core.CurrentFunctionItem != 0 && !on.empty())) {
        for (const SwitchEntry &entry : on) {
            const QString address = SeatAddress(console, entry.Seat);
            if (!address.isEmpty())
                ListenToSeatIp(console, address);
        }
    }
    SetBusyState(console, true);
    ConnectSub::EndRouteBatch(console);
}
