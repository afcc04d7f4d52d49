// The camera view window as the teacher opens it from a stage area button
// of the running console: the area's camera targets, aiming a target's
// camera at its preset through the fake camera, the preview at the fake
// host, adjusting and saving into the teacher's own presets, and what
// closing leaves behind: the remembered target, the marked area button and
// the boxes' call keys back to their own meaning.
#include "camera_lab.h"

#include "camera/camera_move_controls.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/video_spy_form.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mouse_events.h"
#include "mainwin/teacher_class_frame.h"
#include "panel/panel_frames.h"
#include "platform/stored_color.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/camera_wait.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "support/run_events.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int FunctionKind = int(PanelFrameKind::Function);

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

CameraAreaPreset areaPreset(int pan, int tilt, int zoom, bool set)
{
    return {SettingsCell::number(pan), SettingsCell::number(tilt), SettingsCell::number(zoom), SettingsCell::flag(set)};
}

// Stage area A around seat 9 with four cameras: "Stage" on CCD5, one
// without a model, "Desk" on the picture integrator's input 12, and "Spare"
// never taught. Teacher Ann may keep presets of her own.
void stageLab(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptPosMoveCcd = true;
    o.OptVideoComb = true;
    o.OptKindMother = true;
    o.OptVideoOutInfo = true;
    c.seatmap.SeatAreaTable[9] = 1;
    ASSERT_TRUE(SavePlayArea(c, -1));
    c.settings.CameraInfoB[1] = CameraRow(QStringLiteral("Stage"), 1, 3, 1, 85);
    c.settings.CameraInfoB[2] = CameraRow(QStringLiteral("Nobody"), 0, 3, 1, 85);
    c.settings.CameraInfoB[3] = CameraRow(QStringLiteral("Desk"), 1, 3, 2, 12);
    c.settings.CameraInfoB[4] = CameraRow(QStringLiteral("Spare"), 1, 3, 3, 0);
    ASSERT_TRUE(SaveMoveCcdInfo(c));
    c.settings.CameraAreaAPresets[1] = areaPreset(300, 20, 800, true);
    c.settings.CameraAreaAPresets[3] = areaPreset(-40, -10, 100, true);
    ASSERT_TRUE(SaveMoveCcdPos(c, true, QString()));
    TeacherRow &ann = c.core.Teachers[1];
    ann[1] = SettingsCell::text(QStringLiteral("*"));
    ann[2] = SettingsCell::text(QStringLiteral("Ann"));
    ann[5] = SettingsCell::text(QStringLiteral("pw"));
    ASSERT_TRUE(SaveTeacherInfo(c));
}

class CameraViewEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.started());
        ASSERT_TRUE(lab.press(FunctionKind, 2));
        lab.videoFrames();
        lab.camera.clearFrames();
    }
    Console &c() { return lab.c(); }
    QPushButton *areaButton()
    {
        return c().mainwin.MainWindow->findChild<QPushButton *>(QStringLiteral("A_AreaButton"));
    }
    // The area button as the teacher sees it: its colour left of its letter.
    QColor areaButtonColour()
    {
        RefreshConsoleWindows(c());
        const QImage shot = areaButton()->grab().toImage();
        return shot.pixelColor(6, shot.height() / 2);
    }
    // Opens the window with the area button; the teacher works in it.
    void inWindow(const std::function<void(VideoSpyForm &)> &teacher)
    {
        ModalAnswerer<VideoSpyForm> window([&](VideoSpyForm &form) {
            teacher(form);
            if (form.isVisible())
                form.SetButton()->click();
        });
        QPushButton *button = areaButton();
        ASSERT_TRUE(button && button->isVisible());
        mouseClick(button);
        EXPECT_EQ(window.shown(), 1);
    }
    static QPushButton *move(VideoSpyForm &form, int index) { return form.MoveControls()->CcdButton(index); }
    bool movable(VideoSpyForm &form)
    {
        return move(form, 1)->isEnabled() && form.MoveControls()->SaveButton()->isEnabled();
    }

    CameraLab lab{stageLab};
};

const QString StageAim[] = {
    QStringLiteral("88 01 00 01 ff"),
    QStringLiteral("88 30 01 ff"),
    // Pan 300, tilt 20 at the opening speeds, once for each axis; zoom 800.
    QStringLiteral("81 01 06 02 12 12 00 01 02 0c 00 00 01 04 ff"),
    QStringLiteral("81 01 06 02 12 12 00 01 02 0c 00 00 01 04 ff"),
    QStringLiteral("81 01 04 47 00 03 02 00 ff"),
};

} // namespace

