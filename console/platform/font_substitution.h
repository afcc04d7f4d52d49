#pragma once

#include <QString>

// The stored font faces are the original platform's ("新細明體", "MS Sans
// Serif", "Lucida Console"); they stay as they are in the variables and the
// language files, and this maps them to faces installed here (Noto Sans CJK
// TC, DejaVu). A face with no mapping is kept when installed, else the
// default sans face stands in.
QString SubstituteFontFace(const QString &storedFace);
