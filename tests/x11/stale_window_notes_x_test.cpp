// The session's watch over windows the console leaves stale: the console
// it starts is told where to note them, a note fails the scenario named
// after the input it was found before, once, and a line still being
// written waits for its end (or for the console's end).
#include "x_session.h"
#include "x_titles.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The failures a step of the scenario adds, caught instead of failing it.
std::vector<std::string> failuresOf(const std::function<void()> &step)
{
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        step();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

// A variable of the environment of the program that shows the window.
QString environmentOf(XSession &x, const XSession::Window &window, const QByteArray &name)
{
    const QRegularExpressionMatch pid = QRegularExpression(QStringLiteral("= (\\d+)"))
                                            .match(QString::fromLatin1(x.run(QStringLiteral("xprop"),
                                                                             {QStringLiteral("-id"), window.id,
                                                                              QStringLiteral("_NET_WM_PID")})));
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid.captured(1)));
    if (!pid.hasMatch() || !environment.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &entry : environment.readAll().split('\0')) {
        if (entry.startsWith(name + '='))
            return QString::fromLocal8Bit(entry.mid(name.size() + 1));
    }
    return {};
}

void append(const QString &path, const QByteArray &text)
{
    QFile notes(path);
    ASSERT_TRUE(notes.open(QIODevice::Append));
    ASSERT_EQ(notes.write(text), text.size());
}

} // namespace

TEST(StaleWindowNotesX, ANoteFailsTheScenarioOnceNamingTheInputItWasFoundBefore)
{
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const QString notes = environmentOf(x, main, "VOQ_STALE_WINDOWS");
    ASSERT_FALSE(notes.isEmpty()) << "the console is told where to note stale windows";

    // The pointer moves over the bare screen below the main window.
    const QPoint first(1200, 1000);
    const QPoint second(1210, 1000);
    EXPECT_THAT(failuresOf([&] { x.mouseMove(first); }), IsEmpty()) << "no note, no failure";

    append(notes, "seat 5: face\nthe status bar: cl");
    EXPECT_THAT(failuresOf([&] { x.mouseMove(second); }),
                ElementsAre("Failed\na window was left stale before pointer move to 1210,1000 "
                            "(the step before it: pointer move to 1200,1000):\nseat 5: face"))
        << "the whole note only";

    append(notes, "ock\n");
    EXPECT_THAT(failuresOf([&] { x.key(QStringLiteral("shift")); }),
                ElementsAre("Failed\na window was left stale before key shift "
                            "(the step before it: pointer move to 1210,1000):\nthe status bar: clock"))
        << "the note once whole, and the earlier one not again";

    // Once the console has ended, a line left without its end is read as
    // it stands.
    append(notes, "the seat map");
    int ended = -1;
    EXPECT_THAT(failuresOf([&] { ended = x.endConsole(); }),
                ElementsAre("Failed\na window was left stale before the look after the console ended "
                            "(the step before it: the console's end):\nthe seat map"));
    EXPECT_EQ(ended, 0);
}
