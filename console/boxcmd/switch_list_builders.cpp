/*
 * Turns the per-seat pending state in SeatTablesState into the host link's switch-on and
 * switch-off lists of (seat, code) pairs. Most builders go through buildFromFlags, which compares
 * each active seat's New flag with its Committed one and attaches a per-seat code: the audio
 * channel, the ZYL address, or 0. The other builders walk the seats themselves or rework the lists
 * afterwards. GetExerciseSourceCodes reads the same column-11 flags to report team or group codes.
 * Each build clears both lists first, so it replaces the previous one.
 */
#include "boxcmd/switch_list_builders.h"

#include "boxcmd/seat_areas.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// AllOn puts every seat whose New flag is set on the on list, even when that flag is already
// committed; ChangedOnly lists only seats whose flag went from clear to set. Under both rules a
// seat going from set to clear goes on the off list.
enum class Rule { AllOn, ChangedOnly };

using FlagColumn = PendingColumn<bool> SeatTablesState::*;
using CodeOf = int (*)(const Console &, int);

void clearLists(Console &console)
{
    console.hostlink.SwitchOnList.clear();
    console.hostlink.SwitchOffList.clear();
}

// The flag column comes in as a member pointer, so one seat loop serves every builder that
// compares New with Committed.
void buildFromFlags(Console &console, FlagColumn column, Rule rule, CodeOf code)
{
    clearLists(console);
    HostLinkState &h = console.hostlink;
    const PendingColumn<bool> &flags = console.seats.*column;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        const bool now = flags[seat].New;
        const bool before = flags[seat].Committed;
        // With no code function, every entry carries code 0.
        const qint16 value = code ? qint16(code(console, seat)) : 0;
        if (now && (rule == Rule::AllOn || !before))
            h.SwitchOnList.push_back({qint16(seat), value});
        else if (!now && before)
            h.SwitchOffList.push_back({qint16(seat), value});
    }
}

int zylCode(const Console &console, int seat)
{
    return SeatZylAddress(console, seat);
}

// Takes decimal text and rounds it, so " 12.6 " gives 13. Text that does not parse gives 0 and
// leaves *ok false.
int readNumber(const QString &text, bool *ok)
{
    const double value = text.trimmed().toDouble(ok);
    return *ok ? int(std::lround(value)) : 0;
}

} // namespace

int SeatAudioChannel(const Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return 0;
    bool ok = false;
    // For example, Voq1 "7" gives channel 7, and blank or unreadable text gives 0.
    const int channel = readNumber(console.seats.BoxCodes[seat].Voq1, &ok);
    return ok ? channel : 0;
}

int SeatZylAddress(const Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return -1;
    // An unset part counts 0, as it always has; a part outside 0 to 15
    // would spill into the other half of the byte and is refused.
    bool ok = false;
    const int part1 = readNumber(console.seats.BoxCodes[seat].Zyl1, &ok);
    const int part2 = readNumber(console.seats.BoxCodes[seat].Zyl2, &ok);
    if (part1 < 0 || part1 > 15 || part2 < 0 || part2 > 15)
        return -1;
    // For example, Zyl1 "3" and Zyl2 "10" give 3 x 16 + 10 = 58.
    return part1 * 16 + part2;
}

void BuildSourceSwitchLists(Console &console)
{
    // Function 3 uses the column-11 flags; every other function uses the talk flags.
    const FlagColumn column =
        console.core.CurrentFunction == 3 ? &SeatTablesState::PendingFlag11 : &SeatTablesState::PendingTalk;
    buildFromFlags(console, column, Rule::AllOn, SeatAudioChannel);
    // With OptPosMoveCcd set, area entries are added after the seat entries. Each seat up to
    // SeatCount that has a positive area and a positive channel in its area label goes on or off
    // according to that area's button.
    if (!console.options.OptPosMoveCcd)
        return;
    HostLinkState &h = console.hostlink;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        const int area = console.seatAreas.SeatAreaTable[seat];
        bool ok = false;
        const int channel = readNumber(console.seatAreas.SeatAreaLabel[seat], &ok);
        if (area <= 0 || channel <= 0)
            continue;
        // An area index beyond the button array counts as off.
        const bool on = area < int(console.windowState.AreaButtonOn.size()) && console.windowState.AreaButtonOn[size_t(area)];
        (on ? h.SwitchOnList : h.SwitchOffList).push_back({qint16(seat), qint16(channel)});
    }
}

