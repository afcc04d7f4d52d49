// The transfers between the interpreter's channel recorders and the PC on
// the started console: interpreter items 5 (backup), 9 (the booths'
// homework) and 8 (a stored folder loaded back), clicked as the teacher
// does; the frames at the fake host, the files on the PC and on the
// simulated recorders, the result lines and the bars.
#include "tran_lab.h"

#include "core/runtime_state.h"

#include <QFileInfo>

namespace {

// "#TRUE#" / "#FALSE#" lines of the stored flags.
QByteArray FlagLine(bool on)
{
    return on ? "#TRUE#\r\n" : "#FALSE#\r\n";
}

// RecList.Par of an examinee list with the given rows enabled and no
// entries: per channel its flag, then 20 empty strings.
QByteArray EmptyExamineeFile(const std::set<int> &enabled)
{
    QByteArray bytes;
    for (int channel = 1; channel <= 14; ++channel) {
        bytes += FlagLine(enabled.count(channel) > 0);
        for (int s = 1; s <= 20; ++s)
            bytes += "\"\"\r\n";
    }
    return bytes;
}

QByteArray ChannelLink(char letter, char digit)
{
    return QByteArray(1, letter) + (letter == 'L' ? 'A' : 'B') + digit + "00\r";
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(TranConsole, TheBackupCopiesTheChosenChannelsIntoTheDatedFolderAndLoadsThemBack)
{
    TranLab lab;
    // Booths 1 and 3 at seats 3 and 4.
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}, {4, 3}}));
    Console &c = lab.c();
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 1, 5)});
    lab.drives->addRecorder('2', 4, {Segments(QStringLiteral("booth 3"), 1, 5)});
    lab.drives->addRecorder('7', 4, {Segments(QStringLiteral("the teacher"), 1, 5)});

    bool booth2Offered = true;
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1, 3, 14}, 2, 4, QStringLiteral("Lesson 5"),
                                                         [&](VoiceToPcForm &form) {
                                                             booth2Offered = form.NoCheck(2)->isEnabled();
                                                             EXPECT_TRUE(form.CloseButton()->isEnabled());
                                                             EXPECT_FALSE(form.StopButton()->isEnabled());
                                                         });
    EXPECT_FALSE(booth2Offered);
    EXPECT_EQ(c.core.CurrentFunctionItem, 0);
    EXPECT_EQ(lab.linkFrames(), (QList<QByteArray>{ChannelLink('L', '0'), ChannelLink('l', '0'),
                                                   ChannelLink('L', '2'), ChannelLink('l', '2'),
                                                   ChannelLink('L', '7'), ChannelLink('l', '7')}));
    EXPECT_EQ(lines, (QStringList{FoundLine(QStringLiteral("Students Channel 1"), QStringLiteral("D"), 3),
                                  FoundLine(QStringLiteral("Students Channel 3"), QStringLiteral("D"), 3),
                                  FoundLine(QStringLiteral("Teacher Channel"), QStringLiteral("D"), 3)}));
    EXPECT_EQ(lab.bars.channels, 3);
    EXPECT_EQ(lab.bars.files, 3);
    EXPECT_GT(lab.bars.delay, 0);

    const QString folder = lab.voiceFolder(QStringLiteral("Lesson 5"));
    EXPECT_EQ(Entries(folder),
              (QStringList{"01", "03", "RecList.Par", "Target.Par", "Teacher"}));
    const std::map<QString, QString> recorders{{"01", "booth 1"}, {"03", "booth 3"}, {"Teacher", "the teacher"}};
    for (const auto &[channelFolder, who] : recorders) {
        SCOPED_TRACE(channelFolder.toStdString());
        EXPECT_EQ(Entries(QDir(folder).filePath(channelFolder)), (QStringList{"002.MP3", "003.MP3", "004.MP3"}));
        for (int s = 2; s <= 4; ++s)
            EXPECT_EQ(ReadAll(QStringLiteral("%1/%2/00%3.MP3").arg(folder, channelFolder).arg(s)), Recording(who, s));
    }
    // The range, booths 1 and 3 and the teacher; booths 7 to 12 as the
    // reset left them (on with the audio integrator), the audio source off.
    QByteArray target = "2\r\n4\r\n";
    for (int channel = 1; channel <= 14; ++channel)
        target += FlagLine(channel == 1 || channel == 3 || channel == 14 || (channel >= 7 && channel <= 12));
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/Target.Par")), target);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/RecList.Par")), EmptyExamineeFile({1, 3}));

    // Item 8 loads the folder back: the recorders of the channels it
    // names get its segments under their own names.
    for (char digit : {'0', '2', '7'})
        lab.drives->addRecorder(digit, 4, {});
    const QStringList loaded = lab.loadRun(folder);
    EXPECT_EQ(lab.linkFrames(), (QList<QByteArray>{ChannelLink('L', '0'), ChannelLink('l', '0'),
                                                   ChannelLink('L', '2'), ChannelLink('l', '2'),
                                                   ChannelLink('L', '7'), ChannelLink('l', '7')}));
    EXPECT_EQ(loaded, lines);
    for (const auto &[digit, who] : std::map<char, QString>{{'0', "booth 1"}, {'2', "booth 3"}, {'7', "the teacher"}}) {
        SCOPED_TRACE(digit);
        Files expected = Segments(who, 2, 4);
        expected[QStringLiteral("000.TXT")] = "box\r\n";
        EXPECT_EQ(lab.drives->recorderFiles(digit), expected);
    }
    EXPECT_EQ(c.folders.VoiceFolder2, folder);
}

