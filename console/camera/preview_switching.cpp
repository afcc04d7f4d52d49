/*
 * Decides and switches what the teacher's preview shows. SelectPreviewPicture first gathers a
 * PreviewInputs snapshot from the console: the broadcast items, up to four talking seats, the
 * stage target's channel, the material source and two options. It hands that snapshot to
 * DecidePreview and runs the returned actions in order through execute. When the decision asks
 * about the document camera, the teacher is asked and the decision is made again with the answer.
 * PickQuadSeats refills cam.QuadSeats, which gatherInputs reads right after it, and
 * ClearStageButtons empties the stage target that stageChannel reads.
 */
#include "boxcmd/connect_sub.h"
#include "camera/camera_link.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/picture_integrators.h"
#include "camera/preview_decision.h"
#include "camera/preview_switching.h"
#include "camera/video_source_form.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "hostlink/transmission_log.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"

#include <QWidget>

namespace {

// Channels up to 80 are used as they stand. A higher channel is a camera input and is raised by
// CameraInputRaise, so 81 becomes 101 and 90 becomes 110.
constexpr int LastPictureInput = 80;
// The camera inputs CCD1 to CCD0 are list entries 81 to 90 and material
// integrator connectors 101 to 110.
constexpr int CameraInputRaise = 20;
// The functions whose item 1 broadcasts the video: teaching, free source,
// exam, interpreter system.
constexpr int VideoBroadcastFunctions[] = {2, 5, 6, 10};
constexpr int VideoBroadcastItem = 1;

// True as soon as item 1 is on under any of the four listed functions, whichever function is
// current.
bool videoBroadcastOn(const Console &console)
{
    for (int function : VideoBroadcastFunctions) {
        if (console.panel.ItemButtonOn[size_t(function)][VideoBroadcastItem])
            return true;
    }
    return false;
}

// The channel of the stage target on view; nothing when none is.
std::optional<int> stageChannel(const Console &console)
{
    const CameraState &cam = console.camera;
    // SpyTargetIndex 0, as ClearStageButtons leaves it, or any row outside 1..CameraRows means no
    // stage target.
    const int row = cam.SpyTargetIndex;
    if (row < 1 || row > CameraRows)
        return std::nullopt;
    // Only the stage areas' cameras show a stage; a booth's seat camera is
    // no stage picture.
    const CameraInfoTable *table = nullptr;
    // Area text "A" reads CameraInfoB and "B" reads CameraInfoC. Any other text, including an
    // empty one, gives no table.
    if (cam.SpyTargetText == QLatin1String("A"))
        table = &console.settings.CameraInfoB;
    else if (cam.SpyTargetText == QLatin1String("B"))
        table = &console.settings.CameraInfoC;
    if (!table)
        return std::nullopt;
    // The stored channel text is read as a number and raised past 80, e.g. 85 gives 105 while 12
    // stays 12.
    const int channel = int((*table)[size_t(row)].VideoChannel.toNumber());
    return channel > LastPictureInput ? channel + CameraInputRaise : channel;
}

// A source button's video input wins. Only without one, and only when the caller allows it and
// OptSelVideoSur is on, is the teacher asked. Otherwise in.material keeps its default.
void gatherMaterial(Console &console, bool offerSource, PreviewInputs &in)
{
    const int button = GetVideoSourceButton(console);
    if (button >= 1) {
        in.material = console.panel.SourceButtons[size_t(button)].VideoInput;
    } else if (offerSource && console.options.OptSelVideoSur) {
        ShowVideoSourceForm(console);
        // The form presets DialogResult to 2 and sets 1 only when a real entry is confirmed, so
        // cancel or the empty entry leave the material unset.
        if (console.runtime.dialogs.DialogResult == 1) {
            in.material = console.camera.VideoSourceChoice;
            in.materialJustChosen = true;
        }
    }
}

PreviewInputs gatherInputs(Console &console, bool offerSource)
{
    CameraState &cam = console.camera;
    PreviewInputs in;
    in.videoBroadcast = videoBroadcastOn(console);
    if (!in.videoBroadcast)
        cam.VideoSourceChoice = 0;
    // Column 1 reads the pending New talk flags. QuadSeats slot 0 is unused, hence the i + 1
    // below.
    in.seatCount = PickQuadSeats(console, 1);
    in.videoSpyOn = console.windowState.VideoSpyOn;
    for (size_t i = 0; i < in.seats.size(); ++i) {
        const int seat = cam.QuadSeats[i + 1];
        in.seats[i] = seat;
        // Empty slots hold -1, so their channel texts stay empty.
        if (seat >= 1 && seat <= MaxSeats)
            in.seatChannelTexts[i] = console.settings.SeatVideoChannel[size_t(seat)];
    }
    in.firstSeatChannelText = in.seatChannelTexts[0];
    // The camera channel is looked up only when the first slot holds a real seat.
    if (in.seats[0] >= 1 && in.seats[0] <= MaxSeats)
        in.firstSeatCameraChannel = int(console.settings.CameraSeatPresets[size_t(in.seats[0])].VideoChannel.toNumber());
    if (const auto channel = stageChannel(console)) {
        in.stageWanted = true;
        in.stageChannel = *channel;
    }
    gatherMaterial(console, offerSource, in);
    // Read after gatherMaterial so that a source just picked in the form is included.
    in.videoSourceChoice = cam.VideoSourceChoice;
    in.videoCombChoice = console.settings.VideoCombChoice;
    in.optStudentMoveCcd = console.options.OptStudentMoveCcd;
    in.optKindMother = console.options.OptKindMother;
    return in;
}

// A seat's camera aimed at its preset through the main window's port,
// without waiting for completions; the port is closed again.
void AimCameraAtSeat(Console &console, int seat)
{
    // Seats outside 1..MaxSeats are ignored without a message.
    if (seat < 1 || seat > MaxSeats)
        return;
    CameraState &cam = console.camera;
    const CameraSeatPreset &preset = console.settings.CameraSeatPresets[size_t(seat)];
    const int camera = int(preset.CameraNo.toNumber());
    // A preset that names no camera row has nothing to aim.
    if (camera < 1 || camera > CameraRows)
        return;
    // The preset's pan, tilt, zoom and flag become the working position before the camera row
    // named by the preset is selected.
    SetWorkingPosition(console, int(preset.Pan.toNumber()), int(preset.Tilt.toNumber()),
                       int(preset.Zoom.toNumber()), preset.PresetSet.toFlag());
    SelectCamera(console, console.settings.CameraInfoA[size_t(camera)]);
    cam.CameraSetupActive = false;
    if (OpenCameraPort(console)) {
        // With no waiting, the three moves below are sent one after another without waiting for
        // completions.
        cam.CameraWaitForDone = false;
        cam.CameraMoveMode = 1;
        MoveCameraPan(console);
        MoveCameraTilt(console);
        MoveCameraZoom(console);
    } else {
        ShowMessage(console, console.texts.value("MStr_OpenComPortFail"), 64, console.texts.value("MStr_Message"));
    }
    // The port is closed whether or not it opened.
    CloseCameraPort(console);
}

void execute(Console &console, const PreviewAction &action)
{
    using A = PreviewAction;
    switch (action.kind) {
    case A::ResetLayout: ResetPictureLayout(console); break;
    case A::DefaultInput: SelectDefaultVideoInput(console); break;
    case A::ZylVideoOn: ConnectSub::SetZylVideoMode(console, true); break;
    case A::ClearSourceChoice: console.camera.VideoSourceChoice = 0; break;
    case A::SetSourceChoice: console.camera.VideoSourceChoice = action.value; break;
    case A::MaterialInput: SelectMaterialVideoInput(console, action.value); break;
    case A::AimCamera: AimCameraAtSeat(console, action.value); break;
    case A::FullScreen: ShowFullScreenPicture(console, action.value); break;
    case A::PictureInPicture: ShowPictureInPicture(console, action.value); break;
    case A::Quad: ShowQuadPicture(console, action.quad); break;
    }
}

} // namespace

