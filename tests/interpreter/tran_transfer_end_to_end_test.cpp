// The transfers between the interpreter's channel recorders and the PC on
// the started console: interpreter items 5 (backup), 9 (the booths'
// homework) and 8 (a stored folder loaded back), clicked as the teacher
// does; the frames at the fake host, the files on the PC and on the
// simulated recorders, the result lines and the bars.
#include "tran_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "interpreter/tran_transfer.h"
#include "support/read_only_folder.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/usbxfer_state.h"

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

// The load writes nothing onto a volume without the box's marker, and the
// channel's line names the drive and why, not the "?" of a recorder that
// never answered.
TEST(TranConsole, AForeignVolumeKeepsItsFiles)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 1, 2)});
    lab.copyRun<VoiceToPcForm>(5, {1}, 1, 2, QStringLiteral("Stored"));

    const Files foreign{{QStringLiteral("001.MP3"), "a song of the stick's owner"}};
    lab.drives->addRecorder('0', 4, {foreign, false});
    const QStringList lines = lab.loadRun(lab.voiceFolder(QStringLiteral("Stored")));
    EXPECT_EQ(lines, QStringList{QStringLiteral("  ") + QStringLiteral("Students Channel 1").leftJustified(24)
                                 + QStringLiteral("  D:  No ID file")});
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

// Without the hardware: nothing is sent, the drive is the letter after
// the last CD-ROM drive, each chosen segment becomes an empty file and the
// waits are halved (the unlink wait of 4000 ms is 2000).
TEST(TranConsole, WithoutTheHardwareEachSegmentBecomesAnEmptyFile)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}, true, [](AdvanceOptions &o) { o.OptSkipHardware = true; }));
    lab.c().hostlink.Delays.UsbStepTips = 1;
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1, 14}, 3, 4, QStringLiteral("Rehearsal"));
    const QString letter = LetterAfterLastCdromDrive(lab.c());
    EXPECT_EQ(lines, (QStringList{FoundLine(QStringLiteral("Students Channel 1"), letter, 2),
                                  FoundLine(QStringLiteral("Teacher Channel"), letter, 2)}));
    EXPECT_TRUE(lab.linkFrames().isEmpty());
    EXPECT_EQ(lab.bars.longestWait, 2000);
    // With the step tips the caption names the channel and its step.
    EXPECT_TRUE(lab.bars.titles.contains(QStringLiteral("Kiosk No. 1   ->   Successful backup")))
        << lab.bars.titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lab.bars.titles.contains(QStringLiteral("Teacher   ->   USB Offline Delay")));
    for (const char *channel : {"01", "Teacher"}) {
        const QString folder = lab.voiceFolder(QStringLiteral("Rehearsal/%1").arg(QLatin1String(channel)));
        EXPECT_EQ(Entries(folder), (QStringList{"003.MP3", "004.MP3"})) << channel;
        EXPECT_EQ(QFileInfo(folder + QStringLiteral("/003.MP3")).size(), 0);
    }
}

// Only the last list set to 7: Start moves 7 into the first list, empties
// the last and backs up segment 7 alone; Target.Par holds 7 and 0.
TEST(TranConsole, ALastSegmentAloneIsBackedUpAsTheFirst)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 6, 8)});
    QString shownFirst = QStringLiteral("unread"), shownLast = QStringLiteral("unread");
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1}, 0, 7, QStringLiteral("Seven"),
                                                         [&](VoiceToPcForm &form) {
                                                             shownFirst = form.StartSegCombo()->currentText();
                                                             shownLast = form.EndSegCombo()->currentText();
                                                         });
    EXPECT_EQ(shownFirst, QStringLiteral("  7"));
    EXPECT_EQ(shownLast, QString());
    EXPECT_EQ(lines, QStringList{FoundLine(QStringLiteral("Students Channel 1"), QStringLiteral("D"), 1)});
    EXPECT_EQ(Entries(lab.voiceFolder(QStringLiteral("Seven/01"))), QStringList{"007.MP3"});
    EXPECT_TRUE(ReadAll(lab.voiceFolder(QStringLiteral("Seven/Target.Par"))).startsWith("7\r\n0\r\n"));
}

