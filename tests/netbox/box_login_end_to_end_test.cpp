// Type-5 network boxes and software terminals in the running console: the
// log-in of each link, the keep-alive and its answer, the box's own
// disconnect, the call and number keys, and the peer control the console
// sends to every online box. Scripted boxes on real loopback TCP.
#include "core/advance_options.h"
#include "core/text_variables.h"
#include "net_box_lab.h"
#include "records/roll_call_window.h"

#include "classes/class_state.h"
#include "classes/roll_call_forms.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mouse_events.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "seatmap/seatmap_state.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Link = ScriptedNetBox::Link;
constexpr Link Command = ScriptedNetBox::Command;
constexpr Link File = ScriptedNetBox::File;

QByteArray logInData(int seat, int slot)
{
    return "[NAME=Seat][IP=" + NetBoxLab::terminalAddress(seat) + "][ZYL=" + NetBoxLab::locateCode(seat)
           + "][INDEX=" + QByteArray::number(slot) + "]";
}

void settle(int ms = 150)
{
    runEventsUntil([] { return false; }, ms);
}

class BoxLogIn : public ::testing::Test {
protected:
    void start(const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        // One lab at a time: each holds the host device's name.
        lab.reset();
        lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1, 2, 3, 4, 5}, adjust);
        ASSERT_TRUE(lab->start());
    }
    Console &c() { return lab->c(); }
    TcpClientRow &link(int seat) { return c().netbox.TcpClientTable[size_t(seat)]; }
    bool pressFunction(int function)
    {
        return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                PanelFrameKind::Function, 0, function);
    }

    std::unique_ptr<NetBoxLab> lab;
};

} // namespace

