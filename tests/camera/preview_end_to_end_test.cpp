// The teacher's preview as the console's own buttons switch it: a source
// press selects the material integrator's input, video monitoring shows the
// marked students full screen, in a quad split or as an inset, a student's
// movable camera is aimed through the main window's port, and with the
// option the main window's caption tells what is shown.
#include "camera_lab.h"

#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/video_source_form.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/main_windows_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "panel/panel_frames.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_console.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"
#include "support/seat_map_input.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int FunctionKind = int(PanelFrameKind::Function);
constexpr int MusicKind = int(PanelFrameKind::Music);
constexpr int PublicKind = int(PanelFrameKind::Public);
constexpr int MusicCd = 6;

// The music CD's video on the material integrator's connector.
void musicCdVideo(Console &c, int connector)
{
    c.settings.VideoCombTable[1] = {SettingsCell::number(MusicCd), SettingsCell::number(connector)};
    ASSERT_TRUE(SaveVideoComb(c));
}

// Seat channels of the picture integrator: seats 2 to 5 carry "3", "" ,
// "12" and "5".
void seatChannels(Console &c)
{
    c.settings.SeatVideoChannel[2] = QStringLiteral("3");
    c.settings.SeatVideoChannel[4] = QStringLiteral("12");
    c.settings.SeatVideoChannel[5] = QStringLiteral("5");
    ASSERT_TRUE(SaveVideoChannel(c, -1));
}

} // namespace

TEST(PreviewEndToEnd, ASourcePressSwitchesTheMaterialIntegratorAndCaptionsTheWindow)
{
    const struct {
        int connector;
        QStringList frames;
    } cases[] = {
        // The picture integrator's reset layout, the material, then the ZYL
        // boxes out of video mode.
        {8, {"v0F02", "KAA02", "aa1100"}},
        {101, {"v0F02", "KAA12", "aa1100"}},
        {110, {"v0F02", "KAA21", "aa1100"}},
        // A connector without an input code switches nothing.
        {12, {"v0F02", "aa1100"}},
        // A source without video: nothing to show, the material PC, and the
        // ZYL boxes into video mode.
        {0, {"v0F02", "KAA02", "aa2100"}},
    };
    for (const auto &k : cases) {
        CameraLab lab([&](Console &c) {
            c.options.OptVideoComb = true;
            c.options.OptKindMother = true;
            c.options.OptZylBox = true;
            c.options.OptVideoOutInfo = true;
            musicCdVideo(c, k.connector);
        });
        ASSERT_TRUE(lab.started());
        ASSERT_TRUE(lab.press(FunctionKind, 2));
        lab.videoFrames();
        ASSERT_TRUE(lab.press(MusicKind, lab.sourceButtonOfType(MusicCd)));
        EXPECT_EQ(lab.videoFrames(k.frames.size()), k.frames) << k.connector;
        if (k.connector == 8) {
            // The first decision of the run captions the main window.
            EXPECT_EQ(lab->mainwin.MainWindow->windowTitle(),
                      QString::fromUtf8(" 1  ,  預視畫面: 教材  ( VOQ-VC 接頭= 8 )"));
        }
    }
}

