// Source presses end to end: the console started as the program starts it,
// its host port on the fake host unit's pseudo-terminal; a press on a
// source button in teaching, free source and material making sends the box
// command set's frames byte for byte; on network boxes with the voice-talk
// control the teacher's press switches the talk to the terminals.
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/host_port.h"
#include "netbox/netbox_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_unit.h"
#include "support/recording_kelvo.h"
#include "support/test_console_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SourcePressFakeHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
    }
    void TearDown() override
    {
        CloseHostLink(c());
        qunsetenv("VOQ_COM1");
    }

    // A lab of four VOQ-KD boxes on host version 2 with the default sources
    // (teacher 2, control PC 3, content PC 4) and an amplifier on channel 70.
    void start(int boxType, bool voiceTalk = false)
    {
        AdvanceOptions &o = c().options;
        o.OptBoxType = quint8(boxType);
        o.OptVoqHostVer = 2;
        o.OptCom = 1;
        o.OptNoDelay = true;
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptSpeaker = true;
        o.OptSpeakerChannel = 70;
        o.OptPellar = voiceTalk;
        ASSERT_TRUE(SaveAdvanceOptions(c()));
        for (int seat = 1; seat <= 4; ++seat)
            c().seats.BoxCodes[seat].Voq1 = QString::number(10 + seat);
        ASSERT_TRUE(SaveBoxCodes(c(), -1));
        host.setHostVersion(2);
        kelvo = InstallRecordingKelvo(c());
        ASSERT_EQ(t.start(), StartupResult::Running);
        kelvo->clear();
        host.waitForFrames(1000, 300);
        host.clearFrames();
    }

    // The press as the main window's handler makes it: routing busy and the
    // console busy around the function's source handler.
    void press(void (*handler)(Console &, int), int button)
    {
        c().core.RoutingBusy = true;
        handler(c(), button);
        c().core.RoutingBusy = false;
    }

    std::vector<QByteArray> received(size_t count)
    {
        EXPECT_TRUE(host.waitForFrames(count)) << "got " << host.frames().size();
        host.waitForFrames(count + 1, 200); // nothing more is expected
        std::vector<QByteArray> out;
        for (const auto &f : host.frames())
            out.push_back(f.bytes);
        host.clearFrames();
        return out;
    }

    Console &c() { return t.console(); }

    FakeHostUnit host;
    TestConsoleApp t;
    // The voice control's calls.
    std::shared_ptr<QStringList> kelvo;
};

QByteArray frame(const char *letterAndDigits)
{
    return QByteArray(letterAndDigits) + '\r';
}

// A routing frame with the nine bitmap bytes of host version 2: channel c
// is bit c mod 8 of byte c div 8.
QByteArray routed(const char *letterAndDigits, std::initializer_list<int> channels = {})
{
    QByteArray bitmap(9, '\0');
    for (int channel : channels)
        bitmap[channel / 8] = char(bitmap[channel / 8] | (1 << (channel % 8)));
    return QByteArray(letterAndDigits) + bitmap + '\r';
}

} // namespace

TEST_F(SourcePressFakeHost, TeachingRoutesTheSourceAndFeedsTheAmplifier)
{
    start(4);
    c().core.CurrentFunction = 2;
    c().panel.SpeakerButtonOn = true;
    press(SelectSourceTeaching, 2);
    // Busy, the routing batch (channel mask, amplifier route, the teacher's
    // box hearing the control PC on channel 3), then the amplifier fed with
    // the control PC because its button is on.
    EXPECT_EQ(received(14), (std::vector<QByteArray>{
                                frame("l0000"), frame("z0000"), routed("F0000"), routed("S0070"), frame("L0000"),
                                frame("l0000"), frame("t8100"), frame("P0B00"), routed("S8102", {3}), frame("L0000"),
                                frame("y0000"), frame("l0000"), routed("S0070", {3}), frame("L0000")}));
    const PanelState &panel = c().panel;
    EXPECT_EQ(panel.ActiveSourceButton, 2);
    EXPECT_TRUE(panel.MusicButtonOn[2]);
    EXPECT_TRUE(panel.HandBoxMusicButtonOn[2]) << "both consoles show the source on";

    // Pressed again: the source goes off and the amplifier is fed nothing.
    press(SelectSourceTeaching, 2);
    EXPECT_EQ(received(13), (std::vector<QByteArray>{frame("l0000"), frame("z0000"), routed("F0000"), routed("S0070"),
                                                      frame("L0000"), frame("l0000"), frame("t8100"), frame("P0B00"),
                                                      frame("L0000"), frame("y0000"), frame("l0000"), routed("S0070"),
                                                      frame("L0000")}));
    EXPECT_FALSE(panel.MusicButtonOn[2]);
    EXPECT_EQ(panel.ActiveSourceButton, 0);
}

