// The built libkelvo.so as a host uses it: loaded at run time, controls
// made by its one export, configured with their loopback address and with
// file and tone devices in place of the sound card.
#include "block_sources.h"
#include "control_words.h"
#include "kelvo/kelvo.h"
#include "support/modal_answerer.h"
#include "support/scripted_voice_peer.h"
#include "support/voice_wav.h"
#include "voice_format.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test loads the built library from the path compiled in as KELVO_LIBRARY and
        // resolves its one creation function. A failed load or lookup stops the test before any
        // control is made.
        library.setFileName(QStringLiteral(KELVO_LIBRARY));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        create = reinterpret_cast<KelvoCreateFunction>(library.resolve(KelvoCreateSymbol));
        ASSERT_TRUE(create);
    }

    std::unique_ptr<KelvoControl> control(const QString &bind, const QString &audio)
    {
        // The configuration has one NAME=value line per setting. KELVO_BIND is the loopback
        // address the control binds, and KELVO_AUDIO picks the devices, as in file:wav:dir or
        // tone:440:dir, with an empty value for the sound card.
        const QByteArray configuration = "KELVO_BIND=" + bind.toLatin1() + "\nKELVO_AUDIO=" + audio.toUtf8();
        // The test owns the control, and resetting the pointer destroys it.
        return std::unique_ptr<KelvoControl>(create(configuration.constData()));
    }
    QString out(const QString &name) const { return dir.filePath(name); }
    QByteArray played(const QString &name, int player) const
    {
        // Each player writes what it plays to playerN.pcm in the directory named by the audio
        // setting. A file that was never written reads as an empty array.
        QFile file(QDir(out(name)).filePath(QStringLiteral("player%1.pcm").arg(player)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Runs the event loop until done() or two seconds passed.
    template <typename Done>
    static bool until(Done done, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        // The loop polls in slices of at most 5 ms and checks done() once more at the end, so the
        // result can be asserted even after the time runs out.
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    QLibrary library;
    KelvoCreateFunction create = nullptr;
    // The temporary directory is removed with the fixture, and every player file goes with it.
    QTemporaryDir dir;
};

} // namespace

TEST_F(Library, ABlockRecordedOnOneControlIsPlayedByTheOtherByteForByte)
{
    const QString wav = out(QStringLiteral("speech.wav"));
    // A WAV of known samples becomes A's recording, so B's player output can be compared with it
    // byte for byte.
    const QByteArray speech = CountingVoiceSamples(40);
    {
        QFile file(wav);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(VoiceWav(speech));
    }
    auto a = control(QStringLiteral("127.0.0.2"), "file:" + wav + ":" + out("a"));
    auto b = control(QStringLiteral("127.0.0.3"), "tone:440:" + out("b"));
    a->Init();
    b->Init();
    a->AddDestIp("127.0.0.3");
    // AddDestIp makes A ask B for a channel. A's State reaches StateChannelGranted once B's grant
    // arrives.
    ASSERT_TRUE(until([&] { return a->State() == kelvo::StateChannelGranted; }));
    a->Start();
    ASSERT_TRUE(until([&] { return played("b", 0).size() >= 6 * kelvo::BlockBytes; }));
    // Stopping and then settling lets the last blocks in flight land before the file is read.
    a->Stop();
    ScriptedVoicePeer::settle(100);
    const QByteArray got = played("b", 0);
    EXPECT_EQ(got.size() % kelvo::BlockBytes, 0);
    // The output is compared with the start of the recording, so a dropped, repeated or reordered
    // block would fail the check.
    EXPECT_EQ(got, speech.left(got.size())) << "from the first block on, in order";
    EXPECT_EQ(played("b", 1), QByteArray());
    EXPECT_EQ(played("a", 0), QByteArray()) << "B recorded nothing";

    // A listens to B: B makes A its destination, and B's tone comes back
    // on A's player 0.
    a->ListenTo("127.0.0.3");
    // This time B does the asking, so B's State is the one that moves to granted.
    ASSERT_TRUE(until([&] { return b->State() == kelvo::StateChannelGranted; }));
    b->Start();
    ASSERT_TRUE(until([&] { return played("a", 0).size() >= 3 * kelvo::BlockBytes; }));
    b->Stop();
    kelvo::ToneSource tone(440);
    // B's first two played blocks must equal the first two blocks of a new 440 Hz tone source.
    QByteArray expected = tone.nextBlock();
    expected += tone.nextBlock();
    EXPECT_EQ(played("a", 0).left(2 * kelvo::BlockBytes), expected);

    // Which channel a newcomer gets tells which ones are taken.
    auto newcomerGets = [](const QString &self, const QString &control) {
        ScriptedVoicePeer newcomer(self);
        newcomer.sendControl(control, WireWord(kelvo::ChannelRequest));
        newcomer.waitForControl(1);
        const QStringList answer = newcomer.controlHex();
        newcomer.sendControl(control, WireWord(kelvo::ChannelRelease));
        ScriptedVoicePeer::settle(50);
        return answer;
    };
    EXPECT_EQ(newcomerGets("127.0.0.6", "127.0.0.2"), QStringList{"C4 22 00 00"}) << "B holds A's channel 0";
    // A ends its listening: B drops A and releases A's channel.
    a->ListenExit("127.0.0.3");
    ScriptedVoicePeer::settle(100);
    // The first port again: B has given back its channel on A.
    EXPECT_EQ(newcomerGets("127.0.0.6", "127.0.0.2"), QStringList{"C3 22 00 00"});

    // Destroying A says farewell: B frees the channel A talked on.
    EXPECT_EQ(newcomerGets("127.0.0.7", "127.0.0.3"), QStringList{"C4 22 00 00"}) << "A holds B's channel 0";
    a.reset();
    ScriptedVoicePeer::settle(100);
    // After A is destroyed, its farewell frees channel 0 on B.
    EXPECT_EQ(newcomerGets("127.0.0.7", "127.0.0.3"), QStringList{"C3 22 00 00"});
}

TEST_F(Library, APortInUseShowsTheBindFailureThenInitErr)
{
    QStringList shown;
    // Each message box is recorded and accepted at once, so Init does not block on it.
    ModalAnswerer<QMessageBox> boxes([&shown](QMessageBox &box) {
        shown << box.text();
        box.accept();
    });
    QUdpSocket holder;
    // Holding data port 8904 on A's address makes Init fail with the data-socket message.
    ASSERT_TRUE(holder.bind(QHostAddress(QStringLiteral("127.0.0.2")), 8904, QAbstractSocket::DontShareAddress));
    auto a = control(QStringLiteral("127.0.0.2"), QStringLiteral("tone:300"));
    a->Init();
    EXPECT_EQ(shown, (QStringList{"DATASocket Bind Failed!", "Init Err!"}));
    // Not ready: nothing goes out.
    ScriptedVoicePeer peer(QStringLiteral("127.0.0.3"));
    // The control is not ready after the failure, so no channel request reaches the peer.
    a->AddDestIp("127.0.0.3");
    ScriptedVoicePeer::settle(50);
    EXPECT_TRUE(peer.control().isEmpty());
}

TEST_F(Library, AnAudioFileOfAnotherFormatCannotBeRecorded)
{
    QStringList shown;
    ModalAnswerer<QMessageBox> boxes([&shown](QMessageBox &box) {
        shown << box.text();
        box.accept();
    });
    const QByteArray stereo = VoiceWav(CountingVoiceSamples(2), 2);
    const QString wav = out(QStringLiteral("stereo.wav"));
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stereo);
    file.close();
    // A two-channel WAV, a missing file and a tone whose frequency is not a number all fail to
    // open the recorder. Each is reported like a sound-card input failure.
    for (const QString &audio : {"file:" + wav, "file:" + out("missing.wav"), QStringLiteral("tone:x")}) {
        shown.clear();
        auto a = control(QStringLiteral("127.0.0.2"), audio);
        a->Init();
        EXPECT_EQ(shown, (QStringList{"Open WaveIn Device Failed!", "Init Err!"})) << audio.toStdString();
    }
}

// Only where a sound server runs (never on CI): the sound card's devices
// open, record and close.
TEST_F(Library, TheSoundCardOpensWhereThereIsOne)
{
    // Without default devices the test is skipped. Where they exist, an empty audio setting
    // selects the sound card.
    if (QMediaDevices::defaultAudioOutput().isNull() || QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "no sound server";
    QStringList shown;
    ModalAnswerer<QMessageBox> boxes([&shown](QMessageBox &box) {
        shown << box.text();
        box.accept();
    });
    auto a = control(QStringLiteral("127.0.0.2"), QString());
    a->Init();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('/')).toStdString();
    a->Start();
    // Two hundred milliseconds of event loop let the real devices run before Stop.
    ScriptedVoicePeer::settle(200);
    a->Stop();
}