// The load starts only from a folder it can run: both list files, a
// recorder channel named, the range upwards.
TEST(TranConsole, TheLoadStartsOnlyFromAFolderItCanRun)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    const auto list = [](const char *range, const std::set<int> &on) {
        QByteArray bytes(range);
        for (int channel = 1; channel <= 14; ++channel)
            bytes += FlagLine(on.count(channel) > 0);
        return bytes;
    };
    struct Case {
        const char *name;
        QByteArray target;
        bool withExaminees;
        bool startable;
    };
    const Case cases[] = {
        {"usable", list("2\r\n4\r\n", {1}), true, true},
        {"no examinee list", list("2\r\n4\r\n", {1}), false, false},
        {"backwards", list("5\r\n2\r\n", {1}), true, false},
        {"no recorder", list("2\r\n4\r\n", {7, 8}), true, false},
        {"one segment", list("3\r\n0\r\n", {14}), true, true},
    };
    const QString base = lab.c().folders.VoiceFolder2;
    for (const Case &k : cases) {
        const QString folder = QDir(base).filePath(QLatin1String(k.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile target(folder + QStringLiteral("/Target.Par"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(k.target);
        target.close();
        if (k.withExaminees) {
            QFile examinees(folder + QStringLiteral("/RecList.Par"));
            ASSERT_TRUE(examinees.open(QIODevice::WriteOnly));
            examinees.write(EmptyExamineeFile({1}));
        }
    }
    ModalAnswerer<PcToVoiceForm> window([&](PcToVoiceForm &form) {
        EXPECT_FALSE(form.StartButton()->isEnabled()) << "the voice folder itself holds no lists";
        for (const Case &k : cases) {
            form.UsbDir()->setPath(base);
            TranLab::clickEntry(form.UsbDir(), form.UsbDir()->rowOf(QDir(base).filePath(QLatin1String(k.name))));
            EXPECT_EQ(form.StartButton()->isEnabled(), k.startable) << k.name;
        }
        mouseClick(form.CloseButton());
    });
    lab.clickItem(10, 8);
    EXPECT_EQ(window.shown(), 1);
}

// Stop twice while the first recorder's drive is awaited (the button,
// then the window's public Stop handler as the console calls it): the
// window goes back to idle at once and unlinks the recorder that was
// linked, not a recorder of no channel.
TEST(TranConsole, ASecondStopUnlinksTheRecorderInHandAtOnce)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}, {4, 2}}));
    int presses = 0;
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        auto *window = qobject_cast<VoiceToPcForm *>(QApplication::activeModalWidget());
        if (!window || presses >= 2 || !lab.c().usbxfer.UsbRunActive)
            return;
        ++presses;
        if (window->StopButton()->isEnabled())
            mouseClick(window->StopButton());
        else
            TranStopClick(lab.c());
    });
    stopper.start(0);
    const qint64 start = lab.c().clock().tickCount();
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1, 2}, 1, 0, QStringLiteral("Nobody"),
                                                         [&](VoiceToPcForm &form) {
                                                             EXPECT_TRUE(form.CloseButton()->isEnabled());
                                                         });
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(lab.linkFrames(), (QList<QByteArray>{ChannelLink('L', '0'), ChannelLink('l', '0')}));
    // Well before the 8 s the first drive may take.
    EXPECT_LT(lab.c().clock().tickCount() - start, 8000);
}

// A temporary folder that cannot be deleted: the teacher is told, no
// recorder is linked, and the window is idle again (Close works).
TEST(TranConsole, AHeldTemporaryFolderIsReportedAndTheWindowReturnsToIdle)
{
    TranLab lab;
    ASSERT_NO_FATAL_FAILURE(lab.startTran({{3, 1}}));
    Console &c = lab.c();
    lab.drives->addRecorder('0', 4, {Segments(QStringLiteral("booth 1"), 1, 1)});
    ASSERT_TRUE(QDir().mkpath(c.folders.ExImTempFolder + QStringLiteral("/held")));
    ReadOnlyFolder locked(c.folders.ExImFolder);
    if (!locked.active())
        GTEST_SKIP() << "no folder can be made read-only here";
    lab.lab.app.messages.clear();
    bool idle = false;
    const QStringList lines = lab.copyRun<VoiceToPcForm>(5, {1}, 1, 0, QStringLiteral("Held"),
                                                         [&](VoiceToPcForm &form) {
                                                             idle = form.CloseButton()->isEnabled()
                                                                    && form.StartButton()->isEnabled()
                                                                    && !form.StopButton()->isEnabled();
                                                         });
    EXPECT_TRUE(idle);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(lab.linkFrames().isEmpty());
    EXPECT_EQ(lab.lab.app.messages, QStringList{c.texts.value("MStr_DeleteTempFolderFail")});
}

} // namespace
