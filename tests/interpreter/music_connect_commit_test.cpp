// OK of the audio-source link window: the checks in their order of
// precedence (a refusal stores nothing: tables and files stay as they
// were), and what a successful OK writes, byte for byte, on both kinds of
// host.
#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "link_files.h"
#include "music_connect_lab.h"

#include "core/option_record.h"
#include "core/settings_files.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_commit.h"
#include "interpreter/music_connect_model.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seatmap/seat_settings_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

const char *const LinkFiles[] = {"ChannelInfo.Par", "VideoComb.Par", "MusicComb.Par", "BoxCode.Par",
                                 "AdvanceOption.Par"};

// The link tables in memory, as one text to compare.
QString linkTables(const Console &c)
{
    QStringList out;
    for (const ChannelSetupEntry &e : c.settings.ChannelSetup)
        out << QStringLiteral("%1/%2").arg(e.Enabled).arg(e.Type);
    for (const MusicCombEntry &e : c.settings.MusicCombTable)
        out << e.SourceCode.toText() + u'/' + e.VolumeChannel.toText() + u'/' + e.Volume.toText();
    for (const VideoCombEntry &e : c.settings.VideoCombTable)
        out << e.Source.toText() + u'/' + e.Target.toText();
    out << QString::number(c.settings.VideoCombChoice);
    return out.join(u' ');
}

// A lab whose link files are on disk: the teacher on channel 3, the
// control PC on 5, a DVD on 7 with its port and input, boxes at seats 1 to
// 10 on their seat numbers' channels.
class LinkCommit : public ::testing::Test {
protected:
    explicit LinkCommit(int hostVersion = 2) : lab(hostVersion) {}
    void SetUp() override
    {
        Console &c = lab.c();
        if (c.options.OptVoqHostVer < 3) {
            lab.enable({{3, Teacher}, {5, ControlPc}, {7, Dvd}});
            lab.video(1, Dvd, 1);
            lab.music(1, 7, 1, 8);
            c.options.OptSpeakerChannel = 40;
            lab.music(9, 40, 5, 7);
        } else {
            LoadChannelInfo(c);
            LoadVideoComb(c);
            LoadMusicComb(c);
        }
        for (int seat = 1; seat <= 10; ++seat)
            lab.boxOnChannel(seat, seat);
        ASSERT_TRUE(SaveChannelInfo(c));
        ASSERT_TRUE(SaveVideoComb(c));
        ASSERT_TRUE(SaveMusicComb(c));
        ASSERT_TRUE(SaveBoxCodes(c, PageSaveForced));
        ASSERT_TRUE(SaveAdvanceOptions(c));
        c.interpreter.MusicMapTexts[1] = QStringLiteral("Lesson 4");
    }
    QByteArray file(const char *name) { return lab.t.readFile(QStringLiteral("ParFile/") + QLatin1String(name)); }
    std::map<QString, QByteArray> files()
    {
        std::map<QString, QByteArray> all;
        for (const char *name : LinkFiles)
            all[QLatin1String(name)] = file(name);
        return all;
    }

    MusicConnectLab lab;
};

struct Refusal {
    const char *what;
    std::function<void(MusicConnectModel &, Console &)> teacher;
    const char *message;
    bool spareRows = true; // rows 6 and 8 are free for more edits
};

