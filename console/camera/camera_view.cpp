/*
 * Holds the camera view window's rules. SpyTargets lists an area's usable cameras, and each
 * CameraView does four things: it restores the last target, aims a chosen target's camera, saves
 * the adjusted position and records what it leaves behind. A target's key, such as "A:2,0", is
 * split by loadTarget into kind, row and seat, which choose, showPreview, save and unload then
 * read. The remembered target lives in the console's camera state (SpyTargetText, SpyTargetIndex,
 * SpyMoveIndex), so it outlives the window: unload writes it and the next constructor reads it.
 * Save writes into whichever target was last loaded, by the constructor or by choose.
 */
#include "camera/camera_view.h"

#include "camera/camera_link.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/hold_to_move.h"
#include "camera/picture_integrators.h"
#include "camera/preview_decision.h"
#include "camera/preview_switching.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "hostlink/transmission_log.h"

namespace {

// CurrentFunction value under which SpyTargets also lists the booths' seat cameras.
constexpr int InterpreterFunction = 10;
// Booth codes 1 to 10 are scanned, giving at most one target per code.
constexpr int BoothCodes = 10;
// Channels up to 80 go full screen on the picture integrator. Higher ones go to the material
// integrator raised by 20, so channel 81 becomes connector 101.
constexpr int PictureInputs = 80;
constexpr int CameraInputRaise = 20;
// Speed level (3 low) that every opening of the window starts from.
constexpr int LowSpeed = 3;

// Area "A" reads CameraInfoB and any other area reads CameraInfoC. Seat cameras are in
// CameraInfoA, which choose uses for "S" keys.
const CameraInfoTable &areaCameras(const Console &console, const QString &area)
{
    return area == QLatin1String("A") ? console.settings.CameraInfoB : console.settings.CameraInfoC;
}

void message(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

} // namespace

// Area rows 1 to CameraRows become targets in row order when they have a label, a type and a port;
// row 2 of area A labelled "Desk" gives text " Desk" and key "A:2,0". Booth cameras are added only
// in the interpreter function with OptExcludeTranSite on and OptStudentFixCcd off. For each code,
// the first seat in that booth whose preset camera number is 1 or more gives the key
// "S:camera,seat", and its text shows the code less one.
std::vector<SpyTarget> SpyTargets(const Console &console, const QString &area)
{
    std::vector<SpyTarget> targets;
    const CameraInfoTable &cameras = areaCameras(console, area);
    const QString kind = area == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("B");
    for (int row = 1; row <= CameraRows; ++row) {
        const CameraInfoRow &camera = cameras[size_t(row)];
        const QString label = camera.Label.toText().trimmed();
        if (label.isEmpty() || camera.Type.toNumber() == 0 || camera.Port.toNumber() == 0)
            continue;
        targets.push_back({QLatin1Char(' ') + label, kind + QLatin1Char(':') + QString::number(row) + QStringLiteral(",0")});
    }
    const AdvanceOptions &o = console.options;
    if (console.core.CurrentFunction != InterpreterFunction || !o.OptExcludeTranSite || o.OptStudentFixCcd)
        return targets;
    const SettingsTables &s = console.settings;
    for (int code = 1; code <= BoothCodes; ++code) {
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            const int camera = int(s.CameraSeatPresets[size_t(seat)].CameraNo.toNumber());
            if (s.SeatBoothTable[size_t(seat)] != code || camera < 1)
                continue;
            targets.push_back({QLatin1Char(' ') + console.texts.value("MStr_TranRoomNo_1") + QString::number(code - 1)
                                   + console.texts.value("MStr_TranRoomNo_2"),
                               QStringLiteral("S:%1,%2").arg(camera).arg(seat)});
            break;
        }
    }
    return targets;
}

