// The camera driver against a fake camera on a pseudo-terminal: the frames
// of the frame table byte for byte, the completion handshake that
// serialises the commands, the reply poll, and opening the port.
#include "camera/camera_frames.h"
#include "camera/camera_link.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "core/settings_tables.h"
#include "support/camera_wait.h"
#include "support/counting_serial_port.h"
#include "support/fake_camera.h"
#include "support/run_events.h"
#include "support/test_console.h"

#include <QTimer>


#include <gtest/gtest.h>

namespace {

constexpr int Port = 7;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

class CameraLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VOQ_COM7", camera.deviceName().toLocal8Bit());
        CameraState &cam = c().camera;
        cam.CameraType = 1;
        cam.CameraPort = Port;
        cam.CameraAddress = 1;
    }
    void TearDown() override
    {
        CloseCameraPort(c());
        qunsetenv("VOQ_COM7");
    }
    Console &c() { return t.console(); }
    // The camera taken into use as a camera window does it.
    void open()
    {
        ASSERT_TRUE(OpenCameraPort(c()));
        c().camera.CameraSetupActive = true;
    }
    // Every frame the camera received, once count have arrived.
    std::vector<QByteArray> received(size_t count)
    {
        EXPECT_TRUE(camera.waitForFrames(count)) << camera.frames().size();
        std::vector<QByteArray> out = camera.frames();
        camera.clearFrames();
        return out;
    }
    bool done() { return runEventsUntil([&] { return c().camera.CameraCommandDone; }, 2000); }

    TestConsole t;
    FakeCamera camera{3}; // addresses 1 to 3 on the chain
};

} // namespace

TEST_F(CameraLine, PositionFramesBringTheWorkingPositionIntoTheLimits)
{
    c().camera.CameraAddress = 3;
    c().camera.CameraPositionKnown = true;
    SetWorkingPosition(c(), -1500, 360, 30000, true);
    open();
    MoveCameraPan(c());
    MoveCameraTilt(c());
    MoveCameraZoom(c());
    // The opening speeds move absolutely at 18 and 18; the pan/tilt frame
    // goes out once for each axis.
    const QByteArray panTilt = hex("830106021212 0f0a0600 00010608 ff");
    EXPECT_EQ(received(3), (std::vector<QByteArray>{panTilt, panTilt, hex("83010447 07000000 ff")}));
    EXPECT_EQ(c().camera.CameraPan, -1440);
    EXPECT_EQ(c().camera.CameraZoom, 28672);
    EXPECT_EQ(camera.position().pan, -1440) << "the camera took the frames";
}

TEST_F(CameraLine, DriveStopAndInquiryFramesByDirectionAndSpeedLevel)
{
    open();
    c().settings.CameraSpeedLevel = 1;
    ApplyCameraSpeed(c());
    struct Case {
        void (*send)(Console &);
        const char *bytes;
    };
    const Case cases[] = {
        {[](Console &k) { StartCameraPan(k, 3); }, "8101060112 0e0103ff"},
        {[](Console &k) { StartCameraPan(k, 4); }, "8101060112 0e0203ff"},
        {[](Console &k) { StartCameraTilt(k, 1); }, "8101060112 0e0301ff"},
        {[](Console &k) { StartCameraTilt(k, 2); }, "8101060112 0e0302ff"},
        {StopCameraPan, "8101060112 0e0303ff"},
        {StopCameraTilt, "8101060112 0e0303ff"},
        {[](Console &k) { StartCameraZoom(k, 5); }, "81010407 27ff"},
        {[](Console &k) { StartCameraZoom(k, 6); }, "81010407 37ff"},
        {StopCameraZoom, "81010407 00ff"},
        {QueryCameraPan, "81090612ff"},
        {QueryCameraTilt, "81090612ff"},
        {QueryCameraZoom, "81090447ff"},
        {SendCameraIfClear, "88010001ff"},
        {SendCameraAddressSet, "883001ff"},
    };
    for (const Case &k : cases) {
        k.send(c());
        EXPECT_EQ(received(1), std::vector<QByteArray>{hex(k.bytes)}) << k.bytes;
        EXPECT_TRUE(done()) << k.bytes;
    }
}

TEST_F(CameraLine, SpeedLevelsAndTheOpeningSpeeds)
{
    const struct {
        int level;
        CameraSpeeds speeds;
    } levels[] = {{1, {18, 14, 7, 18, 14}}, {2, {9, 9, 3, 9, 9}}, {3, {1, 1, 2, 1, 1}}, {0, {1, 1, 2, 1, 1}}};
    for (const auto &l : levels) {
        c().settings.CameraSpeedLevel = quint8(l.level);
        ApplyCameraSpeed(c());
        EXPECT_EQ(c().camera.Speeds, l.speeds) << "level " << l.level << " (0 changes nothing)";
    }
    // Opening takes the camera at speeds 4, 4, 4 and 18, 18 whatever the
    // level, and at its home position when none is known.
    c().camera.CameraPositionKnown = false;
    open();
    EXPECT_EQ(c().camera.Speeds, (CameraSpeeds{4, 4, 4, 18, 18}));
    EXPECT_EQ(c().camera.CameraZoom, 512);
    EXPECT_TRUE(c().camera.CameraPositionKnown);
}

