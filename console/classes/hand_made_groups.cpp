/*
 * Places seats into hand-made broadcast groups or exercise teams and completes the grouping when
 * the teacher ends it. An assignment takes the seats painted in the select colour, clears their
 * mark, and gives those in pending state 1 the chosen number and its colour. Completion first tops
 * up each hand-made group to the wanted size: it grows from its members' neighbours with
 * GrowGroup, then takes free present seats in seat order. Only after that are the remaining free
 * present seats handed to a NumberFiller along the desk lines. FillTeamList ends a block-team
 * setup by saving the teams as a plan or asking the teacher whether to give up.
 */
#include "classes/hand_made_groups.h"

#include "classes/class_state.h"
#include "classes/locate_lines.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "panel/item_marks.h"
#include "seatfaces/seat_views.h"
#include "seatmap/grid_coords.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_checks.h"
#include "seatmap/selection_steps.h"

#include <algorithm>
#include <array>

using namespace grouping;

namespace {

// Growth stops at this row and column whatever the grid's size: a step
// right never reaches columns 9 and 10 of the 80-seat map.
constexpr int GrowLimit = 8;

constexpr int BlockTeamItem = 1;

void setShape(Console &console, int seat, qint32 colour)
{
    rect_steps::setFillColor(console, seat, colour);
    SeatControlModel &controls = console.seats.controls;
    // Besides the fill colour, the seat's BackColorShap control has its Tag emptied when that
    // control exists.
    if (controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).Tag.clear();
}

void assignMarked(Console &console, GroupKind kind, const AssignChoice &choice)
{
    const int number = choice.Number;
    // Chosen once before the loop so every seat in this assignment gets the same colour; a new
    // number records its colour through TakeNextGroupColor.
    const qint32 colour = choice.IsNew ? TakeNextGroupColor(console, number) : recordedColour(console, number);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (!isActive(console, seat) || rect_steps::fillColor(console, seat) != console.colors.SelectColor)
            continue;
        // Every marked seat loses the select colour, including those not in state 1, which stay in
        // the normal colour.
        setShape(console, seat, console.colors.SeatNormalColor);
        if (groupState(console, seat) != 1)
            continue;
        groupState(console, seat) = 2;
        numberCell(console, kind, seat) = qint16(number);
        colourCell(console, kind, seat) = colour;
        setShape(console, seat, colour);
        if (kind == GroupKind::ExerciseTeams)
            DrawSeatsExercise(console, seat, true);
        else if (console.core.CurrentFunction == BroadcastFunction)
            DrawSeatsBroadcast(console, seat, true);
    }
}

// The hand-made groups in the order they are met on the active seats, with
// the colour of the seat where each is met first.
std::vector<HandMadeGroup> shortGroupTable(Console &console, GroupKind kind)
{
    std::vector<HandMadeGroup> table;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const int number = numberOf(console, kind, seat);
        if (!isActive(console, seat) || number <= 0)
            continue;
        if (std::none_of(table.begin(), table.end(), [&](const HandMadeGroup &g) { return g.number == number; }))
            table.push_back({number, colourCell(console, kind, seat), {}});
    }
    // Members are only active, present seats in state 2, so a group's absent seats neither count
    // toward its size nor grow it. For example, a number with three seats, one of them absent,
    // starts with two members.
    for (HandMadeGroup &group : table) {
        for (int seat = 1; seat <= seatCount(console); ++seat) {
            if (isActive(console, seat) && countsAsPresent(console, seat) && groupState(console, seat) == 2 &&
                numberOf(console, kind, seat) == group.number)
                group.members.push_back(seat);
        }
    }
    return table;
}

void join(Console &console, GroupKind kind, HandMadeGroup &group, int seat)
{
    groupState(console, seat) = 2;
    numberCell(console, kind, seat) = qint16(group.number);
    colourCell(console, kind, seat) = group.colour;
    group.members.push_back(seat);
}

// Passes over the members (those there when the pass starts) with the four
// directions each; another pass follows only when the last member's tries
// added a seat.
void growFromNeighbours(Console &console, GroupKind kind, HandMadeGroup &group, int size)
{
    const auto full = [&] { return int(group.members.size()) >= size; };
    bool added = false;
    do {
        // Members appended during this pass are not tried until the next pass; indexing instead of
        // iterators keeps the loop valid as the vector grows.
        const std::size_t passMembers = group.members.size();
        for (std::size_t i = 0; i < passMembers && !full(); ++i) {
            PumpMessages();
            added = false;
            const int member = group.members[i];
            for (const GrowDirection direction :
                 {GrowDirection::Up, GrowDirection::Down, GrowDirection::Left, GrowDirection::Right}) {
                if (full())
                    break;
                // GrowGroup is evaluated first so the || cannot skip a direction once a seat has
                // been added.
                added = GrowGroup(console, kind, direction, group, member) || added;
            }
        }
    } while (!full() && added);
}

void fillFromTheRest(Console &console, GroupKind kind, HandMadeGroup &group, int size)
{
    // Lowest seat numbers come first; any active, present, free seat qualifies here, with no
    // takesPart check.
    for (int seat = 1; seat <= seatCount(console) && int(group.members.size()) < size; ++seat) {
        if (isActive(console, seat) && countsAsPresent(console, seat) && groupState(console, seat) == 0)
            join(console, kind, group, seat);
    }
}

