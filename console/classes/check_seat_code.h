#pragma once

#include <QString>

class Console;

// Answers of CheckSeatCode.
enum SeatCodeCheck : int { SeatCodeFound = 1, SeatCodeBadForm = 2, SeatCodeNoSeat = 3 };

// Brings a student's seat code into its normal form and looks for the seat
// it names. The code comes back trimmed and upper-cased, and normalised when
// it is well formed. The row-column form ("1-2", row and column 1 to 99)
// names the seat with that seat-locate code; the letter form ("B5", a
// letter and a number 1 to 99) names the seat with that PC number. The
// letter form applies when forced (the PC-number page), or when seat codes
// are not in row-column form and the PC-number limit is lifted. Only seats
// with a first VOQ box code count. Every call sets CellValueAccepted.
int CheckSeatCode(Console &console, QString &code, bool forceLetterForm);
