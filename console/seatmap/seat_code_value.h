#pragma once

#include <QString>

// The number at the start of a text, as the stored codes are read: leading
// blanks are skipped, an optional sign and digits (with a decimal part) are
// taken, and a text without a leading number reads as 0 ("?" and "" give 0,
// "-3" gives -3, "12ab" gives 12).
double LeadingNumber(const QString &text);

// LeadingNumber rounded to a whole number (halves to even, as the stored
// codes were always compared).
int LeadingWholeNumber(const QString &text);
