#include "app/shutdown.h"
#include "app/startup.h"
#include "camera/camera_state.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/companion_program.h"
#include "core/core_state.h"
#include "core/disp_info_form.h"
#include "core/folder_state.h"
#include "core/main_caption.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/option_record.h"
#include "core/runtime_state.h"
#include "core/save_sys_file_form.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/window_timers.h"
#include "coursework/coursework_state.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "panel/panel_state.h"
#include "platform/display_metrics.h"
#include "platform/instance_lock.h"
#include "rating/rating_state.h"
#include "recorders/recorders_state.h"
#include "records/records_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/modal_answerer.h"
#include "support/read_only_folder.h"
#include "support/test_console.h"
#include "support/test_console_app.h"
#include "usbxfer/usbxfer_state.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class Startup : public ::testing::Test {
protected:
    void useDisplay(QSize size, int bits, int dpi, bool autoHide = true)
    {
        t->runtime.display = std::make_shared<FixedDisplayMetrics>(size, bits, dpi, autoHide);
    }

    // The lab's box-code file gives seat 1 a box.
    void giveSeatOneABoxCode()
    {
        t->seats.BoxCodes[1].Voq1 = QStringLiteral("1");
        ASSERT_TRUE(SaveBoxCodes(t.console(), PageSaveForced));
        t->seats.BoxCodes[1] = {};
    }

    TestConsoleApp t;
    QStringList &messages = t.messages;
};

// Closes the next modal window once it is up, after handing it to inspect.
void answerNextModal(std::function<void(QWidget *)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
        modal->close();
    });
}

} // namespace