// Each link logs in with the slot its greeting named and is answered on
// that slot; once both have, the seat is online, painted dark blue, and the
// terminal's address is the seat's.
TEST_F(BoxLogIn, BothLinksLogInAndTheSeatGoesOnline)
{
    start();
    auto box = lab->box();
    ASSERT_TRUE(box->connectBoth());
    box->clear();
    box->send(File, TagMessage("[SendIP]", "[ZYL=1-3][INDEX=" + QByteArray::number(box->slot(File)) + "]"));
    ASSERT_TRUE(box->waitForMessages(File, 1));
    EXPECT_EQ(box->received(File), QByteArray("\x11[OnLineState]\x12[OnLineOk]\x13"));
    EXPECT_TRUE(link(3).Connected);
    EXPECT_FALSE(lab->online(3)) << "the file link alone is not online";
    EXPECT_EQ(lab->paintedNumberColour(3), Red);

    box->send(Command, TagMessage("[SendIP]", logInData(3, box->slot(Command))));
    ASSERT_TRUE(box->waitForMessages(Command, 1));
    EXPECT_EQ(box->received(Command), QByteArray("\x11[OnLineState]\x12[OnLineOk]\x13"));
    EXPECT_TRUE(lab->online(3));
    EXPECT_EQ(lab->paintedNumberColour(3), DarkBlue);
    EXPECT_EQ(SeatIpAddress(c(), 3), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(link(3).CmdSlot, box->slot(Command));
    EXPECT_EQ(link(3).FileSlot, box->slot(File));
}

// The answer goes to the slot the log-in names, not to the one it came on;
// a log-in naming no connection, or a seat nobody has, is not answered.
TEST_F(BoxLogIn, TheAnswerGoesToTheNamedSlot)
{
    start();
    auto first = lab->box();
    auto second = lab->box();
    ASSERT_TRUE(first->connect(Command) && second->connect(Command));
    first->clear();
    second->clear();
    second->send(Command, TagMessage("[SendIP]", logInData(2, first->slot(Command))));
    ASSERT_TRUE(first->waitForMessages(Command, 1));
    EXPECT_EQ(first->received(Command), QByteArray("\x11[OnLineState]\x12[OnLineOk]\x13"));
    EXPECT_EQ(link(2).CmdSlot, first->slot(Command));

    second->send(Command, TagMessage("[SendIP]", logInData(4, 40)));          // no connection on 40
    second->send(Command, TagMessage("[SendIP]", "[NAME=x][IP=1.2.3.4][ZYL=7-7][INDEX=2]")); // no seat 7-7
    second->send(Command, TagMessage("[SendIP]", "[NAME=x][ZYL=1-4][INDEX=2]"));            // no address
    second->send(Command, TagMessage("[SendIP]", "[NAME=x][IP=1.2.3.4][ZYL=?-?][INDEX=2]"));
    settle(300);
    EXPECT_TRUE(second->received(Command).isEmpty());
    EXPECT_FALSE(link(4).Connected);
    for (int seat = 5; seat <= 80; ++seat)
        EXPECT_FALSE(link(seat).Connected) << seat;
}

// The keep-alive: heard in any case; answered, on the slot it came on,
// with the function, the seat's student number and the voice option once
// the command link logged in.
TEST_F(BoxLogIn, TheKeepAliveIsAnsweredOnceTheCommandLinkLoggedIn)
{
    start([](AdvanceOptions &o) { o.OptPellar = true; });
    auto box = lab->box();
    ASSERT_TRUE(box->connectBoth());
    box->clear();
    box->keepAlive("1-4");
    ASSERT_TRUE(runEventsUntil([&] { return link(4).Heard; }));
    settle();
    EXPECT_TRUE(box->received(Command).isEmpty()) << "no command link logged in yet";

    box->logIn("Ann", "10.0.0.4", "1-4");
    ASSERT_TRUE(box->waitForMessages(Command, 1));
    ASSERT_TRUE(pressFunction(2)); // teaching
    box->clear();
    box->keepAlive("1-4");
    ASSERT_TRUE(box->waitForMessages(Command, 1));
    EXPECT_EQ(box->received(Command), QByteArray("\x11!\x12[MODE=2][No=4][SOUND=Y]\x13"));
}

TEST_F(BoxLogIn, WithoutSoftwareVoiceTheKeepAliveSaysNoSound)
{
    start();
    auto box = lab->onlineBox(1);
    ASSERT_TRUE(box);
    box->clear();
    box->keepAlive("1-1");
    ASSERT_TRUE(box->waitForMessages(Command, 1));
    EXPECT_EQ(box->received(Command), QByteArray("\x11!\x12[MODE=0][No=1][SOUND=N]\x13"));
}

// A logged-in box that says goodbye is closed on both links and red again.
TEST_F(BoxLogIn, AClientCutClosesBothLinks)
{
    start();
    auto box = lab->onlineBox(2);
    ASSERT_TRUE(box);
    EXPECT_EQ(lab->paintedNumberColour(2), DarkBlue);
    box->send(Command, TagMessage("[ClientCut]", "[NAME=Seat][IP=10.0.0.2][ZYL=1-2]"));
    EXPECT_TRUE(box->waitForClosed(Command));
    EXPECT_TRUE(box->waitForClosed(File));
    EXPECT_FALSE(link(2).Connected || link(2).Online);
    EXPECT_EQ(lab->paintedNumberColour(2), Red);
}

// The call key of a network box is a help request as the host's call key
// is: queued, the seat's help frame blinks, and the first of two callers
// is marked.
TEST_F(BoxLogIn, TheCallKeyQueuesAHelpRequest)
{
    start();
    auto three = lab->onlineBox(3);
    auto four = lab->onlineBox(4);
    ASSERT_TRUE(three && four);
    three->send(Command, TagMessage("[BoxCall]", "[ZYL=1-3]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.HelpQueueCount == 1; }));
    EXPECT_EQ(c().seats.HelpQueue[1].Seat, 3);
    EXPECT_TRUE(c().seats.SeatInfo[3].HelpRequested);
    EXPECT_TRUE(runEventsUntil([&] { return c().seats.controls.isShown(SeatElement::Help_U_Line_Out, 3); }))
        << "the help frame blinks";
    four->send(Command, TagMessage("[BoxCall]", "[ZYL=1-4]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.HelpQueueCount == 2; }));
    EXPECT_TRUE(runEventsUntil([&] { return c().seatmap.FirstHelpMarker.Visible; }));
    // A code that names no seat asks nothing.
    three->send(Command, TagMessage("[BoxCall]", "[ZYL=9-9]"));
    three->send(Command, TagMessage("[BoxCall]", "[ZYL=13]"));
    settle();
    EXPECT_EQ(c().seats.HelpQueueCount, 2);
}

// During a roll call the call key of a network box checks the student in:
// the seat is logged in by its box and shows the attendance mark, as with
// the host's boxes; a code that names no seat checks nobody in.
TEST_F(BoxLogIn, TheCallKeyChecksInDuringARollCall)
{
    start();
    auto box = lab->onlineBox(3);
    ASSERT_TRUE(box);
    ASSERT_TRUE(pressFunction(1)); // data management
    const bool opened = workInModal<CallingEnterForm>(
        [&] {
            EXPECT_TRUE(pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                         PanelFrameKind::Item, 1, 1));
        },
        [&](CallingEnterForm &form) { mouseClick(form.SetButton()); });
    ASSERT_TRUE(opened);
    ASSERT_TRUE(c().classes.RollCallRunning);
    const QString absent = QLatin1Char(' ') + c().texts.value("MStr_NoAttend") + QLatin1Char(' ');
    ASSERT_EQ(c().seats.controls.at(SeatElement::Call_Image, 3).ToolTip, absent) << "nobody checked in yet";

    box->send(Command, TagMessage("[BoxCall]", "[ZYL=9-9]"));
    box->send(Command, TagMessage("[BoxCall]", "[ZYL=1-3]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().classes.Presence[3].BoxAnswer == 5; }));
    EXPECT_TRUE(c().seats.controls.isShown(SeatElement::Call_Image, 3));
    EXPECT_EQ(c().seats.controls.at(SeatElement::Call_Image, 3).ToolTip,
              QLatin1Char(' ') + c().texts.value("MStr_Attend") + QLatin1Char(' '));
    EXPECT_EQ(c().seats.HelpQueueCount, 0) << "a check-in, not a help request";
    for (int seat : {1, 2, 4, 5})
        EXPECT_NE(c().classes.Presence[size_t(seat)].BoxAnswer, 5) << seat;
}

// In the free audio-source function the number keys pick a source; with
// the control-PC button hidden key 1 is the second source, and the same
// key again gives it back.
TEST_F(BoxLogIn, NumberKeysPickAFreeSource)
{
    start([](AdvanceOptions &o) { o.OptDispControlPc = false; });
    auto box = lab->onlineBox(2);
    ASSERT_TRUE(box);
    const SourceButtonRow second = c().panel.CascadeChannels[2];
    ASSERT_NE(second.Type, 0) << "the lab has a second source";
    box->send(Command, TagMessage("[NoCode]", "[ZYL=1-2][No=1]"));
    settle();
    EXPECT_EQ(c().seats.SeatInfo[2].MusicType, 0) << "not in the free-source function";

    ASSERT_TRUE(pressFunction(5));
    lab->lab.framesWithin(100);
    box->send(Command, TagMessage("[NoCode]", "[ZYL=1-2][No=1]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.SeatInfo[2].MusicType != 0; }));
    EXPECT_EQ(c().seats.SeatInfo[2].MusicType, second.Type);
    EXPECT_EQ(c().seats.SeatInfo[2].MusicChannel, second.Channel);
    EXPECT_FALSE(lab->lab.framesWithin(300).empty()) << "the seat's routing went to the host";

    box->send(Command, TagMessage("[NoCode]", "[ZYL=1-2][No=1]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.SeatInfo[2].MusicType == 0; }));
    box->send(Command, TagMessage("[NoCode]", "[ZYL=1-2][No=1]"));
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.SeatInfo[2].MusicType != 0; }));
    box->send(Command, TagMessage("[NoCode]", "[ZYL=1-2][No=12]"));
    EXPECT_TRUE(runEventsUntil([&] { return c().seats.SeatInfo[2].MusicType == 0; })) << "two keys: no source";
}

// The peer control: a function switch stops every online terminal's IP
// talk (with software voice only); leaving the in-class phone or the free
// source closes the boxes' control.
TEST_F(BoxLogIn, FunctionChangesTellTheOnlineBoxes)
{
    for (const bool voice : {true, false}) {
        SCOPED_TRACE(voice);
        start([voice](AdvanceOptions &o) { o.OptPellar = voice; });
        auto online = lab->onlineBox(1);
        auto loggedOut = lab->box();
        ASSERT_TRUE(online && loggedOut->connectBoth());
        online->clear();
        loggedOut->clear();
        ASSERT_TRUE(pressFunction(8)); // the in-class phone
        settle();
        const QByteArray stop("\x11[StopIpTalk]\x13");
        EXPECT_EQ(online->received(Command), voice ? stop : QByteArray());
        online->clear();
        ASSERT_TRUE(pressFunction(8)); // and out of it
        ASSERT_TRUE(online->waitForMessages(Command, voice ? 2 : 1));
        EXPECT_EQ(online->received(Command), (voice ? stop : QByteArray()) + "\x11[CloseControl]\x13");
        // The free audio source closes the boxes' control as well.
        online->clear();
        ASSERT_TRUE(pressFunction(5)); // in: a function switch
        ASSERT_TRUE(pressFunction(5)); // and out
        ASSERT_TRUE(online->waitForMessages(Command, voice ? 3 : 1));
        settle();
        EXPECT_EQ(online->received(Command), (voice ? stop + stop : QByteArray()) + "\x11[CloseControl]\x13");
        EXPECT_TRUE(loggedOut->received(Command).isEmpty()) << "only online boxes";
        EXPECT_TRUE(online->received(File).isEmpty());
    }
}
