/*
 * Tests the default link delays, their round trip through ParFile/DelayTime.Par, and when
 * WaitLinkDelay actually waits.
 */
#include "core/advance_options.h"
#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

TEST(LinkDelays, DefaultsFileForHostVersionOneBoxTypeOneZylVersionOne)
{
    TestConsole t;
    t->options.OptVoqHostVer = 1;
    t->options.OptBoxType = 1;
    t->options.OptZylVer = 1;
    LoadLinkDelays(t.console());
    ASSERT_TRUE(SaveLinkDelays(t.console()));
    // The file holds one value per CRLF line, 18 in all. The first four are the open, close, VOQ
    // mode and VOQ send delays (25 on host version 1), and the last is the USB retry passes.
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/DelayTime.Par")),
              QByteArray("5\r\n5\r\n50\r\n25\r\n50\r\n150\r\n80\r\n4000\r\n300\r\n500\r\n1500\r\n1000\r\n0\r\n"
                         "4000\r\n6000\r\n5000\r\n5000\r\n4\r\n"));
}

TEST(LinkDelays, DefaultsFollowHostVersionRecordersBoxTypeAndZylVersion)
{
    struct Case {
        int host;
        bool studentRec;
        bool teacherRec;
        int boxType;
        int zyl;
        int send;
        int answer;
        int zylSend;
    };
    // The send delay is 25 on host version 1 and 35 otherwise. The ZYL send delay is 150 for ZYL
    // version 1 and 100 for 2. The answer collect delay is 80 only in the version 1 case, the one
    // with both recorders on.
    for (const Case &k : {Case{3, true, false, 2, 2, 35, 0, 100}, Case{1, true, true, 1, 1, 25, 80, 150},
                          Case{2, false, false, 4, 1, 25, 0, 150}, Case{4, false, true, 6, 2, 35, 0, 100}}) {
        TestConsole t;
        t->options.OptVoqHostVer = quint8(k.host);
        t->options.OptStudentDigRecorder = k.studentRec;
        t->options.OptTeacherDigRecorder = k.teacherRec;
        SetDefaultLinkDelays(t.console(), true, k.boxType, k.zyl);
        const LinkDelays &d = t->hostlink.Delays;
        EXPECT_EQ(d.VoqSendDelay, k.send);
        EXPECT_EQ(d.AnswerCollectDelay, k.answer);
        EXPECT_EQ(d.ZylSendDelay, k.zylSend);
    }
}

TEST(LinkDelays, ShortFileKeepsDefaultsForTheRestAndSaveRoundTrips)
{
    TestConsole t;
    // "bad" leaves the fourth value at its default of 35, and the missing values keep their
    // defaults.
    t.writeFile(QStringLiteral("ParFile/DelayTime.Par"), QByteArray("7\r\n20\r\n60\r\nbad\r\n"));
    LoadLinkDelays(t.console());
    const LinkDelays &d = t->hostlink.Delays;
    EXPECT_EQ(d.OpenComDelay, 7);
    EXPECT_EQ(d.CloseComDelay, 20);
    EXPECT_EQ(d.VoqModeDelay, 60);
    EXPECT_EQ(d.VoqSendDelay, 35);
    EXPECT_EQ(d.UsbRetryPasses, 4);
    t->hostlink.Delays.UsbCopyDelay = 7000;
    ASSERT_TRUE(SaveLinkDelays(t.console()));
    // Resetting to LinkDelays{} first shows that the values come back from the saved file.
    t->hostlink.Delays = LinkDelays{};
    LoadLinkDelays(t.console());
    EXPECT_EQ(t->hostlink.Delays.UsbCopyDelay, 7000);
    EXPECT_EQ(t->hostlink.Delays.CloseComDelay, 20);
}

TEST(LinkDelays, WaitsOnlyWhereTheOptionsAllow)
{
    TestConsole t;
    LoadLinkDelays(t.console());
    for (int kind = 0; kind <= 7; ++kind)
        WaitLinkDelay(t.console(), kind);
    // With no options set, four of the eight kinds wait; the ZYL kinds wait only with OptZylBox
    // on.
    EXPECT_EQ(t.clock().waits(), (std::vector<int>{5, 5, 35, 50}));
    t.clock().clearWaits();
    t->options.OptZylBox = true;
    WaitLinkDelay(t.console(), ZylSendDelayKind);
    WaitLinkDelay(t.console(), ZylModeDelayKind);
    EXPECT_EQ(t.clock().waits(), (std::vector<int>{150, 50}));
    t.clock().clearWaits();
    // Either skipping hardware or OptNoDelay alone silences every kind from 1 to 6, even with
    // OptZylBox still on.
    for (bool skip : {true, false}) {
        t->options.OptSkipHardware = skip;
        t->options.OptNoDelay = !skip;
        for (int kind = 1; kind <= 6; ++kind)
            WaitLinkDelay(t.console(), kind);
    }
    EXPECT_TRUE(t.clock().waits().empty());
}
