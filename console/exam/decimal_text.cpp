#include "exam/decimal_text.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <string>

namespace {

constexpr double PowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// The text of a count of units of the last decimal: at least one digit
// before the point.
QString unitsText(bool negative, quint64 units, int decimals)
{
    char digits[32];
    int n = 0;
    do {
        digits[n++] = char('0' + units % 10);
        units /= 10;
    } while (units != 0 || n <= decimals);
    char out[40];
    int length = 0;
    if (negative)
        out[length++] = '-';
    for (int i = n - 1; i >= 0; --i) {
        out[length++] = digits[i];
        if (i == decimals && decimals > 0)
            out[length++] = '.';
    }
    return QString::fromLatin1(out, length);
}

} // namespace

// Statistics format thousands of these per page: plain arithmetic on the
// decimal digits, no pattern compiled per call.
QString DecimalText(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value))
        return QString::number(value);
    // Most numbers lie far from a half of the last decimal: neither their
    // fifteen digits nor the scaling can move them across it, and they
    // round as they stand. Below 10^7 units both stay under 10^-7 of a
    // unit, so a distance of 10^-6 from the half is safe. A number that
    // scales to a half exactly lies within 2^-53 of it, so its fifteen
    // digits read the half itself, which goes up.
    if (decimals < int(std::size(PowersOfTen))) {
        const double scaled = std::fabs(value) * PowersOfTen[decimals];
        if (scaled < 1e7) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (fraction == 0.5 || std::fabs(fraction - 0.5) > 1e-6) {
                const quint64 units = quint64(whole) + (fraction >= 0.5 ? 1 : 0);
                return unitsText(value < 0 && units != 0, units, decimals);
            }
        }
    }
    // The decimal digits of the number as it reads: d.dddddddddddddde+XX
    // (Qt's conversion, whose ties at the fifteenth digit go up).
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    std::string digits;
    digits.reserve(size_t(decimals) + 24);
    for (qsizetype i = 0; i < e; ++i) {
        if (scientific.at(i) != u'.')
            digits += char(scientific.at(i).unicode());
    }
    const int exponent = QStringView(scientific).mid(e + 1).toInt();
    int pointAt = exponent + 1; // digits before the point
    if (pointAt < 0) {
        digits.insert(0, size_t(-pointAt), '0');
        pointAt = 0;
    }
    const size_t keep = size_t(pointAt + decimals);
    if (keep < digits.size()) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = int(keep) - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0) {
                ++digits[size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    // At least one digit before the point, no leading zeros before others.
    size_t wholeStart = 0;
    while (wholeStart + 1 < size_t(pointAt) && digits[wholeStart] == '0')
        ++wholeStart;
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(digits.size() + 3);
    if (value < 0 && !zero)
        out += '-';
    if (pointAt == 0)
        out += '0';
    else
        out.append(digits, wholeStart, size_t(pointAt) - wholeStart);
    if (decimals > 0) {
        out += '.';
        out.append(digits, size_t(pointAt), size_t(decimals));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}
