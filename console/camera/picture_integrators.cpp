/*
 * Drives the material integrator (VOQ-VC) and the picture integrator (VOQ-VA) over the host
 * command buffer, and sends the source volumes. Every frame goes through sendMatrixFrame, which
 * clears the command buffer and channel marks, fills the bytes and sends. The picture functions do
 * nothing unless OptKindMother is set, and pause after each frame with WaitMs. PictureLayoutState
 * and PictureSourceState in CameraState record which layout was sent last, so that a layout
 * already in effect is not sent again. ShowCameraPicture and ResetPictureLayout always send and
 * then clear both states.
 */
#include "camera/picture_integrators.h"

#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/channel_volume.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"

namespace {

// Pauses after the frames, while the picture integrator switches.
constexpr int FrameGapMs = 100;
// Longer pauses follow the quad and picture-in-picture layout frames than follow a window frame.
constexpr int QuadLayoutMs = 1500;
constexpr int PictureInPictureMs = 2200;

// The VOQ-VA layouts.
constexpr int FullScreenLayout = 1;
constexpr int ResetLayout = 2;
constexpr int QuadLayout = 3;
constexpr int PictureInPictureLayout = 4;

// What PictureLayoutState says was sent last.
constexpr quint8 LayoutFullScreen = 2;
constexpr quint8 LayoutQuad = 3;

// VOQ-VC input codes of the material connectors 1 to 11; the cameras'
// connectors 101 to 110 take codes 12 to 21.
constexpr int MaterialInputCodes[12] = {0, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5};
constexpr int FirstCameraConnector = 101;
constexpr int LastCameraConnector = 110;
constexpr int FirstCameraCode = 12;
// The teaching-material PC.
constexpr int DefaultInputCode = 2;

// Five characters through the host command buffer: the letter, two
// characters and a number as two digits.
void sendMatrixFrame(Console &console, char letter, char first, char second, int number)
{
    // Clearing first keeps bytes and channel marks left by an earlier command out of this frame.
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    SetBoxCommandBytes(console, QString(QLatin1Char(letter)), quint8(first), quint8(second), number, false);
    SendBoxCommand(console, 0);
}

void sendPicture(Console &console, char window, int connector)
{
    // The window letter sits in the third byte, so sendPicture(console, 'B', 105) sends 'v', '0',
    // 'B' and 105.
    sendMatrixFrame(console, 'v', '0', window, connector);
}

void sendLayout(Console &console, int layout)
{
    sendMatrixFrame(console, 'v', '0', 'F', layout);
}

// Switches the VOQ-VC to an input code (0 none) with its link handling.
void switchMaterialInput(Console &console, int code)
{
    // On box type 1 the integrator listens at host version 2's speed; the
    // configured version is never touched, so what runs during the link
    // delays still speaks to the boxes in their own.
    if (console.options.OptBoxType == 1)
        SetLinkMode(console, VoqLinkMode, false, 2);
    // Code 0 sends no frame, but the link mode below is still set back.
    if (console.options.OptVideoComb && code > 0)
        sendMatrixFrame(console, 'K', 'A', 'A', code);
    // Called without the version argument, so the link returns to the configured version whether
    // or not the frame was sent.
    SetLinkMode(console, VoqLinkMode, false);
}

} // namespace

// Cameras map linearly: connector 104 gives 12 + 104 - 101 = 15, and 110 gives 21; anything
// outside both ranges gives 0.
int VideoInputCode(int connector)
{
    if (connector >= 1 && connector <= 11)
        return MaterialInputCodes[connector];
    if (connector >= FirstCameraConnector && connector <= LastCameraConnector)
        return FirstCameraCode + connector - FirstCameraConnector;
    return 0;
}

void SelectMaterialVideoInput(Console &console, int connector)
{
    switchMaterialInput(console, VideoInputCode(connector));
}

void SelectDefaultVideoInput(Console &console)
{
    // While the screen broadcast lock is on, the current input is left as it is.
    if (console.core.ScreenBroadcastLock)
        return;
    switchMaterialInput(console, DefaultInputCode);
}

