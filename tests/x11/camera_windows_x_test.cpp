// Movable cameras under a real window manager: the start-up greets the
// cameras on their own line; the stage area button opens the camera view
// window, whose target is aimed at and then steered by holding a move
// button with the mouse; the system settings' camera item opens the setup
// window, where a seat picked by a student's call key is taught and OK
// writes it.
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "x_session.h"
#include "x_titles.h"

#include "camera/camera_settings_files.h"
#include "core/console.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/fake_camera.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *ViewTitle = "^Movable CCD$";
constexpr const char *SetupTitle = "^Multpersons CCD$";

QStringList hexFrames(const std::vector<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &frame : frames)
        out << QString::fromLatin1(frame.toHex(' '));
    return out;
}

// Students' and stage cameras on COM3, both integrators; stage area A
// around seat 9 with its camera "Stage" on CCD5, taught at pan 300, tilt
// 20, zoom 800; seat camera 1 on CCD3.
void cameraLab(Console &c)
{
    AdvanceOptions &o = c.options;
    o.OptStudentMoveCcd = true;
    o.OptPosMoveCcd = true;
    o.OptVideoComb = true;
    o.OptKindMother = true;
    c.seatmap.SeatAreaTable[9] = 1;
    SavePlayArea(c, -1);
    const auto row = [](const char *label, int channel) {
        return CameraInfoRow{SettingsCell::text(QLatin1String(label)), SettingsCell::number(1),
                             SettingsCell::number(3), SettingsCell::number(1), SettingsCell::number(channel)};
    };
    c.settings.CameraInfoA[1] = row("", 83);
    c.settings.CameraInfoB[1] = row("Stage", 85);
    SaveMoveCcdInfo(c);
    c.settings.CameraAreaAPresets[1] = {SettingsCell::number(300), SettingsCell::number(20),
                                        SettingsCell::number(800), SettingsCell::flag(true)};
    SaveMoveCcdPos(c, true, QString());
}

// The middle of a grid slot of the function frame (as in the main window's
// scenario).
QPoint functionSlot(int slot)
{
    const int lefts[3] = {156, 1014, 1872};
    const int tops[6] = {132, 768, 1392, 2016, 2640, 3264};
    return QPoint(792, 184) + QPoint((lefts[(slot - 1) % 3] + 330) / 12, (tops[(slot - 1) / 3] + 270) / 12);
}

// The lab started with its camera chain on COM3: the main window, once the
// start has greeted the cameras and the notice of their line has gone.
XSession::Window startLab(XSession &x, FakeCamera &camera)
{
    x.setEnvironment(QStringLiteral("VOQ_COM3"), camera.deviceName());
    x.prepareLab(64, seatsUpTo(64), cameraLab);
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    if (main.valid() && x.waitUntil([&] { return camera.frames().size() >= 2; }, 15000)) {
        // The notice stays for two seconds.
        x.settle(2500);
        x.framesUntilQuiet();
    }
    return main;
}

// The left mouse button held on a move button for a while, then let go; true
// once the camera has the drive, the stop and the three inquiries.
bool holdAndLetGo(XSession &x, FakeCamera &camera, const QPoint &button)
{
    x.mouseMove(button);
    x.settle(100);
    x.run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    x.settle(400);
    x.run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    const bool sent = x.waitUntil([&] { return camera.frames().size() >= 5; }, 5000);
    x.settle(300);
    return sent;
}

} // namespace

