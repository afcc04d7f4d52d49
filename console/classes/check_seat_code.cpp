#include "check_seat_code.h"

#include "core/console.h"

namespace {

constexpr int BadForm = 2;

} // namespace

int CheckSeatCode(const Console &console, QString &text, int mode)
{
    text = text.trimmed().toUpper();
    if (mode != -1 || text.size() < 2 || text[0] < u'A' || text[0] > u'Z')
        return BadForm;
    const QStringView digits = QStringView(text).mid(1);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return BadForm;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1 || number > 99)
        return BadForm;
    text = text.left(1) + QString::number(number);
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        if (!console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty() && console.seats.PcNo[seat] == text)
            return 1;
    }
    return 3;
}
