/*
 * Normalises a seat code typed for a student and checks it against the seat tables. CheckSeatCode
 * trims and upper-cases the code, counts its letters and hyphens, then hands it to the row-column
 * check or the letter check. Each check rewrites the code in normal form before it searches seats
 * 1 to SeatCount, capped at MaxSeats. The search matches the seat-locate row and column, or the PC
 * number, and counts only seats whose first VOQ code is not blank. The result also sets the
 * roster's CellValueAccepted flag.
 */
#include "seatmap/check_seat_code.h"

#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_code_value.h"
#include "seatmap/seatmap_state.h"

namespace {

bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isCodeNumber(int n)
{
    return n >= 1 && n <= 99;
}

int seatRows(const Console &console)
{
    // Clamping keeps a SeatCount below 0 or above MaxSeats from making the loops index past the
    // seat tables.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

bool hasVoqCode(const Console &console, int seat)
{
    return !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty();
}

// Row-column form: "r-c", 3 to 5 characters, one hyphen, no letter, both
// numbers 1 to 99.
int checkRowColumn(const Console &console, QString &code, int letters, int hyphens)
{
    const qsizetype dash = code.indexOf(u'-');
    // A trailing hyphen such as "3-" is rejected here, and the length limits allow codes from
    // "1-2" up to "12-34".
    if (dash < 0 || dash == code.size() - 1 || letters != 0 || hyphens != 1 || code.size() < 3
        || code.size() > 5)
        return SeatCodeBadForm;
    const int row = LeadingWholeNumber(code.left(dash));
    const int col = LeadingWholeNumber(code.mid(dash + 1));
    if (!isCodeNumber(row) || !isCodeNumber(col))
        return SeatCodeBadForm;
    // The code is rebuilt from the parsed numbers, so "01-02" becomes "1-2", and it is compared
    // with the trimmed locate row and column joined the same way.
    code = QString::number(row) + u'-' + QString::number(col);
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[seat];
        if (locate.Row.trimmed() + u'-' + locate.Col.trimmed() == code && hasVoqCode(console, seat))
            return SeatCodeFound;
    }
    return SeatCodeNoSeat;
}

// Letter form: one letter first, then a number 1 to 99, no hyphen.
int checkLetter(const Console &console, QString &code, int letters, int hyphens)
{
    // The letter count covers the whole code, so "B5C" fails here with two letters even though it
    // starts with a letter.
    if (hyphens != 0 || letters != 1 || code.size() < 2 || !isLetter(code.front()))
        return SeatCodeBadForm;
    const int number = LeadingWholeNumber(code.mid(1));
    if (!isCodeNumber(number))
        return SeatCodeBadForm;
    // E.g. "B05" gives the number 5 and the code "B5", which must then equal a seat's PcNo
    // exactly.
    code = code.left(1) + QString::number(number);
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        if (console.seatmap.PcNo[seat] == code && hasVoqCode(console, seat))
            return SeatCodeFound;
    }
    return SeatCodeNoSeat;
}

} // namespace

bool SeatCodesUseLetterForm(const Console &console)
{
    return !console.options.OptRefLocate && console.options.OptPcNoLimit;
}

int CheckSeatCode(Console &console, QString &code, bool forceLetterForm)
{
    code = code.trimmed().toUpper();
    int letters = 0;
    int hyphens = 0;
    for (const QChar c : code) {
        letters += isLetter(c) ? 1 : 0;
        hyphens += c == u'-' ? 1 : 0;
    }
    // The letter form is chosen when it is forced or set by the options; otherwise the row-column
    // check runs, and that check rejects any code containing a letter.
    const int result = forceLetterForm || SeatCodesUseLetterForm(console)
        ? checkLetter(console, code, letters, hyphens)
        : checkRowColumn(console, code, letters, hyphens);
    console.roster.CellValueAccepted = result == SeatCodeFound;
    return result;
}