TEST(CameraWindowsX, TheStartGreetsTheCamerasAndTheViewWindowAimsAndSteersOne)
{
    X_SESSION_OR_SKIP(x);
    FakeCamera camera;
    const XSession::Window main = startLab(x, camera);
    ASSERT_TRUE(main.valid());
    // Interface clear and address set, without waiting for their echoes.
    EXPECT_EQ(hexFrames(camera.frames()), QStringList({"88 01 00 01 ff", "88 30 01 ff"}));
    camera.clearFrames();

    // Teaching mode puts the stage area button on the area's seat (second
    // row from the top, on the left).
    x.click(main.client.topLeft() + functionSlot(2));
    // The switch sends its routing in bursts; on a busy machine a burst can
    // lag the one before by most of a second, and its frames must not be
    // counted as the preview's below.
    x.framesUntilQuiet(2000);
    const QPoint areaButton = main.client.topLeft() + QPoint(51, 135);
    const QColor unmarked = x.screenshot().pixelColor(areaButton + QPoint(-16, 0));
    x.click(areaButton);
    const XSession::Window view = x.waitForWindow(QLatin1String(ViewTitle));
    ASSERT_TRUE(view.valid());
    x.settle(300);
    EXPECT_TRUE(camera.frames().empty());

    // The target "Stage" chosen from the list: its camera turns to the
    // preset, the preview shows CCD5 (VOQ-VC input 16).
    x.click(view.client.topLeft() + QPoint(140, 45));
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitUntil([&] { return camera.frames().size() >= 5; }, 5000));
    EXPECT_EQ(hexFrames(camera.frames()),
              QStringList({"88 01 00 01 ff", "88 30 01 ff", "81 01 06 02 12 12 00 01 02 0c 00 00 01 04 ff",
                           "81 01 06 02 12 12 00 01 02 0c 00 00 01 04 ff", "81 01 04 47 00 03 02 00 ff"}));
    EXPECT_EQ(x.framesUntilQuiet(), std::vector<std::string>{"KAA16"});
    camera.clearFrames();

    // The right button offers the middle and low speeds (low checked) and
    // sends nothing; the middle speed is taken.
    const QPoint left = view.client.topLeft() + QPoint(102, 127);
    x.click(left, 3);
    x.settle(400);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    EXPECT_TRUE(camera.frames().empty());

    // Held on "left", then let go: the drive at the middle speed, the stop
    // and the three inquiries, each after the previous one completed.
    ASSERT_TRUE(holdAndLetGo(x, camera, left));
    EXPECT_EQ(hexFrames(camera.frames()), QStringList({"81 01 06 01 09 09 01 03 ff", "81 01 06 01 09 09 03 03 ff",
                                                       "81 09 06 12 ff", "81 09 06 12 ff", "81 09 04 47 ff"}));
    EXPECT_EQ(camera.position().pan, 200);

    // Saved (no teacher: in memory) and closed: the area button is marked.
    x.click(view.client.topLeft() + QPoint(140, 127));
    x.settle(300);
    x.click(view.client.topLeft() + QPoint(140, 284));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ViewTitle)));
    x.settle(500);
    EXPECT_NE(x.screenshot().pixelColor(areaButton + QPoint(-16, 0)), unmarked);
    x.framesUntilQuiet(2000);
    camera.clearFrames();

    // Opened again: the target comes back on the preview, its camera stays.
    x.click(areaButton);
    ASSERT_TRUE(x.waitForWindow(QLatin1String(ViewTitle)).valid());
    EXPECT_EQ(x.framesUntilQuiet(), std::vector<std::string>{"KAA16"});
    EXPECT_TRUE(camera.frames().empty());
    x.key(QStringLiteral("Escape"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ViewTitle)));
    // Chosen again, the camera goes to the adjusted position.
    x.click(areaButton);
    const XSession::Window again = x.waitForWindow(QLatin1String(ViewTitle));
    ASSERT_TRUE(again.valid());
    x.click(again.client.topLeft() + QPoint(140, 45));
    x.settle(300);
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitUntil([&] { return camera.frames().size() >= 5; }, 5000));
    EXPECT_EQ(hexFrames(camera.frames())[2], QStringLiteral("81 01 06 02 12 12 00 00 0c 08 00 00 01 04 ff"));
    x.click(again.client.topLeft() + QPoint(140, 284));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(ViewTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}