// The booths' homework: booth labels 1, 3 and 0 at seats 3, 4 and 7; each
// booth's seat box is linked, every box unlinked after it, and each
// booth's files land in the folder of its label.
TEST(TranConsole, TheHomeworkOfEachBoothComesFromTheBoxOfItsSeat)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}, {4, 3}, {7, 0}}, false));
    Console &c = lab.c();
    for (int seat : {3, 4, 7})
        lab.drives->addBox(seat, 4, {Segments(QStringLiteral("seat %1").arg(seat), 1, 4)});

    std::vector<bool> offered(11);
    const QStringList lines = lab.copyRun<RoomToPcForm>(9, {1, 3, 10}, 2, 3, QStringLiteral("Homework"),
                                                        [&](RoomToPcForm &form) {
                                                            for (int k = 1; k <= 10; ++k)
                                                                offered[size_t(k)] = form.NoCheck(k)->isEnabled();
                                                        });
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false, true, false, false, false, false, false, false, true}));
    const auto box = [](char letter, int seat) {
        return QByteArray(1, letter) + char(100 + seat) + char(100 + seat) + "00\r";
    };
    const QByteArray unlinkAll = QByteArray("l") + char(101) + char(100 + c.core.SeatCount) + "00\r";
    EXPECT_EQ(lab.linkFrames(), (QList<QByteArray>{box('L', 3), unlinkAll, box('L', 4), unlinkAll, box('L', 7),
                                                   unlinkAll}));
    EXPECT_EQ(lines, (QStringList{FoundLine(QStringLiteral("Kiosk No: 1"), QStringLiteral("D"), 2, 25),
                                  FoundLine(QStringLiteral("Kiosk No: 3"), QStringLiteral("D"), 2, 25),
                                  FoundLine(QStringLiteral("Kiosk No: 0"), QStringLiteral("D"), 2, 25)}));
    const QString folder = lab.voiceFolder(QStringLiteral("Homework"));
    EXPECT_EQ(Entries(folder), (QStringList{"0", "1", "3", "RecList.Par", "Target.Par"}));
    for (const auto &[label, seat] : std::map<QString, int>{{"1", 3}, {"3", 4}, {"0", 7}}) {
        SCOPED_TRACE(label.toStdString());
        for (int s = 2; s <= 3; ++s)
            EXPECT_EQ(ReadAll(QStringLiteral("%1/%2/00%3.MP3").arg(folder, label).arg(s)),
                      Recording(QStringLiteral("seat %1").arg(seat), s));
    }
    // Booths 1, 3 and 10 of the first ten; 11 to 14 as they were.
    QByteArray target = "2\r\n3\r\n";
    for (int channel = 1; channel <= 14; ++channel)
        target += FlagLine(channel == 1 || channel == 3 || channel == 10);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/Target.Par")), target);
}