// The two int parameters are not used.
void SelectPreviewPicture(Console &console, int, int, bool offerSource)
{
    CameraState &cam = console.camera;
    PreviewInputs in = gatherInputs(console, offerSource);
    // Counts every call; the number leads the caption.
    ++cam.PreviewCallCount;
    PreviewDecision decision = DecidePreview(in);
    if (decision.askKeepDocument) {
        const TextVariables &texts = console.texts;
        // Message style 65 asks the question; only MsgOk keeps the document camera. The second
        // DecidePreview sees the answer.
        in.keepDocumentCamera =
            ShowMessage(console, texts.value("MStr_AskKeepTextTipVideo"), 65, texts.value("MStr_Message"), true) == MsgOk;
        decision = DecidePreview(in);
    }
    // Actions run in the order the decision lists them.
    for (const PreviewAction &action : decision.actions)
        execute(console, action);
    ShowPreviewCaption(console, NumberText(cam.PreviewCallCount) + QStringLiteral("  ,  ") + decision.status);
    // Zyl video mode is switched off only after all actions ran, and the idle command follows only
    // during a broadcast.
    if (decision.zylAtEnd) {
        ConnectSub::SetZylVideoMode(console, false);
        if (in.videoBroadcast)
            ConnectSub::SendZylIdleV2(console);
    }
    EndLogLine(console);
}

void ShowPreviewCaption(Console &console, const QString &caption)
{
    // Nothing is shown unless the option is on and the main window exists.
    if (console.options.OptVideoOutInfo && console.core.MainWindowWidget)
        console.core.MainWindowWidget->setWindowTitle(caption);
}

int PickQuadSeats(Console &console, int column)
{
    CameraState &cam = console.camera;
    // Every slot is reset to -1 first, so seats from an earlier call do not linger.
    cam.QuadSeats.fill(-1);
    const SeatTablesState &seats = console.seats;
    int count = 0;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const PendingValue<bool> &talk = seats.PendingTalk[size_t(seat)];
        // column 1 reads the pending New value; any other column reads the Committed one. Inactive
        // seats never count.
        if (!seats.SeatInfo[size_t(seat)].Active || !(column == 1 ? talk.New : talk.Committed))
            continue;
        // Stops at the fifth talking seat, so with five or more talkers the count returned is 5
        // while only slots 1 to 4 hold seats.
        if (++count > 4)
            break;
        cam.QuadSeats[size_t(count)] = seat;
    }
    return count;
}

// Both area buttons go off and the panel refreshes. The spy target is then cleared, so
// stageChannel gives nothing afterwards.
void ClearStageButtons(Console &console)
{
    ConsoleWindowState &window = console.windowState;
    window.AreaButtonOn[1] = false;
    window.AreaButtonOn[2] = false;
    console.requests.refresh(console);
    CameraState &cam = console.camera;
    cam.SpyTargetText.clear();
    cam.SpyTargetIndex = 0;
    cam.SpyMoveIndex = 0;
}
