/*
 * Checks the frames that host-link service commands write to the fake host port, covering speaker
 * and recorder routing, call flashing, channel checks, hub power, module update and seat pairing.
 * Each test fills the console tables that a command reads, then calls the command. It compares
 * what was written either as a list of separate writes (frames) or as one buffer (sent). Text
 * frames end in a carriage return, and binary bitmaps are built by withBitmap or byte by byte.
 */
#include "hostlink_fixture.h"

#include "boxcmd/service_commands.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "panel/panel_state.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/recorder_module_update.h"

#include <QTimer>

namespace {

struct ServiceTest : HostLinkTest {
    // Copy of every write the host port received, one element per write, for checks on the order
    // of separate frames.
    std::vector<QByteArray> frames() const { return ports.host->written; }
};

// Builds a bitmap frame from the text head, bitmapBytes zero bytes and a closing CR. For example,
// withBitmap("S0012", 9) is 5 + 9 + 1 = 15 bytes.
QByteArray withBitmap(const QByteArray &head, int bitmapBytes)
{
    return head + QByteArray(bitmapBytes, '\0') + '\r';
}

} // namespace

TEST_F(ServiceTest, SpeakerRouteCarriesAnEmptyBitmapOfTheHostVersion)
{
    c().options.OptSpeakerChannel = 12;
    SendSpeakerRoute(c());
    // With OptSpeaker off the route is not sent at all, even with a channel set.
    EXPECT_TRUE(sent().isEmpty());
    c().options.OptSpeaker = true;
    // Host version 1 expects a 9-byte bitmap and version 3 a 10-byte one. Marking channel 4 leaves
    // both all zero.
    for (const auto &[version, length] : {std::pair{1, 9}, std::pair{3, 10}}) {
        // Cleared on each pass so that every version is checked against its own frame only.
        ports.host->clearWritten();
        c().options.OptVoqHostVer = quint8(version);
        MarkChannel(c(), 4);
        SendSpeakerRoute(c());
        EXPECT_EQ(sent(), withBitmap("S0012", length));
    }
}

TEST_F(ServiceTest, RecorderSeatSelection)
{
    SelectRecorderSeat(c(), 7);
    SelectRecorderSeat(c(), 0);
    // Seat 7 is sent as the two digits "07", while seat 0 goes out as "AA".
    EXPECT_EQ(frames(), (std::vector<QByteArray>{"x0700\r", "xAA00\r"}));
}

TEST_F(ServiceTest, RouteRecorderSeatRoutesTheTeacherBoxToTheNewlyOperatedSeat)
{
    c().settings.ChannelSetup[2] = {1, 1};
    c().panel.MusicButtonOn[1] = true; // the teacher's source button
    c().seats.SeatInfo[4].Active = true;
    c().seats.BoxCodes[4].Voq1 = QStringLiteral("10");
    // The pair {true, false} marks seat 4 as newly set, which makes it the recorder seat.
    c().seats.PendingFlag10[4] = {true, false};
    RouteRecorderSeat(c());
    EXPECT_EQ(c().hostlink.RecorderSeatIndex, 4);
    QByteArray routing("S8102");
    // After S8102 come two 0x04 bytes, seven zero bytes and CR. The routing frame goes out before
    // the seat selection "x0400".
    routing.append(char(0x04)).append(char(0x04)).append(QByteArray(7, '\0')).append('\r');
    EXPECT_EQ(frames(), (std::vector<QByteArray>{routing, "x0400\r"}));
}

TEST_F(ServiceTest, CallFlashStartsAndStops)
{
    c().hostlink.CallFlashFlags[4] = true;
    c().hostlink.CallFlashFlags[11] = true;
    const QTimer &flashTimer = c().mainwinState.timers[QStringLiteral("CallFlashTimer")];
    StartCallFlash(c());
    // After the m and K0A frames, each flagged seat gets a J frame carrying its number twice:
    // seats 4 and 11 give J0404 and J1111.
    EXPECT_EQ(frames(), (std::vector<QByteArray>{"m0000\r", "K0A00\r", "J0404\r", "J1111\r"}));
    EXPECT_TRUE(flashTimer.isActive());
    EXPECT_EQ(flashTimer.interval(), 5500);
    ports.host->clearWritten();
    // Box type 3 is set only before stopping, since the q frames that clear the lamps depend on
    // it.
    c().options.OptBoxType = 3;
    StopCallFlash(c());
    // Each flagged seat's call lamp is cleared by its box type's "q".
    EXPECT_EQ(frames(), (std::vector<QByteArray>{"q0400\r", "q1100\r", "K0B00\r", "M0000\r"}));
    EXPECT_FALSE(flashTimer.isActive());
    // Stopping also clears the per-seat flags, so a later start flashes nothing until seats are
    // flagged again.
    EXPECT_FALSE(c().hostlink.CallFlashFlags[4]);
}

