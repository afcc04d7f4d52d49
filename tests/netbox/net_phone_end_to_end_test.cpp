// The in-class phone over type-5 network boxes in the running console:
// students dial, answer and hang up with messages; the console rings the
// called box, routes the call on the host (frames at the fake host unit)
// and tells the members who is in the call, and with software voice whom
// their terminals talk with.
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "modes/modes_state.h"
#include "netbox/netbox_state.h"
#include "panel/console_panel_view.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr ScriptedNetBox::Link Command = ScriptedNetBox::Command;

QByteArray message(const QByteArray &tag, const QByteArray &data = {})
{
    return TagMessage(tag, data);
}

class NetPhone : public ::testing::Test {
protected:
    // The phone function entered on the main window with the boxes of
    // seats 1 to 4 online (seat 5 has none).
    void start(bool voice, bool callCenter = false)
    {
        // One lab at a time: each holds the host device's name.
        boxes.clear();
        lab.reset();
        lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1, 2, 3, 4, 5}, [&](AdvanceOptions &o) {
            o.OptPellar = voice;
            o.OptCallCenter = callCenter;
        });
        ASSERT_TRUE(lab->start());
        for (int seat = 1; seat <= 4; ++seat) {
            boxes[seat] = lab->onlineBox(seat);
            ASSERT_TRUE(boxes[seat]) << seat;
        }
        ASSERT_TRUE(pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                     PanelFrameKind::Function, 0, 8));
        ASSERT_EQ(c().core.CurrentFunction, 8);
        settle();
        lab->lab.framesWithin(100);
        clear();
    }
    Console &c() { return lab->c(); }
    void settle(int ms = 150) { runEventsUntil([] { return false; }, ms); }
    void clear()
    {
        for (auto &[seat, box] : boxes)
            box->clear();
    }
    // Seat sends a message; then the console's messages to each box and its
    // host frames, once things have settled.
    void from(int seat, const QByteArray &tag, const QByteArray &data)
    {
        boxes[seat]->send(Command, message(tag, data));
        settle(250);
    }
    std::map<int, QList<QByteArray>> received()
    {
        std::map<int, QList<QByteArray>> out;
        for (auto &[seat, box] : boxes)
            if (!box->messages(Command).isEmpty())
                out[seat] = box->messages(Command);
        clear();
        return out;
    }
    std::vector<std::string> hostFrames() { return lab->lab.framesWithin(150); }
    int state(int seat) { return c().modes.PhoneSeatTable[size_t(seat)].State; }

    std::unique_ptr<NetBoxLab> lab;
    std::map<int, std::unique_ptr<ScriptedNetBox>> boxes;
};

using Received = std::map<int, QList<QByteArray>>;

} // namespace

TEST_F(NetPhone, ACallOfTwoIsDialledAnsweredAndEnded)
{
    start(false);
    from(1, "[DialOut]", "[ZYL=1-1][No=2]");
    EXPECT_EQ(received(), (Received{{2, {message("[AskHear]", "[ZYL=1-1 ][No=01]")}}}));
    EXPECT_EQ(state(1), 1);
    EXPECT_EQ(state(2), 2);
    EXPECT_TRUE(hostFrames().empty()) << "the box rings by the message";

    from(2, "[AcceptDial]", "[ZYL=1-2]");
    const QByteArray list = message("[TalkList]", "[LIST=1 , 2]");
    EXPECT_EQ(received(), (Received{{1, {message("[AcceptTalk]"), list}}, {2, {list}}}));
    EXPECT_EQ(hostFrames(), (std::vector<std::string>{"S 01 01 {1,2}", "S 02 02 {1,2}"}));
    EXPECT_EQ(state(1), 3);
    EXPECT_EQ(state(2), 3);
    EXPECT_NE(c().seats.SeatInfo[1].GroupNo, 0) << "the call is a group on the seat map";
    EXPECT_EQ(c().seats.SeatInfo[1].GroupNo, c().seats.SeatInfo[2].GroupNo);

    from(1, "[InterruptTalk]", "[ZYL=1-1]");
    EXPECT_EQ(received(), (Received{{1, {message("[InterruptTalk]")}}, {2, {message("[InterruptTalk]")}}}));
    EXPECT_EQ(hostFrames(),
              (std::vector<std::string>{"R 01 01 {}", "R 02 02 {}", "t 01 00", "t 02 00", "P0B00"}));
    EXPECT_EQ(state(1), 0);
    EXPECT_EQ(state(2), 0);
    EXPECT_EQ(c().seats.SeatInfo[1].GroupNo, 0);
}

