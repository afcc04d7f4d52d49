/*
 * Tests how the console turns a command header and channel marks into bytes on the host port, what
 * it records with each send (reply mode, frame-sent flag, waits, history), and how the
 * transmission log trims itself. A frame is built in order: the header, then ClearChannelMarks and
 * MarkChannel, then PackChannelBitmap, and last SendBoxCommand, which writes up to the CR.
 */
#include "hostlink_fixture.h"

#include "boxcmd/channel_mark_copy.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "panel/panel_state.h"

#include <algorithm>

TEST_F(HostLinkTest, RoutingFrameCarriesNineBitmapBytesOnHostVersion2AndTenOnVersion3)
{
    // Channel 3 is bit 3 of the first bitmap byte (0x08) and channel 9 is bit 1 of the second
    // (0x02). "S8105" gives both numbers as two digits. Only the bitmap length differs: 9 bytes on
    // version 2 and 10 on version 3.
    for (const auto &[version, expected] :
         {std::pair{2, bytes({'S', '8', '1', '0', '5', 0x08, 0x02, 0, 0, 0, 0, 0, 0, 0, 13})},
          std::pair{3, bytes({'S', '8', '1', '0', '5', 0x08, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 13})}}) {
        c().options.OptVoqHostVer = quint8(version);
        ports.host->clearWritten();
        SetCommandHeader(c(), QStringLiteral("S"), 81, 5, true);
        ClearChannelMarks(c());
        MarkChannel(c(), 3);
        MarkChannel(c(), 9);
        // 80 / 8 is byte 10, which is past the last index even of the ten-byte bitmap.
        MarkChannel(c(), 80); // beyond the bitmap: never sent
        PackChannelBitmap(c());
        SendBoxCommand(c(), 0);
        EXPECT_EQ(sent(), expected) << "host version " << version;
    }
    EXPECT_TRUE(c().hostlink.HostFrameSent);
}

TEST_F(HostLinkTest, BitmapIsCutForLettersThatCarryNone)
{
    // Channel 0 is marked and packed, yet the P frame ends right after its header.
    SetCommandHeader(c(), QStringLiteral("P"), 1, 0, true);
    MarkChannel(c(), 0);
    PackChannelBitmap(c());
    SendBoxCommand(c(), 0);
    EXPECT_EQ(sent(), QByteArray("P0100\r"));
}

TEST_F(HostLinkTest, SourceCheckLetterNWithAKeepsItsBitmap)
{
    // The A arguments go out as raw letters and the zero as "00"; channel 8 is bit 0 of the second
    // bitmap byte.
    SetBoxCommandBytes(c(), QStringLiteral("N"), 'A', 'A', 0, true);
    ClearChannelMarks(c());
    MarkChannel(c(), 8);
    PackChannelBitmap(c());
    SendBoxCommand(c(), 0);
    EXPECT_EQ(sent(), bytes({'N', 'A', 'A', '0', '0', 0, 1, 0, 0, 0, 0, 0, 0, 0, 13}));
}

TEST_F(HostLinkTest, BitmapByteOf13IsSentAsIs)
{
    SetCommandHeader(c(), QStringLiteral("R"), 1, 2, true);
    ClearChannelMarks(c());
    for (int ch : {0, 2, 3}) // 1 + 4 + 8 = 13
        MarkChannel(c(), ch);
    PackChannelBitmap(c());
    SendBoxCommand(c(), 0);
    // The first bitmap byte equals CR, yet the frame is not cut there.
    EXPECT_EQ(sent(), bytes({'R', '0', '1', '0', '2', 13, 0, 0, 0, 0, 0, 0, 0, 0, 13}));
}

TEST_F(HostLinkTest, ShortFrameSendsLetterFirstArgumentAndCr)
{
    SetCommandHeader(c(), QStringLiteral("L"), 10, 0, true);
    SendShortBoxCommand(c(), 3);
    // Only the letter, the first argument as "10" and CR go out, and the argument 3 becomes the
    // expected reply mode.
    EXPECT_EQ(sent(), bytes({0x4C, 0x31, 0x30, 0x0D}));
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 3);
}

