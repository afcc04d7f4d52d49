/*
 * Backs the camera setup window. For each page (seat cameras, area A, area B) it keeps editable
 * rows copied from the camera info tables. One row at a time can be taught: its camera is opened
 * and aimed at the stored preset, and its current position can be saved as a seat or area preset.
 * start fills console.camera and opens the port; stop closes the port and resets the flags the
 * camera senders check. clickRow toggles between the two and will not start a row while another is
 * taught. confirm writes the rows and the common presets back.
 */
#include "camera/camera_setup.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_frames.h"
#include "camera/camera_link.h"
#include "camera/camera_presets.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/hold_to_move.h"
#include "camera/picture_integrators.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"

namespace {

// Port list entries are COM 1 to 9. Channel list entries are 80 picture inputs followed by 10
// camera inputs, so camera entries start at list index 81; entry 0 is blank.
constexpr int PortCount = 9;
constexpr int PictureInputs = 80;
constexpr int CameraInputs = 10;
constexpr int FirstCameraEntry = PictureInputs + 1;

// What the row's page stores: the camera table and the preset set.
CameraInfoTable &tableOf(Console &console, SetupPage page)
{
    SettingsTables &s = console.settings;
    return page == SetupPage::Seats ? s.CameraInfoA : page == SetupPage::AreaA ? s.CameraInfoB : s.CameraInfoC;
}

quint8 presetKindOf(SetupPage page)
{
    // save reads this kind back from CameraPresetKind[1] to decide which table receives the
    // position.
    return page == SetupPage::Seats ? 1 : page == SetupPage::AreaA ? 2 : 3;
}

CameraAreaTable &areaPresetsOf(Console &console, SetupPage page)
{
    // Any page other than AreaA gets the area B table; only the area pages call this.
    return page == SetupPage::AreaA ? console.settings.CameraAreaAPresets : console.settings.CameraAreaBPresets;
}

// A stored list index beyond its list is no choice.
int listIndex(const SettingsCell &cell, int entries)
{
    const qint64 index = cell.toNumber();
    // For example, a stored index 12 in a list of 10 entries becomes 0, the blank entry.
    return index >= 0 && index < entries ? int(index) : 0;
}

} // namespace

QStringList ModelListItems(const Console &)
{
    return {QString(), QStringLiteral("SONY EVI-D100")};
}

QStringList PortListItems()
{
    QStringList items{QString()};
    // Port index equals the COM number, for example index 3 is "COM 3".
    for (int port = 1; port <= PortCount; ++port)
        items << QStringLiteral("COM %1").arg(port);
    return items;
}

QStringList IdListItems(int model)
{
    QStringList items{QString()};
    int first = -1, last = -1;
    GetCameraAddressRange(model, first, last);
    // When the model has no address range, first stays -1, the loop never runs, and the list holds
    // only the blank entry.
    for (int id = first; first != -1 && id <= last; ++id)
        items << QString::number(id).rightJustified(2);
    return items;
}

QStringList ChannelListItems()
{
    QStringList items{QString()};
    for (int channel = 1; channel <= PictureInputs; ++channel)
        items << QString::number(channel).rightJustified(2);
    for (int camera = 1; camera <= CameraInputs; ++camera)
        items << QStringLiteral("CCD%1").arg(camera % 10);
    return items;
}

CameraSetup::CameraSetup(Console &console) : console_(console)
{
    // The main window's port leads to the same COM port.
    CloseCameraPort(console);
    // Loads the camera info and the common presets; the empty teacher name selects the common
    // file.
    LoadMoveCcdInfo(console);
    LoadMoveCcdPos(console, QString());
    const int models = int(ModelListItems(console).size());
    const int ports = int(PortListItems().size());
    const int channels = int(ChannelListItems().size());
    for (SetupPage page : SetupPages) {
        const CameraInfoTable &table = tableOf(console, page);
        for (int n = 1; n <= rowCount(page); ++n) {
            const CameraInfoRow &stored = table[size_t(n)];
            SetupRow &r = rowRef(page, n);
            r.label = stored.Label.toText();
            r.model = listIndex(stored.Type, models);
            r.port = listIndex(stored.Port, ports);
            // The id is bounded by the address list of the row's own model, so the model must be
            // read first.
            r.id = listIndex(stored.CameraNo, int(IdListItems(r.model).size()));
            r.channel = listIndex(stored.VideoChannel, channels);
        }
    }
    fillSeatLists();
    // Move buttons are off and the speed is middle until a row is taught.
    console.camera.MoveButtonsEnabled = false;
    console.settings.CameraSpeedLevel = 2;
}