// A copy that fails part of the way (a file the recorder cannot give)
// shows the channel failed and leaves the channel's earlier backup whole.
TEST(TranConsole, AFailedCopyKeepsTheEarlierBackupOfThatChannel)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("first lesson"), 1, 3)});
    lab.copyRun<VoiceToPcForm>(5, {1}, 1, 3, QStringLiteral("Lesson"));
    const QString channel = lab.voiceFolder(QStringLiteral("Lesson/01"));
    ASSERT_EQ(Entries(channel), (QStringList{"001.MP3", "002.MP3", "003.MP3"}));

    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("second lesson"), 1, 1)});
    const QString broken = QDir(lab.drives->recorderFolder('0')).filePath(QStringLiteral("002.MP3"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/recording"), broken));
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1}, 1, 3, QStringLiteral("Lesson"));
    EXPECT_EQ(lines, QStringList{MissingLine(QStringLiteral("Students Channel 1"))});
    EXPECT_EQ(Entries(lab.voiceFolder(QStringLiteral("Lesson"))),
              (QStringList{"01", "RecList.Par", "Target.Par"}));
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(ReadAll(QStringLiteral("%1/00%2.MP3").arg(channel).arg(s)), Recording(QStringLiteral("first lesson"), s));
}

// A recorder whose drive stays a while after its unlink is not taken for
// the next channel's, which never answers; a second run into the same
// folder keeps the folder of a channel that timed out.
TEST(TranConsole, ARecorderStillMountedIsNotTakenForTheNextChannel)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}, {4, 2}}));
    SimulatedBoxStorage slow{Segments(QStringLiteral("booth 1"), 1, 2)};
    slow.lingerAfterUnlinkMs = 3000;
    lab.drives->addRecorder('0', 4, slow);
    lab.drives->addRecorder('1', 4, {Segments(QStringLiteral("booth 2"), 1, 2)});
    lab.copyRun<VoiceToPcForm>(5, {1, 2}, 1, 2, QStringLiteral("Twice"));
    ASSERT_EQ(Entries(lab.voiceFolder(QStringLiteral("Twice/02"))), (QStringList{"001.MP3", "002.MP3"}));

    lab.drives->addRecorder('1', 4, {{}, true, 0, 1000}); // never answers now
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1, 2}, 1, 2, QStringLiteral("Twice"));
    EXPECT_EQ(lines, (QStringList{FoundLine(QStringLiteral("Students Channel 1"), QStringLiteral("D"), 2),
                                  MissingLine(QStringLiteral("Students Channel 2"))}));
    EXPECT_EQ(ReadAll(lab.voiceFolder(QStringLiteral("Twice/02/002.MP3"))), Recording(QStringLiteral("booth 2"), 2));
}

// The load writes nothing onto a volume without the box's marker.
TEST(TranConsole, AForeignVolumeKeepsItsFiles)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 1, 2)});
    lab.copyRun<VoiceToPcForm>(5, {1}, 1, 2, QStringLiteral("Stored"));

    const Files foreign{{QStringLiteral("001.MP3"), "a song of the stick's owner"}};
    lab.drives->addRecorder('0', 4, {foreign, false});
    const QStringList lines = lab.loadRun(lab.voiceFolder(QStringLiteral("Stored")));
    EXPECT_EQ(lines, QStringList{MissingLine(QStringLiteral("Students Channel 1"))});
    EXPECT_EQ(lab.drives->recorderFiles('0'), foreign);
}

// Stop during the first of two channels: that channel is finished and
// listed, the second never linked, and the window is idle again.
TEST(TranConsole, StopEndsTheRunAfterTheChannelInHand)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}, {4, 2}}));
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 1, 2)});
    lab.drives->addRecorder('1', 4, {Segments(QStringLiteral("booth 2"), 1, 2)});
    bool stopped = false;
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        auto *window = qobject_cast<VoiceToPcForm *>(QApplication::activeModalWidget());
        if (window && !stopped && window->StopButton()->isEnabled() && lab.drives->linkedRecorders() == "0") {
            stopped = true;
            mouseClick(window->StopButton());
        }
    });
    stopper.start(0);
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1, 2}, 1, 2, QStringLiteral("Stopped"),
                                                         [&](VoiceToPcForm &form) {
                                                             EXPECT_TRUE(form.CloseButton()->isEnabled());
                                                             EXPECT_TRUE(form.StartButton()->isEnabled());
                                                         });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(lines, QStringList{FoundLine(QStringLiteral("Students Channel 1"), QStringLiteral("D"), 2)});
    EXPECT_EQ(lab.linkFrames(), (QList<QByteArray>{ChannelLink('L', '0'), ChannelLink('l', '0')}));
}

} // namespace