TEST_F(Startup, FirstRunCallsItsStepsInOrderAndOpensTheSystemSettings)
{
    // Exam tables from before the start: the start-up resets them.
    t->exam.ExamQuestionCount = 7;
    t->exam.StdAnswers[3] = QStringLiteral("B");
    t->exam.StudentAnswers[2][1] = QStringLiteral("4");
    // So are the bonus sheet and the aggregations of class records.
    t->records.BonusTable[4].Score = QStringLiteral("   3.0");
    t->records.Scores.Files[9].InUse = true;
    t->records.RollCalls.Totals[2][1] = QStringLiteral("?");
    // And the course-work segments with the setup dialog's folders.
    t->coursework.AccSegments[7].A = {1, 2};
    t->coursework.AccSetupFolder = QStringLiteral("/d/course");
    // And the course-work download's file entries.
    t->coursework.AccDownload.LoadScriptTable[4].Selected = true;
    // And the course-work turn-in's choice.
    t->coursework.AccTurnIn.Submit.SegFirst = 5;
    // And the A-B repeat points with the A-B window's places.
    t->recorders.AbPointTable[4].BMinute = 3;
    t->recorders.AbLastFolder = QStringLiteral("/d/lesson");
    // And a booth recording's score.
    t->rating.Voice.Scores[3][2] = 70;
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(t->rating.Voice.Scores[3][2], VoiceNotRated);
    EXPECT_EQ(t->recorders.AbPointTable[4].BMinute, 0);
    EXPECT_TRUE(t->recorders.AbLastFolder.isEmpty());
    EXPECT_TRUE(t->coursework.AccSegments[7].A.unset());
    EXPECT_TRUE(t->coursework.AccSetupFolder.isEmpty());
    EXPECT_FALSE(t->coursework.AccDownload.LoadScriptTable[4].Selected);
    EXPECT_EQ(t->coursework.AccTurnIn.Submit.SegFirst, 0);
    EXPECT_TRUE(t->records.BonusTable[4].Score.isEmpty());
    EXPECT_FALSE(t->records.Scores.Files[9].InUse);
    EXPECT_EQ(t->records.RollCalls.Totals[2][1], QStringLiteral("0"));
    EXPECT_EQ(t.login.shown(), 1) << "the system settings ask for their login (cancelled here)";
    // The interpreter's transfer list starts as the options say.
    EXPECT_TRUE(t->settings.TranListFlags[10]);
    EXPECT_FALSE(t->settings.TranListFlags[14]) << "no audio integrator";
    EXPECT_EQ(t->interpreter.TranChannelTable[13].Name, QStringLiteral("Audio Source Channel"));
    // The transfer logs' index was read: a first run names fresh logs.
    EXPECT_TRUE(t->usbxfer.TurninReportBase.startsWith(QStringLiteral("TurninReport(")));
    // The status bar starts with the empty hint and the panels' tooltips.
    EXPECT_EQ(t->mainwin.StatusPanelText[1], QStringLiteral("  "));
    EXPECT_EQ(t->mainwin.StatusPanelTip[1], t->texts.value("MStr_MessageField"));
    // The console panels are laid out: no box code yet, so the public
    // buttons are hidden and no teacher or class can be chosen; the
    // function buttons follow the default options; the tooltips are the
    // English ones.
    const PanelState &panel = t->panel;
    for (PanelWindow w : BothWindows) {
        EXPECT_FALSE(panel.window(w).BoxHelpButton.Visible);
        EXPECT_FALSE(panel.window(w).TeacherComboEnabled);
    }
    EXPECT_EQ(panel.FunctionButton[1].Slot, 1);
    EXPECT_TRUE(panel.FunctionButton[2].Visible);
    EXPECT_FALSE(panel.FunctionButton[7].Visible);
    EXPECT_EQ(panel.FunctionButton[2].ToolTip, t->texts.value("MStr_Tuition"));
    EXPECT_EQ(panel.ItemFamilies[SystemFamilyIndex].Buttons[1].ToolTip, t->texts.item("MStr_SystemItem", 1));
    // Teaching's web-link button takes the link's title.
    EXPECT_EQ(panel.ItemFamilies[2].Buttons[10].ToolTip, QStringLiteral(" VOQ Language Laboratory "));
    EXPECT_TRUE(panel.window(PanelWindow::Main).FunctionFrame.Visible);
    EXPECT_EQ(t->options.OptRecQuality, 12); // the default options record better quality
    EXPECT_EQ(t->rating.RecSampleRate, 22050);
    EXPECT_EQ(t->exam.ExamQuestionCount, 1);
    EXPECT_EQ(t->exam.StdAnswers[3], QString());
    EXPECT_EQ(t->exam.StudentAnswers[2][1], QString());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->core.StartupDone);
    // The attendance starts cleared for a new roll call, the boxes' help on.
    EXPECT_EQ(t->classes.RollCallType, 1);
    EXPECT_EQ(t->classes.RollCallKind, 1);
    EXPECT_TRUE(t->classes.BoxHelpMode);
    EXPECT_FALSE(t->mainwinState.TeacherClassPanelsVisible);
    EXPECT_FALSE(t->hostlink.ControlPcCom && t->hostlink.ControlPcCom->isOpen()) << "no boxes: no hardware start";

    // The folders and the default option record exist after a first start.
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")).count("\r\n"), 126);
    EXPECT_TRUE(QFileInfo(t.folder() + QStringLiteral("/Language")).isDir());
    // The seat grid is built and the seats are drawn: every seat of the 64
    // has its place and its background.
    EXPECT_FALSE(t->seats.SeatPos[64].isNull());
    EXPECT_TRUE(t->seats.controls.exists(SeatElement::BackColorShap, 64));

    // The main window: shown, 1032 x 776 at (-4, -4), help blink running.
    MainForm &form = *t->mainwin.MainWindow;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(1032, 776));
    // The window is placed at (-4, -4); the login window opened over it
    // since, and the offscreen platform may have put its frame margins
    // back around it.
    EXPECT_TRUE(form.pos() == QPoint(-4, -4) || form.geometry().topLeft() == QPoint(-4, -4)
                || form.pos() == QPoint(-2, -2))
        << form.pos().x() << "," << form.pos().y();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("   VOQ ") + t->texts.value("MStr_MainFormTitle")
                                      + QStringLiteral(" V1.82"));
    EXPECT_FALSE(t->texts.value("MStr_MainFormTitle").isEmpty()); // the English set is applied
    ASSERT_TRUE(form.timer(QStringLiteral("BoxHelpTimer")));
    EXPECT_TRUE(form.timer(QStringLiteral("BoxHelpTimer"))->isActive());
    EXPECT_EQ(form.timer(QStringLiteral("BoxHelpTimer"))->interval(), 350);
}

