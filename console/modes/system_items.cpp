// The twenty system-settings buttons: each opens a modal settings window of
// another subsystem, or an edit page laid over the seat map that stays
// until its button is pressed again.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/delay_time_form.h"
#include "hostlink/host_port.h"
#include "interpreter/audio_routing.h"
#include "netbox/network_boxes.h"
#include "options/options_dialogs.h"
#include "panel/item_marks.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/usb_transfer.h"

#include <algorithm>
#include <array>

namespace {

// Seat labels of the VOQ box types after the options window: dark blue.
constexpr qint32 OptionLabelColor = 0xC00000;
constexpr int IpSettingItem = 19;

int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount, 0, MaxSeats);
}

void information(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), 64, c.texts.value("MStr_Message"));
}

// A window item: the seat map without a function behind it, the window,
// then no item runs any more.
template <void (*Window)(Console &)>
void openWindow(Console &c)
{
    RefreshSeatMap(c, 0, 0);
    Window(c);
    c.core.CurrentFunctionItem = 0;
    RestoreKeyFocus(c);
}

void openOptions(Console &c)
{
    RefreshSeatMap(c, 0, 0);
    const int locate = CheckSiteLocateCodes(c);
    if (locate == 2)
        information(c, "MStr_SiteLocateSetNoFinish");
    else if (locate == 3)
        information(c, "MStr_NoSetSiteLocate");
    if (c.windowState.AdvancedRights)
        ShowAdvanceOptionForm(c);
    else
        ShowPartOptionForm(c);
    RestoreKeyFocus(c);
    c.core.CurrentFunctionItem = 0;
    RefreshSeatMap(c, 0, 0);
    if (c.options.OptBoxType > 4)
        return;
    for (int seat = 1; seat <= seatCount(c); ++seat) {
        for (SeatElement label : {SeatElement::StdNoLabel, SeatElement::SiteLocateLabel}) {
            if (c.seats.controls.exists(label, seat))
                c.seats.controls.edit(label, seat).ForeColor = OptionLabelColor;
        }
    }
}

// The camera window waits for a seat click: the boxes' call keys stay off
// around it.
void openCameraPresets(Console &c)
{
    RefreshSeatMap(c, 0, 0);
    ConnectSub::SetBoxCallEnable(c, false);
    c.camera.CameraSetupActive = false;
    ShowMoveCcdForm(c);
    c.core.CurrentFunctionItem = 0;
    ConnectSub::SetBoxCallEnable(c, false);
    c.camera.CameraSetupActive = false;
    RestoreKeyFocus(c);
}

template <void (*Load)(Console &)>
void openPageOnBoxColors(Console &c)
{
    ResetSeatColorsBoxCode(c);
    Load(c);
}

// A page whose saved edits rebuild the seat table when it closes.
template <void (*Unload)(Console &)>
void closeSavedPage(Console &c)
{
    Unload(c);
    if (c.settings.SettingsSaved) {
        c.settings.SettingsSaved = false;
        ResetSeatTable(c);
    }
}

// A page that always rebuilds the seat table when it closes.
template <void (*Unload)(Console &)>
void closeRebuildingPage(Console &c)
{
    Unload(c);
    ResetSeatTable(c);
}

void openBoxCodePage(Console &c)
{
    openPageOnBoxColors<LoadBoxCodePanel>(c);
    c.seatmap.ChannelSetupChanged = false;
    c.seatmap.ChannelCodeEdited = {};
}

void closeBoxCodePage(Console &c)
{
    closeSavedPage<UnloadBoxCodePanel>(c);
    OpenHostLink(c, false);
}

void openBoxLinkPage(Console &c)
{
    openPageOnBoxColors<LoadConnectPanel>(c);
    c.seatmap.PairLocateRow = 0;
    c.seatmap.PairLocateCol = 0;
}

void closeBoxLinkPage(Console &c)
{
    SendBoxCommandIAll(c);
    ConnectSub::EndBoxLinkTest(c);
    StopBoxPairing(c);
    UnloadConnectPanel(c);
    SetLinkMode(c, 1, false);
}

void openDividerPage(Console &c)
{
    LoadDividerPanel(c);
    ApplyDividerColors(c, 1);
}

void closeDividerPage(Console &c)
{
    UnloadDividerPanel(c);
    RefreshSeatMap(c, 0, 0);
    ApplyDividerColors(c, -1);
}

