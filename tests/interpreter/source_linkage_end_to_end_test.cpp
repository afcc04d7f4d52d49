// The audio/video source linkage window on the console started as the
// program starts it, its host port on the fake host unit: the teacher logs
// into the system settings with F9, presses system button 2 and works in
// the window with the keyboard and the mouse. OK's checks keep the files
// as they were; a stored link is on disk byte for byte, the host hears
// which source channels are in use, and the main window's source buttons
// follow. The VOQ button tests the teacher's box until the host answers.
#include "link_files.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/music_connect_form.h"
#include "mainwin/main_form.h"
#include "options/window_input.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_console.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The teacher opens a list with F4, walks to the entry with the arrow keys
// and takes it with Enter.
void pick(QComboBox *combo, int entry)
{
    ASSERT_TRUE(combo->isVisible());
    ASSERT_TRUE(combo->isEnabled());
    combo->setFocus();
    pressKey(combo, Qt::Key_F4);
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->isVisible());
    pressKey(list, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        pressKey(list, Qt::Key_Down);
    pressKey(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
}

// What the teacher reads in a row: channel, type, video input, port.
QStringList row(MusicConnectForm &form, int r)
{
    return {form.ChNoCombo(r)->currentText(), form.MusicTypesCombo(r)->currentText(), form.ConCombo(r)->currentText(),
            form.VolCombo(r)->currentText()};
}

class SourceLinkage : public ::testing::Test {
protected:
    // Boxes on type 4 at seats 1 to 8, on channels 11 to 18; the amplifier
    // on channel 40; the lab's sources as the console sets them up when
    // none are stored.
    void start(int hostVersion)
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, hostVersion, {}, [](AdvanceOptions &o) {
            o.OptSpeaker = true;
            o.OptSpeakerChannel = 40;
        });
        Console &c = lab.console();
        for (int seat = 1; seat <= 8; ++seat)
            c.seats.BoxCodes[size_t(seat)].Voq1 = VoqCodeHeld(QString::number(10 + seat), hostVersion);
        ASSERT_TRUE(SaveBoxCodes(c, PageSaveForced));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.framesWithin(300);
        // F9 and the engineer's login: the settings page.
        lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            pressKey(ask.PasswordText(), Qt::Key_Return);
        });
        pressKey(main().TempText(), Qt::Key_F9);
        ASSERT_EQ(c.core.CurrentFunction, SystemSettingsFunction);
        lab.framesWithin(200);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    QByteArray file(const char *name) { return lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(name)); }
    QList<QByteArray> linkFiles()
    {
        return {file("ChannelInfo.Par"), file("VideoComb.Par"), file("MusicComb.Par"), file("BoxCode.Par"),
                file("AdvanceOption.Par")};
    }

    // System button 2 of the main window's settings page, the teacher
    // working in the window once it is up.
    void openLinkage(const std::function<void(MusicConnectForm &)> &teacher)
    {
        ModalAnswerer<MusicConnectForm> window(teacher);
        ConsolePanelView &panel = *main().ConsolePanel();
        ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Item, SystemSettingsFunction, 2));
        ASSERT_EQ(window.shown(), 1);
    }

    FakeHostConsole lab;
};

