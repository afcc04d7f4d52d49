// When the application tells the console's windows to follow the model:
// once the handling of each event that may change it is over, before a
// wait inside a handler and again at its end, and never for the windows'
// own drawing or a quiet timer's tick.
#include "platform/console_application.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// An object whose posted event runs a handler, as a click runs the
// console's code.
class Handler : public QObject {
public:
    explicit Handler(std::function<void()> run) : run_(std::move(run)) {}
    static const QEvent::Type Type;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == Type)
            run_();
    }

private:
    std::function<void()> run_;
};

const QEvent::Type Handler::Type = QEvent::Type(QEvent::registerEventType());

// Runs the events for a while, as the program's loop does between a
// teacher's steps.
void runEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class ConsoleApplicationTest : public ::testing::Test {
protected:
    ConsoleApplicationTest()
    {
        app = ConsoleApplication::instance();
        app->setSettle([this] { settled.push_back(model); });
        app->setAfterSettle([this](const QString &) { ++checks; });
        runEvents(20); // what was pending before the test
        settled.clear();
        checks = 0;
    }
    ~ConsoleApplicationTest() override
    {
        app->setSettle({});
        app->setAfterSettle({});
    }

    ConsoleApplication *app = nullptr;
    int model = 0;
    std::vector<int> settled;
    int checks = 0;
};

} // namespace

TEST_F(ConsoleApplicationTest, TheWindowsFollowOnceEachEventThatMayChangeThemHasBeenHandled)
{
    ASSERT_NE(app, nullptr) << "the test programs run under the console's application";
    struct Case {
        const char *what;
        std::function<void()> cause;
        size_t settles;
    };
    QWidget window;
    window.resize(100, 100);
    window.show();
    runEvents(20);
    QTimer quiet;
    MarkQuietTimer(quiet);
    QTimer plain;
    Handler handler([this] { model += 1; });
    const Case cases[] = {
        {"a handler's event", [&] { QCoreApplication::postEvent(&handler, new QEvent(Handler::Type)); }, 1},
        {"a repaint", [&] { window.update(); }, 0},
        {"a quiet timer's tick", [&] { quiet.start(1); }, 0},
        {"a quiet tick that changes the model",
         [&] {
             QObject::connect(&quiet, &QTimer::timeout, &window, [this] {
                 ++model;
                 WindowsOutOfDate();
             });
             quiet.start(1);
         },
         1},
        {"a plain timer's tick",
         [&] {
             plain.setSingleShot(true);
             plain.start(1);
         },
         1},
        {"a change made outside any event", [&] { app->windowsOutOfDate(); }, 1},
    };
    for (const Case &k : cases) {
        settled.clear();
        k.cause();
        runEvents(30);
        quiet.stop();
        // A quiet timer may tick several times in the while.
        EXPECT_EQ(std::min(settled.size(), size_t(1)), k.settles) << k.what;
        if (k.settles == 0) {
            EXPECT_TRUE(settled.empty()) << k.what;
        }
    }
}

TEST_F(ConsoleApplicationTest, AWaitInsideAHandlerShowsItsChangesSoFarAndItsEndShowsTheRest)
{
    Handler handler([this] {
        model = 1;
        // A wait as the console waits for a box: a nested loop, ended by
        // a tick that by itself changes nothing.
        QEventLoop loop;
        QTimer end;
        MarkQuietTimer(end);
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        end.start(30);
        loop.exec();
        model = 2;
    });
    QCoreApplication::postEvent(&handler, new QEvent(Handler::Type));
    runEvents(100);
    ASSERT_FALSE(settled.empty());
    EXPECT_EQ(settled.front(), 1) << "shown while the handler waits";
    EXPECT_EQ(settled.back(), 2) << "and once more at its end";
}

TEST_F(ConsoleApplicationTest, TheCheckRunsWhereTheWindowsFollowAndAfterQuietTicks)
{
    QTimer quiet;
    MarkQuietTimer(quiet);
    quiet.start(5);
    runEvents(60);
    quiet.stop();
    EXPECT_TRUE(settled.empty()) << "a quiet tick brings nothing up to date";
    EXPECT_GT(checks, 0) << "but whether it left a window stale is checked";
}