TEST_F(NetPhone, RefusalsGoToTheSenderOnly)
{
    start(false);
    struct Case {
        const char *what;
        int from;
        const char *tag;
        const char *data;
        QByteArray answer;
    };
    const Case cases[] = {
        {"one's own number", 1, "[DialOut]", "[ZYL=1-1][No=1]", message("[AbortDial]")},
        {"a seat whose box is not online", 1, "[DialOut]", "[ZYL=1-1][No=5]", message("[ZylAvoid]")},
        {"a number without a seat", 1, "[DialOut]", "[ZYL=1-1][No=77]", message("[ZylAvoid]")},
        {"a code without a seat", 1, "[DialOut]", "[ZYL=4-4][No=2]", message("[ZylAvoid]")},
        {"an answer from no seat", 2, "[AcceptDial]", "[ZYL=9-9]", message("[ZylAvoid]")},
        {"a hang-up from no seat", 2, "[InterruptTalk]", "[ZYL=1-]", message("[ZylAvoid]")},
        {"an answer while nobody dials", 2, "[AcceptDial]", "[ZYL=1-2]", {}},
        {"a hang-up outside any call", 3, "[InterruptTalk]", "[ZYL=1-3]", {}},
        {"a dial without a number", 1, "[DialOut]", "[ZYL=1-1]", {}},
    };
    for (const Case &k : cases) {
        from(k.from, k.tag, k.data);
        const Received expected = k.answer.isEmpty() ? Received{} : Received{{k.from, {k.answer}}};
        EXPECT_EQ(received(), expected) << k.what;
        EXPECT_TRUE(hostFrames().empty()) << k.what;
    }
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(state(seat), 0) << seat;
}

TEST_F(NetPhone, PhoneMessagesCountOnlyInThePhoneFunction)
{
    start(false);
    ASSERT_TRUE(pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                 PanelFrameKind::Function, 0, 8));
    ASSERT_EQ(c().core.CurrentFunction, 0);
    settle();
    clear();
    from(1, "[DialOut]", "[ZYL=1-1][No=1]");
    from(1, "[DialOut]", "[ZYL=1-1][No=2]");
    EXPECT_EQ(received(), Received{});
    EXPECT_EQ(state(2), 0);
}

// A dial given up before the answer: the called box stops ringing ("j"
// on the host and the message), both seats back as they were.
TEST_F(NetPhone, ADialGivenUpEndsTheRing)
{
    start(false);
    from(1, "[DialOut]", "[ZYL=1-1][No=2]");
    received();
    from(1, "[AbortDial]", "[ZYL=1-1][No=2]");
    EXPECT_EQ(received(), (Received{{2, {message("[AbortDial]")}}}));
    EXPECT_EQ(hostFrames(), std::vector<std::string>{"j 02 02"});
    EXPECT_EQ(state(1), 0);
    EXPECT_EQ(state(2), 0);
}

