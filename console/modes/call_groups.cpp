/*
 * Keeps the in-class phone's call groups in the seat info rows and in one row of channel marks per
 * group. Each seat row holds GroupNo (0 for none) and GroupColor (-1 for none), while
 * CallGroupTable holds each group's Busy flag and palette colour. JoinCallGroup and LeaveCallGroup
 * change membership through giveGroup and takeGroupAway, then rebuild that group's channel marks
 * from every active member. When the teacher had committed listening or joining flags on an
 * affected seat, those marks are ended and the seat map is redrawn for the new membership.
 */
#include "modes/call_groups.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/mode_box_tables.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "hostlink/transmission_log.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "modes/rect_selection.h"
#include "panel/item_marks.h"
#include "seatfaces/seat_views.h"
#include "seatmap/selection_steps.h"

#include <algorithm>

namespace {

// The channels the groups' marks are rebuilt over.
constexpr int MarkedChannels = 72;

// Group numbers run from 1 to CallGroupCount, and 0 means no group; this guards every index into
// the group tables.
bool isGroup(int group)
{
    return group >= 1 && group <= CallGroupCount;
}

// Clamps SeatCount to 0..MaxSeats so that seat loops never run past the tables; a negative count
// gives no iterations.
int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount, 0, MaxSeats);
}

// The seat's fill colour is drawn first and the row updated after; the caller supplies the colour,
// either the group's table colour or the colour of the member being joined.
void giveGroup(Console &c, int seat, int group, qint32 color)
{
    SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
    rect_steps::setFillColor(c, seat, color);
    row.GroupColor = color;
    row.GroupNo = qint16(group);
}

// A colour of -1 and group 0 are the 'no group' values that ClearCallGroups also writes.
void takeGroupAway(Console &c, int seat)
{
    SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
    rect_steps::setFillColor(c, seat, c.colors.SeatNormalColor);
    row.GroupColor = -1;
    row.GroupNo = 0;
}

// Nothing is stored or redrawn without the call-centre option; JoinCallGroup passes roles 1 and 2,
// and a dissolving LeaveCallGroup passes 0 for both seats.
void setRoles(Console &c, int a, int roleA, int b, int roleB)
{
    if (!c.options.OptCallCenter)
        return;
    c.seats.SeatInfo[size_t(a)].PhoneRole = qint16(roleA);
    c.seats.SeatInfo[size_t(b)].PhoneRole = qint16(roleB);
    DrawSeatsNetPhone(c, a, false);
    DrawSeatsNetPhone(c, b, false);
}

// Marks 1 to 72 are cleared, leaving index 0 untouched, and then each active member sets the mark
// of its audio channel. Channels outside 1..72 are skipped. For example, members on channels 3 and
// 7 leave only marks 3 and 7 set.
void rebuildChannelMarks(Console &c, int group)
{
    auto &marks = c.modes.TeamChannelMarks[size_t(group)];
    std::fill(marks.begin() + 1, marks.begin() + MarkedChannels + 1, false);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
        if (!row.Active || row.GroupNo != group)
            continue;
        const int channel = SeatAudioChannel(c, seat);
        if (channel >= 1 && channel <= MarkedChannels)
            marks[size_t(channel)] = true;
    }
}

// The teacher listened to (or joined) the seat in its earlier group.
bool teacherOn(const Console &c, int seat)
{
    // A seat counts as on when either pending flag 10 or pending flag 11 is committed.
    return c.seats.PendingFlag10[size_t(seat)].Committed || c.seats.PendingFlag11[size_t(seat)].Committed;
}

void endTeacherMarks(Console &c)
{
    ConnectSub::ApplyNetPhoneSeats(c, 1, true);
    EndLogLine(c);
    ClearSeatFlagSetA(c);
    ClearSeatFlagSetB(c);
    RefreshSeatMap(c, NetPhoneFunction, c.core.CurrentFunctionItem);
}

void selectGroupOf(Console &c, int seat, bool skipButtonTest)
{
    SelectRectNetPhone(c, SeatRangeToRect(c, seat, seat), skipButtonTest);
    RefreshSeatMap(c, NetPhoneFunction, c.core.CurrentFunctionItem);
}

} // namespace

// Each group takes the next in-use palette row after the previous group's row, wrapping back to
// row 1, and palette row 0 is never read. For example, with rows 2 and 4 in use, the groups take
// rows 2, 4, 2, 4 and so on.
void InitCallGroupColours(Console &console)
{
    const auto &palette = console.colors.GroupPalette;
    const int rows = int(palette.size()) - 1;
    const auto enabledFrom = [&](int first) {
        for (int row = first; row <= rows; ++row) {
            if (palette[size_t(row)].InUse)
                return row;
        }
        return 0;
    };
    // p is the palette row taken by the previous group, so the search for the next group starts
    // after it.
    int p = 0;
    for (int group = 1; group <= CallGroupCount; ++group) {
        int row = enabledFrom(p + 1);
        if (row == 0)
            row = enabledFrom(1);
        // A damaged scheme with no colour on: the first colour for all.
        if (row == 0)
            row = 1;
        console.modes.CallGroupTable[size_t(group)] = {false, palette[size_t(row)].Color};
        p = row;
    }
}

