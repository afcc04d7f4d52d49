// The control on its real sockets, bound to 127.0.0.2, with scripted peers
// on other loopback addresses and fake sound devices: the bytes on the
// wire, Init and its failures, the audio both ways and the farewell.
#include "control_words.h"
#include "kelvo_ctrl.h"
#include "kelvo_fakes.h"
#include "support/scripted_voice_peer.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace kelvo;

namespace {

// The control binds its control socket on port 8898 and its six data sockets on ports 8899 to 8904
// of this address, so every test needs those ports free.
const QString Self = QStringLiteral("127.0.0.2");
const QString Peer = QStringLiteral("127.0.0.3");

// Members are built in declaration order, so the fake devices and message boxes handed to the
// control refer to an audio record that outlives the control. The control is made but not
// initialised, which leaves Init to each test.
class Control : public ::testing::Test {
protected:
    // Every device and message box of a new control reports into the fixture's one FakeAudio
    // record, so remaking the control after a failed Init keeps the same record.
    std::unique_ptr<KelvoCtrl> make()
    {
        return std::make_unique<KelvoCtrl>(audio.devices(), audio.messageBoxes(), QHostAddress(Self));
    }
    void init()
    {
        ctrl->Init();
        // On failure, the shown messages are joined by slashes and say which bind or device
        // failed.
        ASSERT_TRUE(ctrl->ready()) << audio.messages.join(QLatin1Char('/')).toStdString();
    }
    FakeAudio audio;
    std::unique_ptr<KelvoCtrl> ctrl = make();
    std::unique_ptr<ScriptedVoicePeer> peerOwner = std::make_unique<ScriptedVoicePeer>(Peer, std::initializer_list<quint16>{8899, 8900});
    ScriptedVoicePeer &peer = *peerOwner;
};

bool canBind(const QString &address, quint16 port)
{
    // Binding without sharing succeeds only if no socket holds the port. The probe closes when it
    // leaves scope, so the check itself does not keep the port.
    QUdpSocket probe;
    return probe.bind(QHostAddress(address), port, QAbstractSocket::DontShareAddress);
}

} // namespace

TEST_F(Control, ControlWordsOnTheWire)
{
    ASSERT_TRUE(peer.isBound());
    init();
    ctrl->AddDestIp("127.0.0.3");
    // AddDestIp sends its channel request at once, and it leaves from the control port 8898.
    ASSERT_TRUE(peer.waitForControl(1));
    EXPECT_EQ(peer.control()[0].from, QHostAddress(Self));
    EXPECT_EQ(peer.control()[0].fromPort, 8898);
    EXPECT_EQ(ctrl->State(), StateDestinationAdded);
    // Our grant of data port 8900: the State follows.
    peer.sendControl(Self, QByteArray::fromHex("C4220000"));
    // The peer asks for a channel, and gets the first.
    peer.sendControl(Self, QByteArray::fromHex("66AAAAAA"));
    // The second word is the answer to the peer's request: the grant of the first data port.
    ASSERT_TRUE(peer.waitForControl(2));
    EXPECT_EQ(ctrl->State(), StateChannelGranted);
    ctrl->DelDestIp("127.0.0.3");
    ctrl->ListenTo("127.0.0.3");
    ctrl->ListenExit("127.0.0.3");
    ASSERT_TRUE(peer.waitForControl(5));
    // In order: our request, the grant to the peer, then one word each for DelDestIp, ListenTo and
    // ListenExit. The DelDestIp and ListenExit words come back as the farewells when the control
    // is destroyed.
    EXPECT_EQ(peer.controlHex(),
              (QStringList{"66 AA AA AA", "C3 22 00 00", "88 AA AA AA", "11 AA AA AA", "22 AA AA AA"}));
    EXPECT_EQ(ctrl->State(), StateChannelGranted) << "DelDestIp leaves it";
    // Written by the host, kept until the next event.
    ctrl->SetState(42);
    EXPECT_EQ(ctrl->State(), 42);
    // The next event overwrites the host's value.
    ctrl->AddDestIp("127.0.0.3");
    EXPECT_EQ(ctrl->State(), StateDestinationAdded);
}