void BuildExerciseSwitchLists(Console &console, bool tearDown)
{
    buildFromFlags(console, &SeatTablesState::PendingFlag11, Rule::AllOn, SeatAudioChannel);
    if (!tearDown)
        return;
    // Tearing down: the seats still set go off as well, in seat order.
    HostLinkState &h = console.hostlink;
    SwitchList merged;
    // Both lists are already in ascending seat order, so std::merge yields one ascending off list.
    // For equal seats it keeps the on-list entry first.
    std::merge(h.SwitchOnList.begin(), h.SwitchOnList.end(), h.SwitchOffList.begin(), h.SwitchOffList.end(),
               std::back_inserter(merged), [](const SwitchEntry &a, const SwitchEntry &b) { return a.Seat < b.Seat; });
    h.SwitchOffList = std::move(merged);
    h.SwitchOnList.clear();
}

void BuildBroadcastGroupLists(Console &console)
{
    clearLists(console);
    HostLinkState &h = console.hostlink;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        const auto &channel = console.seats.SeatMusicChannel[seat];
        // A changed non-zero channel goes on with the new channel, and a drop to 0 goes off with
        // code 0; a seat whose channel is unchanged is left out.
        if (channel.New > 0 && channel.New != channel.Committed)
            h.SwitchOnList.push_back({qint16(seat), qint16(channel.New)});
        else if (channel.New == 0 && channel.Committed != 0)
            h.SwitchOffList.push_back({qint16(seat), 0});
    }
}

void BuildZylTuitionLists(Console &console)
{
    buildFromFlags(console, &SeatTablesState::PendingFlag7, Rule::ChangedOnly, zylCode);
}

void BuildZylBroadcastLists(Console &console)
{
    buildFromFlags(console, &SeatTablesState::PendingFlag8, Rule::ChangedOnly, zylCode);
}

void BuildTranslateSwitchLists(Console &console)
{
    buildFromFlags(console, &SeatTablesState::PendingFlag25, Rule::ChangedOnly, nullptr);
}

void BuildTuitionSwitchLists(Console &console, bool allOn, bool allOff)
{
    // With neither flag set, only changed selections are listed. allOn sends every selected seat
    // on; allOff alone sends every unselected seat off; when both are set, allOn takes precedence.
    if (!allOn && !allOff) {
        buildFromFlags(console, &SeatTablesState::PendingSelect, Rule::ChangedOnly, zylCode);
        return;
    }
    clearLists(console);
    HostLinkState &h = console.hostlink;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        const bool selected = console.seats.PendingSelect[seat].New;
        if (allOn && selected)
            h.SwitchOnList.push_back({qint16(seat), qint16(zylCode(console, seat))});
        else if (!allOn && !selected)
            h.SwitchOffList.push_back({qint16(seat), qint16(zylCode(console, seat))});
    }
}

void BuildHearSpySwitchLists(Console &console)
{
    buildFromFlags(console, &SeatTablesState::PendingFlag10, Rule::AllOn, SeatAudioChannel);
}

void GetExerciseSourceCodes(Console &console, qint16 &newCode, qint16 &oldCode)
{
    newCode = 0;
    oldCode = 0;
    const int function = console.core.CurrentFunction;
    // In any function other than 3 or 8, both codes stay 0.
    if (function != 3 && function != 8)
        return;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (!row.Active)
            continue;
        const qint16 value = function == 3 ? row.TeamNo : row.GroupNo;
        // When several seats carry the flag, the last one in seat order sets the code.
        if (console.seats.PendingFlag11[seat].New)
            newCode = value;
        if (console.seats.PendingFlag11[seat].Committed)
            oldCode = value;
    }
}