TEST_F(ServiceTest, SourceChannelCheckMarksTheAudioSourcesOnly)
{
    c().hostlink.AcceptBoxReplies = true;
    c().settings.ChannelSetup[1] = {1, 1};
    c().settings.ChannelSetup[2] = {1, 4};
    c().settings.ChannelSetup[3] = {1, 3};
    c().settings.ChannelSetup[9] = {1, 5};
    c().settings.ChannelSetup[10] = {0, 5};
    SendSourceChannelCheck(c());
    QByteArray check("NA000");
    // After NA000 come the bytes 0x04 and 0x02, then seven zero bytes and CR.
    check.append(char(0x04)).append(char(0x02)).append(QByteArray(7, '\0')).append('\r');
    EXPECT_EQ(sent(), check);
    // Sending the check clears AcceptBoxReplies.
    EXPECT_FALSE(c().hostlink.AcceptBoxReplies);
}

TEST_F(ServiceTest, HubPowerAndRecorderModuleUpdate)
{
    SetHubPower(c(), 1);
    SetHubPower(c(), 2);
    EXPECT_EQ(frames(), (std::vector<QByteArray>{"V0A00\r", "V0B00\r"}));

    ports.host->clearWritten();
    // Cancel at the confirmation leaves the port untouched and opens no progress window.
    c().messageResponder = [](const MessageRequest &) { return int(MsgCancel); };
    UpdateRecorderModule(c());
    EXPECT_TRUE(sent().isEmpty());

    c().messageResponder = [](const MessageRequest &r) {
        // The style is checked inside the responder, so a confirmation asked in another style
        // fails here.
        EXPECT_EQ(r.style, 68);
        return int(MsgOk);
    };
    const qint64 before = t.clock().tickCount();
    UpdateRecorderModule(c());
    EXPECT_EQ(sent(), QByteArray("NEE00\r"));
    // The update waits at least 50000 ticks on the test clock and drives the progress bar to 50 of
    // 50 before closing it.
    EXPECT_GE(t.clock().tickCount() - before, 50000);
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, 50);
    EXPECT_EQ(c().runtime.dialogs.ProgressBarValue, 50);
    EXPECT_FALSE(c().runtime.progressWindow) << "closed at the end";
}

TEST_F(ServiceTest, PairNextSeatLooksForTheNextColumnOfTheRow)
{
    BuildSeatGrid(c());
    LoadConnectPanel(c());
    for (int seat : {3, 8})
        c().seats.controls.edit(SeatElement::M_ConnectButton, seat).Visible = true;
    c().seatmap.PairLocateRow = 2;
    c().seatmap.PairLocateCol = 5;
    c().seats.SeatLocate[3] = {QStringLiteral("2"), QStringLiteral("7")};
    c().seats.SeatLocate[8] = {QStringLiteral("2"), QStringLiteral("6")};
    // Starting from row 2, column 5, the next column 6 holds seat 8 with a visible connect button,
    // so its pairing starts and its button Tag becomes "*".
    PairNextSeat(c(), 2);
    // The ZYL pairing of seat 8 (desk 2-6) has started.
    EXPECT_EQ(c().seatmap.pairing.TimerTag, QStringLiteral("M8"));
    EXPECT_EQ(c().seats.controls.at(SeatElement::M_ConnectButton, 8).Tag, QStringLiteral("*"));
    StopBoxPairing(c());
    c().seatmap.PairLocateCol = 7;
    // From column 7 there is no seat at 2-8, so no pairing runs.
    PairNextSeat(c(), 1);
    EXPECT_FALSE(c().seatmap.pairing.running()) << "no desk 2-8: the row ends";
}
