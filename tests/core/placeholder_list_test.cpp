// What the running program still reaches of subsystems not built yet: the
// console started as the program starts it (a first run, and labs with
// boxes against the fake host unit), the scenarios of the seat map and the
// box command set, and a shutdown through the main window's close. Every
// operation met in the placeholder log must be one of an unbuilt
// subsystem, and the whole set must be the list kept as data.
#include "unbuilt_operations.h"

#include "boxcmd/connect_sub.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "exam/exam_engine.h"
#include "exam/exam_state.h"
#include "mainwin/main_form.h"
#include "modes/leave_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int LastBuiltSubsystem = 6;

using Reached = std::map<int, std::set<std::string>>;

void collect(Console &console, Reached &reached)
{
    for (const QString &entry : console.placeholders.names()) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        reached[entry.left(colon).toInt()].insert(entry.mid(colon + 1).toStdString());
    }
}

// The main window's close box, as the teacher ends the program.
void closeTheProgram(Console &console)
{
    EXPECT_TRUE(console.mainwin.MainWindow->close()) << "the close was refused";
}

void firstRun(Reached &reached)
{
    TestConsoleApp app;
    ASSERT_EQ(app.start(), StartupResult::Running);
    closeTheProgram(app.console());
    collect(app.console(), reached);
}

// A type-4 lab: help keys and their release, pairing, the box-code page, a
// click on a seat in teaching.
void seatMapScenarios(Reached &reached)
{
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 2, {5, 7, 12});
    Console &c = lab.console();
    for (int seat : {5, 7, 12})
        c.seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    ASSERT_TRUE(SaveSiteLocate(c, PageSaveForced));
    ASSERT_EQ(lab.start(), StartupResult::Running);

    lab.host.send(FakeHostUnit::replyFrame(5, "F") + FakeHostUnit::replyFrame(7, "F"));
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 2; }));
    ASSERT_TRUE(runEventsUntil([&] { return c.seatmap.FirstHelpMarker.Visible; }));
    clickSeat(c, 5);
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 1; }));

    showSettingsPage(c, BoxLinkagePage, LoadConnectPanel);
    ASSERT_TRUE(clickSeatButton(c, SeatElement::A_ConnectButton, 12));
    lab.host.send(FakeHostUnit::replyFrame(12, "W"));
    ASSERT_TRUE(runEventsUntil([&] { return !c.seatmap.pairing.running(); }));
    UnloadConnectPanel(c);

    showSettingsPage(c, BoxCodesPage, LoadBoxCodePanel);
    ASSERT_TRUE(typeIntoSeatBox(c, SeatElement::A_CodeText1, 12, QStringLiteral("20")));
    ASSERT_TRUE(ConfirmSettingsPage(c));
    UnloadBoxCodePanel(c);

    showFunction(c, 2, LoadTuitionIcons); // teaching
    clickSeat(c, 7);
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.PendingTalk[7].Committed; }));
    UnloadTuitionIcons(c);
    c.core.CurrentFunction = 0;

    closeTheProgram(c);
    collect(c, reached);
}

// A type-1 lab: one question's answers collected from the host.
void answerCollection(Reached &reached)
{
    FakeHostConsole lab(TestConsoleApp::RealTime);
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(1, 1, {4, 5});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    Console &c = lab.console();
    showFunction(c, 6, LoadExamIcons); // exam
    c.exam.ExamIssueQuestion = 1;
    c.exam.StdAnswers[1] = QStringLiteral("A");
    ConnectSub::StartExamMode(c);
    QTimer host;
    QObject::connect(&host, &QTimer::timeout, [&] {
        lab.host.collect();
        for (const auto &frame : lab.host.frames()) {
            if (frame.bytes == "G0000\r") {
                lab.host.send(FakeHostUnit::keyFrame(4, 'A') + FakeHostUnit::keyFrame(81, 'A'));
                lab.host.clearFrames();
                host.stop();
                return;
            }
        }
    });
    host.start(5);
    ConnectSub::CollectExamAnswers(c, 1);
    ConnectSub::StopExamMode(c, true);
    c.core.CurrentFunction = 0;
    closeTheProgram(c);
    collect(c, reached);
}

std::string listed(const std::set<std::string> &names)
{
    std::string out;
    for (const std::string &name : names)
        out += "\"" + name + "\", ";
    return out;
}

} // namespace

TEST(PlaceholderList, TheProgramReachesOnlyTheListedOperationsOfUnbuiltSubsystems)
{
    Reached reached;
    firstRun(reached);
    seatMapScenarios(reached);
    answerCollection(reached);

    for (const auto &[subsystem, names] : reached)
        EXPECT_GT(subsystem, LastBuiltSubsystem)
            << "placeholders of built subsystem " << subsystem << ": " << listed(names);
    std::set<int> subsystems;
    for (const auto &entry : reached)
        subsystems.insert(entry.first);
    for (const auto &entry : UnbuiltOperationsReached)
        subsystems.insert(entry.first);
    for (int subsystem : subsystems) {
        const auto found = reached.find(subsystem);
        const auto kept = UnbuiltOperationsReached.find(subsystem);
        const std::set<std::string> now = found == reached.end() ? std::set<std::string>{} : found->second;
        const std::set<std::string> list =
            kept == UnbuiltOperationsReached.end() ? std::set<std::string>{} : kept->second;
        EXPECT_EQ(now, list) << "subsystem " << subsystem << " now reaches: " << listed(now);
    }
}