TEST_F(Control, ASeventhPeerIsRefusedAndDropsUsOnItsSide)
{
    init();
    std::vector<std::unique_ptr<ScriptedVoicePeer>> six;
    for (int n = 10; n < 16; ++n) {
        six.push_back(std::make_unique<ScriptedVoicePeer>(QStringLiteral("127.0.0.%1").arg(n)));
        six.back()->sendControl(Self, WireWord(ChannelRequest));
        ASSERT_TRUE(six.back()->waitForControl(1));
        EXPECT_EQ(six.back()->controlHex(), QStringList{QString::fromLatin1(WireWord(8899 + n - 10).toHex(' ').toUpper())});
    }
    // The seventh is a control of its own, which asks because it was told to.
    FakeAudio seventhAudio;
    KelvoCtrl seventh(seventhAudio.devices(), seventhAudio.messageBoxes(), QHostAddress(Peer));
    peerOwner.reset(); // frees 127.0.0.3 for it
    seventh.Init();
    ASSERT_TRUE(seventh.ready());
    seventh.AddDestIp("127.0.0.2");
    ScriptedVoicePeer::settle();
    // The refusal sets the seventh's State to StateChannelsBusy and removes the destination it had
    // added.
    EXPECT_EQ(seventh.State(), StateChannelsBusy);
    EXPECT_TRUE(seventh.protocol().destinations().empty());
}

TEST_F(Control, BlocksGoFromTheFirstDataPortToTheGrantedPort)
{
    init();
    ctrl->AddDestIp("127.0.0.3");
    ASSERT_TRUE(peer.waitForControl(1));
    peer.sendControl(Self, WireWord(8900));
    // Waiting here lets the control read the grant before recording starts.
    ScriptedVoicePeer::settle(50);
    ctrl->Start();
    EXPECT_TRUE(audio.recording);
    QByteArray block(BlockBytes, '\0');
    // Each byte differs from its neighbours, so a shifted or truncated payload would not compare
    // equal.
    for (int i = 0; i < BlockBytes; ++i)
        block[i] = char(i * 7);
    audio.record(block);
    ASSERT_TRUE(peer.waitForAudio(1));
    EXPECT_EQ(peer.audio()[0].bytes, block);
    // The block leaves from the first data port, not from the control port, and goes to the port
    // the peer granted.
    EXPECT_EQ(peer.audio()[0].toPort, 8900);
    EXPECT_EQ(peer.audio()[0].fromPort, 8899);
    ctrl->Stop();
    EXPECT_FALSE(audio.recording);
}

TEST_F(Control, OnlyTheOwnersWholeBlocksArePlayed)
{
    init();
    // The peer is granted the first channel, port 8899, whose blocks go to player 0.
    peer.sendControl(Self, WireWord(ChannelRequest));
    ASSERT_TRUE(peer.waitForControl(1));
    ScriptedVoicePeer stranger(QStringLiteral("127.0.0.5"), {8899});
    peer.sendAudio(Self, 8899, FilledBlock(1));
    peer.sendAudio(Self, 8899, FilledBlock(2) + 'x');   // too long
    peer.sendAudio(Self, 8899, FilledBlock(3).left(959)); // too short
    peer.sendAudio(Self, 8900, FilledBlock(4));           // a channel it was not given
    stranger.sendAudio(Self, 8899, FilledBlock(5));
    peer.sendAudio(Self, 8899, FilledBlock(6));
    ScriptedVoicePeer::settle();
    // Of the six blocks only the first and the last are played. The others are one byte too long
    // or too short, are sent to port 8900, which the peer does not hold, or come from a stranger
    // on the owner's port.
    EXPECT_EQ(audio.played[0], (QList<QByteArray>{FilledBlock(1), FilledBlock(6)}));
    // No one was granted the second channel, so its player gets nothing.
    EXPECT_TRUE(audio.played[1].isEmpty());
    // A control datagram too long for a word fails the receive.
    peer.sendControl(Self, WireWord(ChannelRequest) + "!");
    ScriptedVoicePeer::settle(50);
    EXPECT_EQ(ctrl->State(), StateControlReceiveFailed);
    // The one control datagram is the grant, sent before the overlong word arrived.
    EXPECT_EQ(peer.control().size(), 1) << "and is not answered";
}