void ShowFullScreenPicture(Console &console, int connector)
{
    if (!console.options.OptKindMother)
        return;
    CameraState &cam = console.camera;
    sendPicture(console, 'A', connector);
    console.WaitMs(FrameGapMs);
    // The state is set before the frame, and the layout frame goes out only when the last sent
    // layout was not full screen.
    if (cam.PictureLayoutState != LayoutFullScreen) {
        cam.PictureLayoutState = LayoutFullScreen;
        sendLayout(console, FullScreenLayout);
        console.WaitMs(FrameGapMs);
    }
    // Clearing the source state makes the next picture-in-picture call send its layout again.
    cam.PictureSourceState = 0;
}

void ShowQuadPicture(Console &console, const std::array<int, 4> &connectors)
{
    if (!console.options.OptKindMother)
        return;
    CameraState &cam = console.camera;
    const char windows[4] = {'A', 'B', 'C', 'D'};
    for (size_t i = 0; i < connectors.size(); ++i) {
        // A connector below 1 is sent as 0 for that window; the four windows are sent in order A
        // to D before the layout.
        sendPicture(console, windows[i], connectors[i] < 1 ? 0 : connectors[i]);
        console.WaitMs(FrameGapMs);
    }
    if (cam.PictureLayoutState != LayoutQuad) {
        cam.PictureLayoutState = LayoutQuad;
        sendLayout(console, QuadLayout);
        console.WaitMs(QuadLayoutMs);
    }
    cam.PictureSourceState = 0;
}

void ShowPictureInPicture(Console &console, int connector)
{
    if (!console.options.OptKindMother)
        return;
    CameraState &cam = console.camera;
    sendPicture(console, 'A', connector);
    console.WaitMs(FrameGapMs);
    // PictureSourceState 1 marks the picture-in-picture layout as in effect; the layout state is
    // cleared because this layout replaces any full-screen or quad one.
    if (cam.PictureSourceState == 0) {
        cam.PictureSourceState = 1;
        sendLayout(console, PictureInPictureLayout);
        console.WaitMs(PictureInPictureMs);
    }
    cam.PictureLayoutState = 0;
}

void ShowCameraPicture(Console &console, int connector)
{
    if (!console.options.OptKindMother)
        return;
    CameraState &cam = console.camera;
    sendPicture(console, 'A', connector);
    console.WaitMs(FrameGapMs);
    // Unlike ShowFullScreenPicture, the layout frame is sent regardless of the recorded state.
    sendLayout(console, FullScreenLayout);
    console.WaitMs(FrameGapMs);
    cam.PictureLayoutState = 0;
    cam.PictureSourceState = 0;
}

void ResetPictureLayout(Console &console)
{
    if (!console.options.OptKindMother)
        return;
    sendLayout(console, ResetLayout);
    console.WaitMs(FrameGapMs);
    console.camera.PictureLayoutState = 0;
    console.camera.PictureSourceState = 0;
}

void ApplySourceVolumes(Console &console)
{
    const SettingsTables &s = console.settings;
    // Rows 1 to MusicCombSize are read; index 0 of the table is skipped.
    for (int row = 1; row <= MusicCombSize; ++row) {
        const MusicCombEntry &entry = s.MusicCombTable[size_t(row)];
        const int source = int(entry.SourceCode.toNumber());
        const int channel = int(entry.VolumeChannel.toNumber());
        // A row is sent only with a source of 0 or more and a channel above 0: source 0 on channel
        // 3 sends, source -1 or channel 0 does not.
        if (source > -1 && channel > 0)
            SendChannelVolume(console, channel, int(entry.Volume.toNumber()));
    }
    // Channels 6 and 7 are sent last from their own settings, so they end at these values even if
    // a table row also set them.
    SendChannelVolume(console, 6, s.Channel6Volume);
    SendChannelVolume(console, 7, s.Channel7Volume);
}
