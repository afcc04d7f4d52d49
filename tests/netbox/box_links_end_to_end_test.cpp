// The network boxes' TCP links in the running console: connections take
// socket slots, boxes bind themselves to seats by what they say and show
// online on the seat map, the watchdog drops a silent box, and the links
// close with the main window. Scripted boxes on real loopback TCP.
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "support/run_events.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

using Link = ScriptedNetBox::Link;
constexpr Link Command = ScriptedNetBox::Command;
constexpr Link File = ScriptedNetBox::File;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(BoxLinks, ConnectionsTakeTheFirstFreeSlotAndAreGreeted)
{
    NetBoxLab lab(6);
    ASSERT_TRUE(lab.start());
    auto one = lab.box();
    auto two = lab.box();
    auto three = lab.box();
    ASSERT_TRUE(one->connect(Command));
    ASSERT_TRUE(two->connect(Command));
    ASSERT_TRUE(three->connect(Command));
    EXPECT_EQ(one->received(Command), hex("11 01 23 01 00 00 00 00 23 02 01 00 13"));
    EXPECT_EQ(two->received(Command), hex("11 01 23 01 00 00 00 00 23 02 02 00 13"));
    EXPECT_EQ(three->received(Command), hex("11 01 23 01 00 00 00 00 23 02 03 00 13"));
    ASSERT_TRUE(one->connect(File));
    EXPECT_EQ(one->received(File), hex("11 20 23 01 00 00 00 00 23 02 01 00 13")) << "each listener counts its own";

    // The box on slot 2 goes; the next connection takes its slot.
    two->close(Command);
    auto four = lab.box();
    ASSERT_TRUE(four->connect(Command));
    EXPECT_EQ(four->slot(Command), 2);
    auto five = lab.box();
    ASSERT_TRUE(five->connect(Command));
    EXPECT_EQ(five->slot(Command), 4);
}

TEST(BoxLinks, TextTagBoxesAreGreetedWithTheirSlotAndTheLanguage)
{
    NetBoxLab lab(5, {1, 2}, [](AdvanceOptions &o) { o.OptTextLang = 2; });
    ASSERT_TRUE(lab.start());
    auto box = lab.box();
    ASSERT_TRUE(box->connectBoth());
    EXPECT_EQ(box->received(Command), QByteArray("\x11[AcceptConnect]\x12[INDEX=1][LANG=2][FIX=0]\x13"));
    EXPECT_EQ(box->received(File), QByteArray("\x11[AcceptConnect]\x12[INDEX=1][LANG=2][FIX=0]\x13"));
}

TEST(BoxLinks, AnEightySecondConnectionIsClosedAtOnce)
{
    NetBoxLab lab(6);
    ASSERT_TRUE(lab.start());
    // Each box from an address of its own, as in a classroom.
    const auto boxAt = [&](int i) {
        auto box = lab.box();
        box->fromAddress(QStringLiteral("127.0.1.%1").arg(i));
        return box;
    };
    std::vector<std::unique_ptr<ScriptedNetBox>> boxes;
    for (int i = 1; i <= 81; ++i) {
        boxes.push_back(boxAt(i));
        ASSERT_TRUE(boxes.back()->connect(Command)) << i;
        ASSERT_EQ(boxes.back()->slot(Command), i);
    }
    auto extra = boxAt(82);
    EXPECT_FALSE(extra->connect(Command)) << "no greeting, no slot";
    EXPECT_TRUE(extra->waitForClosed(Command));
    EXPECT_TRUE(extra->received(Command).isEmpty());
    // A slot freed is taken again.
    boxes[40]->close(Command);
    auto late = boxAt(83);
    ASSERT_TRUE(late->connect(Command));
    EXPECT_EQ(late->slot(Command), 41);
}