TEST_F(Control, InitOnceAndNothingBeforeIt)
{
    // Before Init none of these calls has an effect: nothing is recorded, sent or added as a
    // destination.
    ctrl->Start();
    ctrl->AddDestIp("127.0.0.3");
    ctrl->ListenTo("127.0.0.3");
    EXPECT_FALSE(audio.recording);
    init();
    ScriptedVoicePeer::settle(50);
    EXPECT_TRUE(peer.control().isEmpty()) << "nothing was sent before Init";
    EXPECT_TRUE(ctrl->protocol().destinations().empty());
    // Player 0 is now set to fail. If the second Init opened the devices again, it would show a
    // message and leave the control not ready, so the checks below show that it returns without
    // reopening them.
    audio.failingPlayers = {0}; // a second opening would fail
    ctrl->Init();
    EXPECT_TRUE(audio.messages.isEmpty());
    EXPECT_TRUE(ctrl->ready());
    // Texts that are no address change nothing, ready or not.
    for (const char *text : std::initializer_list<const char *>{"abc", "", "127.0.0", "127.0.0.256", " 127.0.0.3", nullptr}) {
        // Each text, including a null pointer, an octet above 255 and a leading space, goes
        // through all four calls.
        ctrl->AddDestIp(text);
        ctrl->DelDestIp(text);
        ctrl->ListenTo(text);
        ctrl->ListenExit(text);
    }
    ScriptedVoicePeer::settle(50);
    EXPECT_TRUE(peer.control().isEmpty());
    // Neither Init nor the ignored calls change the State, which is still StateConstructed.
    EXPECT_EQ(ctrl->State(), StateConstructed);
}