TEST_F(Startup, BoxCodesStartTheHardwareAndRunTheOwedBackup)
{
    giveSeatOneABoxCode();
    t->options.OptBoxType = 5;
    ASSERT_TRUE(SaveAdvanceOptions(t.console())); // OptBackupPending stays owed
    ModalAnswerer<SaveSysFileForm> backupWindow([](SaveSysFileForm &form) { form.closeButton()->click(); });
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(backupWindow.shown(), 1);
    EXPECT_EQ(t->seats.BoxCodes[1].Voq1, QStringLiteral("1"));
    EXPECT_TRUE(t->hostlink.HostLinkWanted) << "the hardware start opened the host link";
    EXPECT_FALSE(t->netbox.VodServer) << "the media page needs the software-voice option too";
    // The network boxes' command and file links listen, and the watchdog runs.
    ASSERT_TRUE(t->netbox.Links);
    EXPECT_NE(t->netbox.Links->port(LinkKind::Command), 0);
    EXPECT_NE(t->netbox.Links->port(LinkKind::File), 0);
    EXPECT_TRUE(t->netbox.Links->watchdog().isActive());
    EXPECT_EQ(t.login.shown(), 0) << "box codes: the system settings stay closed";
    EXPECT_NE(std::find(t.clock().waits().begin(), t.clock().waits().end(), 500), t.clock().waits().end());
    EXPECT_TRUE(t->runtime.TcpEnabled);
    EXPECT_TRUE(t->runtime.ConsoleReady);
    EXPECT_FALSE(t->mainwinState.MainBusyPointer);
    EXPECT_TRUE(t->mainwinState.TeacherClassPanelsVisible);
}

TEST_F(Startup, SkipHardwareLeavesTheHostPortClosed)
{
    giveSeatOneABoxCode();
    t->options.OptSkipHardware = true;
    t->options.OptBackupPending = false;
    t->options.OptSiteNumber = 80;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_FALSE(t->hostlink.ControlPcCom && t->hostlink.ControlPcCom->isOpen());
    EXPECT_FALSE(t->hostlink.HostLinkWanted) << "no hardware start";
    EXPECT_EQ(t.login.shown(), 0);
    EXPECT_FALSE(t->netbox.Links) << "box type 3 has no network links";
    EXPECT_FALSE(t->panel.window(PanelWindow::Main).MusicFrame.Visible) << "no 64-seat console";
    // The floating console carries the console at the end of the start, at
    // the home place of the default layout 4.
    EXPECT_EQ(t->mainwinState.HandBoxTag, QStringLiteral("*"));
    ASSERT_TRUE(t->mainwin.HandBoxWindow);
    EXPECT_TRUE(t->mainwin.HandBoxWindow->isVisible());
    EXPECT_EQ(QRect(t->mainwinState.HandBoxLeft, t->mainwinState.HandBoxTop, t->mainwinState.HandBoxWidth, t->mainwinState.HandBoxHeight),
              QRect(4635, 200, 3000, 9000));
    EXPECT_FALSE(t->panel.window(PanelWindow::Main).FunctionFrame.Visible);
    EXPECT_TRUE(t->runtime.SimHelpSeatKey);
}

TEST_F(Startup, SecondInstanceIsRefusedWithTheMessage)
{
    InstanceLock running(t.folder());
    ASSERT_EQ(running.tryLock(), InstanceLock::Result::Locked);
    EXPECT_EQ(t.start(), StartupResult::EndProgram);
    EXPECT_EQ(messages, QStringList{t->texts.value("MStr_ExeFileDoubleRun")});
    EXPECT_FALSE(messages.first().isEmpty());
    EXPECT_FALSE(t->core.StartupDone);
    EXPECT_FALSE(t->mainwin.MainWindow->isVisible());
}

