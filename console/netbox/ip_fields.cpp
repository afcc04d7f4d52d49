/*
 * Checks for the IP fields: which typed characters a prefix octet keeps, and how a field's text
 * becomes a decimal from 0 to 255, with out-of-range numbers rejected before any rounding.
 */
#include "netbox/ip_fields.h"

#include "seatmap/seat_code_value.h"

bool IsIpPrefixCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('#') || c == QLatin1Char('$')
           || c == QLatin1Char('.');
}

std::optional<QString> IpFieldValue(const QString &text)
{
    const double number = LeadingNumber(text);
    // Outside every whole number's reach first: the rounding would wrap.
    if (number < -1 || number > 256)
        return std::nullopt;
    const int value = LeadingWholeNumber(text);
    if (value < 0 || value > 255)
        return std::nullopt;
    return QString::number(value);
}
