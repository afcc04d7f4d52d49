/*
 * Sets the fill colour of each seat's background shape. Every change goes through setFill, which
 * writes only when the shape exists and its colour differs, so seats without a loaded shape are
 * skipped. The booth and play-area colourings share colorByNumber: on the matching settings page
 * it reads each seat's live combo index, elsewhere the stored per-seat table.
 */
#include "seatmap/seat_colors.h"

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "seatmap/seat_code_value.h"
#include "seatmap/seatmap_state.h"

namespace {

constexpr int BoothPage = 14;
constexpr int PlayAreaPage = 15;

int seatCount(const Console &console)
{
    // Clamps the loop bound so a SeatCount above MaxSeats never indexes past the per-seat tables,
    // and a negative one runs no loop.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

void setFill(Console &console, int seat, qint32 color)
{
    SeatControlModel &controls = console.seats.controls;
    if (controls.exists(SeatElement::BackColorShap, seat) &&
        controls.at(SeatElement::BackColorShap, seat).BackColor != color)
        controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

bool editingPage(const Console &console, int page)
{
    return console.core.CurrentFunction == SystemSettingsFunction && console.core.CurrentFunctionItem == page;
}

int comboIndex(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    // -1 when the seat has no combo, which colorByNumber treats like an unset number.
    return controls.exists(SeatElement::TranRoomCombo, seat) ? controls.at(SeatElement::TranRoomCombo, seat).ListIndex : -1;
}

// Booth or area colour on the seats with a number, the normal colour on
// the others; without a colour a numbered seat keeps its own.
void colorByNumber(Console &console, bool active, int page, qint32 color,
                   const PerSeat<qint16> &stored)
{
    const bool fromCombos = editingPage(console, page);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (console.seats.SeatInfo[seat].Active != active)
            continue;
        const int number = fromCombos ? comboIndex(console, seat) : stored[seat];
        // A number of 0 or less, including a combo with nothing chosen (-1) or its blank first
        // entry (0), gets the normal colour; a colour of -1 leaves numbered seats as they are.
        if (number <= 0)
            setFill(console, seat, console.colors.SeatNormalColor);
        else if (color != -1)
            setFill(console, seat, color);
    }
}

} // namespace

void ResetUnselectedSeatColors(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (row.Active && !row.Selected)
            setFill(console, seat, console.colors.SeatNormalColor);
    }
}

void ResetSeatColors(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat)
        setFill(console, seat, console.colors.SeatNormalColor);
}

void ColorSeatsByBooth(Console &console)
{
    colorByNumber(console, true, BoothPage, console.settings.BoothColor, console.settings.SeatBoothTable);
}

void ColorIdleSeatsByArea(Console &console)
{
    colorByNumber(console, false, PlayAreaPage, console.seatmap.PlayAreaColor, console.seatmap.SeatAreaTable);
}

qint32 RegionColor(const Console &console, int seat, qint32 otherwise)
{
    const QString first = console.seats.SeatLocate[seat].Row.trimmed();
    // Only the row part decides: an empty or "?" row keeps `otherwise`.
    if (first.isEmpty() || first == QLatin1String("?"))
        return otherwise;
    const int region = LeadingWholeNumber(first);
    // Example: a row of " 7" reads 7 and gives LocateColorTable[7]; "0" or "25" fall outside 1 to
    // MaxLocateRow and keep `otherwise`.
    if (region < 1 || region > MaxLocateRow)
        return otherwise;
    return console.seatmap.LocateColorTable[region];
}
