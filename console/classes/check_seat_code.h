#pragma once

#include <QString>

class Console;

// Checks and normalises a seat code typed by the teacher. Mode -1 (PC
// number): the trimmed, upper-cased text must be one letter followed by a
// number 1 to 99, and becomes the letter and the number without leading
// zeros ("B05" -> "B5"); the answer is 1 when a seat with a VOQ code has that
// PC number, 3 when none has, 2 for any other text (left trimmed and upper
// case).
int CheckSeatCode(const Console &console, QString &text, int mode);
