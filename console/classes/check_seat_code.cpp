/*
 * Checks a typed seat code in one of two forms and looks for a seat with a box that carries it.
 * CheckSeatCode counts the letters and hyphens once and picks the form from the options. Each
 * checker first rejects a badly shaped code, then rewrites it in normal form and scans the seats
 * for a match.
 */
#include "check_seat_code.h"

#include "core/console.h"
#include "seatmap/seat_code_value.h"

#include <algorithm>

namespace {

bool inRange(int value)
{
    return value >= 1 && value <= 99;
}

int seatCount(const Console &console)
{
    // SeatCount is clamped to 0..MaxSeats so the seat loops stay inside the tables.
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

bool hasBox(const Console &console, int seat)
{
    return !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty();
}

int checkRowColumn(const Console &console, QString &code, qsizetype letters, qsizetype hyphens)
{
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    // Example: "01-2" has four characters and one hyphen. Row 1 and column 2 are kept, and the
    // code becomes "1-2", which is compared with each seat's trimmed Row and Col joined by a
    // hyphen.
    if (dash < 0 || dash == code.size() - 1 || letters != 0 || hyphens != 1 || code.size() < 3 || code.size() > 5)
        return SeatCodeBadForm;
    const int row = LeadingWholeNumber(code.left(dash));
    const int col = LeadingWholeNumber(code.mid(dash + 1));
    if (!inRange(row) || !inRange(col))
        return SeatCodeBadForm;
    code = QStringLiteral("%1-%2").arg(row).arg(col);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        if (locate.Row.trimmed() + QLatin1Char('-') + locate.Col.trimmed() == code && hasBox(console, seat))
            return SeatCodeFound;
    }
    return SeatCodeNoSeat;
}

int checkLetter(const Console &console, QString &code, qsizetype letters, qsizetype hyphens)
{
    // The first character must be the only letter, and no hyphen is allowed. For example, "b05"
    // has already been upper-cased to "B05" and is rewritten as "B5".
    if (hyphens != 0 || letters != 1 || code.size() < 2 || code[0] < u'A' || code[0] > u'Z')
        return SeatCodeBadForm;
    const int number = LeadingWholeNumber(code.mid(1));
    if (!inRange(number))
        return SeatCodeBadForm;
    code = code.left(1) + QString::number(number);
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (console.seats.PcNo[seat] == code && hasBox(console, seat))
            return SeatCodeFound;
    }
    return SeatCodeNoSeat;
}

} // namespace

int CheckSeatCode(Console &console, QString &code, bool forceLetterForm)
{
    code = code.trimmed().toUpper();
    const qsizetype letters =
        std::count_if(code.cbegin(), code.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    const qsizetype hyphens = code.count(QLatin1Char('-'));
    const AdvanceOptions &o = console.options;
    const bool letterForm = forceLetterForm || (!o.OptRefLocate && o.OptPcNoLimit);
    const int result = letterForm ? checkLetter(console, code, letters, hyphens)
                                  : checkRowColumn(console, code, letters, hyphens);
    console.classes.CellValueAccepted = result == SeatCodeFound;
    return result;
}