TEST(PreviewEndToEnd, MonitoringShowsOneStudentFullScreenAndMoreInAQuad)
{
    CameraLab lab([](Console &c) {
        c.options.OptVideoComb = true;
        c.options.OptKindMother = true;
        c.options.OptStudentFixCcd = true;
        seatChannels(c);
    });
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    clickSeat(lab.c(), 5);
    lab.videoFrames();
    ASSERT_TRUE(lab.press(PublicKind, PublicVideoSpy));
    EXPECT_EQ(lab.videoFrames(2), QStringList({"v0A05", "v0F01"}));
    // The teacher's own source carries no video: the student stays, the
    // layout is not sent again.
    ASSERT_TRUE(lab.press(MusicKind, lab.sourceButtonOfType(1)));
    EXPECT_EQ(lab.videoFrames(1), QStringList{"v0A05"});

    // Seats 2 and 3 join in seat order: the quad layout once, windows
    // without a seat and seat 3 without a channel show connector 0.
    clickSeat(lab.c(), 2);
    EXPECT_EQ(lab.videoFrames(5), QStringList({"v0A03", "v0B05", "v0C00", "v0D00", "v0F03"}));
    clickSeat(lab.c(), 3);
    EXPECT_EQ(lab.videoFrames(4), QStringList({"v0A03", "v0B00", "v0C05", "v0D00"}));
    clickSeat(lab.c(), 4);
    EXPECT_EQ(lab.videoFrames(4), QStringList({"v0A03", "v0B00", "v0C12", "v0D05"}));
}

TEST(PreviewEndToEnd, TheMaterialShowsOneStudentAsAnInset)
{
    CameraLab lab([](Console &c) {
        c.options.OptVideoComb = true;
        c.options.OptKindMother = true;
        c.options.OptStudentFixCcd = true;
        seatChannels(c);
        // The control PC's video on connector 7 as well.
        c.settings.VideoCombTable[2] = {SettingsCell::number(2), SettingsCell::number(7)};
        musicCdVideo(c, 8);
    });
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    clickSeat(lab.c(), 5);
    ASSERT_TRUE(lab.press(PublicKind, PublicVideoSpy));
    lab.videoFrames();
    ASSERT_TRUE(lab.press(MusicKind, lab.sourceButtonOfType(MusicCd)));
    EXPECT_EQ(lab.videoFrames(3), QStringList({"KAA02", "v0A05", "v0F04"}));
    // Another material under the same inset: the layout stays.
    ASSERT_TRUE(lab.press(MusicKind, lab.sourceButtonOfType(2)));
    EXPECT_EQ(lab.videoFrames(2), QStringList({"KAA01", "v0A05"}));
}

TEST(PreviewEndToEnd, AStudentsMovableCameraIsAimedAtItsPresetWithoutWaiting)
{
    CameraLab lab([](Console &c) {
        c.options.OptVideoComb = true;
        c.options.OptStudentMoveCcd = true;
        c.settings.CameraInfoA[1] = CameraRow(QString(), 1, 3, 2, 83);
        ASSERT_TRUE(SaveMoveCcdInfo(c));
        // Seat 5 taught for camera 1 at pan 100, tilt -50, zoom 1000 on
        // CCD3; seat 6 has kept its channel but lost its camera.
        c.settings.CameraSeatPresets[5] = {SettingsCell::number(1),   SettingsCell::number(100),
                                           SettingsCell::number(-50), SettingsCell::number(1000),
                                           SettingsCell::flag(true),  SettingsCell::number(103)};
        c.settings.CameraSeatPresets[6].VideoChannel = SettingsCell::number(104);
        ASSERT_TRUE(SaveMoveCcdPos(c, true, QString()));
    });
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    clickSeat(lab.c(), 5);
    lab.videoFrames();
    lab.camera.setSilent(true); // no completion is awaited
    ASSERT_TRUE(lab.press(PublicKind, PublicVideoSpy));
    EXPECT_EQ(lab.videoFrames(1), QStringList{"KAA14"});
    const QString panTilt = QStringLiteral("82 01 06 02 12 12 00 00 06 04 0f 0f 0c 0e ff");
    EXPECT_EQ(lab.cameraFrames(), QStringList({panTilt, panTilt, QStringLiteral("82 01 04 47 00 03 0e 08 ff")}));
    EXPECT_FALSE(lab->camera.CcdCom->isOpen()) << "the main window's port is closed again";

    // A seat whose preset names no camera switches the input only.
    clickSeat(lab.c(), 5);
    clickSeat(lab.c(), 6);
    EXPECT_EQ(lab.videoFrames(1), QStringList{"KAA15"});
    EXPECT_TRUE(lab.cameraFrames(200).isEmpty());
    EXPECT_TRUE(lab.lab.app.messages.isEmpty());
}