TEST_F(CameraViewEndToEnd, ATargetIsAimedAtAndShownAndAnUntaughtOneRefused)
{
    inWindow([&](VideoSpyForm &form) {
        QComboBox *list = form.MoveCombo();
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->itemText(1), QStringLiteral(" Stage"));
        EXPECT_EQ(list->itemText(2), QStringLiteral(" Desk")) << "a camera without a model is not listed";
        EXPECT_EQ(list->itemText(3), QStringLiteral(" Spare"));
        EXPECT_FALSE(movable(form));

        chooseEntry(list, 1);
        EXPECT_EQ(lab.cameraFrames(), QStringList(std::begin(StageAim), std::end(StageAim)));
        EXPECT_EQ(lab.videoFrames(1), QStringList{"KAA16"}) << "CCD5 is the material integrator's input 16";
        EXPECT_EQ(c().mainwin.MainWindow->windowTitle(),
                  QString::fromUtf8("VideoSpyForm:  1  ,  預視畫面: 表演區  ( VOQ-VC 接頭= 105 )"));
        EXPECT_TRUE(movable(form));

        // Input 12 of the picture integrator, full screen.
        chooseEntry(list, 2);
        EXPECT_EQ(lab.cameraFrames().size(), 5u);
        EXPECT_EQ(lab.videoFrames(2), QStringList({"v0A12", "v0F01"}));

        // Never taught: refused, the camera let go.
        chooseEntry(list, 3);
        EXPECT_EQ(lab.lab.app.messages.takeLast(), c().texts.value("MStr_CcdNoInit"));
        EXPECT_TRUE(lab.cameraFrames(150).isEmpty());
        EXPECT_FALSE(movable(form));
    });
}

TEST_F(CameraViewEndToEnd, AnAdjustedPositionIsSavedForTheTeacherAndAimedAtNextTime)
{
    // Out of teaching, Ann (whose folder the teacher editor made) is chosen
    // in the main window's teacher list.
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    ASSERT_TRUE(QDir(c().folders.ClassFolder).mkpath(QStringLiteral("Ann")));
    lab.lab.app.login.answerWith([](AskForm &ask) {
        typeInto(ask.PasswordText(), QStringLiteral("pw"));
        pressKey(ask.PasswordText(), Qt::Key_Return);
    });
    QComboBox *teachers = c().mainwin.MainWindow->TeacherClass()->TeacherCombo();
    chooseEntry(teachers, teachers->findText(QStringLiteral("Ann")));
    ASSERT_EQ(c().core.CurrentTeacher, QStringLiteral("Ann"));
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    lab.videoFrames();

    inWindow([&](VideoSpyForm &form) {
        chooseEntry(form.MoveCombo(), 1);
        lab.cameraFrames();
        // Held on "right" at the window's low speed, then let go: the stop
        // and the three inquiries; the camera turned by 100.
        QPushButton *right = move(form, 4);
        mousePress(right, right->rect().center());
        EXPECT_EQ(lab.cameraFrames(), QStringList{"81 01 06 01 01 01 02 03 ff"});
        mouseRelease(right, right->rect().center());
        EXPECT_EQ(lab.cameraFrames(), QStringList({"81 01 06 01 01 01 03 03 ff", "81 09 06 12 ff", "81 09 06 12 ff",
                                                   "81 09 04 47 ff"}));
        EXPECT_TRUE(movable(form));
        mouseClick(form.MoveControls()->SaveButton());
    });
    // Area A row 1 of Ann's own file: pan 400, tilt 20, zoom 800, still set.
    const QList<QByteArray> lines = lab.lab.app.readFile(QStringLiteral("Class/Ann/MoveCcdPos.Par")).split('\n');
    ASSERT_GE(lines.size(), 485);
    EXPECT_EQ(lines.mid(480, 4), (QList<QByteArray>{"400\r", "20\r", "800\r", "#TRUE#\r"}));

    // The next aim goes to the adjusted position.
    inWindow([&](VideoSpyForm &form) {
        chooseEntry(form.MoveCombo(), 0);
        lab.cameraFrames(50);
        chooseEntry(form.MoveCombo(), 1);
        const QStringList frames = lab.cameraFrames();
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames[2], QStringLiteral("81 01 06 02 12 12 00 01 09 00 00 00 01 04 ff"));
    });
}