TEST_F(LinkCommit, EachRefusalNamesItsCheckAndStoresNothing)
{
    const Refusal refusals[] = {
        {"channels 5, 5 and 9",
         [](MusicConnectModel &m, Console &) {
             m.chooseChannel(3, 5);
             m.chooseType(4, Vcd);
             m.chooseChannel(4, 9);
         },
         "The channel  5  is duplicated."},
        {"the amplifier on a row's channel",
         [](MusicConnectModel &m, Console &) {
             m.chooseType(4, Vcd);
             m.chooseChannel(4, 40);
         },
         "The channel  40  is duplicated."},
        {"no teacher", [](MusicConnectModel &m, Console &) { m.chooseType(1, Tape); },
         "The teacher audio source is not set."},
        {"no control PC", [](MusicConnectModel &m, Console &) { m.chooseChannel(2, 0); },
         "Audio source from Control computer isn't set."},
        {"a content PC while its channels cascade",
         [](MusicConnectModel &m, Console &c) {
             c.options.OptStuffCascade = true;
             m.chooseType(4, ContentPc);
             m.chooseChannel(4, 20);
         },
         "The content PC is invalid under channel connection mode."},
        {"eight sources",
         [](MusicConnectModel &m, Console &) {
             for (int row = 4; row <= 8; ++row) {
                 m.chooseType(row, Vcd);
                 m.chooseChannel(row, 20 + row);
             }
         },
         "Maximum audio source:  7 .", false},
    };
    Console &c = lab.c();
    const auto before = files();
    const QString tables = linkTables(c);
    const auto boxes = c.seats.BoxCodes;
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        c.options.OptStuffCascade = false;
        MusicConnectModel m(c);
        r.teacher(m, c);
        if (r.spareRows) {
            // The seat-1 box's channel given up and a type without a
            // channel: neither is stored; the typed row is dropped once the
            // channels passed their checks.
            m.chooseType(8, MusicCd);
            m.chooseChannel(8, 1);
            m.chooseType(6, MusicCd);
            EXPECT_TRUE(m.seatOverride[1]);
        }
        lab.messages.clear();
        EXPECT_FALSE(CommitMusicConnect(m));
        EXPECT_EQ(lab.messages, QStringList{QLatin1String(r.message)});
        EXPECT_EQ(files(), before);
        EXPECT_EQ(linkTables(c), tables);
        EXPECT_EQ(c.seats.BoxCodes, boxes);
        EXPECT_EQ(c.options.OptSpeakerChannel, 40);
        EXPECT_EQ(c.interpreter.MusicMapTexts[1], QStringLiteral("Lesson 4"));
        const bool channelsPassed = !QLatin1String(r.message).startsWith(QLatin1String("The channel"));
        if (r.spareRows) {
            EXPECT_EQ(m.rows[6].type, channelsPassed ? -1 : MusicCd);
        }
    }
}

TEST_F(LinkCommit, OkStoresTheRowsWithTheirVolumesAtFiveAndReleasesTheSeatsGivenUp)
{
    Console &c = lab.c();
    const QList<QByteArray> boxLines = file("BoxCode.Par").split('\n');
    MusicConnectModel m(c);
    // A tape on channel 19 (VOQ-PB port "TAPE") with an input it loses,
    // the control PC's input, a CD on seat 4's box channel without a port,
    // the document camera on the blank input.
    m.chooseType(4, Tape);
    m.chooseChannel(4, 19);
    m.choosePort(4, 2);
    m.chooseVideo(4, 2);
    m.chooseVideo(2, 7);
    m.chooseType(5, MusicCd);
    m.chooseChannel(5, 4); // seat 4 asked, OK
    m.chooseVideo(5, 3);
    m.chooseVideo(DocumentCameraList, 0);
    EXPECT_EQ(lab.messages.size(), 1);
    ASSERT_TRUE(CommitMusicConnect(m));

    EXPECT_EQ(file("ChannelInfo.Par"), channelInfoFile({{3, Teacher}, {4, MusicCd}, {5, ControlPc}, {7, Dvd}, {19, Tape}}));
    const VideoRow none{-1, -1};
    EXPECT_EQ(file("VideoComb.Par"), videoCombFile({VideoRow{Teacher, -1}, {ControlPc, 7}, {Dvd, 1}, {Tape, -1},
                                                    {MusicCd, -1}, none, none, none},
                                                   -1));
    // The DVD's level 8 and the amplifier's 7 are back at 5.
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({Unset, Unset, MusicRow{7, 1, 5}, {19, 2, 5}, Unset, Unset, Unset,
                                                    Unset, {40, 5, 5}}));
    // Seat 4's box code is gone from the table and the file, without a
    // question.
    QList<QByteArray> expectedBoxLines = boxLines;
    expectedBoxLines[12] = "\"\"\r";
    EXPECT_EQ(file("BoxCode.Par"), expectedBoxLines.join('\n'));
    EXPECT_TRUE(c.seats.BoxCodes[4].Voq1.isEmpty());
    EXPECT_EQ(c.seats.BoxCodes[5].Voq1, QStringLiteral("5"));
    EXPECT_TRUE(c.modes.ChannelSetupSaved);
    // The amplifier's channel stays in the option record.
    c.options.OptSpeakerChannel = 0;
    LoadAdvanceOptions(c);
    EXPECT_EQ(c.options.OptSpeakerChannel, 40);
    // The source buttons and the cascade follow the new channels; the audio
    // list's names are gone.
    const auto &buttons = c.panel.SourceButtons;
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                            [](const SourceButtonInfo &b) { return b.SourceType == MusicCd && b.Channel == 4; }));
    EXPECT_EQ(c.panel.CascadeChannels[1].Channel, 5);
    EXPECT_EQ(c.panel.CascadeChannels[2].Channel, 4);
    EXPECT_TRUE(c.interpreter.MusicMapTexts[1].isEmpty());
}