TEST_F(SourcePressFakeHost, FreeSourceRoutesOnlyTheTeachersBox)
{
    start(4);
    c().core.CurrentFunction = 5;
    press(SelectSourceFree, 3);
    // The students choose with their keys; the teacher hears the content PC.
    EXPECT_EQ(received(1), (std::vector<QByteArray>{routed("S8100", {4})}));
    EXPECT_EQ(c().panel.ActiveSourceButton, 3);
    // Another source replaces it.
    press(SelectSourceFree, 2);
    EXPECT_EQ(received(1), (std::vector<QByteArray>{routed("S8100", {3})}));
    EXPECT_FALSE(c().panel.MusicButtonOn[3]);
    EXPECT_TRUE(c().panel.MusicButtonOn[2]);
}

TEST_F(SourcePressFakeHost, MaterialsFeedTheAmplifierWithTheSpeakerOff)
{
    start(4);
    c().core.CurrentFunction = 9;
    c().panel.SpeakerButtonOn = true; // whatever the button shows
    press(SelectSourceStuff, 2);
    EXPECT_EQ(received(14), (std::vector<QByteArray>{
                                frame("l0000"), frame("z0000"), routed("F0000", {3}), routed("S0070"), frame("L0000"),
                                frame("l0000"), frame("t8100"), frame("P0B00"), routed("S8102", {3}), frame("L0000"),
                                frame("y0000"), frame("l0000"), routed("S0070"), frame("L0000")}));
}

TEST_F(SourcePressFakeHost, VoiceTalkInTeachingGoesToTheTerminals)
{
    start(5, true);
    c().core.CurrentFunction = 2;
    // Seat 2 talks with the teacher and is still marked on the seat map.
    SeatTablesState &seats = c().seats;
    seats.PendingTalk[2] = {true, true};
    seats.SeatInfo[2].Talk = true;
    seats.controls.edit(SeatElement::BackColorShap, 2).BackColor = c().colors.SelectColor;
    seats.controls.edit(SeatElement::BackColorShap, 2).Tag = QStringLiteral("*");

    // The terminals of seats 1 to 3 logged in with their addresses.
    for (int seat = 1; seat <= 3; ++seat)
        c().netbox.TcpClientTable[size_t(seat)].Address = QStringLiteral("10.0.0.%1").arg(seat);

    press(SelectSourceTeaching, 1);
    // The seat's own talk ends, a running talk stops, every terminal hears
    // the teacher, the talk starts.
    EXPECT_EQ(*kelvo, (QStringList{"Stop", "AddDestIp(10.0.0.1)", "AddDestIp(10.0.0.2)", "AddDestIp(10.0.0.3)",
                                   "Start"}));
    EXPECT_FALSE(seats.SeatInfo[2].Talk);
    EXPECT_FALSE(seats.PendingTalk[2].New || seats.PendingTalk[2].Committed);
    EXPECT_EQ(seats.controls.at(SeatElement::BackColorShap, 2).BackColor, c().colors.SeatNormalColor);
    EXPECT_EQ(seats.controls.at(SeatElement::BackColorShap, 2).Tag, QString());
    EXPECT_TRUE(c().panel.MusicButtonOn[1]);
    EXPECT_FALSE(c().panel.HandBoxMusicButtonOn[1]) << "the floating console does not show the talk";

    // Off: only the terminals of seats without a talk of their own go.
    seats.PendingTalk[3] = {true, true};
    kelvo->clear();
    press(SelectSourceTeaching, 1);
    EXPECT_FALSE(c().panel.MusicButtonOn[1]);
    EXPECT_EQ(*kelvo, (QStringList{"DelDestIp(10.0.0.1)", "DelDestIp(10.0.0.2)"}))
        << "the talk goes on for the seat that talks";
    // The network boxes are reached over the network, not the host port.
    EXPECT_FALSE(host.waitForFrames(1, 200));
}
