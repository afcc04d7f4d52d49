#include "seatmap/seat_code_value.h"

#include <cmath>

double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == QLatin1Char('.')))
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

namespace {

// A whole value read from a text as an int; 0 beyond what an int holds.
int wholeInRange(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9)
        return 0;
    return int(value);
}

} // namespace

int LeadingWholeNumber(const QString &text)
{
    return wholeInRange(std::nearbyint(LeadingNumber(text)));
}

int LeadingIntegerPart(const QString &text)
{
    return wholeInRange(std::trunc(LeadingNumber(text)));
}
