// The teaching-type question on the console started as the program starts
// it with the ask option on: what the teacher does in it is the run's
// teaching type.
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "options/teach_type_select_form.h"
#include "support/test_console_app.h"
#include "window_input.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// What the teacher does in the question window, one value per test case.
enum class Teacher { OkAsItStands, PickGeneralThenOk, PickGeneralThenCloseBox, PickGeneralAndBackThenOk };

// One test case: the teacher's actions, the teaching type expected afterwards, and the name given
// to the instantiated test.
struct TeachTypeCase {
    Teacher teacher;
    int teachType;
    const char *name;
};

class TeachTypeAtStartUp : public ::testing::TestWithParam<TeachTypeCase> {};

TEST_P(TeachTypeAtStartUp, TheChoiceIsTheRunsTeachingType)
{
    TestConsoleApp app;
    app->options.OptAskTeachType = true;
    ASSERT_TRUE(SaveAdvanceOptions(app.console()));
    // TeachType is set to 2 first, so the check inside the window shows it was reset to 1 before
    // the window came up.
    app->runtime.TeachType = 2; // whatever came before, the window starts at 1
    const Teacher teacher = GetParam().teacher;
    // The callback is queued before start() and fires once the question's modal loop runs; reached
    // records that it did.
    const auto reached = whenModalIsUp<TeachTypeSelectForm>([&app, teacher](TeachTypeSelectForm &form) {
        EXPECT_TRUE(form.TOption(1)->isChecked());
        EXPECT_EQ(app->runtime.TeachType, 1);
        if (teacher != Teacher::OkAsItStands)
            mouseClick(form.TOption(2));
        if (teacher == Teacher::PickGeneralAndBackThenOk)
            mouseClick(form.TOption(1));
        // Closing the window by its close box keeps type 1 even after option 2 was picked; only OK
        // takes the picked option, as the case table expects.
        if (teacher == Teacher::PickGeneralThenCloseBox)
            form.close();
        else
            mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    });
    // start() runs the question modally. It must return Running, and reached must be set, or the
    // callback never ran.
    ASSERT_EQ(app.start(), StartupResult::Running);
    EXPECT_TRUE(*reached);
    EXPECT_EQ(app->runtime.TeachType, GetParam().teachType);
}

// The generator's results must be valid test names, so each case carries a fixed identifier such
// as "CloseBox".
INSTANTIATE_TEST_SUITE_P(, TeachTypeAtStartUp,
                         ::testing::Values(TeachTypeCase{Teacher::OkAsItStands, 1, "OkAsItStands"},
                                           TeachTypeCase{Teacher::PickGeneralThenOk, 2, "PickGeneralThenOk"},
                                           TeachTypeCase{Teacher::PickGeneralThenCloseBox, 1, "CloseBox"},
                                           TeachTypeCase{Teacher::PickGeneralAndBackThenOk, 1, "PickBackThenOk"}),
                         [](const ::testing::TestParamInfo<TeachTypeCase> &info) { return info.param.name; });

// At start-up the main window has its size and place before it shows: the
// question stands centred on the place where the main window then shows,
// not on a small window at the screen's corner.
TEST(TeachTypeAtStartUpPlace, TheQuestionStandsCentredOnTheMainWindowsPlace)
{
    TestConsoleApp app;
    app->options.OptAskTeachType = true;
    ASSERT_TRUE(SaveAdvanceOptions(app.console()));
    QRect question;
    // The question's geometry is read inside its modal loop, before the main window shows.
    const auto reached = whenModalIsUp<TeachTypeSelectForm>([&](TeachTypeSelectForm &form) {
        question = form.geometry();
        mouseClick(form.SetButton());
    });
    ASSERT_EQ(app.start(), StartupResult::Running);
    ASSERT_TRUE(*reached);
    const QRect shown = app->mainwin.MainWindow->geometry();
    ASSERT_TRUE(app->mainwin.MainWindow->isVisible());
    // The main window must be at least 1000 wide, so a question centred on a small default window
    // would fail the checks below.
    EXPECT_GE(shown.width(), 1000) << "the main window shows at its own size";
    // The two centres may differ by at most 24 pixels on each axis.
    const QPoint offCentre = question.center() - shown.center();
    EXPECT_LE(std::abs(offCentre.x()), 24) << question.center().x() << " against " << shown.center().x();
    EXPECT_LE(std::abs(offCentre.y()), 24) << question.center().y() << " against " << shown.center().y();
}

TEST(TeachTypeAtStartUpWithout, TheAskOptionOffAsksNothingAndTeachesGlobally)
{
    TestConsoleApp app;
    ASSERT_FALSE(app->options.OptAskTeachType);
    // A window shown by the start is closed and named here.
    auto shown = std::make_shared<QString>();
    QTimer::singleShot(0, [shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            *shown = modal->objectName();
            modal->close();
        }
    });
    ASSERT_EQ(app.start(), StartupResult::Running);
    // If start() opens no modal window, the timer has not fired yet. processEvents lets it run, so
    // an empty name really means no window came up.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown->isEmpty()) << shown->toStdString();
    // Without the question, the run's teaching type is 1.
    EXPECT_EQ(app->runtime.TeachType, 1);
}

TEST(TeachTypeAtStartUpIn, ChineseTheWindowSpeaksChinese)
{
    TestConsoleApp app;
    app->options.OptAskTeachType = true;
    // With OptTextLang set to 1, the window is expected to show the Chinese title, option texts
    // and button text below.
    app->options.OptTextLang = 1;
    ASSERT_TRUE(SaveAdvanceOptions(app.console()));
    const auto reached = whenModalIsUp<TeachTypeSelectForm>([](TeachTypeSelectForm &form) {
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8("教學方式"));
        EXPECT_EQ(form.TOption(1)->text(), QString::fromUtf8("全方位教學"));
        EXPECT_EQ(form.TOption(2)->text(), QString::fromUtf8("一般性教學"));
        EXPECT_EQ(form.SetButton()->text(), QString::fromUtf8("確定"));
        mouseClick(form.SetButton());
    });
    ASSERT_EQ(app.start(), StartupResult::Running);
    EXPECT_TRUE(*reached);
}

} // namespace
