#pragma once

#include <QString>

// The number at the start of a text, as the stored codes are read: leading
// blanks are skipped, an optional sign and digits (with a decimal part) are
// taken, and a text without a leading number reads as 0 ("?" and "" give 0,
// "-3" gives -3, "12ab" gives 12).
double LeadingNumber(const QString &text);

// LeadingNumber rounded to a whole number (halves to even, as the stored
// codes were always compared); 0 when it is beyond an int ("99999999999").
int LeadingWholeNumber(const QString &text);
// LeadingNumber without its fraction, for names read as numbers ("07",
// "12 (Ann)"); 0 beyond an int as above.
int LeadingIntegerPart(const QString &text);
