// The running console opens the camera line at start-up when movable
// cameras serve the students: the fake camera on the first seat camera's
// port hears the two greetings and nothing else, and the teacher reads the
// port's notice; a port that does not open is reported and the start goes
// on.
#include "camera/camera_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/option_record.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/wait_adm_form.h"
#include "support/fake_camera.h"
#include "support/fake_host_console.h"
#include "support/modal_answerer.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

void labWithCamera(FakeHostConsole &lab, int type, int port)
{
    lab.writeLab(4, 2, {1, 2}, [](AdvanceOptions &o) { o.OptStudentMoveCcd = true; });
    Console &c = lab.console();
    c.settings.CameraInfoA[1].Type = SettingsCell::number(type);
    c.settings.CameraInfoA[1].Port = SettingsCell::number(port);
    c.settings.CameraInfoA[1].CameraNo = SettingsCell::number(1);
    ASSERT_TRUE(SaveMoveCcdInfo(c));
    c.settings.CameraInfoA[1] = {};
}

} // namespace

TEST(CameraStartup, TheCamerasAreGreetedOnceAndTheTeacherToldThePort)
{
    FakeCamera camera;
    qputenv("VOQ_COM3", camera.deviceName().toLocal8Bit());
    FakeHostConsole lab;
    labWithCamera(lab, 1, 3);
    QStringList notices;
    ModalAnswerer<WaitAdmForm> notice([&](WaitAdmForm &form) { notices << form.MemoLabel()->text(); });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    EXPECT_TRUE(lab.app.messages.isEmpty());
    EXPECT_EQ(notices, QStringList{QStringLiteral("CCD port open OK.  ( COM 3 )")});
    // The echoes are never awaited: both frames go out at once, and nothing
    // follows them.
    EXPECT_EQ(camera.framesWithin(400),
              (std::vector<QByteArray>{QByteArray::fromHex("88010001ff"), QByteArray::fromHex("883001ff")}));
    qunsetenv("VOQ_COM3");
}

TEST(CameraStartup, APortThatDoesNotOpenIsReportedAndTheStartGoesOn)
{
    qputenv("VOQ_COM4", QByteArrayLiteral("/nonexistent/voq-camera"));
    FakeHostConsole lab;
    labWithCamera(lab, 1, 4);
    ASSERT_EQ(lab.start(), StartupResult::Running);
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("CCD port open fail.  ( COM 4 )")});
    EXPECT_TRUE(lab->core.StartupDone);
    // The host still got its start-up.
    EXPECT_FALSE(lab.frames(5).empty());
    qunsetenv("VOQ_COM4");
}

TEST(CameraStartup, NoCameraLineWithoutTheOptionOrWithHardwareSkipped)
{
    FakeCamera camera;
    qputenv("VOQ_COM3", camera.deviceName().toLocal8Bit());
    for (const bool skip : {false, true}) {
        FakeHostConsole lab;
        labWithCamera(lab, 1, 3);
        lab->options.OptStudentMoveCcd = skip;
        lab->options.OptSkipHardware = skip;
        ASSERT_TRUE(SaveAdvanceOptions(lab.console()));
        ASSERT_EQ(lab.start(), StartupResult::Running);
        EXPECT_TRUE(camera.framesWithin(200).empty()) << skip;
        EXPECT_TRUE(lab.app.messages.isEmpty());
    }
    qunsetenv("VOQ_COM3");
}
