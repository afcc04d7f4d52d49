#pragma once

#include <QString>

class Console;

// Answers of CheckSeatCode.
enum SeatCodeCheck : int {
    SeatCodeFound = 1,   // well formed, and a seat with a box code has it
    SeatCodeBadForm = 2, // not a code of the form in force (an empty code too)
    SeatCodeNoSeat = 3,  // well formed, but no seat with a box code has it
};

// Whether students are placed by PC number (letter form, "B5") rather than
// by the desk's row and column ("1-2").
bool SeatCodesUseLetterForm(const Console &console);

// Brings a student's seat code into its normal form and looks for the seat
// it names. The code comes back trimmed and upper-cased whatever the
// answer, and in its normal form when it is well formed: row "-" column
// without leading zeros ("01-02" -> "1-2"), or one letter and a number
// without leading zeros ("b05" -> "B5"); both numbers 1 to 99. The letter
// form applies when forced (the PC-number page) or when the options place
// students by PC number; a seat counts only when its first VOQ code is not
// blank. Sets CellValueAccepted to whether the seat was found.
int CheckSeatCode(Console &console, QString &code, bool forceLetterForm);
