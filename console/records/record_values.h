#pragma once

#include <QString>

// How the class records read and write their decimal values.

// The value of a text by its leading number, as the records have always
// been read: blanks and tabs anywhere are passed over ("+ 12.0" is 12),
// and a text without a leading number ("", "?") is 0.
double RecordValue(const QString &text);

// A value as "##0.0": at least one integer digit and one decimal, halves
// of the last digit away from zero (12.5, -3.0, 0.0).
QString TenthsText(double value);
// The same for a value held in single precision: it is read as its seven
// significant digits first, so 80.4f gives 80.4 and not 80.3999.
QString TenthsText(float value);

// A value with as many decimals as it needs and no blanks (170, 85.5).
QString PlainNumberText(double value);

// The number that a whole value text holds (blanks around it allowed), as
// a record's score or bonus must be; false for anything else.
bool ReadRecordNumber(const QString &text, double &value);