// A message of the start-up, before the main window is shown, stands on
// the screen and not half off it around the unplaced main window.
TEST_F(Startup, AMessageBeforeTheMainWindowIsCentredOnTheScreen)
{
    InstanceLock running(t.folder());
    ASSERT_EQ(running.tryLock(), InstanceLock::Result::Locked);
    InstallMessageBoxWindow(t.console()); // the console's own message box
    QRect box, screen;
    answerNextModal([&](QWidget *modal) {
        box = modal->frameGeometry();
        screen = modal->screen()->geometry();
    });
    EXPECT_EQ(t.start(), StartupResult::EndProgram);
    ASSERT_TRUE(box.isValid());
    EXPECT_TRUE(screen.contains(box)) << box.x() << "," << box.y();
    EXPECT_LE(std::abs(box.center().x() - screen.center().x()), 40);
    EXPECT_LE(std::abs(box.center().y() - screen.center().y()), 40);
}

TEST_F(Startup, TooSmallDisplayEndsTheStartWithTheDisplayDialog)
{
    useDisplay(QSize(1023, 768), 8, 120);
    bool sizeMarked = false, colorMarked = false, fontMarked = true;
    answerNextModal([&](QWidget *modal) {
        auto *info = qobject_cast<DispInfoForm *>(modal);
        ASSERT_NE(info, nullptr);
        fontMarked = !info->markImage(0)->isHidden();
        sizeMarked = !info->markImage(1)->isHidden();
        colorMarked = !info->markImage(2)->isHidden();
    });
    EXPECT_EQ(t.start(), StartupResult::EndProgram);
    EXPECT_TRUE(sizeMarked);
    EXPECT_TRUE(colorMarked);
    EXPECT_FALSE(fontMarked);
}

TEST_F(Startup, KeyFileSkipsTheDisplayCheckAndTheTaskBarWarning)
{
    useDisplay(QSize(800, 600), 32, 96, /*autoHide=*/false);
    t.writeFile(QStringLiteral("KeyFile.Dat"), QByteArray());
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->runtime.DisplaySizeLow);
    EXPECT_TRUE(t->runtime.DisplayDpiLow);
    // The 96-dpi geometry: -60 / 15480 x 11640 twips, the same pixels.
    EXPECT_EQ(t->mainwin.MainWindow->size(), QSize(1032, 776));
}

TEST_F(Startup, TaskBarWarningWithoutKeyFileGoesOn)
{
    useDisplay(QSize(1280, 1024), 32, 120, /*autoHide=*/false);
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(messages, QStringList{t->texts.value("MStr_SetBarAutoHide")});
}

TEST(DisplayCheck, EachRequirementFailsOnItsOwn)
{
    struct Case {
        QSize size;
        int bits, dpi;
        bool size_low, color_low, dpi_low;
    };
    for (const Case &c : {Case{{1024, 768}, 16, 120, false, false, false},
                          Case{{1023, 768}, 16, 120, true, false, false},
                          Case{{1024, 767}, 16, 120, true, false, false},
                          Case{{1024, 768}, 8, 120, false, true, false},
                          Case{{1024, 768}, 16, 96, false, false, true}}) {
        TestConsole t;
        t->runtime.display = std::make_shared<FixedDisplayMetrics>(c.size, c.bits, c.dpi);
        EXPECT_EQ(ComputeDisplayFlags(t.console()), c.size_low || c.color_low || c.dpi_low);
        EXPECT_EQ(t->runtime.DisplaySizeLow, c.size_low);
        EXPECT_EQ(t->runtime.DisplayColorLow, c.color_low);
        EXPECT_EQ(t->runtime.DisplayDpiLow, c.dpi_low);
    }
}

