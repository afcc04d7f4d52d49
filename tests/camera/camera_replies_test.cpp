// The camera replies as the reply poll hands them over: split at FF, read
// by the kind of reply the last command waits for.
#include "camera/camera_frames.h"
#include "camera/camera_state.h"

#include <gtest/gtest.h>

namespace {

// Each case starts from pan 7, tilt 8, zoom 9, so an unchanged column shows the reply left the
// position alone.
struct ReplyCase {
    const char *name;
    quint8 expected;   // the kind the last command waits for
    const char *bytes; // hexadecimal, as they arrive
    bool done;
    qint16 pan, tilt, zoom; // the position afterwards (from 7, 8, 9)
};

// Besides the good replies, the table covers what must not end the command or move the camera: an
// acknowledge alone, an error, an echo while a completion is awaited, bytes without FF, a pan
// reply one byte short and a digit above 0F.
const ReplyCase ReplyCases[] = {
    {"acknowledge then complete", CompletionReply, "9041ff9051ff", true, 7, 8, 9},
    {"acknowledge only", CompletionReply, "9041ff", false, 7, 8, 9},
    {"error", CompletionReply, "9061ff", false, 7, 8, 9},
    {"pan reply", PanReply, "90500f0a060000000000ff", true, -1440, 8, 9},
    {"tilt reply", TiltReply, "90500000000000010608ff", true, 7, 360, 9},
    {"zoom reply", ZoomReply, "905007000000ff", true, 7, 8, 28672},
    {"ten-byte pan reply", PanReply, "90500f0a0600000000ff", true, 7, 8, 9},
    {"digit above 0F", PanReply, "90501f0a060000000000ff", true, 7, 8, 9},
    {"address set echo", AddressSetEcho, "883002ff", true, 7, 8, 9},
    {"echo while a completion is awaited", CompletionReply, "883002ff", false, 7, 8, 9},
    {"clear echo", IfClearEcho, "88010001ff", true, 7, 8, 9},
    {"five bytes that are no echo", IfClearEcho, "90500000ff", false, 7, 8, 9},
    {"completion instead of the echo", IfClearEcho, "9051ff", true, 7, 8, 9},
    {"incomplete", CompletionReply, "9051", false, 7, 8, 9},
};

// Both CameraReplyArmed and CameraSetupActive are needed for a reply to count, as the next test
// shows.
void arm(CameraState &cam, quint8 expected)
{
    cam.CameraReplyArmed = true;
    cam.CameraSetupActive = true;
    cam.CameraCommandDone = false;
    cam.CameraExpectedReply = expected;
    cam.CameraPan = 7;
    cam.CameraTilt = 8;
    cam.CameraZoom = 9;
}

} // namespace

TEST(CameraReplies, EachReplyByTheKindAwaited)
{
    for (const ReplyCase &r : ReplyCases) {
        CameraState cam;
        arm(cam, r.expected);
        // The bytes are added and split as the reply poll would do it.
        AddCameraReplyBytes(cam, QByteArray::fromHex(r.bytes));
        SplitCameraReplies(cam);
        EXPECT_EQ(cam.CameraCommandDone, r.done) << r.name;
        EXPECT_EQ(cam.CameraPan, r.pan) << r.name;
        EXPECT_EQ(cam.CameraTilt, r.tilt) << r.name;
        EXPECT_EQ(cam.CameraZoom, r.zoom) << r.name;
        // Each reply that finishes a command resets the awaited kind to a completion.
        if (r.done) {
            EXPECT_EQ(cam.CameraExpectedReply, CompletionReply) << r.name;
        }
    }
}

TEST(CameraReplies, DroppedWhileNotArmedOrNoCameraIsAdjusted)
{
    // Runs once not armed with setup active and once armed with no setup active; both drop the
    // reply.
    for (const bool armedFlag : {false, true}) {
        CameraState cam;
        arm(cam, CompletionReply);
        cam.CameraReplyArmed = armedFlag;
        cam.CameraSetupActive = !armedFlag;
        AddCameraReplyBytes(cam, QByteArray::fromHex("9051ff"));
        SplitCameraReplies(cam);
        EXPECT_FALSE(cam.CameraCommandDone);
        EXPECT_TRUE(cam.CameraReplyBuffer.isEmpty()) << "cut from the buffer all the same";
    }
}

TEST(CameraReplies, LineNoiseNeverGrowsTheBufferBeyondItsSize)
{
    CameraState cam;
    arm(cam, CompletionReply);
    // 3000 bytes with no FF; the distinct last byte shows it is the tail that is kept when the
    // buffer is cut to capacity.
    QByteArray noise(3000, '\x01');
    noise[2999] = '\x02';
    AddCameraReplyBytes(cam, noise);
    SplitCameraReplies(cam);
    ASSERT_EQ(cam.CameraReplyBuffer.size(), CameraReplyCapacity);
    EXPECT_EQ(cam.CameraReplyBuffer.back(), '\x02') << "the oldest bytes gave way";
    // The noise ends at the next FF; the reply after it is read.
    AddCameraReplyBytes(cam, QByteArray::fromHex("ff9051ff"));
    SplitCameraReplies(cam);
    EXPECT_TRUE(cam.CameraCommandDone);
    EXPECT_TRUE(cam.CameraReplyBuffer.isEmpty());
}

TEST(CameraReplies, PositionDigitsAndAddressRanges)
{
    // These digit groups are the ones the pan and tilt replies above carry.
    EXPECT_EQ(CameraPositionDigits(-1440), QByteArray::fromHex("0f0a0600"));
    EXPECT_EQ(CameraPositionDigits(360), QByteArray::fromHex("00010608"));
    EXPECT_EQ(GetCameraPortSettings(1), QStringLiteral("9600,n,8,1"));
    EXPECT_TRUE(GetCameraPortSettings(2).isEmpty());
    const struct {
        int type, first, last;
    } ranges[] = {{0, -1, -1}, {-1, -1, -1}, {1, 1, 7}, {2, 42, 43}};
    for (const auto &r : ranges) {
        // Preset to 42 and 43 so an untouched output is visible in the type 2 case.
        int first = 42, last = 43;
        GetCameraAddressRange(r.type, first, last);
        EXPECT_EQ(first, r.first) << r.type;
        EXPECT_EQ(last, r.last) << r.type;
    }
}