// A type-6 box binds itself by the address in its greetings: online once
// both links greeted, in either order, and its seat number painted dark
// blue instead of red.
TEST(BoxLinks, BothGreetingsMakeTheSeatOnlineInEitherOrder)
{
    NetBoxLab lab(6);
    ASSERT_TRUE(lab.start());
    EXPECT_EQ(lab.paintedNumberColour(3), Red);
    std::vector<std::unique_ptr<ScriptedNetBox>> stay; // for the rest of the run
    for (const Link first : {Command, File}) {
        const int seat = first == Command ? 3 : 4;
        const Link second = first == Command ? File : Command;
        auto box = lab.box();
        ASSERT_TRUE(box->connectBoth());
        box->greet(first, NetBoxLab::seatAddress(seat));
        ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.TcpClientTable[size_t(seat)].Connected; }));
        EXPECT_FALSE(lab.online(seat)) << "one link is not online";
        EXPECT_EQ(lab.paintedNumberColour(seat), Red);
        box->greet(second, NetBoxLab::seatAddress(seat));
        ASSERT_TRUE(runEventsUntil([&] { return lab.online(seat); }));
        EXPECT_EQ(lab.paintedNumberColour(seat), DarkBlue) << seat;
        const TcpClientRow &row = lab.c().netbox.TcpClientTable[size_t(seat)];
        EXPECT_EQ(row.CmdSlot, box->slot(Command));
        EXPECT_EQ(row.FileSlot, box->slot(File));
        box->close(Command);
        stay.push_back(std::move(box));
    }
}

TEST(BoxLinks, ABoxOutsideTheSettingsBindsNothing)
{
    NetBoxLab lab(6, {1, 2, 3}, [](AdvanceOptions &o) { o.OptSiteNumber = 64; });
    ASSERT_TRUE(lab.start());
    auto stranger = lab.box();
    ASSERT_TRUE(stranger->connectBoth());
    // Host octet 0 would be every seat without one; 30 is nobody's; another
    // network is not the classroom's.
    for (const std::array<quint8, 4> address :
         {std::array<quint8, 4>{192, 168, 1, 0}, {192, 168, 1, 30}, {192, 168, 2, 21}}) {
        stranger->greet(Command, address);
        stranger->greet(File, address);
    }
    auto known = lab.onlineBox(2);
    ASSERT_TRUE(known);
    for (int seat = 1; seat <= 80; ++seat)
        EXPECT_EQ(lab.c().netbox.TcpClientTable[size_t(seat)].Connected, seat == 2) << seat;
    EXPECT_FALSE(lab.c().netbox.TcpClientTable[81].Connected);
}

// The watchdog: an online box must send a heartbeat in every period; one
// that does not is dropped at the next tick, its sockets closed and its
// seat red again. A box on one link only is never dropped; a connection
// that never binds is closed after its grace.
TEST(BoxLinks, TheWatchdogDropsASilentBox)
{
    NetBoxLab lab(6);
    lab.c().netbox.Ports.WatchdogMs = 400;
    lab.c().netbox.Ports.UnboundGraceMs = 800;
    ASSERT_TRUE(lab.start());
    EXPECT_EQ(lab.c().netbox.Links->watchdog().interval(), 400);
    auto talking = lab.onlineBox(1);
    auto silent = lab.onlineBox(2);
    ASSERT_TRUE(talking && silent);
    auto half = lab.box();
    ASSERT_TRUE(half->connect(Command));
    half->greet(Command, NetBoxLab::seatAddress(3));
    auto unbound = lab.box();
    ASSERT_TRUE(unbound->connectBoth());

    QTimer beats;
    QObject::connect(&beats, &QTimer::timeout, [&] { talking->heartbeat(NetBoxLab::seatAddress(1)); });
    beats.start(100);
    EXPECT_TRUE(silent->waitForClosed(Command, 1500));
    EXPECT_TRUE(silent->waitForClosed(File, 500));
    EXPECT_FALSE(lab.online(2));
    EXPECT_EQ(lab.paintedNumberColour(2), Red);
    EXPECT_TRUE(unbound->waitForClosed(Command, 1500)) << "never bound: closed after the grace";
    EXPECT_TRUE(unbound->waitForClosed(File, 500));

    runEventsUntil([] { return false; }, 1000); // more ticks
    EXPECT_TRUE(lab.online(1));
    EXPECT_EQ(lab.paintedNumberColour(1), DarkBlue);
    EXPECT_TRUE(talking->isConnected(Command) && talking->isConnected(File));
    EXPECT_TRUE(lab.c().netbox.TcpClientTable[3].Connected) << "one link only: never dropped";
    EXPECT_TRUE(half->isConnected(Command));

    // The options now say the boxes are not network boxes: the next tick
    // stops the watchdog, and nothing is dropped any more.
    beats.stop();
    lab.c().options.OptBoxType = 4;
    EXPECT_TRUE(runEventsUntil([&] { return !lab.c().netbox.Links->watchdog().isActive(); }, 1000));
    runEventsUntil([] { return false; }, 500);
    EXPECT_TRUE(talking->isConnected(Command));
}

