/*
 * Gives each seat with a box code a running number in SeatText and, when a class is chosen, moves
 * roster students onto the seats their roster entries name. Every public order runs numberSeats.
 * It finds the lines from the left or right edge, then numbers them either position by position
 * across the lines, using a matrix that aligns lines by room height, or line by line in place
 * order. It then places the roster and restores attendance. Line and place are the leading numbers
 * of a seat's SeatLocate Row and Col texts.
 */
#include "seatmap/seat_numbering.h"

#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "seatmap/grid_coords.h"
#include "seatmap/seat_code_value.h"
#include "seatmap/seatmap_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The work data has room for 32 lines and 32 positions a line; codes that
// would need more are left out rather than written past the end.
constexpr int MaxLines = 32;
constexpr int MaxPositions = 32;

enum class LineWalk { FromLeft, FromRight };
enum class Numbering { AcrossLines, AlongLines };

int seatCount(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

double firstPart(const Console &console, int seat)
{
    return LeadingNumber(console.seats.SeatLocate[seat].Row);
}

double secondPart(const Console &console, int seat)
{
    return LeadingNumber(console.seats.SeatLocate[seat].Col);
}

// Lists distinct line numbers in order of first sight. Columns are walked from the chosen edge,
// each from its highest row down to row 1, with seat index col + cols*(row-1); with 4 columns
// walked from the right, the first seat looked at is 4 + 4*(rows-1). Seats with a blank first part
// are skipped, and a 33rd new line ends the walk.
std::vector<int> discoverLines(const Console &console, LineWalk walk)
{
    std::vector<int> lines;
    const int cols = console.core.GridCols;
    const int rows = console.core.GridRows;
    for (int i = 0; i < cols; ++i) {
        const int col = walk == LineWalk::FromLeft ? i + 1 : cols - i;
        for (int row = rows; row >= 1; --row) {
            const int seat = col + cols * (row - 1);
            if (seat > seatCount(console))
                continue;
            const QString first = console.seats.SeatLocate[seat].Row.trimmed();
            if (first.isEmpty())
                continue;
            const int line = LeadingWholeNumber(first);
            if (std::find(lines.begin(), lines.end(), line) != lines.end())
                continue;
            if (int(lines.size()) == MaxLines)
                return lines;
            lines.push_back(line);
        }
    }
    return lines;
}

// The lowest (or highest) seat of line L with place number b; 0 when none.
int seatOfPlace(const Console &console, int line, double place, bool last)
{
    int found = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (firstPart(console, seat) == line && secondPart(console, seat) == place) {
            found = seat;
            if (!last)
                break;
        }
    }
    return found;
}

bool canBeNumbered(const Console &console, int seat)
{
    // A seat needs a first box code to be numbered; with OptExcludeTranSite set, a seat assigned a
    // booth (table value above 0) is passed over as well.
    if (console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
        return false;
    return !(console.options.OptExcludeTranSite && console.settings.SeatBoothTable[seat] > 0);
}

void giveNumber(Console &console, int seat, int &n)
{
    if (!canBeNumbered(console, seat))
        return;
    // n counts only numbered seats, so a skipped seat leaves no gap in the sequence and keeps its
    // SeatText.
    ++n;
    console.seats.SeatInfo[seat].SeatText = qint16(n);
}

using PlaceMatrix = std::array<std::array<int, MaxPositions + 1>, MaxLines + 1>;

// Lines standing side by side get equal positions for seats at equal height;
// a gap in the room leaves a gap in the positions.
void fillPlaceMatrix(const Console &console, const std::vector<int> &lines, PlaceMatrix &cells)
{
    // Row p of the matrix is the p-th discovered line; row and column 0 stay unused, and 0 marks
    // an empty cell.
    for (auto &line : cells)
        line.fill(0);
    int step = 0;
    for (int p = 1; p <= int(lines.size()); ++p) {
        const int line = lines[p - 1];
        int position = 1;
        // Places are followed from 1 until the first missing one, so a line with places 1, 2 and 4
        // stops after 2.
        for (int place = 1;; ++place) {
            const int seat = seatOfPlace(console, line, place, false);
            if (seat == 0)
                break;
            int col = 0, row = 0;
            SeatToColRow(console, seat, col, row);
            const int previous = seatOfPlace(console, line, place - 1, true);
            // After a preceding place, the step is the row distance when both seats share a
            // column, or the column distance when they share a row; when they share neither, the
            // step of the previous seat is used again.
            if (previous != 0) {
                int prevCol = 0, prevRow = 0;
                SeatToColRow(console, previous, prevCol, prevRow);
                if (col == prevCol)
                    step = std::abs(row - prevRow);
                else if (row == prevRow)
                    step = std::abs(col - prevCol);
            } else {
                // For a first seat, the step counts the inactive seats on lower rows of its
                // column, passing active seats of the same line and stopping at an active seat of
                // another line. Example: a first seat in row 4, with rows 3 and 2 inactive and row
                // 1 active on another line, gets step 2 and position 3; a next place in row 5 of
                // the same column adds 1 and lands at 4.
                step = 0;
                for (int below = row - 1; below >= 1; --below) {
                    const int other = ColRowToSeat(console, col, below);
                    if (!console.seats.SeatInfo[other].Active)
                        ++step;
                    else if (firstPart(console, other) != line)
                        break;
                }
            }
            position += step;
            if (position >= 1 && position <= MaxPositions)
                cells[p][position] = seat;
        }
    }
}

void numberAcrossLines(Console &console, const std::vector<int> &lines)
{
    PlaceMatrix cells;
    fillPlaceMatrix(console, lines, cells);
    int n = 0;
    // Position is the outer loop: with lines A and B each holding positions 1 and 2, the numbers
    // go A1=1, B1=2, A2=3, B2=4.
    for (int position = 1; position <= MaxPositions; ++position) {
        for (int p = 1; p <= MaxLines; ++p) {
            if (cells[p][position] != 0)
                giveNumber(console, cells[p][position], n);
        }
    }
}

void numberAlongLines(Console &console, const std::vector<int> &lines)
{
    int n = 0;
    for (const int line : lines) {
        for (int place = 1;; ++place) {
            const int seat = seatOfPlace(console, line, place, false);
            if (seat == 0)
                break;
            giveNumber(console, seat, n);
        }
    }
}

// The trimmed seat-locate parts and PC-number snapshot of a seat, taken before any swap so roster
// codes match where seats stand, not where students have moved.
struct KeptCodes {
    QString line;
    QString place;
    QString pcNo;
};

int firstSeatMatching(const Console &console, const std::function<bool(int)> &test)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (test(seat))
            return seat;
    }
    return 0;
}

