/*
 * Builds the fixed broadcast patterns from the seat-locate codes, read either as a list of
 * desk-row values or as a matrix of lines by positions. Each seat's group number and colour are
 * written through giveGroup. Vertical and horizontal take a fresh PaletteCursor colour per group,
 * while quincunx and exam-by-column use only the first two enabled colours.
 */
#include "classes/broadcast_patterns.h"

#include "classes/grouping_seats.h"
#include "classes/locate_lines.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/seat_tables_state.h"

#include <vector>

using namespace grouping;

namespace {

void giveGroup(Console &console, int seat, int group, qint32 colour)
{
    SeatInfoRow &row = console.seats.SeatInfo[seat];
    // An excluded seat only gets the normal colour; its GroupNo is left as it was.
    if (isExcludedFromBroadcast(console, seat)) {
        row.GroupColor = console.colors.SeatNormalColor;
        return;
    }
    row.GroupNo = qint16(group);
    row.GroupColor = colour;
}

// Every seat, active or not, whose desk row reads v.
template <typename Visit>
void forEachSeatOfLine(const Console &console, int v, Visit visit)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (DeskRowOf(console, seat) == v)
            visit(seat);
    }
}

// Every seat of the matrix with its line and position.
template <typename Visit>
void forEachPlacedSeat(const LocateMatrix &matrix, Visit visit)
{
    for (int p = 1; p <= matrix.positionCount(); ++p) {
        for (int k = 1; k <= matrix.lineCount(); ++k) {
            // Matrix cells without a seat hold 0 or less and are skipped.
            if (const int seat = matrix.at(k, p); seat > 0)
                visit(seat, k, p);
        }
    }
}

} // namespace

void GroupBroadcastVertical(Console &console)
{
    const std::vector<int> lines = BuildLocateLines(console);
    PaletteCursor palette(console);
    for (int k = 1; k <= int(lines.size()); ++k) {
        const qint32 colour = palette.next();
        forEachSeatOfLine(console, lines[std::size_t(k - 1)],
                          [&](int seat) { giveGroup(console, seat, k, colour); });
    }
}

void GroupBroadcastHorizontal(Console &console)
{
    const LocateMatrix matrix = BuildLocateMatrix(console);
    PaletteCursor palette(console);
    // Index 0 is unused so that colours[p] belongs to position p. Every position takes a colour
    // before any seat is visited, so positions without seats still advance the palette.
    std::vector<qint32> colours(std::size_t(matrix.positionCount()) + 1, -1);
    for (int p = 1; p <= matrix.positionCount(); ++p)
        colours[std::size_t(p)] = palette.next();
    forEachPlacedSeat(matrix, [&](int seat, int, int p) { giveGroup(console, seat, p, colours[std::size_t(p)]); });
}

void GroupBroadcastQuincunx(Console &console)
{
    const LocateMatrix matrix = BuildLocateMatrix(console);
    const PaletteCursor palette(console);
    const qint32 first = palette.enabled(1);
    const qint32 second = palette.enabled(2);
    forEachPlacedSeat(matrix, [&](int seat, int k, int p) {
        const bool even = (k + p) % 2 == 0;
        giveGroup(console, seat, even ? 1 : 2, even ? first : second);
    });
}

void GroupExamByColumn(Console &console)
{
    const std::vector<int> lines = BuildLocateLines(console);
    const PaletteCursor palette(console);
    const qint32 first = palette.enabled(1);
    const qint32 second = palette.enabled(2);
    for (int k = 1; k <= int(lines.size()); ++k) {
        const bool odd = k % 2 == 1;
        forEachSeatOfLine(console, lines[std::size_t(k - 1)],
                          [&](int seat) { giveGroup(console, seat, odd ? 1 : 2, odd ? first : second); });
    }
}
