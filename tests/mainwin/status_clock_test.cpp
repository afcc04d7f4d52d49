// The status bar's clock on the running console: it looks at the time each
// second and redraws the date and time panels only when what they show
// turns (the minute, the day); the rest of the window is left alone, and
// what the teacher changes is drawn at once, not at the clock's next tick.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/teacher_class_frame.h"
#include "seatmap/seat_map_widget.h"
#include "mainwin/main_window.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "texts/language_codes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

// The paints of every widget of a window, by widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget &window)
    {
        window.installEventFilter(this);
        for (QWidget *child : window.findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    std::map<QObject *, int> byWidget;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++byWidget[watched];
        return false;
    }
    int of(QObject *widget) const
    {
        const auto found = byWidget.find(widget);
        return found == byWidget.end() ? 0 : found->second;
    }
    int total() const
    {
        int sum = 0;
        for (const auto &[widget, count] : byWidget)
            sum += count;
        return sum;
    }
};

class StatusClock : public ::testing::Test {
protected:
    // Italian: a language that writes the time in a locale of its own.
    void SetUp() override { startIn(3); }
    void startIn(int language)
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, [language](AdvanceOptions &o) { o.OptTextLang = language; });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        clock = main().findChild<QTimer *>(QStringLiteral("StatusClock"));
        ASSERT_TRUE(clock);
        // Its second comes at once: the test clock says which second it is.
        clock->setInterval(1);
        settle();
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }

    // The clock shows the console's time at `at`.
    void tickAt(const QDateTime &at)
    {
        lab.app.clock().setDateTime(at);
        bool ticked = false;
        const QMetaObject::Connection seen = QObject::connect(clock, &QTimer::timeout, [&ticked] { ticked = true; });
        ASSERT_TRUE(runEventsUntil([&ticked] { return ticked; }, 1000));
        QObject::disconnect(seen);
        settle();
    }
    // Whatever was asked to be painted is painted.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QString shown(int panel) { return main().StatusPanel(panel)->text(); }

    FakeHostConsole lab;
    QTimer *clock = nullptr;
};

TEST_F(StatusClock, ThePanelsAreRedrawnOnlyWhenTheMinuteOrTheDayTurns)
{
    const QLocale language = languageLocale(c().options.OptTextLang);
    struct Case {
        const char *what;
        QDateTime from;
        QDateTime to;
        bool dateTurns;
    };
    const Case cases[] = {
        {"a minute", QDateTime(QDate(2026, 12, 15), QTime(9, 7, 0)), QDateTime(QDate(2026, 12, 15), QTime(9, 8, 0)),
         false},
        {"a day", QDateTime(QDate(2026, 12, 15), QTime(23, 59, 0)), QDateTime(QDate(2026, 12, 16), QTime(0, 0, 0)),
         true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        tickAt(k.from);
        ASSERT_EQ(shown(6), language.toString(k.from.time(), QLocale::ShortFormat));
        Paints paints(main());
        // The seconds of the minute: nothing the window shows changes.
        for (int second = 1; second <= 59; ++second)
            tickAt(k.from.addSecs(second));
        EXPECT_EQ(paints.total(), 0) << "the window was redrawn while the minute stood";
        EXPECT_EQ(shown(6), language.toString(k.from.time(), QLocale::ShortFormat));

        tickAt(k.to);
        EXPECT_EQ(shown(6), language.toString(k.to.time(), QLocale::ShortFormat));
        EXPECT_EQ(shown(5), language.toString(k.to.date(), QLocale::ShortFormat));
        EXPECT_GE(paints.of(main().StatusPanel(6)), 1);
        if (k.dateTurns) {
            EXPECT_GE(paints.of(main().StatusPanel(5)), 1);
        }
        EXPECT_EQ(paints.of(main().TeacherClass()), 0);
        EXPECT_EQ(paints.of(main().SeatMap()), 0);
    }
}

// English writes the time as the system's locale does, and Qt reads that
// locale once, from the environment the process starts with: the test runs
// again in a child started in each locale, where the console starts in
// English. The C locale's short format holds the seconds.
class StatusClockInSystemLocale : public StatusClock {
protected:
    static constexpr const char *LocaleVariable = "VOQ_CLOCK_TEST_LOCALE";
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet(LocaleVariable))
            startIn(2);
    }
    // Runs the current test in a child whose locale is `locale`.
    static void runInLocale(const char *locale)
    {
        SCOPED_TRACE(locale);
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(LocaleVariable), QLatin1String(locale));
        environment.insert(QStringLiteral("LC_ALL"), QLatin1String(locale));
        environment.insert(QStringLiteral("LANG"), QLatin1String(locale));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
        const bool ended = child.waitForFinished(60000);
        const QByteArray output = child.readAll();
        EXPECT_TRUE(ended) << output.constData();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        // A child that ran no test at all would pass as well.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    }
};

TEST_F(StatusClockInSystemLocale, EnglishShowsHoursAndMinutesInAnySystemLocale)
{
    struct Case {
        const char *locale;
        const char *systemLocale; // QLocale's name of it
        const char *shown;
    };
    const Case cases[] = {
        {"C.UTF-8", "C", "09:07"},
        {"en_US.UTF-8", "en_US", "9:07 AM"},
    };
    const QByteArray inChild = qgetenv(LocaleVariable);
    for (const Case &k : cases) {
        if (inChild.isEmpty()) {
            runInLocale(k.locale);
        } else if (inChild == k.locale) {
            ASSERT_EQ(QLocale::system().name(), QLatin1String(k.systemLocale)) << "the locale was not taken";
            tickAt(QDateTime(QDate(2026, 12, 15), QTime(9, 7, 42)));
            EXPECT_EQ(shown(6), QLatin1String(k.shown));
            return;
        }
    }
    EXPECT_TRUE(inChild.isEmpty()) << "no case for " << inChild.constData();
}

// What the teacher does shows at once, with the clock stopped: the hover
// frame around a picture of the teacher and class frame comes and goes with
// the pointer.
TEST_F(StatusClock, TheTeachersChangesAreDrawnWithoutTheClock)
{
    clock->stop();
    Paints paints(main());
    QLabel *picture = main().TeacherClass()->TeacherImage();
    ASSERT_TRUE(picture->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(picture, &enter);
    settle();
    EXPECT_GE(paints.of(main().TeacherClass()), 1) << "the hover frame was not drawn";

    const int before = paints.of(main().TeacherClass());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture, &leave);
    settle();
    EXPECT_GT(paints.of(main().TeacherClass()), before) << "the hover frame was not taken away";
}

} // namespace