int CameraSetup::rowCount(SetupPage page)
{
    return page == SetupPage::Seats ? SeatCameraCount : AreaCameraCount;
}

const SetupRow &CameraSetup::row(SetupPage page, int n) const
{
    return rows_[size_t(page)][size_t(n)];
}

SetupRow &CameraSetup::rowRef(SetupPage page, int n)
{
    return rows_[size_t(page)][size_t(n)];
}

void CameraSetup::message(const char *key, int style)
{
    ShowMessage(console_, console_.texts.value(key), style, console_.texts.value("MStr_Message"));
}

void CameraSetup::fillSeatLists()
{
    const auto lists = CameraSeatLists(console_);
    for (int n = 1; n <= SeatCameraCount; ++n) {
        rowRef(SetupPage::Seats, n).seats = lists[size_t(n)];
        rowRef(SetupPage::Seats, n).seatChoice = 0;
    }
}

bool CameraSetup::clickRow(SetupPage page, int n)
{
    SetupRow &r = rowRef(page, n);
    // Area rows need a label before they can be taught; seat rows do not.
    if (page != SetupPage::Seats && r.label.trimmed().isEmpty()) {
        message("MStr_LabelNoSet");
        return false;
    }
    if (r.taught) {
        stop(page, n);
        return true;
    }
    // While another row is taught, the click is ignored but still reported as handled.
    for (SetupPage other : SetupPages) {
        for (int m = 1; m <= rowCount(other); ++m) {
            if (row(other, m).taught)
                return true;
        }
    }
    start(page, n);
    return true;
}

void CameraSetup::start(SetupPage page, int n)
{
    SetupRow &r = rowRef(page, n);
    CameraState &cam = console_.camera;
    // stop also runs here, resetting the camera flags even though no port was opened.
    if (r.model == 0 || r.port == 0) {
        message("MStr_TypeAndPortSureSet");
        stop(page, n);
        return;
    }
    int seat = 0;
    // seatChoice is 1-based into the seat list; 0 means no seat is chosen.
    if (page == SetupPage::Seats && r.seatChoice > 0 && r.seatChoice <= r.seats.size()) {
        // A seat-list text that no seat has teaches nothing.
        seat = FindSeatByLocateText(console_, r.seats[r.seatChoice - 1]);
        if (seat < 1) {
            stop(page, n);
            return;
        }
    }
    taughtPage_ = page;
    taughtRow_ = n;
    cam.CameraSetupActive = true;
    cam.CameraPresetKind[1] = presetKindOf(page);
    cam.CameraType = r.model;
    cam.CameraPort = r.port;
    cam.CameraAddress = r.id;
    if (page == SetupPage::Seats) {
        if (seat > 0) {
            cam.CameraPresetKind[2] = 3;
            SetMoveButtons(console_, true);
            cam.CameraPresetSeat = seat;
            const CameraSeatPreset &p = console_.settings.CameraSeatPresets[size_t(seat)];
            SetWorkingPosition(console_, int(p.Pan.toNumber()), int(p.Tilt.toNumber()), int(p.Zoom.toNumber()),
                               p.PresetSet.toFlag());
        } else {
            // The first student who presses his call key picks the seat.
            cam.CameraPresetKind[2] = 1;
            cam.CameraPresetSeat = 0;
            ConnectSub::SetBoxCallEnable(console_, true);
            cam.CameraPositionKnown = false;
        }
    } else {
        cam.CameraPresetKind[2] = 2;
        const CameraAreaPreset &p = areaPresetsOf(console_, page)[size_t(n)];
        SetWorkingPosition(console_, int(p.Pan.toNumber()), int(p.Tilt.toNumber()), int(p.Zoom.toNumber()),
                           p.Set.toFlag());
    }
    // If the port fails to open, stop undoes every camera setting made above.
    if (!OpenCameraPort(console_)) {
        message("MStr_OpenComPortFail");
        stop(page, n);
        return;
    }
    setButtonEnabled_ = false;
    // The row is marked taught before aiming. The aim pumps events while it waits, so a stop
    // handled meanwhile clears this flag, and the check below reads it.
    r.taught = true;
    AimAtWorkingPosition(console_);
    // Stopped while the camera turned: the rest belongs to no row.
    if (!r.taught)
        return;
    // The stored speed level is sent again, now that the camera is open.
    const int level = console_.settings.CameraSpeedLevel;
    if (level >= 1 && level <= 3)
        SetCameraSpeedLevel(console_, level);
    // Seat rows enabled the buttons earlier, and only when a seat was chosen; without a seat they
    // stay off.
    if (page != SetupPage::Seats)
        SetMoveButtons(console_, true);
    // For example, list index 85 (CCD5) becomes 105 and goes to the material video input; indices
    // 1 to 80 show a camera picture.
    activeChannel_ = CameraChannelValue(r.channel);
    if (activeChannel_ <= PictureInputs)
        ShowCameraPicture(console_, activeChannel_);
    else
        SelectMaterialVideoInput(console_, activeChannel_);
}