TEST(PreviewEndToEnd, TheVideoBroadcastOffersTheVideoSourceWindow)
{
    CameraLab lab([](Console &c) {
        c.options.OptVideoComb = true;
        c.options.OptSelVideoSur = true;
        c.options.OptZylBox = true; // the teaching's video broadcast item
        c.settings.VideoCombTable[1] = {SettingsCell::number(MusicCd), SettingsCell::number(8)};
        c.settings.VideoCombChoice = 9; // the document camera
        ASSERT_TRUE(SaveVideoComb(c));
    });
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.press(FunctionKind, 2));
    lab.videoFrames();
    constexpr int ItemKind = int(PanelFrameKind::Item);
    constexpr int VideoBroadcast = 1;
    const auto lit = [&] {
        return drawnPanelButton(lab.c(), PanelWindow::Main, PanelFrameKind::Item, 2, VideoBroadcast).BackColor
               == lab->colors.ActiveButtonColor;
    };

    // The teacher picks the document camera.
    QStringList offered;
    ModalAnswerer<VideoSourceForm> window([&](VideoSourceForm &form) {
        for (int i = 0; i < form.VideoCombo()->count(); ++i)
            offered << form.VideoCombo()->itemText(i);
        chooseEntry(form.VideoCombo(), 2);
        form.SetButton()->click();
    });
    ASSERT_TRUE(lab.press(ItemKind, VideoBroadcast, 2));
    EXPECT_EQ(offered, QStringList({QString(), lab->texts.item("MStr_MusicSource", MusicCd),
                                    QStringLiteral(" Document Camera ")}));
    // The chosen material first, then the ZYL boxes of the broadcast.
    const QStringList frames = lab.videoFrames(1);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.first(), QStringLiteral("KAA03"));
    EXPECT_TRUE(lit());
    ASSERT_TRUE(lab.press(ItemKind, VideoBroadcast, 2));
    lab.videoFrames();

    // Closed without a choice: the broadcast does not start.
    window.answerWith([](VideoSourceForm &form) { form.CancelButton()->click(); });
    ASSERT_TRUE(lab.press(ItemKind, VideoBroadcast, 2));
    EXPECT_EQ(window.shown(), 2);
    EXPECT_FALSE(lit());
}

TEST(PreviewEndToEnd, TheStartSetsTheVolumesAndTheShutdownResetsThePictures)
{
    const struct {
        int hostVersion;
        QStringList volumes; // the source channel 1, then channels 6 and 7
    } cases[] = {{2, {"KA500", "KE500", "KF500"}}, {4, {"KH500", "KI500", "KJ500"}}};
    for (const auto &k : cases) {
        FakeHostConsole lab;
        lab.writeLab(4, k.hostVersion, {1, 2}, [](AdvanceOptions &o) {
            o.OptVideoComb = true;
            o.OptKindMother = true;
        });
        lab->settings.MusicCombTable.fill({});
        lab->settings.MusicCombTable[1] = {SettingsCell::number(0), SettingsCell::number(1), SettingsCell::number(5)};
        ASSERT_TRUE(SaveMusicComb(lab.console()));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        const auto video = [&](int ms) {
            QStringList out;
            for (const std::string &frame : lab.framesWithin(ms)) {
                if (frame.front() == 'K' || frame.front() == 'v')
                    out << QString::fromStdString(frame);
            }
            return out;
        };
        // The hardware start resets the picture layout, then the volumes.
        EXPECT_EQ(video(400), QStringList{"v0F02"} + k.volumes) << k.hostVersion;
        ASSERT_TRUE(lab->mainwin.MainWindow->close());
        EXPECT_EQ(video(300), QStringList({"v0F02", "KAA02"})) << k.hostVersion;
    }
}
