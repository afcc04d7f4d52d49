/*
 * Checks the pairing that a seat's connect button starts on the box linkage page. The fixture
 * fills the connect panel for seats 12 to 14, opens an in-memory host link and clears what it
 * wrote. A click starts the pairing and sends one frame. Each call of BoxConnectTimer_Timer made
 * by hand stands for one blink. The pairing ends on a second click, StopBoxPairing or
 * UnloadConnectPanel. The checks read the button's Tag and colour, the pairing state, the
 * host-link reply state and the frames on the host port.
 */
#include "seat_page_fixture.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seatmap_state.h"
#include "support/memory_serial_port.h"

#include <QTimer>


namespace {

using E = SeatElement;

class BoxPairing : public SeatPageTest {
protected:
    void SetUp() override
    {
        SeatPageTest::SetUp();
        t->core.CurrentFunctionItem = BoxLinkagePage;
        // Box type 3 selects the link-test frame "W" plus seat plus channel that the first test
        // expects.
        t->options.OptBoxType = 3;
        t->options.OptVoqHostVer = 2;
        LoadConnectPanel(t.console());
        // Only seats 12 to 14 get a visible button and image, and the tests click only these.
        for (int seat : {12, 13, 14}) {
            show(E::A_ConnectButton, seat);
            show(E::A_Image, seat);
        }
        // Locations are (row, column) strings; pairing seat 12 copies its "3" and "4" into
        // PairLocateRow and PairLocateCol.
        t->seats.SeatLocate[12] = {QStringLiteral("3"), QStringLiteral("4")};
        t->seats.SeatLocate[13] = {QStringLiteral("3"), QStringLiteral("5")};
        t->seats.SeatLocate[14] = {QStringLiteral("4"), QStringLiteral("1")};
        for (int seat : {12, 13, 14}) {
            // Each seat's Voq1 code is its own number, so seat 12's frame reads W, then 12 for the
            // seat, then 12 for the channel.
            t->seats.BoxCodes[seat].Voq1 = QString::number(seat);
            t->seats.SeatInfo[seat].Active = true;
        }
        t->options.OptNoDelay = true;
        ports = openMemoryHostLink(t.console());
        // Dropping what opening the link wrote leaves frames() with only the frames the tests
        // cause.
        ports.host->clearWritten();
    }
    // The frames on the host port, each without its CR.
    QStringList frames()
    {
        QStringList out;
        // Each entry of written is one frame; chopped(1) drops its last byte, the CR, so "W1212\r"
        // compares as "W1212".
        for (const QByteArray &frame : ports.host->written)
            out << QString::fromLatin1(frame.chopped(1));
        return out;
    }
    MemoryPorts ports;
    // A Tag of "*" marks the seat whose pairing runs; an empty Tag means none.
    const SeatControl &button(int seat) { return model().at(E::A_ConnectButton, seat); }
    HostLinkState &link() { return t->hostlink; }
};

} // namespace

