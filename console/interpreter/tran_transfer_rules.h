#pragma once

#include "core/settings_tables.h"
#include "interpreter/interpreter_state.h"

#include <array>

class Console;
struct VoiceTransferList;

// The choices of the transfer windows, apart from the windows.

// The channels a window offers (1 to 14): the backup the booths 1 to 6
// that some seat of the lab sits in, the audio source and the teacher; the
// collection the booth channels 1 to 10 of the seats' booth labels (channel
// 10 the label "0").
using TranChannelChoice = std::array<bool, TranChannelCount + 1>;
TranChannelChoice OfferedTranChannels(const Console &console, TranRunKind kind);
// The booth channel (1 to 10) of a seat's booth label, 0 for none.
int RoomChannelOfSeat(const Console &console, int seat);
// The first seat of the lab in the booth of a room channel, 0 when no seat
// sits there.
int SeatOfRoomChannel(const Console &console, int channel);

// A segment range as the two lists show it (0 empty): a single segment
// always in the first with the last empty, a range always upwards.
struct TranSegRange {
    int first = 0;
    int last = 0;
    bool operator==(const TranSegRange &) const = default;
};
TranSegRange NormalizeSegRange(TranSegRange range);
// Start works once a channel is ticked and a segment chosen.
bool TranStartAllowed(bool anyChannel, TranSegRange range);
// The files bar of a channel: the range's length, 1 for a single segment.
int TranRangeFiles(int first, int last);

// The marks of a run: each chosen channel (column 0) with the segments of
// the range, or the first alone when there is no last.
void MarkTranChannels(TranMarkTable &marks, const TranChannelChoice &chosen, int first, int last);
// The channels of a stored transfer list that the load takes: its flags of
// booths 1 to 6, the audio source and the teacher.
TranChannelChoice LoadedTranChannels(const VoiceTransferList &list);
// A stored transfer list the load can run: at least one channel, and a
// range whose first segment is not after its last.
bool LoadListUsable(const VoiceTransferList &list);
