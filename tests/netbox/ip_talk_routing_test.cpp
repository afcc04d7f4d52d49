// The IP-talk routing of software terminals (box type 5 with software
// voice): which terminals are told to talk with whom, and the console's own
// voice destinations, for the teacher's source, team practice, joining a
// practice and listening in. The terminals are scripted boxes logged in on
// real loopback TCP; the voice control is a recording of its calls.
#include "net_box_lab.h"

#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/progress_form.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "netbox/netbox_state.h"
#include "panel/console_panel_view.h"
#include "support/panel_input.h"
#include "support/recording_kelvo.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <QApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr ScriptedNetBox::Link Command = ScriptedNetBox::Command;
using Received = std::map<int, QList<QByteArray>>;

// The progress windows shown, by the maximum of their bar.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<ProgressForm *>(watched))
                shown << form->ProgBar()->maximum();
        return false;
    }
    QList<int> shown;
};

class IpTalk : public ::testing::Test {
protected:
    void start(const std::vector<int> &online)
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= 8; ++seat)
            seats.push_back(seat);
        lab = std::make_unique<NetBoxLab>(5, seats, [](AdvanceOptions &o) { o.OptPellar = true; });
        kelvo = InstallRecordingKelvo(c());
        ASSERT_TRUE(lab->start());
        for (int seat : online) {
            boxes[seat] = lab->onlineBox(seat);
            ASSERT_TRUE(boxes[seat]) << seat;
        }
        local = c().netbox.LocalHostIp.toLatin1();
        ASSERT_FALSE(local.isEmpty());
    }
    Console &c() { return lab->c(); }
    void settle(int ms = 150) { runEventsUntil([] { return false; }, ms); }
    Received received()
    {
        settle();
        Received out;
        for (auto &[seat, box] : boxes) {
            if (!box->messages(Command).isEmpty())
                out[seat] = box->messages(Command);
            box->clear();
        }
        return out;
    }
    QStringList voice()
    {
        QStringList out = *kelvo;
        kelvo->clear();
        return out;
    }
    static QByteArray startTalk(int count, const QByteArray &list)
    {
        return TagMessage("[StartIpTalk]", "[COUNT=" + QByteArray::number(count) + "][IP=" + list + "]");
    }
    static QByteArray ip(int seat) { return NetBoxLab::terminalAddress(seat) + ","; }
    // A click on the seat in teaching, and its talk switched.
    bool click(int seat)
    {
        const bool before = c().seats.PendingTalk[size_t(seat)].Committed;
        clickSeat(c(), seat);
        return runEventsUntil([&] { return c().seats.PendingTalk[size_t(seat)].Committed != before; });
    }
    bool press(PanelFrameKind kind, int index)
    {
        return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main, kind, 0, index);
    }

    std::unique_ptr<NetBoxLab> lab;
    std::shared_ptr<QStringList> kelvo;
    std::map<int, std::unique_ptr<ScriptedNetBox>> boxes;
    QByteArray local;
};

} // namespace

// In teaching every seat the teacher clicks talks with the other talking
// seats' terminals and with the console, and the console's voice goes to
// each of them.
TEST_F(IpTalk, TeachingSeatsTalkWithEachOtherAndTheConsole)
{
    start({1, 2, 3});
    ASSERT_TRUE(press(PanelFrameKind::Function, 2));
    received();
    voice();

    ASSERT_TRUE(click(2));
    EXPECT_EQ(received(), (Received{{2, {startTalk(1, local + ",")}}})) << "one seat alone: the console only";
    EXPECT_EQ(voice(), (QStringList{"AddDestIp(10.0.0.2)", "Start"}));

    ASSERT_TRUE(click(1));
    EXPECT_EQ(received(), (Received{{1, {startTalk(2, ip(2) + local + ",")}}, {2, {startTalk(2, ip(1) + local + ",")}}}));
    EXPECT_EQ(voice(), (QStringList{"DelDestIp(10.0.0.2)", "AddDestIp(10.0.0.1)", "AddDestIp(10.0.0.2)", "Start"}));

    ASSERT_TRUE(click(2)); // off again
    EXPECT_EQ(received(), (Received{{1, {startTalk(1, local + ",")}}, {2, {TagMessage("[StopIpTalk]")}}}));
    EXPECT_EQ(voice(), (QStringList{"Stop", "DelDestIp(10.0.0.1)", "DelDestIp(10.0.0.2)", "AddDestIp(10.0.0.1)",
                                    "Start"}));
}