TEST_F(SourceLinkage, OldHostOkStoresTheLinkTellsTheHostAndReleasesTheSeatGivenUp)
{
    start(2);
    const QList<QByteArray> boxLines = file("BoxCode.Par").split('\n');
    openLinkage([&](MusicConnectForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Audio/Video source linkage"));
        EXPECT_THAT(row(form, 1), ElementsAre(" 2", " Teacher ", "", ""));
        EXPECT_THAT(row(form, 2), ElementsAre(" 3", " Control PC ", "", ""));
        EXPECT_THAT(row(form, 3), ElementsAre(" 4", " Content PC ", "", ""));
        EXPECT_EQ(form.SpeakerCombo()->currentText(), QStringLiteral("40"));

        // A second teacher is refused and the list shows its type again.
        pick(form.MusicTypesCombo(3), Teacher);
        EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("The audio source ( Teacher ) is duplicated.")});
        EXPECT_EQ(form.MusicTypesCombo(3)->currentText(), QStringLiteral(" Content PC "));

        // A DVD on channel 12, seat 2's box channel: the teacher gives it up.
        lab.app.messages.clear();
        pick(form.MusicTypesCombo(4), Dvd);
        pick(form.ChNoCombo(4), 12);
        EXPECT_THAT(lab.app.messages, ElementsAre(QStringLiteral(
                                          "This channel 12 has been assigned to a audio box.Do you want to override ?")));
        pick(form.ConCombo(4), 1);
        pick(form.VolCombo(4), 1);
        // The content PC's channel repeated: refused at OK, nothing stored.
        pick(form.ChNoCombo(3), 3);
        const QList<QByteArray> before = linkFiles();
        lab.app.messages.clear();
        mouseClick(form.SetButton());
        EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("The channel  3  is duplicated.")});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(linkFiles(), before);
        EXPECT_TRUE(lab.framesWithin(200).empty());

        pick(form.ChNoCombo(3), 4);
        EXPECT_THAT(row(form, 4), ElementsAre("12", " DVD ", "DVD", "DVD"));
        mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    });

    EXPECT_EQ(file("ChannelInfo.Par"), channelInfoFile({{2, Teacher}, {3, ControlPc}, {4, ContentPc}, {12, Dvd}}));
    const VideoRow none{-1, -1};
    EXPECT_EQ(file("VideoComb.Par"), videoCombFile({VideoRow{Teacher, -1}, {ControlPc, -1}, {ContentPc, -1}, {Dvd, 1},
                                                    none, none, none, none},
                                                   -1));
    EXPECT_EQ(file("MusicComb.Par"),
              musicCombFile({Unset, Unset, Unset, MusicRow{12, 1, 5}, Unset, Unset, Unset, Unset, {40, -1, 5}}));
    QList<QByteArray> expectedBoxLines = boxLines;
    expectedBoxLines[4] = "\"\"\r"; // seat 2's first code
    EXPECT_EQ(file("BoxCode.Par"), expectedBoxLines.join('\n'));

    // The host hears the DVD's channel, then the end of the link test and
    // the routing reset (bracketed by busy and free on this host version,
    // the amplifier's route on channel 40).
    EXPECT_THAT(lab.framesWithin(400), ElementsAre("N A0 00 {12}", "w 00 00", "l 00 00", "F 00 00 {}", "S 00 40 {}",
                                                   "T 00 00", "H 81 00", "L 00 00"));

    // The seat given up waits on the box-code page, opened after OK.
    EXPECT_TRUE(c().panel.SystemButtonOn[3]);
    EXPECT_FALSE(c().panel.SystemButtonOn[2]);
    // Closing the page asks to save the changed codes; back at the console,
    // teaching shows the DVD's source button.
    lab.app.messages.clear();
    ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item,
                                 SystemSettingsFunction, 3));
    pressKey(main().TempText(), Qt::Key_F9);
    EXPECT_EQ(lab.app.messages,
              QStringList{QStringLiteral("The internal code of box has been modified. Do you want to save it?")});
    EXPECT_TRUE(c().seats.BoxCodes[2].Voq1.isEmpty());
    ASSERT_EQ(c().core.CurrentFunction, 0);
    ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 2));
    ASSERT_EQ(c().core.CurrentFunction, 2);
    QStringList tips;
    for (const DrawnButton &b : FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Music))
        tips << b.ToolTip;
    EXPECT_TRUE(tips.contains(QStringLiteral(" DVD "))) << tips.join(u'|').toStdString();
}

