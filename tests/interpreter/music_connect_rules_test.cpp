// The audio-source link window's logic: how it fills its rows from the
// stored tables on both kinds of host, and the rules that run on the
// teacher's choices (seat channels given up per seat, one teacher, control
// PC and content PC row, no video input or port twice, the channel that
// follows the port on host versions 3 and 4).
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "link_files.h"
#include "music_connect_lab.h"

#include "hostlink/hostlink_state.h"
#include "interpreter/music_connect_model.h"
#include "seatmap/seatmap_state.h"

#include <gtest/gtest.h>

namespace {

// A row as channel text / type / video / port positions.
struct Shown {
    QString channel;
    int type, video, port;
    bool operator==(const Shown &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Shown &s)
{
    return out << '"' << s.channel.toStdString() << "\" " << s.type << ' ' << s.video << ' ' << s.port;
}
Shown shown(const MusicConnectModel &m, int row)
{
    const MusicConnectRow &r = m.rows[size_t(row)];
    return {m.channelText(row), r.type, r.video, r.port};
}

const QString Question = QStringLiteral("This channel 12 has been assigned to a audio box.Do you want to override ?");

TEST(MusicConnectFill, OldHostsListTheEnabledChannelsInOrderWithTheirStoredPortsAndInputs)
{
    MusicConnectLab lab(2);
    // Entered once as DVD first: the rows follow the channels.
    lab.enable({{7, Dvd}, {3, Teacher}, {20, Dvd}, {72, MusicCd}});
    lab.video(1, Dvd, 1);
    lab.video(2, Teacher, 4); // the teacher's input, dropped at the next OK but shown now
    lab.video(5, Dvd, 3);     // the later DVD row's input wins for both DVD rows
    lab.music(1, 20, 4);
    lab.music(2, 7, 2);
    lab.music(3, 7, 6); // only the first row of a channel counts
    lab.music(9, 9, 5);
    lab.c().options.OptSpeakerChannel = 9;
    lab.c().settings.VideoCombChoice = 10;
    MusicConnectModel m(lab.c());

    EXPECT_EQ(shown(m, 1), (Shown{QStringLiteral("3"), Teacher, 4, -1}));
    EXPECT_EQ(shown(m, 2), (Shown{QStringLiteral("7"), Dvd, 3, 2}));
    EXPECT_EQ(shown(m, 3), (Shown{QStringLiteral("20"), Dvd, 3, 4}));
    // Channel 72 has no entry: its row keeps the type alone.
    EXPECT_EQ(shown(m, 4), (Shown{QString(), MusicCd, -1, -1}));
    EXPECT_EQ(shown(m, 5), (Shown{QString(), -1, -1, -1}));
    EXPECT_EQ(m.speakerChannel(), 9);
    EXPECT_EQ(m.amplifierPort, 5);
    EXPECT_EQ(m.cameraInput, 10);
    EXPECT_TRUE(m.speakerEnabled);
    EXPECT_TRUE(m.teacherFrameEnabled);
    EXPECT_FALSE(m.vbHost);
    // The lists of host versions 1 and 2.
    EXPECT_EQ(m.lists.channels.size(), 72);
    EXPECT_EQ(m.lists.channels.mid(0, 3), (QStringList{QString(), QStringLiteral(" 1"), QStringLiteral(" 2")}));
    EXPECT_EQ(m.lists.channels.last(), QStringLiteral("71"));
    EXPECT_EQ(m.lists.speakerChannels.size(), 73);
    EXPECT_EQ(m.lists.speakerChannels[1], QStringLiteral(" 0"));
    EXPECT_EQ(m.lists.ports, (QStringList{QString(), "DVD", "TAPE", "VCR", "AUX", "AMP", "MIC1", "MIC2"}));
    EXPECT_EQ(m.lists.types.size(), 13);
    EXPECT_EQ(m.lists.types[12], QStringLiteral(" Wireless microphone "));
    EXPECT_EQ(m.lists.videoInputs.size(), 12);
}

TEST(MusicConnectFill, WithoutAnAmplifierItsChannelShowsNothingAndTakesNoChoice)
{
    MusicConnectLab lab(2);
    lab.c().options.OptSpeaker = false;
    lab.c().options.OptSpeakerChannel = 9;
    MusicConnectModel m(lab.c());
    EXPECT_EQ(m.speaker, -1);
    EXPECT_FALSE(m.speakerEnabled);
}

TEST(MusicConnectFill, NewHostsShowTheStoredRowsWithTheChannelOfTheirPort)
{
    MusicConnectLab lab(4);
    lab.enable({{0, Teacher}, {5, ControlPc}});
    lab.music(1, 5, 6);
    lab.music(2, 0, 1);
    lab.music(4, 7, 8);
    lab.video(1, ControlPc, 7);
    lab.video(2, Teacher, 0);
    lab.video(4, 11, -1);
    lab.c().options.OptSpeakerChannel = 9;
    MusicConnectModel m(lab.c());
    EXPECT_TRUE(m.vbHost);
    EXPECT_EQ(shown(m, 1), (Shown{QStringLiteral("5"), ControlPc, 7, 6}));
    EXPECT_EQ(shown(m, 2), (Shown{QStringLiteral("0"), Teacher, 0, 1}));
    EXPECT_EQ(shown(m, 3), (Shown{QString(), 0, 0, -1}));
    EXPECT_EQ(shown(m, 4), (Shown{QStringLiteral("7"), 11, -1, 8}));
    EXPECT_EQ(m.speaker, -1) << "no amplifier row";
    EXPECT_EQ(m.lists.ports,
              (QStringList{QString(), "Teacher", "DVD", "VCR", "TAPE", "AUX", "Control PC", "Content PC", "Notebook"}));
    EXPECT_EQ(m.lists.channels.size(), 73);
    EXPECT_EQ(m.lists.channels[1], QStringLiteral(" 0"));
}

TEST(MusicConnectChannelRule, EverySeatOnTheChannelIsAskedAndCancelTakesTheChannelBack)
{
    MusicConnectLab lab(2);
    lab.enable({{3, Teacher}, {5, Dvd}});
    lab.boxOnChannel(4, 12);
    lab.boxOnChannel(9, 12);
    lab.boxOnChannel(10, 13);
    MusicConnectModel m(lab.c());
    ASSERT_EQ(m.channelText(2), QStringLiteral("5"));

    // OK to both: both seats given up.
    m.chooseChannel(2, 12);
    EXPECT_EQ(lab.messages, (QStringList{Question, Question}));
    EXPECT_EQ(m.channelText(2), QStringLiteral("12"));
    EXPECT_TRUE(m.seatOverride[4]);
    EXPECT_TRUE(m.seatOverride[9]);
    EXPECT_FALSE(m.seatOverride[10]);
    EXPECT_TRUE(lab.c().seatmap.ChannelSetupChanged);

    // In another row, OK to seat 4 and Cancel at seat 9: the row goes back
    // to its channel, seat 4 stays given up.
    MusicConnectModel again(lab.c());
    EXPECT_FALSE(lab.c().seatmap.ChannelSetupChanged) << "cleared when the window fills";
    lab.messages.clear();
    lab.answers = {MsgOk, MsgCancel};
    again.chooseChannel(2, 12);
    EXPECT_EQ(lab.messages.size(), 2);
    EXPECT_EQ(again.channelText(2), QStringLiteral("5"));
    EXPECT_EQ(again.rows[2].type, Dvd) << "the row keeps its source";
    EXPECT_TRUE(again.seatOverride[4]);
    EXPECT_FALSE(again.seatOverride[9]);

    // A channel no box uses asks nothing.
    lab.messages.clear();
    again.chooseChannel(2, 30);
    EXPECT_TRUE(lab.messages.isEmpty());
    EXPECT_EQ(again.channelText(2), QStringLiteral("30"));
}

TEST(MusicConnectChannelRule, TheBlankChannelBlanksTheRowAndAChannelTakenBackToBlankDoesToo)
{
    MusicConnectLab lab(2);
    lab.enable({{3, Teacher}, {5, Dvd}});
    lab.video(1, Dvd, 2);
    lab.music(1, 5, 3);
    lab.boxOnChannel(4, 12);
    MusicConnectModel m(lab.c());
    ASSERT_EQ(shown(m, 2), (Shown{QStringLiteral("5"), Dvd, 2, 3}));
    m.chooseChannel(2, 0);
    EXPECT_EQ(shown(m, 2), (Shown{QString(), 0, 0, 0}));

    // A type chosen first, then a seat's channel refused: the row had no
    // channel, so it is blank again.
    m.chooseType(3, Vcd);
    lab.answers = {MsgCancel};
    m.chooseChannel(3, 12);
    EXPECT_EQ(shown(m, 3), (Shown{QString(), 0, 0, 0}));
}

TEST(MusicConnectChannelRule, TheAmplifiersChannelAsksTheSeatsAndItsBlankClearsItsPort)
{
    MusicConnectLab lab(2);
    lab.c().options.OptSpeakerChannel = 40;
    lab.music(9, 40, 5);
    lab.boxOnChannel(7, 12);
    MusicConnectModel m(lab.c());
    ASSERT_EQ(m.speakerChannel(), 40);
    lab.answers = {MsgCancel};
    m.chooseSpeaker(13); // list position 13 is channel 12
    EXPECT_EQ(lab.messages, QStringList{Question});
    EXPECT_EQ(m.speakerChannel(), 40);
    EXPECT_EQ(m.amplifierPort, 5);
    m.chooseSpeaker(13);
    EXPECT_EQ(m.speakerChannel(), 12);
    EXPECT_TRUE(m.seatOverride[7]);
    m.chooseSpeaker(0);
    EXPECT_EQ(m.speakerChannel(), -1);
    EXPECT_EQ(m.amplifierPort, 0);
}

TEST(MusicConnectTypeRule, TheTeacherTheControlPcAndTheContentPcTakeOneRowEach)
{
    const QString teacherTwice = QStringLiteral("The audio source ( Teacher ) is duplicated.");
    MusicConnectLab lab(2);
    lab.enable({{3, Teacher}, {5, ControlPc}, {6, ContentPc}, {7, Dvd}});
    MusicConnectModel m(lab.c());

    struct Case {
        int row, type;
        const char *message; // nullptr: accepted
    } cases[] = {
        {4, Teacher, "The audio source ( Teacher ) is duplicated."},
        {4, ControlPc, "The audio source ( Control PC ) is duplicated."},
        {4, ContentPc, "The audio source ( Content PC ) is duplicated."},
        {4, Dvd, nullptr}, // other types may repeat
        {5, Dvd, nullptr},
    };
    for (const Case &k : cases) {
        lab.messages.clear();
        const int before = m.rows[size_t(k.row)].type;
        m.chooseType(k.row, k.type);
        EXPECT_EQ(lab.messages, k.message ? QStringList{QLatin1String(k.message)} : QStringList()) << k.type;
        EXPECT_EQ(m.rows[size_t(k.row)].type, k.message ? before : k.type) << k.type;
    }
    EXPECT_EQ(m.rows[1].type, Teacher) << "the first teacher row keeps its type";

    // Without a teacher row the link test is not offered.
    m.chooseType(1, Dvd);
    EXPECT_FALSE(m.teacherFrameEnabled);
    m.chooseType(6, Teacher);
    EXPECT_TRUE(m.teacherFrameEnabled);
    EXPECT_FALSE(lab.messages.contains(teacherTwice));
}

TEST(MusicConnectTypeRule, APairTheStoredTablesHeldIsReportedOnceWithoutLooping)
{
    MusicConnectLab lab(4);
    lab.video(1, Teacher, 0);
    lab.video(2, Teacher, 0);
    lab.music(1, 0, 1);
    lab.music(2, 1, 2);
    MusicConnectModel m(lab.c());
    ASSERT_EQ(m.rows[1].type, Teacher);
    ASSERT_EQ(m.rows[2].type, Teacher);
    m.chooseType(3, Dvd);
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("The audio source ( Teacher ) is duplicated.")});
    EXPECT_EQ(m.rows[3].type, 0);
}

