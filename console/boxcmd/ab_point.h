#pragma once

#include <QtGlobal>

// One A-B repeat point: the seconds within the minute and the minutes (not
// reduced to hours) of its start A and its end B.
struct AbPoint {
    qint16 ASecond = 0;
    qint16 AMinute = 0;
    qint16 BSecond = 0;
    qint16 BMinute = 0;
    friend bool operator==(const AbPoint &, const AbPoint &) = default;
};

inline constexpr int AbPointCount = 20;