TEST(BoxLinks, ASilentBoxIsDroppedAtTheFirstTickOfTheRealPeriod)
{
    NetBoxLab lab(6);
    ASSERT_TRUE(lab.start());
    EXPECT_EQ(lab.c().netbox.Links->watchdog().interval(), 3000);
    auto box = lab.onlineBox(5);
    ASSERT_TRUE(box);
    // Silent from going online: dropped at the first tick, within 3 s.
    EXPECT_TRUE(box->waitForClosed(Command, 3500));
    EXPECT_EQ(lab.paintedNumberColour(5), Red);
}

TEST(BoxLinks, DataIsDroppedWhileTheLinksAreNotLive)
{
    NetBoxLab lab(5);
    ASSERT_TRUE(lab.start());
    auto box = lab.box();
    ASSERT_TRUE(box->connectBoth());
    // The links are not live (as while the main window unloads): what
    // arrives is read and dropped, not kept for later.
    lab.c().runtime.TcpEnabled = false;
    box->logIn("Ann", "10.0.0.2", "1-2");
    runEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(lab.c().netbox.TcpClientTable[2].Connected);
    EXPECT_TRUE(lab.c().netbox.CmdReceiveBuffer[size_t(box->slot(Command))].isEmpty());
    auto refused = lab.box();
    EXPECT_FALSE(refused->connect(Command, 500)) << "no connection is taken";

    lab.c().runtime.TcpEnabled = true;
    box->send(Command, "\x13");
    runEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(lab.c().netbox.TcpClientTable[2].Connected) << "the dropped log-in is not completed later";
}

TEST(BoxLinks, ASlotNeverHoldsMoreThanAThousandBytes)
{
    NetBoxLab lab(6);
    ASSERT_TRUE(lab.start());
    auto box = lab.box();
    ASSERT_TRUE(box->connectBoth());
    const int slot = box->slot(Command);
    box->send(Command, QByteArray(1500, 'x'));
    ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.CmdReceiveBuffer[size_t(slot)].isEmpty(); }));
    // An unfinished frame after noise is kept, then completed.
    const QByteArray greeting = BoxFrame(0x01, NetBoxLab::seatAddress(4));
    box->send(Command, QByteArray(995, 'x') + greeting.left(8));
    ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.CmdReceiveBuffer[size_t(slot)].size() == 8; }));
    box->send(Command, greeting.mid(8));
    EXPECT_TRUE(runEventsUntil([&] { return lab.c().netbox.TcpClientTable[4].Connected; }));
}

TEST(BoxLinks, BoxTypeFourOpensNoListener)
{
    NetBoxLab lab(4);
    EXPECT_FALSE(lab.start());
    EXPECT_FALSE(lab.c().netbox.Links);
    EXPECT_FALSE(lab.c().runtime.TcpEnabled);
}

TEST(BoxLinks, ClosingTheMainWindowClosesEveryConnection)
{
    for (const int boxType : {5, 6}) {
        SCOPED_TRACE(boxType);
        NetBoxLab lab(boxType);
        ASSERT_TRUE(lab.start());
        auto first = lab.onlineBox(1);
        auto second = lab.onlineBox(2);
        auto loose = lab.box();
        ASSERT_TRUE(first && second && loose->connect(Command));
        EXPECT_TRUE(lab.c().mainwin.MainWindow->close());
        for (ScriptedNetBox *box : {first.get(), second.get()}) {
            EXPECT_TRUE(box->waitForClosed(Command));
            EXPECT_TRUE(box->waitForClosed(File));
        }
        EXPECT_TRUE(loose->waitForClosed(Command));
        EXPECT_FALSE(lab.c().runtime.TcpEnabled);
        auto late = lab.box();
        EXPECT_FALSE(late->connect(Command, 300)) << "the listeners are closed";
    }
}