TEST(MusicConnectTypeRule, ABlankTypeBlanksTheChannelAndOnOldHostsTheRow)
{
    for (int host : {2, 4}) {
        SCOPED_TRACE(host);
        MusicConnectLab lab(host);
        if (host == 2) {
            lab.enable({{3, Teacher}, {5, Dvd}});
            lab.music(1, 5, 1);
        } else {
            lab.video(2, Dvd, 1);
            lab.music(2, 1, 2);
        }
        lab.video(1, Dvd, 1);
        MusicConnectModel m(lab.c());
        ASSERT_EQ(m.rows[2].type, Dvd);
        m.chooseType(2, 0);
        // On hosts 3 and 4 the port stays: the channel follows it only when
        // the port is chosen again.
        EXPECT_EQ(shown(m, 2), host == 2 ? (Shown{QString(), 0, 0, 0}) : (Shown{QString(), 0, 1, 2}));
    }
}

TEST(MusicConnectVideoRule, AnInputTakenByAnotherRowIsRefusedAndCleared)
{
    MusicConnectLab lab(2);
    MusicConnectModel m(lab.c());
    m.chooseVideo(2, 1);
    EXPECT_TRUE(lab.messages.isEmpty());
    m.chooseVideo(5, 1);
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("Connect ( DVD ) duplicate")});
    EXPECT_EQ(m.rows[5].video, -1);
    EXPECT_EQ(m.rows[2].video, 1);
    // The blank entry may repeat.
    lab.messages.clear();
    m.chooseVideo(3, 0);
    m.chooseVideo(4, 0);
    EXPECT_TRUE(lab.messages.isEmpty());

    // The document camera's input is compared only when it is the one chosen.
    m.chooseVideo(DocumentCameraList, 7);
    m.chooseVideo(6, 7);
    EXPECT_TRUE(lab.messages.isEmpty());
    EXPECT_EQ(m.rows[6].video, 7);
    m.chooseVideo(DocumentCameraList, 1);
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("Connect ( DVD ) duplicate")});
    EXPECT_EQ(m.cameraInput, -1);
}