CameraView::CameraView(Console &console) : console_(console)
{
    CameraState &cam = console.camera;
    // The main window's port leads to the same COM port.
    CloseCameraPort(console);
    // Cleared so that reply mode 11 takes no call key until choose has a camera in use;
    // HandleCameraSeatPickReply checks it.
    cam.CameraSetupActive = false;
    targets_ = SpyTargets(console, cam.SpyArea);
    cam.MoveButtonsEnabled = false;
    // The target left on view in this area comes back chosen; its camera
    // stays where it is.
    if (cam.SpyTargetText == cam.SpyArea && cam.SpyMoveIndex > 0 && cam.SpyMoveIndex <= int(targets_.size())) {
        // Only a target whose kind equals this area comes back. Unload stores "S" for booth
        // targets, so those are never restored, and neither is a position past the current list.
        chosen_ = cam.SpyMoveIndex;
        loadTarget(targets_[size_t(chosen_ - 1)].key);
    }
    // The level is only stored here; choose sends it to the camera after aiming.
    console.settings.CameraSpeedLevel = LowSpeed;
    // The preview takes the remembered row's channel from this area's table; SpyTargetIndex holds
    // the row, not the list position.
    if (cam.SpyTargetIndex >= 1 && cam.SpyTargetIndex <= CameraRows && chosen_ > 0)
        showPreview(int(areaCameras(console, cam.SpyArea)[size_t(cam.SpyTargetIndex)].VideoChannel.toNumber()));
}

// Splits a key at its first comma. "A:2,0" gives kind "A", row 2, seat 0; "S:3,15" gives kind "S",
// row 3 (the seat camera's number) and seat 15.
void CameraView::loadTarget(const QString &key)
{
    kind_ = key.left(1);
    const qsizetype comma = key.indexOf(QLatin1Char(','));
    row_ = key.mid(2, comma - 2).toInt();
    seat_ = key.mid(comma + 1).toInt();
}

// Marks the window touched at once, so unload remembers the choice even if no move button is
// pressed. The previous camera is let go and the move buttons stay off until the new camera is
// open and aimed. A position outside the list counts as the blank entry and clears both the
// remembered target and the preview.
void CameraView::choose(int position)
{
    CameraState &cam = console_.camera;
    touched_ = true;
    ReleaseCamera(console_);
    SetMoveButtons(console_, false);
    chosen_ = position >= 1 && position <= int(targets_.size()) ? position : 0;
    if (chosen_ == 0) {
        cam.SpyTargetText.clear();
        cam.SpyTargetIndex = 0;
        cam.SpyMoveIndex = 0;
        showPreview(0);
        return;
    }
    loadTarget(targets_[size_t(chosen_ - 1)].key);
    const SettingsTables &s = console_.settings;
    int channel = 0;
    if (kind_ == QLatin1String("S")) {
        // A key out of range returns with the camera released, the buttons off and the preview
        // unchanged.
        if (row_ < 1 || row_ > CameraRows || seat_ < 1 || seat_ > MaxSeats)
            return;
        const CameraSeatPreset &p = s.CameraSeatPresets[size_t(seat_)];
        SelectCamera(console_, s.CameraInfoA[size_t(row_)]);
        SetWorkingPosition(console_, int(p.Pan.toNumber()), int(p.Tilt.toNumber()), int(p.Zoom.toNumber()),
                           p.PresetSet.toFlag());
        // Preset set 1 (seats); the area branch below sets 2 or 3 for area A or B.
        cam.CameraPresetKind[1] = 1;
    } else {
        if (row_ < 1 || row_ > CameraRows)
            return;
        const bool areaA = kind_ == QLatin1String("A");
        const CameraInfoRow &camera = (areaA ? s.CameraInfoB : s.CameraInfoC)[size_t(row_)];
        const CameraAreaPreset &p = (areaA ? s.CameraAreaAPresets : s.CameraAreaBPresets)[size_t(row_)];
        SelectCamera(console_, camera);
        channel = int(camera.VideoChannel.toNumber());
        SetWorkingPosition(console_, int(p.Pan.toNumber()), int(p.Tilt.toNumber()), int(p.Zoom.toNumber()),
                           p.Set.toFlag());
        cam.CameraPresetKind[1] = areaA ? 2 : 3;
    }
    // Checked after the preset is loaded; the teacher is told, and the port stays closed.
    if (!cam.CameraPositionKnown) {
        message(console_, "MStr_CcdNoInit");
        return;
    }
    if (!OpenCameraPort(console_)) {
        message(console_, "MStr_OpenComPortFail");
        return;
    }
    cam.CameraSetupActive = true;
    AimAtWorkingPosition(console_);
    // Another target chosen while the camera turned: that one is in charge.
    if (chosen_ != position || cam.CameraPortClosing)
        return;
    // The stored level, low unless the speed menu changed it, is sent only after the aim has
    // returned.
    const int level = console_.settings.CameraSpeedLevel;
    if (level >= 1 && level <= 3)
        SetCameraSpeedLevel(console_, level);
    // The move buttons come on only while the port is still open after the aim.
    if (CameraPortOpen(console_))
        SetMoveButtons(console_, true);
    // Booth seat targets leave the preview as it was; only area targets switch it.
    if (kind_ != QLatin1String("S"))
        showPreview(channel);
}