// The IP window opens the IP page unless it was cancelled.
void openIpSetting(Console &c)
{
    RefreshSeatMap(c, 0, 0);
    // Only the IP window's own cancel keeps the page shut, not an answer
    // an earlier window left.
    c.runtime.dialogs.DialogResult = 0;
    ShowIpForm(c);
    if (c.runtime.dialogs.DialogResult != 2) {
        LoadIpPanel(c);
        return;
    }
    c.core.CurrentFunctionItem = 0;
    MarkSystemButton(c, IpSettingItem, false);
}

// Each seat's host byte goes into the IP table, which is saved. Only from
// the open page: without its boxes there is nothing typed to store.
void closeIpSetting(Console &c)
{
    if (c.seats.controls.isLoaded(SeatControlSet::IpPanel)) {
        for (int seat = 1; seat <= seatCount(c); ++seat)
            c.settings.IpTable[size_t(seat)][3] = c.seats.controls.at(SeatElement::IpText, seat).Caption.trimmed();
        SaveBoxIP(c);
    }
    UnloadIpPanel(c);
    c.core.CurrentFunctionItem = 0;
    MarkSystemButton(c, IpSettingItem, false);
}

void nothing(Console &) {}

enum class Kind : quint8 { Window, Page, ManagesItsMark };

struct SystemItem {
    Kind kind;
    bool needsBoxCodes;
    void (*on)(Console &);
    void (*off)(Console &);
};

// Items 1 to 20 (row 0 unused).
constexpr std::array<SystemItem, 21> SystemItems{{
    {Kind::Window, false, nothing, nothing},
    {Kind::Window, false, openOptions, nothing},
    {Kind::Window, false, openWindow<ShowMusicConnectForm>, nothing},
    {Kind::Page, false, openBoxCodePage, closeBoxCodePage},
    {Kind::Page, false, openBoxLinkPage, closeBoxLinkPage},
    {Kind::Page, false, LoadDeskCodePanel, closeSavedPage<UnloadDeskCodePanel>},
    {Kind::Page, false, openDividerPage, closeDividerPage},
    {Kind::Page, true, openPageOnBoxColors<LoadPcNoPanel>, closeSavedPage<UnloadPcNoPanel>},
    {Kind::Window, false, openWindow<ShowRefColorForm>, nothing},
    {Kind::Window, false, openWindow<ShowDelayTimeForm>, nothing},
    {Kind::Window, true, openWindow<ShowMp3FormatForm>, nothing},
    {Kind::Window, true, openWindow<ShowUsbConnectForm>, nothing},
    {Kind::Page, true, openPageOnBoxColors<LoadVideoChannelPanel>, UnloadVideoChannelPanel},
    {Kind::Window, true, openCameraPresets, nothing},
    {Kind::Page, true, openPageOnBoxColors<LoadBoothPanel>, closeRebuildingPage<UnloadBoothPanel>},
    // The stage areas are edited with the booth and code boxes of the
    // places without a box.
    {Kind::Page, false, openPageOnBoxColors<LoadBoothCodePanel>, closeRebuildingPage<UnloadBoothCodePanel>},
    {Kind::Window, false, openWindow<ShowNetworkLinkForm>, nothing},
    {Kind::Page, false, openPageOnBoxColors<LoadHubPanel>, closeRebuildingPage<UnloadHubPanel>},
    {Kind::Window, false, openWindow<ShowVoiceChTestForm>, nothing},
    {Kind::ManagesItsMark, false, openIpSetting, closeIpSetting},
    {Kind::Window, false, openWindow<ShowIpDownloadForm>, nothing},
}};

} // namespace

bool HandleSystemButton(Console &console, int item, bool on)
{
    MarkSystemButton(console, item, on);
    RestoreKeyFocus(console);
    if (item < 1 || item > 20)
        return true;
    const SystemItem &entry = SystemItems[size_t(item)];
    if (entry.needsBoxCodes) {
        const int complete = CheckBoxCodesComplete(console);
        if (complete != 1) {
            RefreshSeatMap(console, 0, 0);
            information(console, complete == 2 ? "MStr_BoxCodeSetNoFinish" : "MStr_PleaseSetBoxCode");
            MarkSystemButton(console, item, false);
            return false;
        }
    }
    (on ? entry.on : entry.off)(console);
    if (entry.kind == Kind::Window)
        MarkSystemButton(console, item, false);
    return true;
}