TEST_F(BoxPairing, APressStartsTheLinkTestAndBlinksUntilPressedAgain)
{
    model().edit(E::A_Image, 12).Picture = QStringLiteral("RedImage");
    A_ConnectButton_Click(t.console(), 12);
    EXPECT_EQ(button(12).Tag, QStringLiteral("*"));
    EXPECT_TRUE(t->seatmap.pairing.running());
    EXPECT_EQ(t->seatmap.pairing.BoxConnectTimer->interval(), 350);
    EXPECT_EQ(t->seatmap.pairing.TimerTag, QStringLiteral("A12"));
    EXPECT_EQ(model().at(E::A_Image, 12).Picture, QStringLiteral("WhiteImage"));
    // The link test of box type 3: "W" with the seat and its own channel.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("W1212")});
    EXPECT_EQ(link().LinkTestSeat, 12);
    EXPECT_EQ(link().ExpectedReplyMode, 2);
    EXPECT_TRUE(link().AcceptBoxReplies);
    EXPECT_EQ(t->seatmap.PairLocateRow, 3);
    EXPECT_EQ(t->seatmap.PairLocateCol, 4);

    // Ticks alternate the button between the active colour and the button face, starting with the
    // active colour.
    BoxConnectTimer_Timer(t.console());
    EXPECT_EQ(button(12).BackColor, t->colors.ActiveButtonColor);
    BoxConnectTimer_Timer(t.console());
    EXPECT_EQ(button(12).BackColor, SysButtonFaceColor);

    // While seat 12 pairs, a click on seat 13 neither tags it nor sends a second frame.
    A_ConnectButton_Click(t.console(), 13); // one pairing at a time
    EXPECT_TRUE(button(13).Tag.isEmpty());
    EXPECT_EQ(frames().size(), 1);

    // This third tick leaves the button on the active colour, so the button-face check after the
    // click shows that stopping resets the colour.
    BoxConnectTimer_Timer(t.console());
    A_ConnectButton_Click(t.console(), 12);
    EXPECT_TRUE(button(12).Tag.isEmpty());
    EXPECT_EQ(button(12).BackColor, SysButtonFaceColor);
    EXPECT_FALSE(t->seatmap.pairing.running());
    EXPECT_EQ(link().ExpectedReplyMode, 0);
    EXPECT_FALSE(link().AcceptBoxReplies);
}

TEST_F(BoxPairing, RefusedWithoutHardwareOrWithoutThePage)
{
    // With hardware skipped, the click is refused with the demo message and nothing starts.
    t->options.OptSkipHardware = true;
    A_ConnectButton_Click(t.console(), 12);
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_CancelFunDemo")});
    t->options.OptSkipHardware = false;
    // Without the connect panel loaded, a click starts nothing even with hardware, and no frame is
    // sent.
    UnloadConnectPanel(t.console());
    A_ConnectButton_Click(t.console(), 12);
    EXPECT_FALSE(t->seatmap.pairing.running());
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(BoxPairing, ZylPairingSwitchesTheLinkModeAndBack)
{
    // The Zyl pairing uses the M button: TimerTag "M14", ZylLinkTestSeat, ZylLinkMode and reply
    // mode 3.
    t->options.OptZylBox = true;
    t->options.OptZylVer = 1;
    t->seats.BoxCodes[14].Zyl1 = QStringLiteral("1");
    t->seats.BoxCodes[14].Zyl2 = QStringLiteral("3");
    show(E::M_ConnectButton, 14);
    M_ConnectButton_Click(t.console(), 14);
    EXPECT_EQ(t->seatmap.pairing.TimerTag, QStringLiteral("M14"));
    EXPECT_EQ(link().ZylLinkTestSeat, 14);
    EXPECT_EQ(link().LinkMode, ZylLinkMode);
    EXPECT_EQ(link().ExpectedReplyMode, 3);
    BoxConnectTimer_Timer(t.console());
    EXPECT_EQ(model().at(E::M_ConnectButton, 14).BackColor, t->colors.ActiveButtonColor);

    // Leaving the linkage page ends the pairing.
    StopBoxPairing(t.console());
    EXPECT_FALSE(t->seatmap.pairing.running());
    EXPECT_EQ(link().LinkMode, VoqLinkMode);
    EXPECT_EQ(link().ExpectedReplyMode, 0);
    EXPECT_FALSE(link().AcceptBoxReplies);
    EXPECT_TRUE(model().at(E::M_ConnectButton, 14).Tag.isEmpty());
    // StopBoxPairing cleared the Tag, so the same button starts a fresh pairing.
    M_ConnectButton_Click(t.console(), 14); // a new pairing can start
    EXPECT_TRUE(t->seatmap.pairing.running());

    // Leaving the page unloads its controls and ends the pairing with them.
    UnloadConnectPanel(t.console());
    EXPECT_FALSE(t->seatmap.pairing.running());
    EXPECT_FALSE(link().AcceptBoxReplies);
    EXPECT_EQ(link().LinkMode, VoqLinkMode);
}