TEST(StartupTables, ButtonGridCaptionsAndOptionFlags)
{
    TestConsole t;
    SetItemButtonPositions(t.console());
    EXPECT_EQ(t->runtime.ButtonGrid[1].Left, 156);
    EXPECT_EQ(t->runtime.ButtonGrid[1].Top, 132);
    EXPECT_EQ(t->runtime.ButtonGrid[5].Left, 1014);
    EXPECT_EQ(t->runtime.ButtonGrid[5].Top, 768);
    EXPECT_EQ(t->runtime.ButtonGrid[18].Left, 1872);
    EXPECT_EQ(t->runtime.ButtonGrid[18].Top, 3264);

    for (auto [product, prefix] : {std::pair{1, "VOQ "}, {2, "KMR "}, {3, ""}}) {
        t->options.OptProduct = quint8(product);
        EXPECT_EQ(GetProductPrefix(t.console()), QLatin1String(prefix));
    }

    // The companion program counts only with the network box system and its
    // file, found where drive C: stands.
    t->options.OptZdbSystem = true;
    DetectPellar(t.console());
    EXPECT_FALSE(t->runtime.PellarPresent);
    t.writeFile(QStringLiteral("C/Program Files/DORVIK Technology/Pellar System/Dravel.exe"), QByteArray());
    DetectPellar(t.console());
    EXPECT_TRUE(t->runtime.PellarPresent);
    t->options.OptZdbSystem = false;
    DetectPellar(t.console());
    EXPECT_FALSE(t->runtime.PellarPresent);
}

TEST(StartupTables, StudentLabelBlinkEndsSteady)
{
    TestConsole t;
    BuildSeatGrid(t.console());
    LoadSeatFacePanel(t.console());
    SeatControlModel &controls = t->seats.controls;
    // A blinking label is hidden half of the time.
    controls.edit(SeatElement::SiteLocateLabel, 12).Visible = false;
    controls.edit(SeatElement::StdNoLabel, 12).Visible = false;
    QTimer &blink = t->mainwinState.timers[QStringLiteral("StudOperTimer")];
    StopStudentOperBlink(t.console());
    EXPECT_FALSE(controls.at(SeatElement::SiteLocateLabel, 12).Visible); // not blinking: nothing
    WindowTimers::setTag(blink, QStringLiteral("12"));
    blink.start(350);
    t->seatmap.ShowLocateCodeFlag = 1;
    StopStudentOperBlink(t.console());
    EXPECT_FALSE(blink.isActive());
    EXPECT_TRUE(controls.at(SeatElement::SiteLocateLabel, 12).Visible) << "code mode: the seat-locate code";
    EXPECT_FALSE(controls.at(SeatElement::StdNoLabel, 12).Visible);
}

TEST_F(Startup, OptionalWindowsAndTheHistoryWindowFollowTheirOptions)
{
    t->options.OptAskTeachType = true;
    t->options.OptHistory = true;
    t->options.OptSaleDemo = true;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    // The teaching type is asked after the texts and before the hand-box
    // window; OK as it stands keeps global-purpose teaching.
    bool asked = false;
    answerNextModal([&](QWidget *modal) {
        ASSERT_EQ(modal->objectName(), QStringLiteral("TeachTypeSelectForm"));
        asked = true;
        // The record-quality list is built before the question.
        EXPECT_TRUE(t->panel.RecQualityTable[12].Enabled);
        EXPECT_FALSE(t->mainwin.HandBoxWindow) << "the floating console is loaded after the question";
        EXPECT_EQ(modal->windowTitle(), t->texts.value("MStr_TeachSelect"));
        // On the screen, its title and first option in sight, though the
        // main window has no place yet.
        const QRect desk = modal->screen()->availableGeometry();
        EXPECT_TRUE(desk.contains(modal->frameGeometry())) << modal->frameGeometry().x() << ","
                                                            << modal->frameGeometry().y();
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("SetButton"));
        ASSERT_TRUE(ok);
        ok->click();
    });
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_TRUE(asked);
    EXPECT_EQ(t->runtime.TeachType, 1);
    EXPECT_TRUE(t->mainwin.HandBoxWindow);
    EXPECT_TRUE(t->hostlink.HistoryForm) << "the history window is loaded";
    EXPECT_TRUE(t->hostlink.HistoryWindowTag.isEmpty()); // emptied at the end of the start
    // The lock's marker is its message without the closing dot.
    QString lock = t->texts.value("MStr_LockScreenBroadcast");
    ASSERT_TRUE(lock.endsWith(QLatin1Char('.')));
    lock.chop(1);
    EXPECT_TRUE(t->mainwin.MainWindow->windowTitle().endsWith(QStringLiteral(" (") + lock + QLatin1Char(')')))
        << t->mainwin.MainWindow->windowTitle().toStdString();
}