// A terminal without a link gets no message and is in nobody's list; a
// seat whose box never logged in is still routed on the seat map.
TEST_F(IpTalk, OnlyReachableTerminalsAreListed)
{
    start({1, 2});
    ASSERT_TRUE(press(PanelFrameKind::Function, 2));
    boxes[2]->send(Command, TagMessage("[ClientCut]", "[NAME=x][IP=10.0.0.2][ZYL=1-2]"));
    ASSERT_TRUE(boxes[2]->waitForClosed(Command));
    received();
    voice();
    for (int seat : {1, 2, 3})
        ASSERT_TRUE(click(seat));
    const Received got = received();
    EXPECT_EQ(got.at(1).last(), startTalk(1, local + ","));
    EXPECT_EQ(got.size(), 1u);
    // Each of the three routings gives the console seat 1's terminal only.
    EXPECT_EQ(voice().filter(QStringLiteral("AddDestIp")), QStringList(3, QStringLiteral("AddDestIp(10.0.0.1)")));
}

// Five seats switched by one routing go without a progress window; from
// six on the window counts them.
TEST_F(IpTalk, SixSeatsOrMoreShowTheProgress)
{
    start({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(press(PanelFrameKind::Function, 2));
    ProgressWatch progress;
    for (int seat = 1; seat <= 5; ++seat)
        ASSERT_TRUE(click(seat));
    EXPECT_TRUE(progress.shown.isEmpty());
    received();
    ASSERT_TRUE(click(6));
    EXPECT_EQ(progress.shown, QList<int>{7}) << "six seats and the end";
    EXPECT_FALSE(c().runtime.progressWindow) << "closed at the end";
    const Received got = received();
    EXPECT_EQ(got.size(), 6u);
    EXPECT_EQ(got.at(6).last(), startTalk(6, ip(1) + ip(2) + ip(3) + ip(4) + ip(5) + local + ","));
}

// Team practice: team mates talk with each other only; a team of one
// reachable member and the seats without a team are told nothing, and the
// console's voice is left alone.
TEST_F(IpTalk, TeamMatesTalkWithEachOther)
{
    start({1, 2, 3, 4, 5});
    for (const auto &[seat, team] : std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {6, 2}})
        c().seats.SeatInfo[size_t(seat)].TeamNo = qint16(team);
    received();
    voice();
    ProgressWatch progress;
    ConnectSub::SendExerciseRouting(c());
    EXPECT_EQ(received(), (Received{{1, {startTalk(2, ip(2) + ip(5))}},
                                    {2, {startTalk(2, ip(1) + ip(5))}},
                                    {5, {startTalk(2, ip(1) + ip(2))}}}));
    EXPECT_EQ(voice(), QStringList());
    EXPECT_EQ(progress.shown, QList<int>{3}) << "teams 1, 2 and 0";
}

// Joining a practice: the joining seats talk with each other and the
// console; at the end they drop the console only.
TEST_F(IpTalk, JoiningSeatsTalkUntilThePracticeEnds)
{
    start({1, 2, 3});
    c().core.CurrentFunction = 3;
    for (int seat : {1, 2}) {
        c().seats.SeatInfo[size_t(seat)].TeamNo = 4;
        c().seats.PendingFlag11[size_t(seat)].New = true;
    }
    received();
    voice();
    ConnectSub::ApplyExerciseSeats(c(), 4, false);
    EXPECT_EQ(received(), (Received{{1, {startTalk(2, ip(2) + local + ",")}}, {2, {startTalk(2, ip(1) + local + ",")}}}));
    EXPECT_EQ(voice(), (QStringList{"AddDestIp(10.0.0.1)", "AddDestIp(10.0.0.2)", "Start"}));
    EXPECT_TRUE(c().mainwin.MainWindow->isEnabled()) << "ready again";

    ConnectSub::ApplyExerciseSeats(c(), 4, true);
    const QByteArray drop = TagMessage("[RemoveTalkIp]", "[IP=" + local + "]");
    EXPECT_EQ(received(), (Received{{1, {drop}}, {2, {drop}}}));
    EXPECT_EQ(voice(), (QStringList{"DelDestIp(10.0.0.1)", "DelDestIp(10.0.0.2)", "Stop"}));
}

// Listening in needs no message: the console asks each terminal for its
// voice; stopping all with no item ends every listening only.
TEST_F(IpTalk, ListeningInAsksTheTerminals)
{
    start({1, 2, 3});
    c().core.CurrentFunction = 3;
    c().core.CurrentFunctionItem = 3;
    c().seats.PendingFlag10[3].New = true;
    c().seats.PendingFlag10[1].New = true;
    received();
    voice();
    ConnectSub::ApplyExerciseSeats(c(), 3, false);
    EXPECT_EQ(voice(), (QStringList{"ListenTo(10.0.0.1)", "ListenTo(10.0.0.3)"}));
    c().core.CurrentFunctionItem = 0;
    ConnectSub::ApplyExerciseSeats(c(), 3, true);
    EXPECT_EQ(voice(), (QStringList{"ListenExit(10.0.0.1)", "ListenExit(10.0.0.3)"}));
    EXPECT_EQ(received(), Received{});
}