// Each student whose roster entry names a seat changes places with whoever
// the numbering put there, so a later student is looked up where the
// earlier swaps left it.
void placeRoster(Console &console)
{
    if (console.core.CurrentClass.trimmed().isEmpty())
        return;
    const int count = seatCount(console);
    SeatInfoTable &table = console.seats.SeatInfo;
    std::array<KeptCodes, MaxSeats + 1> kept;
    for (int seat = 1; seat <= count; ++seat) {
        // StudentNo starts as the number just given, so student k is first found on the seat
        // numbered k.
        table[seat].StudentNo = table[seat].SeatText;
        kept[seat] = {console.seats.SeatLocate[seat].Row.trimmed(),
                      console.seats.SeatLocate[seat].Col.trimmed(),
                      console.seatmap.PcNoSnapshot[seat].trimmed()};
    }
    const bool pcMode = console.options.OptPcNoLimit;
    for (int student = 1; student <= count; ++student) {
        const QString code = console.roster.Students[student].Locate.trimmed();
        // i is where the student stands now; a student whose number no seat holds, or whose roster
        // code is blank, stays put.
        const int i = firstSeatMatching(console, [&](int seat) { return table[seat].StudentNo == student; });
        if (i == 0 || code.isEmpty())
            continue;
        int j = 0;
        if (pcMode) {
            j = firstSeatMatching(console, [&](int seat) { return kept[seat].pcNo == code; });
        } else {
            const qsizetype dash = code.indexOf(QLatin1Char('-'));
            // The code needs at least 3 characters and a dash after its first character. '3-12'
            // splits into line '3' and place '12', which are matched as text against the kept
            // parts, so '03' does not match '3'.
            if (code.size() < 3 || dash < 1)
                continue;
            const QString line = code.left(dash).trimmed();
            const QString place = code.mid(dash + 1).trimmed();
            j = firstSeatMatching(console, [&](int seat) {
                return kept[seat].line == line && kept[seat].place == place;
            });
        }
        if (j == 0)
            continue;
        table[i].StudentNo = table[j].StudentNo;
        table[j].StudentNo = qint16(student);
    }
}

void numberSeats(Console &console, LineWalk walk, Numbering numbering)
{
    const std::vector<int> lines = discoverLines(console, walk);
    if (numbering == Numbering::AcrossLines)
        numberAcrossLines(console, lines);
    else
        numberAlongLines(console, lines);
    // Roster placement reads the numbers just written, so it runs after numbering; attendance is
    // restored last.
    placeRoster(console);
    RestoreSeatAttendance(console);
}

} // namespace

void NumberSeats(Console &console, int order)
{
    switch (order) {
    case 1: NumberSeatsHorizontalLeft(console); break;
    case 2: NumberSeatsHorizontalRight(console); break;
    case 3: NumberSeatsVerticalLeft(console); break;
    case 4: NumberSeatsVerticalRight(console); break;
    default: break;
    }
}

void NumberSeatsHorizontalLeft(Console &console)
{
    numberSeats(console, LineWalk::FromLeft, Numbering::AcrossLines);
}

void NumberSeatsHorizontalRight(Console &console)
{
    numberSeats(console, LineWalk::FromRight, Numbering::AcrossLines);
}

void NumberSeatsVerticalLeft(Console &console)
{
    numberSeats(console, LineWalk::FromLeft, Numbering::AlongLines);
}

void NumberSeatsVerticalRight(Console &console)
{
    numberSeats(console, LineWalk::FromRight, Numbering::AlongLines);
}