TEST_F(LinkCommit, WithoutASeatGivenUpTheBoxCodesAreNotWritten)
{
    Console &c = lab.c();
    const QByteArray boxes = file("BoxCode.Par");
    lab.t.writeFile(QStringLiteral("ParFile/BoxCode.Par"), boxes + "tail");
    MusicConnectModel m(c);
    ASSERT_TRUE(CommitMusicConnect(m));
    EXPECT_EQ(file("BoxCode.Par"), boxes + "tail");
    EXPECT_FALSE(c.modes.ChannelSetupSaved);
}

class LinkCommitVb : public LinkCommit {
protected:
    LinkCommitVb() : LinkCommit(4) {}
};

TEST_F(LinkCommitVb, TheTeacherAndTheControlPcNeedTheirPorts)
{
    Console &c = lab.c();
    const auto before = files();
    struct Case {
        int row, type;
        const char *message;
    } cases[] = {{1, Teacher, "The teacher audio source is not set."},
                 {2, ControlPc, "Audio source from Control computer isn't set."}};
    for (const Case &k : cases) {
        MusicConnectModel m(c);
        ASSERT_EQ(m.rows[size_t(k.row)].type, k.type);
        m.choosePort(k.row, 0);
        lab.messages.clear();
        EXPECT_FALSE(CommitMusicConnect(m));
        EXPECT_EQ(lab.messages, QStringList{QLatin1String(k.message)});
        EXPECT_EQ(files(), before);
    }
}

TEST_F(LinkCommitVb, OkEnablesTheChannelOfEachPortChannelZeroOnlyForTheTeacherPort)
{
    Console &c = lab.c();
    const QByteArray options = file("AdvanceOption.Par");
    const QByteArray boxes = file("BoxCode.Par");
    // The default rows: the teacher on port 1, the PCs on ports 6 and 7.
    {
        MusicConnectModel m(c);
        m.chooseType(4, Dvd);
        m.choosePort(4, 2); // "DVD": channel 1
        m.chooseVideo(4, 1);
        ASSERT_TRUE(CommitMusicConnect(m));
    }
    EXPECT_EQ(file("ChannelInfo.Par"), channelInfoFile({{0, Teacher}, {1, Dvd}, {5, ControlPc}, {6, ContentPc}}));
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({MusicRow{0, 1, 5}, {5, 6, 5}, {6, 7, 5}, {1, 2, 5}, Unset,
                                                    Unset, Unset, Unset, Unset}));
    const VideoRow none{-1, -1};
    EXPECT_EQ(file("VideoComb.Par"), videoCombFile({VideoRow{Teacher, -1}, {ControlPc, 0}, {ContentPc, 0}, {Dvd, 1},
                                                    none, none, none, none},
                                                   -1));

    // The teacher moved to the notebook's port: channel 0 is free again.
    {
        MusicConnectModel m(c);
        m.chooseType(4, 0);
        m.choosePort(4, 0);
        m.choosePort(1, 8);
        ASSERT_TRUE(CommitMusicConnect(m));
    }
    EXPECT_EQ(file("ChannelInfo.Par"), channelInfoFile({{5, ControlPc}, {6, ContentPc}, {7, Teacher}}));
    // The amplifier and the box codes are not these hosts' business.
    EXPECT_EQ(file("AdvanceOption.Par"), options);
    EXPECT_EQ(file("BoxCode.Par"), boxes);
    EXPECT_FALSE(c.modes.ChannelSetupSaved);
}

} // namespace