// The Busy flags of CallGroupTable are left as they are; only seats up to SeatCount lose their
// group.
void ClearCallGroups(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        console.seats.SeatInfo[size_t(seat)].GroupNo = 0;
        console.seats.SeatInfo[size_t(seat)].GroupColor = -1;
    }
    for (int group = 1; group <= CallGroupCount; ++group) {
        auto &marks = console.modes.TeamChannelMarks[size_t(group)];
        std::fill(marks.begin() + 1, marks.begin() + MarkedChannels + 1, false);
    }
}

// Rows 1 to MaxSeats are reset to a default PhoneSeatRow, and row 0 is left as it is.
void ResetSeatCallTable(Console &console)
{
    for (int seat = 1; seat <= MaxSeats; ++seat)
        console.modes.PhoneSeatTable[size_t(seat)] = PhoneSeatRow{};
}

void JoinCallGroup(Console &console, int a, int b)
{
    // A seat cannot call itself, and a seat number out of range changes nothing.
    if (a == b || !isSeatNumber(a) || !isSeatNumber(b))
        return;
    SeatInfoTable &info = console.seats.SeatInfo;
    const int groupA = info[size_t(a)].GroupNo;
    const int groupB = info[size_t(b)].GroupNo;
    int group = 0;
    if (groupA == 0 && groupB == 0) {
        group = FindFreeCallGroup(console);
        // FindFreeCallGroup returns 0 when no group is free, and in that case neither seat
        // changes.
        if (group == 0)
            return;
        CallGroupRow &row = console.modes.CallGroupTable[size_t(group)];
        row.Busy = true;
        giveGroup(console, a, group, row.Color);
        giveGroup(console, b, group, row.Color);
        setRoles(console, a, 1, b, 2);
    } else if (groupA == 0 || groupB == 0) {
        // x is the seat that already has a group and y is the seat joining it; y takes x's stored
        // colour rather than the table colour.
        const int x = groupA > 0 ? a : b;
        const int y = groupA > 0 ? b : a;
        group = info[size_t(x)].GroupNo;
        const int limit = CallGroupLimit(console);
        // The member count is taken before y is added, so a group already holding the limit
        // refuses the join and shows the limit in the message.
        if (CountCallGroupMembers(console, group) >= limit) {
            ShowMessage(console,
                        console.texts.value("MStr_OneTeamMaxPeople_1") + QString::number(limit)
                            + console.texts.value("MStr_OneTeamMaxPeople_2"),
                        64, console.texts.value("MStr_Message"));
            return;
        }
        giveGroup(console, y, group, info[size_t(x)].GroupColor);
    } else {
        // Two calls are never merged into one group.
        return;
    }
    // A stored GroupNo outside 1..CallGroupCount stops the steps here, before anything indexes the
    // marks table.
    if (!isGroup(group))
        return;
    rebuildChannelMarks(console, group);
    if (!teacherOn(console, a) && !teacherOn(console, b))
        return;
    endTeacherMarks(console);
    // The call-centre option is passed on as the flag that skips the button test when the group is
    // selected.
    selectGroupOf(console, a, console.options.OptCallCenter);
}

void LeaveCallGroup(Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return;
    const int group = console.seats.SeatInfo[size_t(seat)].GroupNo;
    const int partner = FindCallGroupPartner(console, seat);
    // A seat with no group or no partner leaves everything unchanged.
    if (group == 0 || partner == 0)
        return;
    // The count is taken before the seat leaves, so exactly 2 means the partner would be left
    // alone. For example, in a group of 3 only the leaving seat loses its group, and the group
    // stays Busy.
    const bool dissolved = CountCallGroupMembers(console, group) == 2;
    if (dissolved) {
        if (isGroup(group))
            console.modes.CallGroupTable[size_t(group)].Busy = false;
        takeGroupAway(console, seat);
        takeGroupAway(console, partner);
        setRoles(console, seat, 0, partner, 0);
    } else {
        takeGroupAway(console, seat);
    }
    if (isGroup(group))
        rebuildChannelMarks(console, group);
    if (teacherOn(console, seat))
        endTeacherMarks(console);
    // When the group remains, the partner's group is selected again with the button test skipped.
    if (!dissolved)
        selectGroupOf(console, partner, true);
}