TEST_F(Startup, CameraPortOfTheFirstCameraEntryOrNoneAndTheStartGoesOn)
{
    t->options.OptStudentMoveCcd = true;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    // The camera settings name no camera: no port, no message.
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_FALSE(t->camera.CcdCom && t->camera.CcdCom->isOpen());
    EXPECT_TRUE(messages.isEmpty());

    // The first camera entry names type 1 on COM3, a device that is not
    // there: the port stays closed and the start says so and goes on.
    qputenv("VOQ_COM3", QByteArrayLiteral("/nonexistent/voq-camera"));
    TestConsoleApp second;
    second->options.OptStudentMoveCcd = true;
    ASSERT_TRUE(SaveAdvanceOptions(second.console()));
    second->settings.CameraInfoA[1].Type = SettingsCell::number(1);
    second->settings.CameraInfoA[1].Port = SettingsCell::number(3);
    ASSERT_TRUE(SaveMoveCcdInfo(second.console()));
    ASSERT_EQ(second.start(), StartupResult::Running);
    qunsetenv("VOQ_COM3");
    EXPECT_FALSE(second->camera.CcdCom && second->camera.CcdCom->isOpen());
    EXPECT_EQ(second.messages, QStringList{second->texts.value("MStr_CcdPortOpenNg") + QStringLiteral("  ( COM 3 )")});
    EXPECT_TRUE(second->core.StartupDone);
}