void CameraSetup::stop(SetupPage page, int n)
{
    SetupRow &r = rowRef(page, n);
    CameraState &cam = console_.camera;
    // The check compares the list index, not the raised value, to undo whichever video choice
    // start made.
    if (r.channel < FirstCameraEntry)
        ResetPictureLayout(console_);
    else
        SelectDefaultVideoInput(console_);
    CloseCameraPort(console_);
    r.taught = false;
    if (page == SetupPage::Seats)
        ConnectSub::SetBoxCallEnable(console_, false);
    SetMoveButtons(console_, false);
    cam.CameraSetupActive = false;
    // CameraPortClosing keeps the senders from sending, and CameraCommandDone ends any wait for a
    // reply.
    cam.CameraPortClosing = true;
    cam.CameraCommandDone = true;
    // With taughtRow_ at 0, save stores nothing.
    taughtRow_ = 0;
    setButtonEnabled_ = true;
}

void CameraSetup::save()
{
    CameraState &cam = console_.camera;
    const int n = taughtRow_;
    const SetupPage page = taughtPage_;
    const TextVariables &texts = console_.texts;
    // A seat preset is saved only during a seat session whose seat is known, whether it was chosen
    // in the list or picked by a call key.
    if (cam.CameraPresetKind[1] == 1 && page == SetupPage::Seats && n >= 1) {
        const int seat = cam.CameraPresetSeat;
        if (seat >= 1 && seat <= MaxSeats) {
            activeChannel_ = CameraChannelValue(row(page, n).channel);
            // The preset records the taught row number as its camera, the current position,
            // whether the position is known, and the raised channel.
            console_.settings.CameraSeatPresets[size_t(seat)] = {
                SettingsCell::number(n),
                SettingsCell::number(cam.CameraPan),
                SettingsCell::number(cam.CameraTilt),
                SettingsCell::number(cam.CameraZoom),
                SettingsCell::flag(cam.CameraPositionKnown),
                SettingsCell::number(activeChannel_),
            };
            // Clicking the taught row stops it; the seat lists are then rebuilt, which also resets
            // every seat choice.
            clickRow(page, n);
            fillSeatLists();
            if (showRows)
                showRows();
            ShowMessage(console_,
                        texts.value("MStr_LocateTeachingOk_1") + GetSeatLocateText(console_, seat)
                            + texts.value("MStr_LocateTeachingOk_2"),
                        64, texts.value("MStr_Message"));
        }
    } else if ((cam.CameraPresetKind[1] == 2 || cam.CameraPresetKind[1] == 3) && page != SetupPage::Seats && n >= 1) {
        areaPresetsOf(console_, page)[size_t(n)] = {
            SettingsCell::number(cam.CameraPan),
            SettingsCell::number(cam.CameraTilt),
            SettingsCell::number(cam.CameraZoom),
            SettingsCell::flag(cam.CameraPositionKnown),
        };
        // An emptied label keeps the row taught: the stop asks for one.
        clickRow(page, n);
        if (showRows)
            showRows();
        ShowMessage(console_, texts.value("MStr_CcdTeachingOk_1") + QString::number(n) + texts.value("MStr_CcdTeachingOk_2"),
                    64, texts.value("MStr_Message"));
    }
    // mayClose asks before discarding when this flag is set and confirm has not run since.
    presetStored_ = true;
    setButtonEnabled_ = true;
}

