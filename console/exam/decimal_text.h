#pragma once

#include <QString>

// A number with a fixed count of decimals ("0.0", "0.00"), rounded as the
// number reads in decimal (to 15 significant digits): halves go away from
// zero, so 6.25 gives "6.3" and 2.675 gives "2.68". At least one digit
// stands before the point.
QString DecimalText(double value, int decimals);
