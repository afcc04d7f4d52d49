/*
 * Gives the grouping code one view of both group kinds. A two-row table of member pointers picks,
 * for each kind, its number and colour cells in SeatInfoRow, its made counter in ClassState and
 * its wanted size in ModeFlags, and the accessors read or write through that table. The seat tests
 * combine the pending team state, PendingSelect and the seat map's checks from rect_steps.
 * NumberFiller hands out consecutive numbers by raising the made counter and taking a colour for
 * each number, while NormalizeNumbers can lower that counter again.
 */
#include "classes/grouping_seats.h"

#include "classes/class_state.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_checks.h"
#include "seatmap/selection_steps.h"

#include <array>

namespace grouping {

namespace {

// The cells and counters of each kind.
struct KindCells {
    GroupKind kind;
    qint16 SeatInfoRow::*number;
    qint32 SeatInfoRow::*colour;
    int ClassState::*made;
    int ModeFlags::*size;
};

constexpr std::array<KindCells, 2> Kinds{{
    {GroupKind::ExerciseTeams, &SeatInfoRow::TeamNo, &SeatInfoRow::TeamColor, &ClassState::ExerciseTeamsMade,
     &ModeFlags::ExerciseTeamSize},
    {GroupKind::BroadcastGroups, &SeatInfoRow::GroupNo, &SeatInfoRow::GroupColor, &ClassState::BroadcastGroupsMade,
     &ModeFlags::BroadcastGroupSize},
}};

constexpr const KindCells &cellsOf(GroupKind kind)
{
    // Only two kinds exist, so any value other than ExerciseTeams selects the broadcast row.
    return kind == GroupKind::ExerciseTeams ? Kinds[0] : Kinds[1];
}

} // namespace

int seatCount(const Console &console)
{
    // A SeatCount above MaxSeats yields MaxSeats and a negative one yields 0, so loops from 1 to
    // this count stay inside the seat tables.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

qint16 &numberCell(Console &console, GroupKind kind, int seat)
{
    return console.seats.SeatInfo[seat].*cellsOf(kind).number;
}

qint32 &colourCell(Console &console, GroupKind kind, int seat)
{
    return console.seats.SeatInfo[seat].*cellsOf(kind).colour;
}

int numberOf(const Console &console, GroupKind kind, int seat)
{
    return console.seats.SeatInfo[seat].*cellsOf(kind).number;
}

int &madeCount(Console &console, GroupKind kind)
{
    return console.classes.*cellsOf(kind).made;
}

int wantedSize(const Console &console, GroupKind kind)
{
    return console.modeFlags.*cellsOf(kind).size;
}

quint8 &groupState(Console &console, int seat)
{
    // The grouping code uses 0 for a free seat, 1 for one picked by the teacher and 2 for one
    // placed in a group.
    return console.seats.GroupState[seat].New;
}

bool takesPart(const Console &console, int seat)
{
    return console.seats.PendingSelect[seat].New;
}

// The seat map's selections apply the same three rules.
bool isActive(const Console &console, int seat)
{
    return rect_steps::isActive(console, seat);
}

bool countsAsPresent(const Console &console, int seat)
{
    return rect_steps::passesAttendance(console, seat);
}

bool isExcludedBooth(const Console &console, int seat)
{
    return rect_steps::isExcludedBooth(console, seat);
}

bool isExcludedFromBroadcast(const Console &console, int seat)
{
    return !countsAsPresent(console, seat) || isExcludedBooth(console, seat);
}

bool isTeamCandidate(const Console &console, int seat)
{
    return isActive(console, seat) && console.seats.GroupState[seat].New == 0 && takesPart(console, seat) &&
           !isExcludedBooth(console, seat);
}

bool hasAbsentAttendance(const Console &console, int seat)
{
    // Presence states 3 and 4 qualify; states 1 and 2 do not.
    return console.classes.Presence[seat].State > 2;
}

bool lacksStudentName(Console &console, int seat)
{
    if (console.core.CurrentClass.isEmpty())
        return false;
    const int student = GetSeatStudentNo(console, seat);
    // A student number that fails isSeatNumber also counts as nameless, and the name list is never
    // indexed with it.
    return !isSeatNumber(student) || console.classes.Students[student].Name.trimmed().isEmpty();
}

void turnAway(Console &console, int seat)
{
    SeatInfoRow &row = console.seats.SeatInfo[seat];
    // Only the team cells are reset, whichever kind is being built.
    row.TeamNo = 0;
    row.TeamColor = console.colors.SeatNormalColor;
    groupState(console, seat) = 0;
}

qint32 recordedColour(const Console &console, int number)
{
    const std::vector<qint32> &recorded = console.classes.GroupColors;
    // Indexed by the number itself, so 0 and numbers past the end of the recorded list give the
    // normal colour.
    if (number >= 1 && number < int(recorded.size()))
        return recorded[std::size_t(number)];
    return console.colors.SeatNormalColor;
}

void NormalizeNumbers(Console &console, GroupKind kind)
{
    const int count = seatCount(console);
    const auto activeMembers = [&](int number) {
        int members = 0;
        for (int seat = 1; seat <= count; ++seat)
            members += isActive(console, seat) && numberOf(console, kind, seat) == number ? 1 : 0;
        return members;
    };
    for (int seat = 1; seat <= count; ++seat) {
        const int number = numberOf(console, kind, seat);
        // A seat moves only when it is active, has a number and is the sole active holder of that
        // number. For example, with seats 3 and 4 in number 1, seat 7 alone in number 3 and a made
        // count of 3, seat 7 becomes number 1 in seat 4's colour and the made count drops to 2.
        if (!isActive(console, seat) || number == 0 || activeMembers(number) >= 2)
            continue;
        qint32 colour = recordedColour(console, 1);
        // Scans from the top down so the highest-numbered active seat of number 1 supplies the
        // colour.
        for (int other = count; other >= 1; --other) {
            if (isActive(console, other) && numberOf(console, kind, other) == 1) {
                colour = colourCell(console, kind, other);
                break;
            }
        }
        numberCell(console, kind, seat) = 1;
        colourCell(console, kind, seat) = colour;
        --madeCount(console, kind);
        return;
    }
}

NumberFiller::NumberFiller(Console &console, GroupKind kind, int size)
    : console_(console), kind_(kind), size_(size)
{
    // Opening at construction raises the made count and takes a colour before any seat arrives.
    open();
}

void NumberFiller::open()
{
    int &made = madeCount(console_, kind_);
    ++made;
    colour_ = TakeNextGroupColor(console_, made);
    count_ = 0;
}

void NumberFiller::accept(int seat)
{
    groupState(console_, seat) = 2;
    // The number is the made count itself: with 2 made, the constructor raises it to 3, the seats
    // get 3, and once size seats have joined, the next seats get 4.
    numberCell(console_, kind_, seat) = qint16(madeCount(console_, kind_));
    colourCell(console_, kind_, seat) = colour_;
    // A size of 0 or below never matches after the increment, so every seat stays in the first
    // number. A full group opens the next number at once, even when no seat follows.
    if (++count_ == size_)
        open();
}

PaletteCursor::PaletteCursor(const Console &console)
    : console_(console)
{
}

qint32 PaletteCursor::next()
{
    // NextPaletteRowInUse advances from the cursor's own row; a result of 0 means no row is in
    // use.
    row_ = NextPaletteRowInUse(console_, row_);
    return row_ != 0 ? console_.colors.GroupPalette[std::size_t(row_)].Color
                     : console_.colors.SeatNormalColor; // no row enabled
}

qint32 PaletteCursor::enabled(int n) const
{
    const auto &palette = console_.colors.GroupPalette;
    qint32 colour = console_.colors.SeatNormalColor;
    int found = 0;
    // Stops at the n-th enabled row among rows 1 to 20; with no row enabled, or n at 0 or below,
    // the normal colour comes back.
    for (int row = 1; row <= 20 && found < n; ++row) {
        if (palette[std::size_t(row)].InUse) {
            colour = palette[std::size_t(row)].Color;
            ++found;
        }
    }
    return colour;
}

} // namespace grouping