// Each call raises the counter shown in the caption. With no row loaded or the blank entry chosen,
// the picture integrator and the material input go back to their defaults; otherwise the channel
// picks the integrator as PictureInputs describes.
void CameraView::showPreview(int channel)
{
    CameraState &cam = console_.camera;
    ++cam.SpyPreviewCount;
    QString status;
    if (row_ <= 0 || chosen_ == 0) {
        status = NoPictureStatus();
        ResetPictureLayout(console_);
        SelectDefaultVideoInput(console_);
    } else if (channel <= PictureInputs) {
        status = QString::fromUtf8("預視畫面: 表演區") + VaConnectorText(channel);
        ShowFullScreenPicture(console_, channel);
    } else {
        const int connector = channel + CameraInputRaise;
        status = QString::fromUtf8("預視畫面: 表演區") + VcConnectorText(connector);
        SelectMaterialVideoInput(console_, connector);
    }
    ShowPreviewCaption(console_, QStringLiteral("VideoSpyForm: ") + NumberText(cam.SpyPreviewCount) + QStringLiteral("  ,  ")
                                     + status);
    EndLogLine(console_);
}

// Copies the working pan, tilt and zoom into the loaded target's preset: the seat's preset for a
// booth target, otherwise the row's area A or B preset. With the blank entry chosen, nothing is
// stored and the remembered target is forgotten. The teacher's own file is written only when
// CurrentTeacher is not blank.
void CameraView::save()
{
    CameraState &cam = console_.camera;
    if (chosen_ == 0) {
        cam.SpyTargetText.clear();
        cam.SpyTargetIndex = 0;
        cam.SpyMoveIndex = 0;
        return;
    }
    SettingsTables &s = console_.settings;
    if (kind_ == QLatin1String("S") && seat_ >= 1 && seat_ <= MaxSeats) {
        CameraSeatPreset &p = s.CameraSeatPresets[size_t(seat_)];
        p.Pan = SettingsCell::number(cam.CameraPan);
        p.Tilt = SettingsCell::number(cam.CameraTilt);
        p.Zoom = SettingsCell::number(cam.CameraZoom);
    } else if (row_ >= 1 && row_ <= CameraRows && kind_ != QLatin1String("S")) {
        CameraAreaPreset &p = (kind_ == QLatin1String("A") ? s.CameraAreaAPresets : s.CameraAreaBPresets)[size_t(row_)];
        p.Pan = SettingsCell::number(cam.CameraPan);
        p.Tilt = SettingsCell::number(cam.CameraTilt);
        p.Zoom = SettingsCell::number(cam.CameraZoom);
    }
    const QString teacher = console_.core.CurrentTeacher.trimmed();
    if (!teacher.isEmpty())
        SaveMoveCcdPos(console_, false, teacher);
}

// Closing is refused while any camera sender still waits for a completion, and the teacher is
// asked to wait.
bool CameraView::mayClose()
{
    if (console_.camera.CameraWaitDepth == 0)
        return true;
    message(console_, "MStr_PleaseWaitCcdGoOk");
    return false;
}

void CameraView::unload()
{
    CameraState &cam = console_.camera;
    // Reply mode 11 must not keep taking the boxes' call keys once the
    // window is gone.
    ReleaseCamera(console_);
    SetMoveButtons(console_, false);
    // Remembered only when choose or a move button touched the window; otherwise the earlier
    // values stay as they were.
    if (touched_ && chosen_ != 0) {
        cam.SpyTargetText = kind_;
        cam.SpyTargetIndex = row_;
        cam.SpyMoveIndex = chosen_;
    }
    // Button 1 is area A and button 2 is any other area; it is on while a target is chosen, and
    // the console is then asked to refresh.
    const size_t button = cam.SpyArea == QLatin1String("A") ? 1 : 2;
    console_.windowState.AreaButtonOn[button] = chosen_ != 0;
    console_.requests.refresh(console_);
}