// With the call centre a call holds two seats: a third is refused; without
// it the caller joins until the call has four.
TEST_F(NetPhone, TheCallCentreLimitsACallToTwoSeats)
{
    for (const bool callCenter : {true, false}) {
        SCOPED_TRACE(callCenter);
        start(false, callCenter);
        from(1, "[DialOut]", "[ZYL=1-1][No=2]");
        from(2, "[AcceptDial]", "[ZYL=1-2]");
        received();
        hostFrames();
        from(3, "[DialOut]", "[ZYL=1-3][No=2]");
        if (callCenter) {
            EXPECT_EQ(received(), (Received{{3, {message("[AbortDial]")}}}));
            EXPECT_EQ(state(3), 0);
        } else {
            EXPECT_EQ(received(), (Received{{2, {message("[AskHear]", "[ZYL=1-3 ][No=03]")}}}));
            from(2, "[AcceptDial]", "[ZYL=1-2]");
            const QByteArray list = message("[TalkList]", "[LIST=1 , 2 , 3]");
            EXPECT_EQ(received(), (Received{{1, {list}}, {2, {list}}, {3, {message("[AcceptTalk]"), list}}}));
            EXPECT_EQ(hostFrames(),
                      (std::vector<std::string>{"S 03 03 {1,2,3}", "S 01 01 {1,2,3}", "S 02 02 {1,2,3}"}));
            from(4, "[DialOut]", "[ZYL=1-4][No=1]");
            from(1, "[AcceptDial]", "[ZYL=1-1]");
            EXPECT_EQ(received().at(4).last(), message("[TalkList]", "[LIST=1 , 2 , 3 , 4]"));
            from(4, "[DialOut]", "[ZYL=1-4][No=1]");
            EXPECT_EQ(received(), (Received{{4, {message("[AbortDial]")}}})) << "busy in a call of four";
        }
    }
}

// With software voice every member's terminal also learns the other
// members' addresses; the console itself takes no part.
TEST_F(NetPhone, WithSoftwareVoiceTheMembersTalkOverTheNetwork)
{
    start(true);
    const QByteArray ip1 = NetBoxLab::terminalAddress(1), ip2 = NetBoxLab::terminalAddress(2),
                     ip3 = NetBoxLab::terminalAddress(3);
    const auto startTalk = [](int count, const QByteArray &list) {
        return message("[StartIpTalk]", "[COUNT=" + QByteArray::number(count) + "][IP=" + list + "]");
    };
    from(1, "[DialOut]", "[ZYL=1-1][No=2]");
    received();
    from(2, "[AcceptDial]", "[ZYL=1-2]");
    const QByteArray pair = message("[TalkList]", "[LIST=1 , 2]");
    EXPECT_EQ(received(), (Received{{1, {message("[AcceptTalk]"), startTalk(1, ip2 + ","), pair}},
                                    {2, {startTalk(1, ip1 + ","), pair}}}));

    // A third seat joins: the caller first, then the call it joins.
    from(3, "[DialOut]", "[ZYL=1-3][No=2]");
    received();
    hostFrames();
    from(2, "[AcceptDial]", "[ZYL=1-2]");
    const QByteArray three = message("[TalkList]", "[LIST=1 , 2 , 3]");
    EXPECT_EQ(received(), (Received{{1, {startTalk(2, ip2 + "," + ip3 + ","), three}},
                                    {2, {startTalk(2, ip1 + "," + ip3 + ","), three}},
                                    {3, {message("[AcceptTalk]"), startTalk(2, ip1 + "," + ip2 + ","), three}}}));
    EXPECT_EQ(hostFrames(), (std::vector<std::string>{"S 03 03 {1,2,3}", "S 01 01 {1,2,3}", "S 02 02 {1,2,3}"}));

    // One of three hangs up: it stops, the others talk on with each other.
    from(1, "[InterruptTalk]", "[ZYL=1-1]");
    const QByteArray two = message("[TalkList]", "[LIST=2 , 3]");
    EXPECT_EQ(received(), (Received{{1, {message("[StopIpTalk]")}},
                                    {2, {startTalk(1, ip3 + ","), two}},
                                    {3, {startTalk(1, ip2 + ","), two}}}));
    EXPECT_EQ(hostFrames(),
              (std::vector<std::string>{"R 01 01 {}", "t 01 00", "P0B00", "S 03 03 {2,3}", "S 02 02 {2,3}"}));

    // One of the last two hangs up: the call ends for both.
    from(3, "[InterruptTalk]", "[ZYL=1-3]");
    const Received ended{{2, {message("[InterruptTalk]"), message("[StopIpTalk]")}},
                         {3, {message("[InterruptTalk]"), message("[StopIpTalk]")}}};
    EXPECT_EQ(received(), ended);
    EXPECT_EQ(hostFrames(),
              (std::vector<std::string>{"R 03 03 {}", "R 02 02 {}", "t 03 00", "t 02 00", "P0B00"}));
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(state(seat), 0) << seat;
}
