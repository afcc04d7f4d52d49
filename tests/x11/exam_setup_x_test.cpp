// The exam setup window under a real window manager: opened from the
// quiz's first item, on top and centred over the main window; the teacher
// clicks into "Questions", types 5 and Enter, clicks the first answer box
// and types B D A E C, then OK. The count and the answers reach the main
// window's status bar.
#include "x_exam_setup.h"
#include "x_session.h"
#include "x_titles.h"

#include <gtest/gtest.h>

namespace {

// The status bar's question count, in the main window.
constexpr QRect CountPanel{438, 752, 44, 16};

} // namespace

TEST(ExamSetupX, ACountAndAnswersTypedAfterClicksAreTaken)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(8));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    // "Quiz" in slot 7 of the function frame; "Exam preparation" is the
    // first of its items.
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 7));
    x.settle(800);
    x.framesUntilQuiet();
    const QImage countBefore = x.screenshot().copy(CountPanel.translated(main.client.topLeft()));

    x.click(main.client.topLeft() + slotCentre(ItemFrame, 1));
    const XSession::Window shown = x.waitForWindow(QLatin1String(ExamSetupTitle));
    ASSERT_TRUE(shown.valid());
    x.settle(500);
    const XSession::Window form = x.window(shown.id);
    ASSERT_TRUE(form.valid());
    EXPECT_TRUE(x.dialogPlacementFaults(form, main).isEmpty()) << x.dialogPlacementFaults(form, main).join(", ").toStdString();

    TypeFiveAnswers(x, form);
    x.click(form.client.topLeft() + ExamSetupOk);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ExamSetupTitle))) << "OK refused: the count or the answers were lost";
    x.settle(500);

    // The panel said 1 before; it says 5 now (a refused count would have
    // left it as it was).
    const QImage countAfter = x.screenshot().copy(CountPanel.translated(main.client.topLeft()));
    EXPECT_NE(countAfter, countBefore);
}
