/*
 * Rules of the transfer windows that need no widgets. Seats map to room channels through the booth
 * table, and from there come the offered channels of each kind. The file also normalizes and
 * checks the segment range, counts the files of a range, fills the mark table and filters a stored
 * transfer list for the load. Every channel array is indexed by channel number, with slot 0 left
 * false.
 */
#include "interpreter/tran_transfer_rules.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"

#include <algorithm>

namespace {

// Booths 1 to 6 have recorders of their own; the room has ten booth labels.
constexpr int RecorderBooths = 6;
constexpr int RoomChannels = 10;

// The booth label of a seat from its place on the booth page (0 or -1 no
// booth, k the label k - 1); -1 for none.
int boothLabel(const Console &console, int seat)
{
    // A table position from 1 to 10 gives label position - 1, from 0 to 9. Any other position,
    // including 0 and -1, gives -1.
    const int position = console.settings.SeatBoothTable[size_t(seat)];
    return position >= 1 && position <= RoomChannels ? position - 1 : -1;
}

} // namespace

int RoomChannelOfSeat(const Console &console, int seat)
{
    const int label = boothLabel(console, seat);
    if (label < 0)
        return 0;
    // Label 0 becomes channel 10: position 1 gives label 0 and so channel 10, while position 4
    // gives label 3 and channel 3.
    return label == 0 ? RoomChannels : label;
}

int SeatOfRoomChannel(const Console &console, int channel)
{
    // Seats are searched in order, so the lowest-numbered seat wins. A channel of 0 matches the
    // first seat with no booth.
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        if (RoomChannelOfSeat(console, seat) == channel)
            return seat;
    }
    return 0;
}

TranChannelChoice OfferedTranChannels(const Console &console, TranRunKind kind)
{
    TranChannelChoice offered{};
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const int channel = RoomChannelOfSeat(console, seat);
        // A seat with no booth writes false into slot 0 only. A later seat in the same booth just
        // sets its slot true again.
        if (kind == TranRunKind::RoomToPc)
            offered[size_t(channel)] = channel > 0;
        else if (channel >= 1 && channel <= RecorderBooths)
            offered[size_t(channel)] = true;
    }
    // Slot 0 is no channel and is cleared whatever the seats wrote there.
    offered[0] = false;
    if (kind != TranRunKind::RoomToPc)
        offered[AudioSourceChannel] = offered[TeacherChannel] = true;
    return offered;
}

// (0,5) becomes (5,0), (7,3) becomes (3,7) and (4,4) becomes (4,0). (5,0) and (0,0) pass
// unchanged.
TranSegRange NormalizeSegRange(TranSegRange range)
{
    if (range.first == 0 && range.last > 0)
        return {range.last, 0};
    if (range.first > 0 && range.last > 0) {
        if (range.last < range.first)
            std::swap(range.first, range.last);
        else if (range.last == range.first)
            range.last = 0;
    }
    return range;
}

bool TranStartAllowed(bool anyChannel, TranSegRange range)
{
    // A channel and at least one nonzero end are needed: (0,0) keeps Start off.
    return anyChannel && (range.first > 0 || range.last > 0);
}

int TranRangeFiles(int first, int last)
{
    // (3,7) gives 5 files; (5,0) and (0,0) both give 1.
    return first >= 1 && last >= 1 ? last - first + 1 : 1;
}

void MarkTranChannels(TranMarkTable &marks, const TranChannelChoice &chosen, int first, int last)
{
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        if (!chosen[size_t(channel)])
            continue;
        auto &row = marks[size_t(channel)];
        row[0] = true;
        if (first >= 1 && last >= 1) {
            // The top is clamped to TranSegmentCount, so a last beyond it marks up to the final
            // segment only.
            for (int s = first; s <= std::min(last, TranSegmentCount); ++s)
                row[size_t(s)] = true;
        } else if (first >= 0 && first <= TranSegmentCount) {
            row[size_t(first)] = true;
        }
    }
}

TranChannelChoice LoadedTranChannels(const VoiceTransferList &list)
{
    TranChannelChoice chosen{};
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        // Channels 7 to 10, and any other non-recorder channel, are dropped even when the stored
        // flag is set.
        const bool recorder = channel <= RecorderBooths || channel == AudioSourceChannel || channel == TeacherChannel;
        chosen[size_t(channel)] = recorder && list.Flags[size_t(channel)];
    }
    return chosen;
}

bool LoadListUsable(const VoiceTransferList &list)
{
    const TranChannelChoice chosen = LoadedTranChannels(list);
    const bool anyChannel = std::any_of(chosen.begin(), chosen.end(), [](bool on) { return on; });
    // A range is out of order only when both ends are set and first > last: (7,3) is refused,
    // while (0,3) passes if 3 is within TranSegmentCount.
    const bool ordered = !(list.First >= 1 && list.Last >= 1 && list.First > list.Last);
    return anyChannel && ordered && list.First >= 0 && list.First <= TranSegmentCount && list.Last >= 0
           && list.Last <= TranSegmentCount;
}