TEST_F(SourceLinkage, OldHostRulesInTheWindowAndEveryRefusalLeavesTheFiles)
{
    start(2);
    const QList<QByteArray> before = linkFiles();
    openLinkage([&](MusicConnectForm &form) {
        // The channel lists offer 1 to 71, the amplifier's 0 to 71.
        EXPECT_EQ(form.ChNoCombo(1)->count(), 72);
        EXPECT_EQ(form.ChNoCombo(1)->itemText(71), QStringLiteral("71"));
        EXPECT_EQ(form.SpeakerCombo()->count(), 73);
        // Without its only teacher row the link test is not offered.
        pick(form.MusicTypesCombo(1), Dvd);
        EXPECT_FALSE(form.TeacherFrame()->isEnabled());
        pick(form.MusicTypesCombo(1), Teacher);
        EXPECT_TRUE(form.TeacherFrame()->isEnabled());
        // One video input per row; the document camera's is compared only
        // when it is the one chosen.
        pick(form.ConCombo(2), 1);
        pick(form.ConCombo(3), 1);
        EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Connect ( DVD ) duplicate")});
        EXPECT_EQ(form.ConCombo(3)->currentIndex(), -1);
        pick(form.ConCombo(DocumentCameraList), 1);
        EXPECT_EQ(form.ConCombo(DocumentCameraList)->currentIndex(), -1);
        pick(form.ConCombo(DocumentCameraList), 9);
        pick(form.ConCombo(3), 9);
        EXPECT_EQ(form.ConCombo(3)->currentText(), QStringLiteral("VGA(AUX1)"));
        // The blank channel blanks its row.
        pick(form.MusicTypesCombo(5), Vcd);
        pick(form.ChNoCombo(5), 30);
        pick(form.VolCombo(5), 3);
        pick(form.ChNoCombo(5), 0);
        EXPECT_THAT(row(form, 5), ElementsAre("", "", "", ""));
        mouseClick(form.CancelButton());
    });
    EXPECT_EQ(linkFiles(), before) << "Cancel stores nothing";

    struct Refusal {
        const char *what;
        std::function<void(MusicConnectForm &)> teacher;
        const char *message;
    };
    const Refusal refusals[] = {
        {"no teacher", [](MusicConnectForm &f) { pick(f.MusicTypesCombo(1), Tape); },
         "The teacher audio source is not set."},
        {"no control PC", [](MusicConnectForm &f) { pick(f.ChNoCombo(2), 0); },
         "Audio source from Control computer isn't set."},
        {"eight sources",
         [](MusicConnectForm &f) {
             for (int r = 4; r <= 8; ++r) {
                 pick(f.MusicTypesCombo(r), Vcd);
                 pick(f.ChNoCombo(r), 20 + r);
             }
         },
         "Maximum audio source:  7 ."},
        {"the amplifier's channel", [](MusicConnectForm &f) { pick(f.ChNoCombo(3), 40); },
         "The channel  40  is duplicated."},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        lab.app.messages.clear();
        openLinkage([&](MusicConnectForm &form) {
            // A row with a source but no channel: dropped by OK once the
            // channels passed, even when a later check refuses.
            if (QLatin1String(r.what) != QLatin1String("eight sources"))
                pick(form.MusicTypesCombo(6), MusicCd);
            r.teacher(form);
            mouseClick(form.SetButton());
            EXPECT_TRUE(form.isVisible());
            if (QLatin1String(r.what) != QLatin1String("eight sources")) {
                const bool channelsPassed = !QLatin1String(r.message).startsWith(QLatin1String("The channel"));
                EXPECT_EQ(form.MusicTypesCombo(6)->currentText().isEmpty(), channelsPassed);
            }
            mouseClick(form.CancelButton());
        });
        EXPECT_EQ(lab.app.messages, QStringList{QLatin1String(r.message)});
        EXPECT_EQ(linkFiles(), before);
    }
}