TEST_F(CameraLine, EachCommandWaitsForTheCompletionOfThePreviousOne)
{
    open();
    camera.holdCompletions(true);
    MoveCameraPan(c());
    ASSERT_TRUE(camera.waitForFrames(1));
    size_t seenBeforeCompletion = 0;
    const auto meanwhile = whenCameraWaits(c(), [&] {
        seenBeforeCompletion = camera.frames().size();
        camera.releaseCompletions();
    });
    MoveCameraZoom(c()); // waits, pumping events, until the pan completed
    EXPECT_EQ(seenBeforeCompletion, 1u);
    EXPECT_EQ(received(2).back(), hex("81010447 00020000 ff"));
}

TEST_F(CameraLine, LettingTheCameraGoEndsTheWaitAndSendsNothing)
{
    open();
    camera.setSilent(true);
    MoveCameraPan(c());
    ASSERT_TRUE(camera.waitForFrames(1));
    const auto meanwhile = whenCameraWaits(c(), [&] { ReleaseCamera(c()); });
    MoveCameraZoom(c());
    EXPECT_EQ(camera.framesWithin(200).size(), 1u) << "the zoom frame never went out";
    EXPECT_TRUE(c().camera.CameraCommandDone);
    EXPECT_FALSE(c().camera.CameraSetupActive);
    // Nothing goes out until the port is opened again.
    QueryCameraPan(c());
    EXPECT_TRUE(camera.framesWithin(100).empty());
}

// A camera that never completes holds a sender for the time-out of the
// console's clock, no longer; then it counts as not answering and the
// senders go on without waiting, until it answers again.
TEST_F(CameraLine, ASilentCameraHoldsASenderForTheTimeOutOnly)
{
    open();
    camera.setSilent(true);
    MoveCameraPan(c());
    ASSERT_EQ(received(1).size(), 1u);
    const qint64 start = t.clock().tickCount();
    MoveCameraZoom(c());
    EXPECT_GE(t.clock().tickCount() - start, 10000);
    EXPECT_LT(t.clock().tickCount() - start, 10100);
    EXPECT_TRUE(c().camera.CameraNotAnswering);
    EXPECT_EQ(received(1), std::vector<QByteArray>{hex("81010447 00020000 ff")}) << "sent after the wait";
    const qint64 next = t.clock().tickCount();
    MoveCameraTilt(c());
    EXPECT_EQ(t.clock().tickCount(), next) << "no second wait for a silent camera";
    EXPECT_EQ(received(1).size(), 1u);

    // It answers again: the handshake is back.
    camera.setSilent(false);
    camera.send(hex("9051ff"));
    EXPECT_TRUE(runEventsUntil([&] { return !c().camera.CameraNotAnswering; }));
    MoveCameraPan(c());
    const qint64 waitFrom = t.clock().tickCount();
    MoveCameraZoom(c());
    EXPECT_LT(t.clock().tickCount() - waitFrom, 10000) << "the answering camera completed the pan";
    EXPECT_FALSE(c().camera.CameraNotAnswering);
}

TEST_F(CameraLine, RepliesAreReadAtTheirEndEvenAcrossPolls)
{
    open();
    camera.setSilent(true);
    QueryCameraPan(c());
    ASSERT_TRUE(camera.waitForFrames(1));
    // An acknowledgement and a completion arriving together: only the second
    // ends the command.
    camera.send(hex("9041ff"));
    runEventsUntil([] { return false; }, 250);
    EXPECT_FALSE(c().camera.CameraCommandDone);
    // A position reply cut in two waits for its FF.
    camera.send(hex("90500f0a06"));
    runEventsUntil([] { return false; }, 250);
    EXPECT_FALSE(c().camera.CameraCommandDone);
    EXPECT_EQ(c().camera.CameraReplyBuffer, hex("90500f0a06"));
    camera.send(hex("0000000000ff"));
    EXPECT_TRUE(done());
    EXPECT_EQ(c().camera.CameraPan, -1440);
    EXPECT_TRUE(c().camera.CameraReplyBuffer.isEmpty());
}

TEST_F(CameraLine, OpeningAnOpenPortOpensItAnewAndDropsWhatWaits)
{
    auto counts = std::make_shared<PortCallCounts>();
    c().camera.makePort = [counts] { return std::make_unique<CountingSerialPort>(makeQtSerialPort(), counts); };
    open();
    camera.send(hex("9051ff"));
    runEventsUntil([] { return false; }, 50);
    c().camera.CameraCommandDone = false;
    open();
    EXPECT_EQ(counts->openAttempts, 2);
    EXPECT_TRUE(c().camera.CameraCommandDone) << "nothing is pending on a fresh port";
    EXPECT_TRUE(c().camera.CameraReplyBuffer.isEmpty());
    // A port of another camera type or a port that is not there does not open.
    c().camera.CameraType = 2;
    EXPECT_FALSE(OpenCameraPort(c()));
    c().camera.CameraType = 1;
    c().camera.CameraPort = 9;
    qputenv("VOQ_COM9", "/nonexistent/camera");
    EXPECT_FALSE(OpenCameraPort(c()));
    qunsetenv("VOQ_COM9");
}

TEST_F(CameraLine, ThePollStopsOnceThePortIsClosed)
{
    open();
    ASSERT_TRUE(c().camera.RetTimer->isActive());
    EXPECT_EQ(c().camera.RetTimer->interval(), 100);
    CloseCameraPort(c());
    camera.send(hex("9051ff"));
    EXPECT_TRUE(runEventsUntil([&] { return !c().camera.RetTimer->isActive(); }, 1000));
    EXPECT_TRUE(c().camera.CameraReplyBuffer.isEmpty());
}