TEST_F(HostLinkTest, FullBufferWithoutEndMarkSendsTwentyBytesAndNoCr)
{
    // With no CR in the buffer, the send stops at its 20 bytes and appends none.
    c().hostlink.CommandBuffer.fill(0x41);
    c().hostlink.CommandBuffer[1] = 'S';
    SendBoxCommand(c(), 0);
    EXPECT_EQ(sent().size(), 20);
    EXPECT_NE(sent().back(), '\r');
}

TEST_F(HostLinkTest, ClosedPortOrSkippedHardwareSendsNothingAndKeepsReplyMode)
{
    // Both refusals return before anything changes, so the reply mode of 7 survives both sends.
    c().hostlink.ExpectedReplyMode = 7;
    c().options.OptSkipHardware = true;
    SetCommandHeader(c(), QStringLiteral("P"), 1, 0, true);
    EXPECT_TRUE(SendBoxCommand(c(), 0).isEmpty());
    c().options.OptSkipHardware = false;
    CloseHostLink(c());
    EXPECT_TRUE(SendBoxCommand(c(), 0).isEmpty());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 7);
    EXPECT_FALSE(c().hostlink.HostFrameSent);
}

TEST_F(HostLinkTest, ReplyModeFollowsTheCurrentFunction)
{
    struct Case {
        int function;
        int boxType;
        bool lcd;
        bool force;
        int expected;
    };
    c().options.OptStudentDigRecorder = false;
    // The mode is reset to 2 before each send so that a stale value cannot pass. Function 0 keeps
    // the argument 9. Function 6 gives 5 on box type 1, 7 on type 4 without LCD and 15 with it.
    for (const Case &k : {Case{0, 3, false, false, 9}, Case{5, 3, false, false, 4}, Case{10, 2, false, false, 12},
                          Case{6, 1, false, false, 5}, Case{6, 3, true, false, 7}, Case{6, 4, false, false, 7},
                          Case{6, 4, true, false, 15}, Case{6, 6, true, true, 7}, Case{6, 5, true, false, 2}}) {
        c().core.CurrentFunction = quint8(k.function);
        c().options.OptBoxType = quint8(k.boxType);
        c().options.OptStudentLcdDisp = k.lcd;
        c().options.OptForceExamOneGet = k.force;
        c().hostlink.ExpectedReplyMode = 2;
        SetCommandHeader(c(), QStringLiteral("P"), 0, 0, true);
        SendBoxCommand(c(), 9);
        EXPECT_EQ(c().hostlink.ExpectedReplyMode, k.expected) << k.function << "/" << k.boxType;
    }
}

TEST_F(HostLinkTest, SendWaitsTheVoqSendDelay)
{
    // Host version 1 loads a VOQ send delay of 25, and one send waits it once.
    c().options.OptVoqHostVer = 1;
    LoadLinkDelays(c());
    SetCommandHeader(c(), QStringLiteral("P"), 0, 0, true);
    SendBoxCommand(c(), 0);
    EXPECT_EQ(t.clock().waits(), std::vector<int>{25});
}

TEST_F(HostLinkTest, TeacherAndControlPcChannelsFromTheChannelSetup)
{
    // An empty setup gives teacher 73 and control PC 0. Channels 0 and 5 get the same entry:
    // version 2 reports 5 as teacher, while version 3 reports 0.
    EXPECT_EQ(GetTeacherChannel(c()), 73);
    EXPECT_EQ(GetControlPcChannel(c()), 0);
    c().settings.ChannelSetup[0] = {1, 1};
    c().settings.ChannelSetup[5] = {1, 1};
    c().settings.ChannelSetup[7] = {0, 2};
    c().options.OptVoqHostVer = 2;
    EXPECT_EQ(GetTeacherChannel(c()), 5);
    c().options.OptVoqHostVer = 3;
    EXPECT_EQ(GetTeacherChannel(c()), 0);
    EXPECT_EQ(GetControlPcChannel(c()), 7);
}