TEST(CameraWindowsX, TheSetupWindowTeachesASeatPickedByACallKey)
{
    X_SESSION_OR_SKIP(x);
    FakeCamera camera;
    const XSession::Window main = startLab(x, camera);
    ASSERT_TRUE(main.valid());
    ASSERT_TRUE(x.logInWithF9(main));
    x.settle(1500);
    x.click(main.client.topLeft() + QPoint(975, 552));
    const XSession::Window setup = x.waitForWindow(QLatin1String(SetupTitle));
    ASSERT_TRUE(setup.valid());
    x.settle(500);
    x.framesUntilQuiet();
    camera.clearFrames();
    const QPoint up = setup.client.topLeft() + QPoint(740, 79);
    const QRect upFace(up - QPoint(8, 8), QSize(16, 16));
    const QRect rowButton(setup.client.topLeft() + QPoint(24, 60), QSize(28, 20));
    const QRect okButton(setup.client.topLeft() + QPoint(614, 337), QSize(80, 24));
    const QImage idle = x.screenshot();
    const QImage grey = idle.copy(upFace);

    // Seat camera 1 started with no seat chosen: the camera goes home, the
    // preview shows CCD3, and the boxes' call keys come on.
    x.click(setup.client.topLeft() + QPoint(37, 70));
    ASSERT_TRUE(x.waitUntil([&] { return camera.frames().size() >= 5; }, 5000));
    x.settle(300);
    EXPECT_EQ(hexFrames(camera.frames()),
              QStringList({"88 01 00 01 ff", "88 30 01 ff", "81 01 06 02 12 12 00 00 00 00 00 00 00 00 ff",
                           "81 01 06 02 12 12 00 00 00 00 00 00 00 00 ff", "81 01 04 47 00 02 00 00 ff"}));
    camera.clearFrames();
    EXPECT_EQ(x.framesUntilQuiet(), (std::vector<std::string>{"D 00 00", "KAA14"}));
    EXPECT_EQ(x.screenshot().copy(upFace), grey) << "waiting for a student";

    // The student at seat 5 presses his call key: the move buttons come on.
    x.host().send(FakeHostUnit::replyFrame(5, "F"));
    EXPECT_TRUE(x.waitUntil([&] { return x.screenshot().copy(upFace) != grey; }, 5000));

    // Held on "up", then let go; saved.
    ASSERT_TRUE(holdAndLetGo(x, camera, up));
    EXPECT_EQ(hexFrames(camera.frames()), QStringList({"81 01 06 01 09 09 03 01 ff", "81 01 06 01 09 09 03 03 ff",
                                                       "81 09 06 12 ff", "81 09 06 12 ff", "81 09 04 47 ff"}));
    x.click(setup.client.topLeft() + QPoint(740, 117));
    const XSession::Window taught = x.waitForWindow(QLatin1String(InformationTitle), 3000);
    ASSERT_TRUE(taught.valid());
    // The message stands beside the row already stopped and OK offered.
    const QImage told = x.screenshot();
    EXPECT_EQ(told.copy(rowButton), idle.copy(rowButton));
    EXPECT_EQ(told.copy(okButton), idle.copy(okButton));
    x.activate(taught);
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));
    EXPECT_EQ(x.framesUntilQuiet(), (std::vector<std::string>{"KAA02", "d 00 00"})) << "call keys off";

    // OK writes the common presets: seat 5 on camera 1, tilted up, CCD3.
    x.click(setup.client.topLeft() + QPoint(654, 349));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(SetupTitle)));
    const QList<QByteArray> presets = x.readFile(QStringLiteral("ParFile/MoveCcdPos.Par")).split('\n');
    ASSERT_EQ(presets.size(), 563);
    EXPECT_EQ(presets.mid(24, 6), (QList<QByteArray>{"1\r", "0\r", "100\r", "512\r", "#TRUE#\r", "103\r"}));
    EXPECT_EQ(x.endConsole(), 0);
}
