#include "classes/locate_lines.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/grid_coords.h"
#include "seatmap/seat_code_value.h"

#include <algorithm>
#include <cstdlib>

namespace {

int seatCount(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// The lowest (or highest) seat whose code reads desk row v and column r;
// 0 when none.
int seatAtDesk(const Console &console, int v, int r, bool highest)
{
    int found = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (DeskRowOf(console, seat) == v && DeskColumnOf(console, seat) == r) {
            found = seat;
            if (!highest)
                break;
        }
    }
    return found;
}

// How far the first desk of line v stands from the front of the room: the
// empty places below it in its grid column, passing the seats of its own
// line, up to the first seat of another line.
int emptyPlacesBelow(const Console &console, int col, int row, int v)
{
    int d = 0;
    for (int below = row - 1; below >= 1; --below) {
        const int other = ColRowToSeat(console, col, below);
        if (!console.seats.SeatInfo[other].Active)
            ++d;
        else if (DeskRowOf(console, other) != v)
            break;
    }
    return d;
}

} // namespace

int DeskRowOf(const Console &console, int seat)
{
    return LeadingWholeNumber(console.seats.SeatLocate[seat].Row);
}

int DeskColumnOf(const Console &console, int seat)
{
    return LeadingWholeNumber(console.seats.SeatLocate[seat].Col);
}

std::vector<int> BuildLocateLines(const Console &console)
{
    std::vector<int> lines;
    const int cols = console.core.GridCols;
    for (int col = 1; col <= cols; ++col) {
        for (int n = console.core.GridRows - 1; n >= 0; --n) {
            const int seat = col + n * cols;
            if (seat > seatCount(console) || console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
                continue;
            const int v = DeskRowOf(console, seat);
            if (std::find(lines.begin(), lines.end(), v) == lines.end())
                lines.push_back(v);
        }
    }
    return lines;
}

LocateMatrix::LocateMatrix(int lineCount)
    : cells_(std::size_t(std::max(lineCount, 0)))
{
}

int LocateMatrix::at(int line, int position) const
{
    if (line < 1 || line > lineCount() || position < 1)
        return 0;
    const std::vector<int> &cells = cells_[std::size_t(line - 1)];
    return position <= int(cells.size()) ? cells[std::size_t(position - 1)] : 0;
}

void LocateMatrix::put(int line, int position, int seat)
{
    if (line < 1 || line > lineCount() || position < 1)
        return;
    std::vector<int> &cells = cells_[std::size_t(line - 1)];
    if (position > int(cells.size()))
        cells.resize(std::size_t(position), 0);
    cells[std::size_t(position - 1)] = seat;
    positions_ = std::max(positions_, position);
}

void LocateMatrix::walkLines(const std::function<void(int)> &visit) const
{
    for (int k = 1; k <= lineCount(); ++k) {
        for (int i = 1; i <= positionCount(); ++i) {
            const int seat = at(k, k % 2 == 1 ? i : positionCount() + 1 - i);
            if (seat > 0)
                visit(seat);
        }
    }
}

void LocateMatrix::walkPositions(const std::function<void(int)> &visit) const
{
    for (int p = 1; p <= positionCount(); ++p) {
        for (int i = 1; i <= lineCount(); ++i) {
            const int seat = at(p % 2 == 1 ? i : lineCount() + 1 - i, p);
            if (seat > 0)
                visit(seat);
        }
    }
}

LocateMatrix BuildLocateMatrix(const Console &console)
{
    const std::vector<int> lines = BuildLocateLines(console);
    LocateMatrix matrix(int(lines.size()));
    // The distance to the previous desk; a diagonal step repeats it, so it
    // carries over from one line to the next.
    int d = 0;
    for (int k = 1; k <= int(lines.size()); ++k) {
        const int v = lines[std::size_t(k - 1)];
        int p = 1;
        for (int r = 1;; ++r) {
            const int s = seatAtDesk(console, v, r, false);
            if (s == 0)
                break; // a gap in the desk numbering ends the line
            int c = 0, g = 0;
            SeatToColRow(console, s, c, g);
            const int t = seatAtDesk(console, v, r - 1, true);
            if (t != 0) {
                int tc = 0, tg = 0;
                SeatToColRow(console, t, tc, tg);
                if (c == tc)
                    d = std::abs(g - tg);
                else if (g == tg)
                    d = std::abs(c - tc);
            } else {
                d = emptyPlacesBelow(console, c, g, v);
            }
            p += d;
            matrix.put(k, p, s);
        }
    }
    return matrix;
}
