// The voice link in the running console (box type 5 with software
// terminals), driven through the main window with real mouse presses: with
// the built voice library (file devices, bound to 127.0.0.4) a terminal on
// 127.0.0.5 that asks to hear the console gets the teacher's talk byte for
// byte and a farewell when the console closes; the option off and a missing
// library leave the console without voice, never without a start.
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "netbox/netbox_state.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "support/fake_host_console.h"
#include "support/panel_input.h"
#include "support/recording_kelvo.h"
#include "support/scripted_voice_peer.h"
#include "support/voice_wav.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

const QString Console_ = QStringLiteral("127.0.0.4");
const QString Terminal = QStringLiteral("127.0.0.5");

class VoiceLinkEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        speech = CountingVoiceSamples(20, 3);
        QFile wav(dir.filePath(QStringLiteral("teacher.wav")));
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(VoiceWav(speech));
        wav.close();
        qputenv("VOQ_KELVO", KELVO_LIBRARY);
        qputenv("KELVO_BIND", Console_.toLatin1());
        qputenv("KELVO_AUDIO", ("file:" + wav.fileName() + ":" + dir.filePath(QStringLiteral("out"))).toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("VOQ_KELVO");
        qunsetenv("KELVO_BIND");
        qunsetenv("KELVO_AUDIO");
    }

    void start(bool voice)
    {
        lab.writeLab(5, 2, {1, 2, 3, 4}, [voice](AdvanceOptions &o) { o.OptPellar = voice; });
        ASSERT_EQ(lab.start(), StartupResult::Running);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    void press(PanelFrameKind kind, int index)
    {
        ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, kind, 0, index));
    }
    bool talkLit()
    {
        return c().panel.MusicButtonOn[1]
               && drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, 1).BackColor
                      == c().colors.ActiveButtonColor;
    }
    // Teaching on, the teacher's talk on, teaching off, the console closed.
    void teachAndClose(const std::function<void()> &whileTalking = {})
    {
        press(PanelFrameKind::Function, 2);
        press(PanelFrameKind::Music, 1);
        EXPECT_TRUE(talkLit()) << "the teacher's talk button is lit";
        if (whileTalking)
            whileTalking();
        press(PanelFrameKind::Function, 2);
        EXPECT_EQ(c().core.CurrentFunction, 0);
        if (stopped)
            stopped();
        EXPECT_TRUE(main().close()) << "the close was refused";
    }

    FakeHostConsole lab;
    QTemporaryDir dir;
    QByteArray speech;
    std::function<void()> stopped;
};

} // namespace

TEST_F(VoiceLinkEndToEnd, AListeningTerminalHearsTheTeacherUntilTheFunctionEnds)
{
    ScriptedVoicePeer terminal(Terminal, {8899});
    ASSERT_TRUE(terminal.isBound());
    start(true);
    ASSERT_TRUE(c().netbox.Kelvo) << "the library was loaded";
    // The terminal asks to hear the console: the console asks it for a
    // receive channel, from its control port, and is granted 8899.
    terminal.sendControl(Console_, QByteArray::fromHex("11AAAAAA"));
    ASSERT_TRUE(terminal.waitForControl(1));
    EXPECT_EQ(terminal.controlHex(), QStringList{"66 AA AA AA"});
    EXPECT_EQ(terminal.control()[0].from, QHostAddress(Console_));
    EXPECT_EQ(terminal.control()[0].fromPort, 8898);
    terminal.sendControl(Console_, QByteArray::fromHex("C3220000"));
    ScriptedVoicePeer::settle(200);
    EXPECT_TRUE(terminal.audio().isEmpty()) << "nothing is recorded before the teacher talks";
    terminal.clear();

    teachAndClose([&] {
        ASSERT_TRUE(terminal.waitForAudio(3));
        for (int block = 0; block < 3; ++block) {
            const ScriptedVoicePeer::Datagram &d = terminal.audio()[block];
            EXPECT_EQ(d.bytes, speech.mid(block * VoiceBlockBytes, VoiceBlockBytes)) << block;
            EXPECT_EQ(d.fromPort, 8899);
            EXPECT_EQ(d.toPort, 8899);
        }
    });
    ASSERT_TRUE(terminal.waitForControl(1));
    EXPECT_EQ(terminal.controlHex(), QStringList{"88 AA AA AA"}) << "the farewell";
    EXPECT_FALSE(c().netbox.Kelvo);
}

TEST_F(VoiceLinkEndToEnd, TheFunctionSwitchStopsTheTalk)
{
    ScriptedVoicePeer terminal(Terminal, {8899});
    start(true);
    terminal.sendControl(Console_, QByteArray::fromHex("11AAAAAA"));
    ASSERT_TRUE(terminal.waitForControl(1));
    terminal.sendControl(Console_, QByteArray::fromHex("C3220000"));
    qsizetype heard = 0;
    stopped = [&] {
        ScriptedVoicePeer::settle(100);
        heard = terminal.audio().size();
        ScriptedVoicePeer::settle(300);
        EXPECT_EQ(terminal.audio().size(), heard) << "no block after the switch";
    };
    teachAndClose([&] { ASSERT_TRUE(terminal.waitForAudio(2)); });
    EXPECT_GE(heard, 2);
}

TEST_F(VoiceLinkEndToEnd, TheConsoleCallsTheControlOnlyWithTheOption)
{
    struct Case {
        bool voice;
        QStringList calls;
    };
    // The start-up's Init, the switch into teaching quieting any talk, the
    // teacher's talk, the switch out of it, the control destroyed with the
    // main window.
    for (const Case &run : {Case{true, {"Init", "Stop", "Start", "Stop", "~"}}, Case{false, {"~"}}}) {
        SCOPED_TRACE(run.voice);
        FakeHostConsole console;
        ASSERT_TRUE(console.host.isReady());
        const auto calls = InstallRecordingKelvo(console.console());
        console.writeLab(5, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) { o.OptPellar = run.voice; });
        ASSERT_EQ(console.start(), StartupResult::Running);
        ConsolePanelView &panel = *console->mainwin.MainWindow->ConsolePanel();
        ASSERT_TRUE(pressPanelButton(panel, console.console(), PanelWindow::Main, PanelFrameKind::Function, 0, 2));
        ASSERT_TRUE(pressPanelButton(panel, console.console(), PanelWindow::Main, PanelFrameKind::Music, 0, 1));
        ASSERT_TRUE(pressPanelButton(panel, console.console(), PanelWindow::Main, PanelFrameKind::Function, 0, 2));
        EXPECT_TRUE(console->mainwin.MainWindow->close());
        EXPECT_EQ(*calls, run.calls);
    }
}

TEST_F(VoiceLinkEndToEnd, WithTheOptionOffTheLibraryIsNotEvenLoaded)
{
    start(false);
    EXPECT_FALSE(c().netbox.Kelvo);
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress(Console_), 8898, QAbstractSocket::DontShareAddress)) << "no port was taken";
    EXPECT_FALSE(c().netbox.LocalHostIp.isEmpty());
}

TEST_F(VoiceLinkEndToEnd, WithoutTheLibraryTheConsoleStartsAndTheTeacherStillTeaches)
{
    qputenv("VOQ_KELVO", dir.filePath(QStringLiteral("libkelvo.so")).toLocal8Bit());
    start(true);
    EXPECT_FALSE(c().netbox.Kelvo);
    teachAndClose();
    EXPECT_TRUE(c().netbox.TalkDestList.isEmpty());
}