TEST_F(HostLinkTest, SavedMarksLeaveOutTheNonTeacherSourceChannels)
{
    // Only channel 6, on the slot whose middle value is 3, is left out; channel 9, on no slot, is
    // kept.
    c().panel.SourceButtonSlots[1] = {true, 1, 4};
    c().panel.SourceButtonSlots[2] = {true, 3, 6};
    MarkChannel(c(), 4);
    MarkChannel(c(), 6);
    MarkChannel(c(), 9);
    SaveChannelMarks(c());
    EXPECT_TRUE(c().hostlink.SavedMarks[4]);
    EXPECT_FALSE(c().hostlink.SavedMarks[6]);
    EXPECT_TRUE(c().hostlink.SavedMarks[9]);
    ClearChannelMarkCopy(c());
    EXPECT_FALSE(c().hostlink.SavedMarks[9]);
}

TEST_F(HostLinkTest, HistoryLineOfAFrameWhenTheOptionIsOn)
{
    // Logging needs both the open window and OptHistory. In "VOQ> 50[P]", index 3 is '>', where
    // the prefix colour starts, and index 8 is 'P', where the byte colour starts.
    c().hostlink.HistoryWindowOpen = true;
    SetCommandHeader(c(), QStringLiteral("P"), 1, 0, true);
    SendBoxCommand(c(), 0);
    EXPECT_TRUE(c().hostlink.History.text().isEmpty());
    c().options.OptHistory = true;
    SendBoxCommand(c(), 0);
    const TransmissionLog &log = c().hostlink.History;
    EXPECT_EQ(log.text(), QStringLiteral("VOQ> 50[P] 30[0] 31[1] 30[0] 30[0] 0D[ ] \r\n"));
    ASSERT_FALSE(log.colorRuns().empty());
    EXPECT_EQ(log.colorRuns().front().start, 3);
    EXPECT_EQ(log.colorRuns().front().color, LogPrefixColor);
    EXPECT_EQ(log.colorRuns()[1].start, 8);
    EXPECT_EQ(log.colorRuns()[1].color, LogByteColor);
}

TEST_F(HostLinkTest, EndLogLineLeavesExactlyOneEmptyLine)
{
    c().hostlink.HistoryWindowOpen = true;
    // EndLogLine adds a break only after a line with text, and with the window closed LogFrame
    // writes nothing.
    LogFrame(c(), QStringLiteral("VOQ> "), QByteArray("P0100\r"));
    const QString line = c().hostlink.History.text();
    EndLogLine(c());
    EXPECT_EQ(c().hostlink.History.text(), line + QStringLiteral("\r\n"));
    EndLogLine(c());
    EXPECT_EQ(c().hostlink.History.text(), line + QStringLiteral("\r\n"));
    c().hostlink.HistoryWindowOpen = false;
    LogFrame(c(), QStringLiteral("VOQ> "), QByteArray("P"));
    EXPECT_EQ(c().hostlink.History.text(), line + QStringLiteral("\r\n"));
}

TEST(TransmissionLogModel, KeepsWithinItsCapacityByWholeLines)
{
    // Lines of 15 characters with one coloured "x" each, until the log has
    // dropped lines from its front twice.
    TransmissionLog log;
    // "line " plus six digits and a space is 12 characters. So the run count equals size / 15 only
    // if cuts drop whole lines together with their runs.
    const auto line = [](int n) { return QStringLiteral("line %1 ").arg(n, 6, 10, QLatin1Char('0')); };
    int lines = 0;
    qsizetype largest = 0;
    while (log.cuts() < 2 && lines < 1000000) {
        log.append(line(lines));
        log.appendColored(QStringLiteral("x"), LogByteColor);
        log.append(QStringLiteral("\r\n"));
        largest = std::max(largest, log.text().size());
        ++lines;
    }
    ASSERT_EQ(log.cuts(), 2u);
    EXPECT_LE(largest, TransmissionLog::Capacity);
    EXPECT_GT(log.text().size(), TransmissionLog::Capacity / 2) << "a trim keeps most of what fits";
    EXPECT_TRUE(log.text().startsWith(QStringLiteral("line "))) << "the first line kept is whole";
    EXPECT_TRUE(log.text().endsWith(line(lines - 1) + QStringLiteral("x\r\n")));
    EXPECT_EQ(qsizetype(log.colorRuns().size()), log.text().size() / 15);
    for (const LogColorRun &run : log.colorRuns())
        ASSERT_EQ(log.text().mid(run.start, run.length), QStringLiteral("x"));
}