TEST_F(Control, APortHeldElsewhereFailsInitWithItsMessageAndLeavesNothingBound)
{
    struct Case {
        quint16 port;
        QString message;
    };
    // Holding a data port, and then the control port, shows each socket's own message, followed by
    // Init Err!.
    const Case cases[] = {{8901, "DATASocket Bind Failed!"}, {8898, "CtrlSocket Bind Failed!"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        audio.messages.clear();
        {
            QUdpSocket holder;
            ASSERT_TRUE(holder.bind(QHostAddress(Self), c.port, QAbstractSocket::DontShareAddress));
            ctrl->Init();
            EXPECT_EQ(audio.messages, (QStringList{c.message, "Init Err!"}));
            EXPECT_FALSE(ctrl->ready());
            // The control is not ready after the failure, so this call sends nothing, as the empty
            // peer log at the end of the test confirms.
            ctrl->AddDestIp("127.0.0.3");
            EXPECT_TRUE(canBind(Self, 8899)) << "the ports bound before the failure were let go";
        }
        // Once the port is free, Init succeeds.
        audio.messages.clear();
        ctrl = make();
        init();
        EXPECT_TRUE(audio.messages.isEmpty());
        // Destroying the ready control frees its ports, so the next case can hold one of them.
        // With no destinations or listeners, it sends no farewell.
        ctrl = make();
    }
    EXPECT_TRUE(peer.control().isEmpty());
}

TEST_F(Control, ADeviceThatWillNotOpenFailsInitAndLetsTheSocketsGo)
{
    // A player that will not open fails Init. The control port can be bound again afterwards.
    audio.failingPlayers = {3};
    ctrl->Init();
    EXPECT_EQ(audio.messages, (QStringList{"Open WaveOut Device Failed!", "Init Err!"}));
    EXPECT_FALSE(ctrl->ready());
    EXPECT_TRUE(canBind(Self, 8898));
    audio.messages.clear();
    audio.failingPlayers.clear();
    // Init is tried again on the same control, which shows that a failed Init can be repeated,
    // unlike a successful one. This time the recorder fails.
    audio.recorderFails = true;
    ctrl->Init();
    EXPECT_EQ(audio.messages, (QStringList{"Open WaveIn Device Failed!", "Init Err!"}));
    // The fake recorder clears this pointer in its destructor, so null means that no fake recorder
    // is alive after the failure.
    EXPECT_FALSE(audio.recorder);
}

TEST_F(Control, PendingDestinationsCountOnlyTheBlocksLetThrough)
{
    init();
    ctrl->AddDestIp("127.0.0.3");
    // The peer never answers, so the destination stays pending. Threshold 1 makes the detector
    // hold the filled silent blocks.
    ctrl->SilenceDetect(1);
    ctrl->Start();
    for (int i = 0; i < 100; ++i)
        audio.record(FilledBlock(0)); // silence: held
    // The counter of the pending destination stays at 0 through the hundred held blocks.
    ASSERT_EQ(ctrl->protocol().destinations().size(), 1u);
    EXPECT_EQ(ctrl->protocol().destinations()[0].slot, 0);
    ctrl->SilenceDetect(0);
    audio.record(FilledBlock(0));
    // It moves to 1 on the first block let through once detection is turned off.
    EXPECT_EQ(ctrl->protocol().destinations()[0].slot, 1);
}

TEST_F(Control, DestructionSaysFarewellToDestinationsThenToListeners)
{
    init();
    ScriptedVoicePeer listener(QStringLiteral("127.0.0.6"));
    ctrl->AddDestIp("127.0.0.3");
    // Asking for a channel makes this peer a listener of the control.
    listener.sendControl(Self, WireWord(ChannelRequest));
    ASSERT_TRUE(listener.waitForControl(1));
    ASSERT_TRUE(peer.waitForControl(1));
    peer.clear();
    listener.clear();
    // Destroying the ready control sends 88 AA AA AA to its destination and 22 AA AA AA to its
    // listener, and it releases the control port.
    ctrl.reset();
    ASSERT_TRUE(peer.waitForControl(1));
    ASSERT_TRUE(listener.waitForControl(1));
    EXPECT_EQ(peer.controlHex(), QStringList{"88 AA AA AA"});
    EXPECT_EQ(listener.controlHex(), QStringList{"22 AA AA AA"});
    EXPECT_TRUE(canBind(Self, 8898));
    // A control never made ready says nothing.
    ctrl = make();
    peer.clear();
    // A control that was never initialised has bound nothing and sends no farewell when it is
    // destroyed.
    ctrl.reset();
    ScriptedVoicePeer::settle(50);
    EXPECT_TRUE(peer.control().isEmpty());
}

TEST_F(Control, VolumesGoToTheMixerLinesAndFailuresAreShown)
{
    struct Case {
        qint16 nVol;
        quint16 value;
    };
    // The value maps 0 to 100 onto 0 to 65535, rounding down: 50 gives 32767.5, which becomes
    // 32767, and 1 gives 655. Values above 100 are capped at 65535, and negative values at 0.
    for (const Case &c : {Case{1, 655}, Case{50, 32767}, Case{100, 65535}, Case{150, 65535}, Case{-3, 0}}) {
        audio.volumes.clear();
        ctrl->SetPlayVolume(c.nVol);
        ctrl->SetRecordVolume(c.nVol);
        // SetPlayVolume sets the speakers line and then the wave-out line; SetRecordVolume sets
        // the microphone line.
        EXPECT_EQ(audio.volumes, (QList<std::pair<MixerLine, quint16>>{{MixerLine::Speakers, c.value},
                                                                        {MixerLine::WaveOut, c.value},
                                                                        {MixerLine::Microphone, c.value}}))
            << c.nVol;
    }
    EXPECT_TRUE(audio.messages.isEmpty());
    struct Failure {
        MixerResult result;
        const char *message;
    };
    const Failure failures[] = {{MixerResult::OpenFailed, "mixerOpen() failed"},
                                {MixerResult::LineNotFound, "mixerGetLineInfo() failed"},
                                {MixerResult::ControlNotFound, "mixerGetLineControls() failed"},
                                {MixerResult::SetFailed, "mixerSetControlDetails() failed"}};
    for (const Failure &f : failures) {
        audio.messages.clear();
        audio.mixerResult = f.result;
        ctrl->SetPlayVolume(20);
        // Each failure result has its own message, shown once for each of the two play lines. The
        // microphone's result is never shown.
        EXPECT_EQ(audio.messages, (QStringList{f.message, f.message})) << "each line's setting runs";
        ctrl->SetRecordVolume(20);
        EXPECT_EQ(audio.messages.size(), 2) << "the microphone's failures are silent";
    }
}
