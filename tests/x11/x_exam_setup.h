#pragma once

#include "x_session.h"

// The exam preparation window and, in its client area, the "Questions"
// field, the first answer box and OK.
inline constexpr const char *ExamSetupTitle = "^Exam preparation$";
inline constexpr QPoint ExamSetupCount{190, 149};
inline constexpr QPoint ExamSetupFirstAnswer{331, 47};
inline constexpr QPoint ExamSetupOk{462, 501};

// As a teacher fills the window in: a click into "Questions", 5 and Enter,
// a click into the first answer box, B D A E C.
inline void TypeFiveAnswers(XSession &x, const XSession::Window &setup)
{
    x.click(setup.client.topLeft() + ExamSetupCount);
    x.settle(300);
    x.type(QStringLiteral("5"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(setup.client.topLeft() + ExamSetupFirstAnswer);
    x.settle(300);
    x.type(QStringLiteral("BDAEC"));
    x.settle(300);
}