TEST_F(CameraViewEndToEnd, ClosingRemembersTheTargetMarksTheButtonAndEndsTheCameraUse)
{
    const QColor face = areaButtonColour();
    const QColor active = storedToQColor(c().colors.ActiveButtonColor);
    // The painted colour nearer the active colour than the face is.
    const auto lit = [&](const QColor &painted) { return distance(painted, active) < distance(face, active); };
    inWindow([&](VideoSpyForm &form) { chooseEntry(form.MoveCombo(), 1); });
    // The preview follows once the window has closed.
    EXPECT_EQ(lab.videoFrames(2), QStringList({"KAA16", "KAA16"}));
    EXPECT_TRUE(lit(areaButtonColour()));
    // A box's call key is a help request again, no camera seat pick.
    lab.lab.host.send(FakeHostUnit::replyFrame(5, "F"));
    EXPECT_TRUE(runEventsUntil([&] { return c().seats.HelpQueueCount == 1; }));

    // Reopened: the target comes back chosen and on the preview, the camera
    // stays where it is; closing untouched keeps the mark.
    lab.camera.clearFrames();
    inWindow([&](VideoSpyForm &form) {
        EXPECT_EQ(form.MoveCombo()->currentIndex(), 1);
        EXPECT_EQ(lab.videoFrames(1), QStringList{"KAA16"});
        EXPECT_FALSE(movable(form));
    });
    lab.videoFrames();
    EXPECT_TRUE(lab.cameraFrames(100).isEmpty());
    EXPECT_TRUE(lit(areaButtonColour()));

    // The blank entry: nothing on view, the button back to the face colour.
    inWindow([&](VideoSpyForm &form) {
        chooseEntry(form.MoveCombo(), 0);
        EXPECT_EQ(lab.videoFrames(3), QStringList({"KAA16", "v0F02", "KAA02"}));
    });
    EXPECT_EQ(areaButtonColour(), face);
}

TEST_F(CameraViewEndToEnd, TheMoveButtonsByMouseButtonAndSpeedMenu)
{
    inWindow([&](VideoSpyForm &form) {
        chooseEntry(form.MoveCombo(), 1);
        lab.cameraFrames();
        QPushButton *up = move(form, 1);
        const QPoint middle = up->rect().center();
        CameraMoveControls &controls = *form.MoveControls();
        // A release before any drive sends nothing; the buttons come back.
        mouseRelease(up, middle);
        EXPECT_TRUE(lab.cameraFrames(150).isEmpty());
        EXPECT_TRUE(movable(form));

        // The right button opens the speed menu (no high speed in this
        // window, low checked) and sends nothing.
        mousePress(up, middle, Qt::RightButton);
        EXPECT_TRUE(controls.SpeedMenu()->isVisible());
        EXPECT_FALSE(controls.SpeedItem(1)->isVisible());
        EXPECT_TRUE(controls.SpeedItem(3)->isChecked());
        mouseRelease(up, middle, Qt::RightButton);
        EXPECT_TRUE(lab.cameraFrames(150).isEmpty());
        controls.SpeedMenu()->hide();

        // Middle speed chosen during a drive: the running drive is not sent
        // again (its stop carries the current speeds), the next one takes it.
        mousePress(up, middle);
        EXPECT_EQ(lab.cameraFrames(), QStringList{"81 01 06 01 01 01 03 01 ff"});
        controls.SpeedItem(2)->trigger();
        EXPECT_TRUE(lab.cameraFrames(150).isEmpty());
        mouseRelease(up, middle);
        EXPECT_EQ(lab.cameraFrames().first(), QStringLiteral("81 01 06 01 09 09 03 03 ff"));
        EXPECT_TRUE(controls.SpeedItem(2)->isChecked());
        mousePress(up, middle);
        EXPECT_EQ(lab.cameraFrames(), QStringList{"81 01 06 01 09 09 03 01 ff"});
        mouseRelease(up, middle);
        lab.cameraFrames();

        // The middle mouse button drives as the left one: zoom in.
        QPushButton *zoomIn = move(form, 5);
        mousePress(zoomIn, zoomIn->rect().center(), Qt::MiddleButton);
        EXPECT_EQ(lab.cameraFrames(), QStringList{"81 01 04 07 23 ff"});
        mouseRelease(zoomIn, zoomIn->rect().center(), Qt::MiddleButton);
        EXPECT_EQ(lab.cameraFrames().first(), QStringLiteral("81 01 04 07 00 ff"));
    });
}

TEST_F(CameraViewEndToEnd, ClosingIsRefusedWhileTheCameraTurns)
{
    lab.camera.holdCompletions(true);
    inWindow([&](VideoSpyForm &form) {
        const auto meanwhile = whenCameraWaits(c(), [&] {
            // The aim waits for the camera: Close is refused.
            form.SetButton()->click();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(lab.lab.app.messages.takeLast(), c().texts.value("MStr_PleaseWaitCcdGoOk"));
            lab.camera.releaseCompletions();
        }, [&] { return lab.camera.holdsCompletions(); });
        chooseEntry(form.MoveCombo(), 1);
        EXPECT_TRUE(movable(form));
    });
}