TEST(MusicConnectPortRule, APortIsUsedOnceAmplifierIncludedAndOnNewHostsGivesTheChannel)
{
    MusicConnectLab lab(2);
    MusicConnectModel m(lab.c());
    m.choosePort(AmplifierPortList, 5);
    m.choosePort(3, 5);
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("Connect ( AMP ) duplicate")});
    EXPECT_EQ(m.rows[3].port, -1);
    EXPECT_EQ(m.channelText(3), QString()) << "the channel is chosen apart on host versions 1 and 2";

    MusicConnectLab vb(4);
    MusicConnectModel n(vb.c());
    struct Case {
        int row, port;
        const char *channel;
    } cases[] = {{1, 1, "0"}, {2, 8, "7"}, {3, 6, "5"}, {2, 0, ""}};
    for (const Case &k : cases) {
        n.choosePort(k.row, k.port);
        EXPECT_EQ(n.channelText(k.row), QLatin1String(k.channel)) << k.port;
    }
    EXPECT_TRUE(vb.messages.isEmpty());
    // A refused port leaves the row without a channel.
    n.choosePort(4, 1);
    EXPECT_EQ(vb.messages, QStringList{QStringLiteral("Connect ( Teacher ) duplicate")});
    EXPECT_EQ(n.rows[4].port, -1);
    EXPECT_EQ(n.rows[4].channel, -1);
    // The channel list itself is not the teacher's on these hosts.
    n.chooseChannel(1, 30);
    EXPECT_EQ(n.channelText(1), QStringLiteral("0"));
}

} // namespace

namespace {

TEST(MusicConnectLinkTest, WithoutTheHardwareTheVoqButtonOnlyAsksToSwitchTheOptionOff)
{
    MusicConnectLab lab(2);
    lab.c().options.OptSkipHardware = true;
    MusicConnectModel m(lab.c());
    m.pressVoqButton();
    EXPECT_EQ(lab.messages, QStringList{QStringLiteral("Please cancel \"Ignore hardware interface\" item previously.")});
    EXPECT_FALSE(m.linkTestRunning());
    EXPECT_TRUE(m.musicFrameEnabled);
    EXPECT_EQ(lab.c().hostlink.ExpectedReplyMode, 0);
}

} // namespace
