#include "classes/team_patterns.h"

#include "classes/class_state.h"
#include "classes/grouping_seats.h"
#include "classes/locate_lines.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/utilities.h"
#include "seatmap/mode_flags.h"

#include <algorithm>
#include <vector>

using namespace grouping;

namespace {

constexpr GroupKind Teams = GroupKind::ExerciseTeams;

// A redraw that lands on turned-away seats again and again ends after this
// many draws for one member: the member is the first seat the scan found.
int redrawLimit(const Console &console)
{
    return seatCount(console);
}

bool isTurnedAway(Console &console, int seat)
{
    return hasAbsentAttendance(console, seat) || lacksStudentName(console, seat);
}

// Vertical and horizontal: each candidate met is turned away or joins.
void fillAlong(Console &console, const std::function<void(const std::function<void(int)> &)> &walk)
{
    NumberFiller filler(console, Teams, console.modeFlags.ExerciseTeamSize);
    walk([&](int seat) {
        if (!isTeamCandidate(console, seat))
            return;
        if (isTurnedAway(console, seat))
            turnAway(console, seat);
        else
            filler.accept(seat);
    });
}

// The first candidate that may join; candidates whose student is absent
// are turned away on the way. 0 when none is left.
int firstJoiningCandidate(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (!isTeamCandidate(console, seat))
            continue;
        if (hasAbsentAttendance(console, seat)) {
            turnAway(console, seat);
            continue;
        }
        if (!lacksStudentName(console, seat))
            return seat;
    }
    return 0;
}

// The seat drawn, or the first one after it (wrapping round) that may join
// when the drawn one is not active and free.
int seatFromDraw(Console &console, int drawn)
{
    const int count = seatCount(console);
    if (drawn < 1 || drawn > count)
        drawn = 1;
    if (isActive(console, drawn) && groupState(console, drawn) == 0)
        return drawn;
    for (int i = 1; i <= count; ++i) {
        const int seat = (drawn - 1 + i) % count + 1;
        if (isTeamCandidate(console, seat) && !lacksStudentName(console, seat))
            return seat;
    }
    return drawn;
}

} // namespace

void GroupTeamsVertical(Console &console)
{
    const LocateMatrix matrix = BuildLocateMatrix(console);
    fillAlong(console, [&](const std::function<void(int)> &visit) { matrix.walkLines(visit); });
}

void GroupTeamsHorizontal(Console &console)
{
    const LocateMatrix matrix = BuildLocateMatrix(console);
    fillAlong(console, [&](const std::function<void(int)> &visit) { matrix.walkPositions(visit); });
}

void GroupTeamsBlock(Console &console)
{
    const int size = console.modeFlags.ExerciseTeamSize;
    const bool stored = size >= 1 && size <= BlockTeamPlans;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (!countsAsPresent(console, seat)) {
            row.TeamColor = console.colors.SeatNormalColor;
            continue;
        }
        // A size outside the plans reads as a plan never stored.
        const BlockTeamSeat entry = stored ? console.settings.BlockTeamLayout[std::size_t(size)][seat] : BlockTeamSeat{};
        row.TeamNo = qint16(entry.TeamNo.toNumber());
        row.TeamColor = qint32(entry.TeamColor.toNumber());
    }
}

void GroupTeamsRandom(Console &console)
{
    GroupTeamsRandom(console, [&console] { return RandomInRange(console, 0, seatCount(console) + 1); });
}

void GroupTeamsRandom(Console &console, const std::function<int()> &drawSeat)
{
    NumberFiller filler(console, Teams, console.modeFlags.ExerciseTeamSize);
    for (;;) {
        int turnedAway = 0;
        int member = 0;
        while (member == 0) {
            const int found = firstJoiningCandidate(console);
            if (found == 0)
                return;
            const int seat = turnedAway < redrawLimit(console) ? seatFromDraw(console, drawSeat()) : found;
            if (isTurnedAway(console, seat) || isExcludedBooth(console, seat) || !takesPart(console, seat)) {
                turnAway(console, seat);
                ++turnedAway;
            } else {
                member = seat;
            }
        }
        filler.accept(member);
    }
}

void NormalizeTeams(Console &console)
{
    NormalizeNumbers(console, Teams);
}

void RecordStoredTeams(Console &console)
{
    int highest = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat)
        highest = std::max(highest, numberOf(console, Teams, seat));
    madeCount(console, Teams) = highest;
    std::vector<qint32> &recorded = console.classes.GroupColors;
    if (highest >= int(recorded.size()))
        recorded.resize(std::size_t(highest) + 1);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const int team = numberOf(console, Teams, seat);
        const qint32 colour = colourCell(console, Teams, seat);
        if (team >= 1 && colour != -1)
            recorded[std::size_t(team)] = colour;
    }
}