void CameraSetup::setLabel(SetupPage page, int n, const QString &text)
{
    rowRef(page, n).label = text.trimmed();
}

void CameraSetup::setId(SetupPage page, int n, int index)
{
    rowRef(page, n).id = index;
}

void CameraSetup::setChannel(SetupPage page, int n, int index)
{
    rowRef(page, n).channel = index;
}

void CameraSetup::changeModel(SetupPage page, int n, int index)
{
    SetupRow &r = rowRef(page, n);
    // Picking the same model again changes nothing.
    if (index == r.model)
        return;
    if (page == SetupPage::Seats && !r.seats.isEmpty()) {
        const TextVariables &texts = console_.texts;
        // If the dialog is not accepted, the row keeps its old model and its seat presets.
        if (ShowMessage(console_, texts.value("MStr_AskClearTeachingList"), 65, texts.value("MStr_Message"), true)
            != MsgOk)
            return;
        r.seats.clear();
        r.seatChoice = 0;
        ClearCameraSeatPresets(console_, n);
    }
    r.model = index;
    // Port, id and channel are reset, because the id list depends on the model.
    r.port = 0;
    r.id = 0;
    r.channel = 0;
    if (page == SetupPage::AreaA)
        ClearAreaAPreset(console_, n);
    else if (page == SetupPage::AreaB)
        ClearAreaBPreset(console_, n);
    // A model change on the taught row ends its teaching.
    if (taughtRow_ == n && taughtPage_ == page)
        stop(page, n);
}

void CameraSetup::changePort(SetupPage page, int n, int index)
{
    SetupRow &r = rowRef(page, n);
    if (index == r.port)
        return;
    r.port = index;
    if (taughtRow_ == n && taughtPage_ == page)
        stop(page, n);
}

void CameraSetup::changeSeatChoice(int n, int index)
{
    SetupRow &r = rowRef(SetupPage::Seats, n);
    if (index == r.seatChoice)
        return;
    r.seatChoice = index;
    // A different seat choice on the taught seat row ends its teaching.
    if (taughtRow_ == n && taughtPage_ == SetupPage::Seats)
        stop(SetupPage::Seats, n);
}

void CameraSetup::confirm()
{
    for (SetupPage page : SetupPages) {
        CameraInfoTable &table = tableOf(console_, page);
        for (int n = 1; n <= rowCount(page); ++n) {
            const SetupRow &r = row(page, n);
            // Rows are written back as list indices, the same form the constructor read them in.
            table[size_t(n)] = {SettingsCell::text(r.label), SettingsCell::number(r.model), SettingsCell::number(r.port),
                                SettingsCell::number(r.id), SettingsCell::number(r.channel)};
        }
    }
    SaveMoveCcdInfo(console_);
    // The presets always go to the common file.
    SaveMoveCcdPos(console_, true, QString());
    notConfirmed_ = false;
}

void CameraSetup::apply()
{
    const TextVariables &texts = console_.texts;
    // Teacher files are deleted only when the dialog is accepted.
    if (ShowMessage(console_, texts.value("MStr_AskCcdParApplyToTeacher"), 65, texts.value("MStr_Message"), true)
        == MsgOk)
        DeleteTeacherPresetFiles(console_);
}

bool CameraSetup::mayClose()
{
    // A camera wait still in progress blocks closing, just as a taught row does.
    bool taught = console_.camera.CameraWaitDepth > 0;
    for (SetupPage page : SetupPages) {
        for (int n = 1; n <= rowCount(page); ++n)
            taught = taught || row(page, n).taught;
    }
    if (taught) {
        message("MStr_PleaseStopCcdTeaching");
        return false;
    }
    if (notConfirmed_ && presetStored_) {
        const TextVariables &texts = console_.texts;
        if (ShowMessage(console_, texts.value("MStr_AskAbortTeachingData"), 65, texts.value("MStr_Message"), true)
            != MsgOk)
            return false;
    }
    // The port is closed on leaving, so the main window can use the same COM port again.
    CloseCameraPort(console_);
    return true;
}