// A camera that never answers holds the aim for the time-out, then the
// status bar says so and the rest of the aim goes out without waiting; the
// notice goes once the camera answers again.
TEST_F(CameraViewEndToEnd, ACameraThatDoesNotAnswerIsShownOnTheStatusBar)
{
    lab.camera.setSilent(true);
    const QString notice = c().texts.value("MStr_CameraNotAnswering") + QStringLiteral("  ( COM 3 )");
    inWindow([&](VideoSpyForm &form) {
        chooseEntry(form.MoveCombo(), 1);
        EXPECT_EQ(lab.cameraFrames(), QStringList(std::begin(StageAim), std::end(StageAim)));
        EXPECT_EQ(c().mainwin.MainWindow->StatusBar()->currentMessage(), notice);
        EXPECT_TRUE(movable(form));
        lab.camera.setSilent(false);
        lab.camera.send(QByteArray::fromHex("9051ff"));
        EXPECT_TRUE(runEventsUntil([&] { return c().mainwin.MainWindow->StatusBar()->currentMessage().isEmpty(); }));
    });
}

// In the interpreter system the window also lists the booths whose seats
// have a camera. The console offers the area buttons only in teaching and
// monitoring, so the window is opened here as the interpreter system opens
// it, with the area already set.
TEST_F(CameraViewEndToEnd, ABoothIsAimedAtWithoutThePreviewAndNotRestored)
{
    Console &con = c();
    con.core.CurrentFunction = 10;
    con.options.OptExcludeTranSite = true;
    SettingsTables &s = con.settings;
    s.CameraInfoA[2] = {SettingsCell::text(QString()), SettingsCell::number(1), SettingsCell::number(3),
                        SettingsCell::number(2), SettingsCell::number(84)};
    // Booth code 2 ("1"): seat 3 has no camera, seat 8 and seat 10 have
    // camera 2; booth code 1 has only a seat without a camera.
    s.SeatBoothTable[3] = 2;
    s.SeatBoothTable[8] = 2;
    s.SeatBoothTable[10] = 2;
    s.SeatBoothTable[4] = 1;
    const auto seatPreset = [](int camera, int pan, int zoom) {
        return CameraSeatPreset{SettingsCell::number(camera), SettingsCell::number(pan), SettingsCell::number(0),
                                SettingsCell::number(zoom),   SettingsCell::flag(true),  SettingsCell::number(104)};
    };
    s.CameraSeatPresets[8] = seatPreset(2, 100, 600);
    s.CameraSeatPresets[10] = seatPreset(2, -100, 700);
    // Area B has no cameras of its own.
    con.camera.SpyArea = QStringLiteral("B");
    const QString booth1 = QLatin1Char(' ') + con.texts.value("MStr_TranRoomNo_1") + QStringLiteral("1")
                           + con.texts.value("MStr_TranRoomNo_2");

    {
        ModalAnswerer<VideoSpyForm> window([&](VideoSpyForm &form) {
            QComboBox *list = form.MoveCombo();
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->itemText(1), booth1);
            chooseEntry(list, 1);
            // Seat 8's camera, at address 2, to seat 8's preset; the preview
            // stays as it is.
            EXPECT_EQ(lab.cameraFrames(), QStringList({"88 01 00 01 ff", "88 30 01 ff",
                                                       "82 01 06 02 12 12 00 00 06 04 00 00 00 00 ff",
                                                       "82 01 06 02 12 12 00 00 06 04 00 00 00 00 ff",
                                                       "82 01 04 47 00 02 05 08 ff"}));
            EXPECT_TRUE(lab.videoFrames().isEmpty());
            EXPECT_TRUE(movable(form));
            form.SetButton()->click();
        });
        ShowVideoSpyForm(con);
        ASSERT_EQ(window.shown(), 1);
    }

    // Opened again: a booth is not the area's own target, nothing is chosen.
    ModalAnswerer<VideoSpyForm> again([&](VideoSpyForm &form) {
        EXPECT_EQ(form.MoveCombo()->currentIndex(), 0);
        form.SetButton()->click();
    });
    ShowVideoSpyForm(con);
    ASSERT_EQ(again.shown(), 1);
    EXPECT_TRUE(lab.cameraFrames(100).isEmpty());
    EXPECT_TRUE(lab.videoFrames().isEmpty());
}
