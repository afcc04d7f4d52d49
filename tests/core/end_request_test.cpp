// SIGTERM ends the console whatever window is open: a message box during
// the start, a question while a function runs. The console is built and
// started as the program does it (its own message box window, the
// termination watcher as main sets it up).
#include "app/shutdown.h"
#include "app/startup.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/option_record.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "platform/close_request.h"
#include "platform/display_metrics.h"
#include "support/test_console_app.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class EndRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // Should a box stay up, the test fails instead of waiting for ever.
        QTimer::singleShot(15000, &guard, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isModal()) {
                    boxLeftOpen = true;
                    window->close();
                }
            }
        });
        Console &c = t.console();
        // A task bar that does not hide itself: the start warns in a box.
        c.runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1024, 768), 16, 120, false);
        // The box as the program shows it (the test console answers its
        // own); the test notes what it said and raises SIGTERM while it is up.
        InstallMessageBoxWindow(c);
        const MessageResponder box = c.messageResponder;
        c.messageResponder = [this, box](const MessageRequest &request) {
            shown << request.text;
            if (shown.size() < signalAtMessage)
                return int(MsgOk); // answered by the teacher
            if (shown.size() == signalAtMessage)
                QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            return box(request);
        };
    }

    // Runs the event loop until the console has gone through its shutdown.
    bool waitForTheEnd()
    {
        QDeadlineTimer deadline(30000);
        while (!(t->core.AppClosingFlag && !t->core.ShuttingDown) && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return t->core.AppClosingFlag && !t->core.ShuttingDown;
    }

    QObject guard; // ends the guard's timer with the test
    TestConsoleApp t;
    CloseRequestWatcher watcher{[this] { RequestConsoleEnd(t.console()); }};
    QStringList shown;
    int signalAtMessage = 1;
    bool boxLeftOpen = false;
};

} // namespace

TEST_F(EndRequest, SigtermWhileTheStartShowsAMessageBoxEndsTheConsole)
{
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(shown.value(0), t->texts.value("MStr_SetBarAutoHide"));
    EXPECT_TRUE(t->core.EndRequested);
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_FALSE(boxLeftOpen);
    EXPECT_FALSE(t->mainwin.MainWindow->isVisible());
    EXPECT_TRUE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/") + QLatin1String(TeacherInfoFile)))
        << "the shutdown saved the teacher list";
}

// A function runs on the hardware and a question is up: the end asks
// neither "Please cancel current operation." nor about pending work.
TEST_F(EndRequest, SigtermWhileAFunctionRunsAndAQuestionIsUpEndsTheConsole)
{
    signalAtMessage = 2;
    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_FALSE(t->core.EndRequested);
    t->core.CurrentFunction = 2;
    t->options.OptSkipHardware = false;
    QTimer::singleShot(0, [this] {
        ShowMessage(t.console(), QStringLiteral("A question"), 65, t->texts.value("MStr_Message"), true);
    });
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_EQ(shown, (QStringList{t->texts.value("MStr_SetBarAutoHide"), QStringLiteral("A question")}));
    EXPECT_FALSE(boxLeftOpen);
    EXPECT_FALSE(t->mainwin.MainWindow->isVisible());
}