TEST_F(Startup, ChineseLabKeepsItsNamesThroughTheStartAndASave)
{
    // A lab that runs in traditional Chinese: its option record and backup
    // names were written in Big5 (北區 a5 5f b0 cf, 語言室 bb 79 a8 a5 ab c7,
    // 王小明 a4 fd a4 70 a9 fa). The console starts in the Western code page.
    const QByteArray north = QByteArray::fromHex("a55fb0cf");
    const QByteArray room = QByteArray::fromHex("bb79a8a5abc7");
    const QByteArray wang = QByteArray::fromHex("a4fda470a9fa");
    t->options.OptTextLang = 1;
    t->options.OptLastUpdateText = QStringLiteral("語言室");
    t->codec.setName("Big5");
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    t->codec.setName("windows-1252");
    const QByteArray backupInfo = "\"" + north + "\"\r\n\"" + room + "\"\r\n\"" + wang + "\"\r\n";
    t.writeFile(QStringLiteral("ParFile/SysFileBackupInfo.Par"), backupInfo);
    ASSERT_TRUE(t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")).contains(room));

    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(t->codec.name(), QByteArray("Big5"));
    EXPECT_EQ(t->options.OptLastUpdateText, QStringLiteral("語言室"));
    EXPECT_EQ(t->settings.BackupSchool, QStringLiteral("北區"));
    EXPECT_EQ(t->settings.BackupRoom, QStringLiteral("語言室"));
    EXPECT_EQ(t->settings.BackupPeople, QStringLiteral("王小明"));

    // Saved again, the files hold the same bytes.
    ASSERT_TRUE(SaveSysFileBackupInfo(t.console()));
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/SysFileBackupInfo.Par")), backupInfo);
    const QByteArray options = t.readFile(QStringLiteral("ParFile/AdvanceOption.Par"));
    EXPECT_TRUE(options.contains("\r\n\"" + room + "\"\r\n"));
    EXPECT_FALSE(options.contains('?'));
}

TEST_F(Startup, SeatLabelsFollowTheLocateOptionWhenEveryDeskHasItsCode)
{
    // Every desk of the 64 has its seat-locate code, seat 1 its box, and the
    // option asks for the codes on the seats; desk 5 may still be unset.
    auto prepare = [](TestConsoleApp &lab, bool finished) {
        for (int seat = 1; seat <= 64; ++seat)
            lab->seats.SeatLocate[seat] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
        if (!finished)
            lab->seats.SeatLocate[5].Col = QStringLiteral("?");
        ASSERT_TRUE(SaveSiteLocate(lab.console(), PageSaveForced));
        lab->seats.BoxCodes[1].Voq1 = QStringLiteral("1");
        ASSERT_TRUE(SaveBoxCodes(lab.console(), PageSaveForced));
        lab->options.OptDispSiteLocate = 1;
        lab->options.OptSkipHardware = true;
        lab->options.OptBackupPending = false;
        ASSERT_TRUE(SaveAdvanceOptions(lab.console()));
        ASSERT_EQ(lab.start(), StartupResult::Running);
    };
    prepare(t, true);
    EXPECT_EQ(t->seatmap.ShowLocateCodeFlag, 1);
    EXPECT_TRUE(t->seats.controls.at(SeatElement::SiteLocateLabel, 1).Visible);
    EXPECT_FALSE(t->seats.controls.at(SeatElement::StdNoLabel, 1).Visible);

    // A desk still marked "?" turns the option off: the seats show numbers.
    TestConsoleApp unfinished;
    prepare(unfinished, false);
    EXPECT_EQ(unfinished->seatmap.ShowLocateCodeFlag, 0);
    EXPECT_EQ(unfinished->options.OptDispSiteLocate, 0);
    EXPECT_FALSE(unfinished->seats.controls.at(SeatElement::SiteLocateLabel, 1).Visible);
    EXPECT_TRUE(unfinished->seats.controls.at(SeatElement::StdNoLabel, 1).Visible);
}

TEST_F(Startup, SeatBackgroundsStartBehindTheFacesInTheSeatColour)
{
    giveSeatOneABoxCode();
    t->options.OptSkipHardware = true;
    t->options.OptBackupPending = false;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    ASSERT_EQ(t.start(), StartupResult::Running);
    const SeatControlModel &controls = t->seats.controls;
    for (int seat : {1, 2, 64}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(controls.at(SeatElement::BackColorShap, seat).ZOrder, SeatZOrder::Back);
        EXPECT_EQ(controls.at(SeatElement::BackColorShap, seat).BackColor, t->colors.SeatNormalColor);
    }
}

TEST_F(Startup, CompanionProgramIsFoundWhereDriveCStands)
{
    t->options.OptZdbSystem = true;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    t.writeFile(QStringLiteral("C/Program Files/Pellar System/Pellar System/Dravel.exe"), QByteArray());
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_TRUE(t->runtime.PellarPresent);
}

// Temporary files that a killed save left behind go at the next start, once
// the start holds the instance lock; everything else stays.
TEST_F(Startup, TemporaryFilesOfKilledSavesAreRemoved)
{
    for (const char *left : {"ParFile/BoxCode.Par.4711.voq-tmp", "Class/TeacherInfo.Par.12.voq-tmp",
                             "Class/Ann/3A.Class.99.voq-tmp", "Language/German1.Lng.5.voq-tmp"})
        t.writeFile(QLatin1String(left), "half a file");
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par.backup"), "the teacher's own");
    // Exports killed half-way: in a teacher's export folders and in the
    // scratch folder of a workbook whose console is gone; a console still
    // at work keeps its scratch.
    // The work drive C: is a folder of the test's; the console's own
    // export folders are below its Voq/ExIm.
    const QString exports = t.folder() + QStringLiteral("/C/Voq/ExIm/Ann/Score");
    QDir().mkpath(exports);
    const QString halfExport = exports + QStringLiteral("/3A.xlsx.31.voq-tmp");
    QFile(halfExport).open(QIODevice::WriteOnly);
    QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
    ASSERT_TRUE(pidMax.open(QIODevice::ReadOnly));
    const qint64 noProcess = pidMax.readAll().trimmed().toLongLong() + 1;
    const QString unique = QString::number(QDateTime::currentMSecsSinceEpoch(), 36);
    const QString deadScratch = QDir::temp().filePath(QStringLiteral("voq-sheet-%1-%2").arg(noProcess).arg(unique));
    const QString liveScratch =
        QDir::temp().filePath(QStringLiteral("voq-sheet-%1-%2").arg(::getppid()).arg(unique));
    for (const QString &scratch : {deadScratch, liveScratch})
        QDir().mkpath(scratch + QStringLiteral("/xl"));

    ASSERT_EQ(t.start(), StartupResult::Running);
    for (const char *left : {"ParFile/BoxCode.Par.4711.voq-tmp", "Class/TeacherInfo.Par.12.voq-tmp",
                             "Class/Ann/3A.Class.99.voq-tmp", "Language/German1.Lng.5.voq-tmp"})
        EXPECT_FALSE(QFileInfo::exists(t.folder() + QLatin1Char('/') + QLatin1String(left))) << left;
    ASSERT_EQ(t->folders.ExImFolder, t.folder() + QStringLiteral("/C/Voq/ExIm"));
    EXPECT_FALSE(QFileInfo::exists(halfExport));
    EXPECT_FALSE(QFileInfo::exists(deadScratch));
    EXPECT_TRUE(QFileInfo::exists(liveScratch));
    QDir(liveScratch).removeRecursively();
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par.backup")), QByteArray("the teacher's own"));
}

// The media page's folder and the course-work staging folders lose their
// temporaries too: a media file whose adding was killed is not left there.
TEST_F(Startup, TemporariesOfTheMediaAndCourseWorkFoldersAreRemoved)
{
    const QStringList left = {QStringLiteral("C/Voq/VodWebPage/clip.mp3.4711.voq-tmp"),
                              QStringLiteral("C/Voq/Temp/TLoad/Lesson1.MAT.12.voq-tmp"),
                              QStringLiteral("C/Voq/Temp/SLoad/Lesson2.MAT.99.voq-tmp")};
    for (const QString &file : left)
        t.writeFile(file, "half a file");
    t.writeFile(QStringLiteral("C/Voq/VodWebPage/clip.mp3"), "a whole song");
    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_EQ(t->folders.VodFolder, t.folder() + QStringLiteral("/C/Voq/VodWebPage"));
    for (const QString &file : left)
        EXPECT_FALSE(QFileInfo::exists(t.folder() + QLatin1Char('/') + file)) << file.toStdString();
    EXPECT_EQ(t.readFile(QStringLiteral("C/Voq/VodWebPage/clip.mp3")), QByteArray("a whole song"));
}

// A program folder that cannot be written is named in a message of its own;
// the start goes on, and a second console is still kept out.
TEST_F(Startup, AProgramFolderThatCannotBeWrittenIsNamed)
{
    t->options.OptBackupPending = false;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    for (const char *folder : {"Class/Public", "Avi", "Language", "Report", "C"})
        QDir().mkpath(t.folder() + QLatin1Char('/') + QLatin1String(folder));
    ReadOnlyFolder readOnly(t.folder());
    if (!readOnly.active())
        GTEST_SKIP() << "this user can write into any folder";
    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), t->texts.value("MStr_NoOperLevel") + QStringLiteral("\r\n( ")
                                    + QDir::toNativeSeparators(t.folder()) + QStringLiteral(" )"));
    EXPECT_FALSE(messages.contains(t->texts.value("MStr_ExeFileDoubleRun")));
    InstanceLock second(t.folder());
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::HeldByOther);
}

TEST(MainWindowPlacement, TheFrameStaysOnAScreenThatHasRoomForIt)
{
    const QRect designed = MainWindowPixels(false);
    EXPECT_EQ(designed, QRect(-4, -4, 1032, 776));
    struct Case {
        QRect desk;
        QPoint place;
    };
    for (const Case &c : {Case{{0, 0, 1024, 768}, {-4, -4}},   // the window fills the screen, borders off it
                          Case{{0, 0, 1040, 800}, {-4, -4}},   // no room for a title bar
                          Case{{0, 0, 1280, 1024}, {0, 0}},
                          Case{{0, 30, 1280, 994}, {0, 30}},   // a panel along the top
                          Case{{1280, 0, 1920, 1080}, {1280, 0}},
                          Case{{}, {-4, -4}}})
        EXPECT_EQ(MainWindowPlace(designed, c.desk), c.place) << c.desk.width() << "x" << c.desk.height();
}