void completeHandMade(Console &console, GroupKind kind)
{
    const int size = wantedSize(console, kind);
    // The hand-made groups are topped up before the filler starts, so the filler sees only the
    // seats still free.
    FillShortGroups(console, kind, size);
    const LocateMatrix matrix = BuildLocateMatrix(console);
    // The filler opens its first number on construction, so new numbers continue the made count:
    // with 3 made and size 4, the leftover seats become 4, 4, 4, 4, 5 and so on.
    NumberFiller filler(console, kind, size);
    matrix.walkLines([&](int seat) {
        if (!isActive(console, seat) || groupState(console, seat) != 0)
            return;
        if (kind == GroupKind::ExerciseTeams && !takesPart(console, seat))
            return;
        // An absent free seat gets no number and stays in state 0; only its colour cell is set to
        // the normal colour.
        if (countsAsPresent(console, seat))
            filler.accept(seat);
        else
            colourCell(console, kind, seat) = console.colors.SeatNormalColor;
    });
}

void setBlockTeamItem(Console &console, bool on)
{
    MarkItemButton(console, ExerciseFunction, BlockTeamItem, on);
    console.requests.refresh(console);
}

} // namespace

void AssignBroadcastGroup(Console &console)
{
    assignMarked(console, GroupKind::BroadcastGroups, console.classes.BgAssignChoice);
}

void AssignExerciseTeam(Console &console)
{
    assignMarked(console, GroupKind::ExerciseTeams, console.classes.EtAssignChoice);
}

void AssignExerciseTeamB(Console &console)
{
    AssignExerciseTeam(console);
}

void FillShortGroups(Console &console, GroupKind kind, int size)
{
    // Size 0 builds no table and changes nothing.
    if (size == 0)
        return;
    std::vector<HandMadeGroup> table = shortGroupTable(console, kind);
    // Every group grows from its neighbours before any group takes seats in number order, so
    // groups earlier in the table get first claim on both.
    for (HandMadeGroup &group : table) {
        if (int(group.members.size()) < size)
            growFromNeighbours(console, kind, group, size);
    }
    for (HandMadeGroup &group : table)
        fillFromTheRest(console, kind, group, size);
}

bool GrowGroup(Console &console, GroupKind kind, GrowDirection direction, HandMadeGroup &group, int member)
{
    int col = 0, row = 0;
    SeatToColRow(console, member, col, row);
    // Each step checks the edge first: Up raises the row to at most GrowLimit, Down lowers it to
    // 1, Left lowers the column to 1, and Right raises it to GrowLimit. For example, a member at
    // column 3, row 2 stepping Right passes column 4 of its own group and joins the free present
    // seat at column 5.
    for (;;) {
        switch (direction) {
        case GrowDirection::Up:
            if (row >= GrowLimit)
                return false;
            ++row;
            break;
        case GrowDirection::Down:
            if (row <= 1)
                return false;
            --row;
            break;
        case GrowDirection::Left:
            if (col <= 1)
                return false;
            --col;
            break;
        case GrowDirection::Right:
            if (col >= GrowLimit)
                return false;
            ++col;
            break;
        }
        const int seat = ColRowToSeat(console, col, row);
        // An inactive or absent seat ends the walk, so a gap in the line stops growth in that
        // direction.
        if (!isActive(console, seat) || !countsAsPresent(console, seat))
            return false;
        const int number = numberOf(console, kind, seat);
        if (number == group.number)
            continue;
        if (number != 0)
            return false;
        join(console, kind, group, seat);
        return true;
    }
}

void GroupBroadcastCustom(Console &console)
{
    completeHandMade(console, GroupKind::BroadcastGroups);
}

void GroupTeamsCustom(Console &console)
{
    completeHandMade(console, GroupKind::ExerciseTeams);
}

void NormalizeGroups(Console &console)
{
    NormalizeNumbers(console, GroupKind::BroadcastGroups);
}

bool FillTeamList(Console &console)
{
    int withoutTeam = 0;
    // Counts active seats by their TeamNo, not by the pending team state.
    for (int seat = 1; seat <= seatCount(console); ++seat)
        withoutTeam += isActive(console, seat) && console.seats.SeatInfo[seat].TeamNo == 0 ? 1 : 0;
    if (withoutTeam == 0) {
        const int size = console.modeFlags.ExerciseTeamSize;
        if (size < 1 || size > BlockTeamPlans)
            return true; // no plan of that size can be kept
        SettingsTables &settings = console.settings;
        // The plan is stored in the slot of the team size. Every seat from 1 to the seat count is
        // written, inactive ones too, with its TeamNo and TeamColor as numbers.
        settings.BlockTeamUsed[std::size_t(size)] = true;
        PerSeat<BlockTeamSeat> &plan = settings.BlockTeamLayout[std::size_t(size)];
        for (int seat = 1; seat <= seatCount(console); ++seat) {
            const SeatInfoRow &row = console.seats.SeatInfo[seat];
            plan[seat] = {SettingsCell::number(row.TeamNo), SettingsCell::number(row.TeamColor)};
        }
        SaveSelfDefBlockTeam(console);
        return true;
    }
    // The item stays lit when the teacher goes on assigning; only the OK path turns it off again.
    setBlockTeamItem(console, true);
    const QString text = console.texts.value("MStr_NowHasSiteNoTeam_1") + u' ' + QString::number(withoutTeam) + u' ' +
                         console.texts.value("MStr_NowHasSiteNoTeam_2");
    if (ShowMessage(console, text, 68, console.texts.value("MStr_Message"), true, false) != MsgOk)
        return false;
    setBlockTeamItem(console, false);
    return true;
}
