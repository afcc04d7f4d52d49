/*
 * Keeps the console's A-B point table of 20 rows, each holding an A and a B time in minutes and
 * seconds. It serves the A-B window: storing a slider position into a row, listing rows, packing
 * the table before a send and sending it point by point to the boxes. A time counts as set when
 * its minute or its second is non-zero, so 00:00 means unset.
 */
#include "recorders/ab_points.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/progress_form.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"

#include <utility>

namespace {

// Maps the 1-based row to its array index without a range check; callers check validRow first or
// pass rows known to lie in 1 to 20.
AbPoint &rowOf(Console &console, int row) { return console.recorders.AbPointTable[size_t(row - 1)]; }

bool validRow(int row) { return row >= 1 && row <= AbPointCount; }

bool aSet(const AbPoint &p) { return p.AMinute != 0 || p.ASecond != 0; }
bool bSet(const AbPoint &p) { return p.BMinute != 0 || p.BSecond != 0; }
bool empty(const AbPoint &p) { return !aSet(p) && !bSet(p); }
bool anyAboveZero(const AbPoint &p) { return p.AMinute > 0 || p.ASecond > 0 || p.BMinute > 0 || p.BSecond > 0; }

bool bBeforeA(const AbPoint &p)
{
    return p.BMinute < p.AMinute || (p.BMinute == p.AMinute && p.BSecond < p.ASecond);
}

// One or two digits as two, more digits whole.
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

void ClearAbPointRow(Console &console, int row)
{
    if (validRow(row))
        rowOf(console, row) = AbPoint{};
}

void ClearAbPointTable(Console &console)
{
    RecordersState &r = console.recorders;
    r.AbLastDrive.clear();
    r.AbLastFolder.clear();
    r.AbLastFileFolder.clear();
    r.AbLastSegmentPos = 1;
    for (int row = 1; row <= AbPointCount; ++row)
        ClearAbPointRow(console, row);
}

QString AbPointListLine(const Console &console, int row)
{
    const AbPoint &p = console.recorders.AbPointTable[size_t(row - 1)];
    return QStringLiteral(" %1.  [A] %2:%3    [B] %4:%5")
        .arg(row, 2)
        .arg(twoDigits(p.AMinute), twoDigits(p.ASecond), twoDigits(p.BMinute), twoDigits(p.BSecond));
}

void SetAbPointTime(Console &console, int row, bool pointA, int seconds)
{
    if (!validRow(row) || seconds < 0)
        return;
    AbPoint &p = rowOf(console, row);
    // The cells are 16-bit; no file plays that long.
    const auto minutes = qint16(qMin(seconds / 60, 32767));
    // Example: 125 seconds gives minutes 2 and rest 5, listed as 02:05.
    const auto rest = qint16(seconds % 60);
    if (pointA) {
        p.AMinute = minutes;
        p.ASecond = rest;
    } else {
        p.BMinute = minutes;
        p.BSecond = rest;
    }
}

int CompactAbPoints(Console &console)
{
    auto &table = console.recorders.AbPointTable;
    for (AbPoint &p : table) {
        if (empty(p))
            continue;
        // Example: row 1 with only A at 00:40 is cleared, and row 2 with A 01:30 and B 00:50 is
        // swapped to A 00:50 and B 01:30; the second pass moves row 2 up to row 1 and returns 1.
        if (!aSet(p) && bSet(p)) {
            p.BMinute = p.BSecond = 0;
        } else if (!bSet(p) && aSet(p)) {
            p.AMinute = p.ASecond = 0;
        } else if (bBeforeA(p)) {
            std::swap(p.AMinute, p.BMinute);
            std::swap(p.ASecond, p.BSecond);
        }
    }
    // Rows that pass are copied to the front in their table order; the zero-initialised array
    // leaves every row after them empty.
    std::array<AbPoint, AbPointCount> kept{};
    int count = 0;
    for (const AbPoint &p : table) {
        if (anyAboveZero(p))
            kept[size_t(count++)] = p;
    }
    table = kept;
    return count;
}

int CountAbPoints(const Console &console)
{
    int count = 0;
    for (const AbPoint &p : console.recorders.AbPointTable)
        count += anyAboveZero(p) ? 1 : 0;
    return count;
}

QList<int> SendAbPoints(Console &console, int segment, int count)
{
    count = qBound(0, count, AbPointCount);
    QList<int> refused;
    // The busy state, the progress window and the log line are set up before the loop and undone
    // after it; PumpMessages lets the progress window appear before the first point goes out.
    SetBusyState(console, false);
    ShowProgressWindow(console, 0, count);
    PumpMessages();
    EndLogLine(console);
    for (int point = 1; point <= count; ++point) {
        StepProgressWindow(console);
        // Points go out in row order, numbered 1 to count, so the returned numbers are rows of the
        // packed table.
        if (!SendAbRepeatPoint(console, segment, point, rowOf(console, point)))
            refused.append(point);
    }
    EndLogLine(console);
    CloseProgressWindow(console);
    console.WaitMs(500);
    SetBusyState(console, true);
    return refused;
}