TEST_F(SourceLinkage, NewHostThePortGivesTheChannelAndTheTeacherNeedsAPort)
{
    start(4);
    openLinkage([&](MusicConnectForm &form) {
        EXPECT_FALSE(form.SpeakerCombo()->isVisible());
        EXPECT_FALSE(form.VolCombo(AmplifierPortList)->isVisible());
        EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("VOQPBLabel"))->text(), QStringLiteral("VOQ-VB"));
        EXPECT_TRUE(form.findChild<QLabel *>(QStringLiteral("VOQPALabel"))->text().isEmpty());
        EXPECT_FALSE(form.ChNoCombo(1)->isEnabled());
        EXPECT_THAT(row(form, 1), ElementsAre(" 0", " Teacher ", "", "Teacher"));
        EXPECT_THAT(row(form, 2), ElementsAre(" 5", " Control PC ", "", "Control PC"));

        // The notebook's port puts the row on channel 7.
        pick(form.MusicTypesCombo(4), Notebook);
        pick(form.VolCombo(4), 8);
        EXPECT_EQ(form.ChNoCombo(4)->currentText(), QStringLiteral(" 7"));
        // The teacher without a port is refused.
        pick(form.VolCombo(1), 0);
        EXPECT_TRUE(form.ChNoCombo(1)->currentText().trimmed().isEmpty());
        const QList<QByteArray> before = linkFiles();
        mouseClick(form.SetButton());
        EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("The teacher audio source is not set.")});
        EXPECT_EQ(linkFiles(), before);
        // On the DVD's port instead: channel 1.
        pick(form.VolCombo(1), 2);
        EXPECT_EQ(form.ChNoCombo(1)->currentText(), QStringLiteral(" 1"));
        mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(file("ChannelInfo.Par"), channelInfoFile({{1, Teacher}, {5, ControlPc}, {6, ContentPc}, {7, Notebook}}));
    EXPECT_EQ(file("MusicComb.Par"), musicCombFile({MusicRow{1, 2, 5}, {5, 6, 5}, {6, 7, 5}, {7, 8, 5}, Unset, Unset,
                                                    Unset, Unset, Unset}));
    // The notebook's channel is a source the host checks; no amplifier here.
    EXPECT_THAT(lab.framesWithin(400),
                ElementsAre("N A0 00 {7}", "w 00 00", "F 00 00 {}", "S 00 00 {}", "T 00 00", "H 81 00"));
}

TEST_F(SourceLinkage, TheVoqButtonTestsTheTeachersBoxUntilItAnswers)
{
    start(2);
    openLinkage([&](MusicConnectForm &form) {
        mouseClick(form.VoqButton());
        EXPECT_FALSE(form.MusicFrame()->isEnabled());
        EXPECT_THAT(lab.frames(1), ElementsAre("W 81 02"));
        // The button blinks while the box is silent.
        EXPECT_TRUE(runEventsUntil([&] { return !form.VoqButton()->styleSheet().isEmpty(); }, 1000));

        lab.host.send(FakeHostUnit::replyFrame(81, "W"));
        EXPECT_TRUE(runEventsUntil([&] { return form.MusicFrame()->isEnabled(); }, 2000));
        EXPECT_EQ(form.TeacherImage()->toolTip(), QStringLiteral(" 81 "));
        const QImage lamp = form.TeacherImage()->pixmap().toImage();
        EXPECT_EQ(lamp, facePictureImage(u"RedImage", 32).convertToFormat(lamp.format()));
        EXPECT_NE(lamp, facePictureImage(u"WhiteImage", 32).convertToFormat(lamp.format()));
        EXPECT_TRUE(form.VoqButton()->styleSheet().isEmpty()) << "the blinking stops";
        EXPECT_THAT(lab.framesWithin(300),
                    ElementsAre("w 00 00", "l 00 00", "F 00 00 {}", "S 00 40 {}", "T 00 00", "H 81 00", "L 00 00"));
        // Cancel ends the window; the test has ended already, the host
        // hears the end once more as the window closes.
        mouseClick(form.CancelButton());
    });
    EXPECT_THAT(lab.framesWithin(300),
                ElementsAre("w 00 00", "l 00 00", "F 00 00 {}", "S 00 40 {}", "T 00 00", "H 81 00", "L 00 00"));
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 0);
    EXPECT_FALSE(c().hostlink.AcceptBoxReplies);
}

} // namespace
