/*
 * Reads and writes the decimal values of class records: a tolerant reading by leading number, a
 * strict reading of whole values, and texts with one decimal or with as many as needed.
 */
#include "records/record_values.h"

#include "exam/decimal_text.h"
#include "seatmap/seat_code_value.h"

#include <QRegularExpression>


double RecordValue(const QString &text)
{
    // A text without blanks or tabs is read without a copy.
    if (!text.contains(u' ') && !text.contains(u'\t'))
        return LeadingNumber(text);
    QString packed = text;
    packed.remove(QLatin1Char(' '));
    packed.remove(QLatin1Char('\t'));
    return LeadingNumber(packed);
}

QString TenthsText(double value)
{
    return DecimalText(value, 1);
}

QString TenthsText(float value)
{
    return DecimalText(QString::number(double(value), 'g', 7).toDouble(), 1);
}

QString PlainNumberText(double value)
{
    // Fifteen significant digits, as sums of tenths read back without the
    // noise of binary fractions (0.1 + 0.2 is 0.3).
    const QString text = QString::number(value, 'g', 15);
    // A negative zero prints as "-0" and is written "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool ReadRecordNumber(const QString &text, double &value)
{
    // "12." and ".5" pass; "1e3", "" and "1 2" fail and leave value untouched.
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return false;
    value = trimmed.toDouble();
    return true;
}
