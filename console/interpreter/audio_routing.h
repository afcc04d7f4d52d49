#pragma once

#include <QString>

// Audio routing and the interpreter system.

// The name part of an examinee list entry ("12.  Ann" gives "Ann"): the
// trimmed text after the first "." of the trimmed entry; the whole trimmed
// entry when it has no "."; the trimmed text before it when that "." ends
// the entry.
QString GetBoothLabelText(const QString &text);
