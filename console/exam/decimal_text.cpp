#include "exam/decimal_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString DecimalText(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value))
        return QString::number(value);
    // The decimal digits of the number as it reads: d.dddddddddddddde+XX.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e).remove(QLatin1Char('.'));
    int pointAt = scientific.mid(e + 1).toInt() + 1; // digits before the point
    if (pointAt < 0) {
        digits.prepend(QString(-pointAt, u'0'));
        pointAt = 0;
    }
    const int keep = pointAt + decimals;
    if (keep < digits.size()) {
        const bool up = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits.at(i) == u'9'; --i)
                digits[i] = u'0';
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                digits.prepend(u'1');
                ++pointAt;
            }
        }
    } else {
        digits += QString(keep - digits.size(), u'0');
    }
    QString whole = digits.left(pointAt);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    whole.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    const QString fraction = digits.mid(pointAt, decimals);
    const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    const QString sign = value < 0 && !zero ? QStringLiteral("-") : QString();
    return sign + whole + (decimals > 0 ? QLatin1Char('.') + fraction : QString());
}
