// The check that a step left a console window stale: what the windows show
// a teacher, compared before and after a forced redraw, names each widget
// that did not follow the model, and the running console reports it after
// the step that left it.
#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/windows_as_shown.h"
#include "panel/panel_state.h"
#include "platform/console_application.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class StaleWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_EQ(lab.start(), StartupResult::Running);
        c().mainwin.MainWindow->show();
        lab.framesWithin(300);
    }
    Console &c() { return lab.console(); }

    FakeHostConsole lab;
};

bool named(const QStringList &lines, const QString &what)
{
    return !lines.filter(what).isEmpty();
}

} // namespace

TEST_F(StaleWindows, AChangeNobodyShowedIsNamedWithItsWidgetUntilTheWindowsAreBroughtUpToDate)
{
    EXPECT_EQ(StaleWindowWidgets(c()), QStringList()) << "the started console shows its model";
    // Changes of the model made outside the handling of any event, as a
    // handler that runs outside one would leave them.
    c().mainwin.StatusPanelText[2] = QStringLiteral("Seat 7");
    View(c(), ConsoleWindow::Main).ClassComboEnabled = false;
    View(c(), ConsoleWindow::Main).FunctionButtonOn[3] = true;
    const QStringList stale = StaleWindowWidgets(c());
    EXPECT_EQ(stale.size(), 3) << stale.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(named(stale, QStringLiteral("/StatusPanel2 showed shown")));
    EXPECT_TRUE(named(stale, QStringLiteral("text \"Seat 7\"")));
    EXPECT_TRUE(named(stale, QStringLiteral("/ClassCombo showed shown at")));
    EXPECT_TRUE(named(stale, QStringLiteral("/ConsolePanelView#0 showed an older picture and should show frames")));
    EXPECT_TRUE(named(stale, QStringLiteral("frame 1.0: [1 "))) << "the function buttons' frame";
    EXPECT_EQ(StaleWindowWidgets(c()), QStringList()) << "the forced redraw brought them up to date";
}

TEST_F(StaleWindows, AStepThatLeavesAWindowStaleIsReportedAndAnEventsHandlingIsShownAtOnce)
{
    QStringList findings;
    lab.app.staleWindow = [&findings](const QString &finding) { findings << finding; };
    // A quiet timer's tick that changes the model without saying so.
    QTimer quiet;
    MarkQuietTimer(quiet);
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, [this] { c().mainwin.StatusPanelText[2] = QStringLiteral("Seat 7"); });
    quiet.start(1);
    ASSERT_TRUE(runEventsUntil([&findings] { return !findings.isEmpty(); }, 2000));
    EXPECT_EQ(findings.size(), 1) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(named(findings, QStringLiteral("left stale after ")));
    EXPECT_TRUE(named(findings, QStringLiteral("/StatusPanel2 showed")));

    // The same change by a timer of the console's that is not quiet: the
    // windows follow once its tick has been handled.
    findings.clear();
    QTimer::singleShot(1, [this] { c().mainwin.StatusPanelText[2] = QStringLiteral("Seat 8"); });
    ASSERT_TRUE(runEventsUntil([this] { return c().mainwin.MainWindow->StatusPanel(2)->text() == "Seat 8"; }, 2000));
    EXPECT_EQ(findings, QStringList());
}


