// Material making: each item opens one window of the box recorders, the
// USB or network transfers, the course-work audio or the rating. The item
// is the current one while its window is open and goes off afterwards.
#include "modes/function_modes.h"

#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/utilities.h"
#include "coursework/coursework_audio.h"
#include "netbox/network_boxes.h"
#include "panel/item_marks.h"
#include "rating/console_recording.h"
#include "recorders/box_recorders.h"
#include "usbxfer/usb_transfer.h"

#include <array>

namespace {

constexpr int RecordItem = 1;
constexpr int Items = 10;

void downloadAudioFile(Console &c)
{
    if (c.options.OptBoxType >= 6)
        ShowStuffMakeLoadTcpIpForm(c);
    else
        ShowStuffMakeLoadForm(c);
}

// The course-work windows of setup, download and turn-in serve the boxes
// of type 4 only.
template <void (*Window)(Console &)>
void onBoxTypeFour(Console &c)
{
    if (c.options.OptBoxType == 4)
        Window(c);
}

using Window = void (*)(Console &);

// The modal windows of items 2 to 10 (rows 0 and 1 unused).
constexpr std::array<Window, Items + 1> ModalWindows{
    nullptr,
    nullptr,
    downloadAudioFile,
    ShowLockAdmForm,
    ShowBoxDoctorForm,
    ShowABForm,
    onBoxTypeFour<ShowAccSetupForm>,
    onBoxTypeFour<ShowAccDownloadForm>,
    ShowAccPracticeForm,
    onBoxTypeFour<ShowAccTurnInForm>,
    ShowWorkRatingForm,
};

} // namespace

void HandleStuffMakeButton(Console &console, int item, bool on)
{
    if (item < 1 || item > Items)
        return;
    MarkItemButton(console, StuffMakeFunction, item, on);
    if (item == RecordItem) {
        if (on) {
            console.core.CurrentFunctionItem = RecordItem;
            ShowStuffMakeRecordForm(console);
        } else {
            // The window's own unload calls back with off; unloading a
            // window that is closing (or was never open) does nothing.
            UnloadStuffMakeRecordForm(console);
        }
        return;
    }
    if (!on)
        return;
    console.core.CurrentFunctionItem = item;
    ModalWindows[size_t(item)](console);
    console.core.CurrentFunctionItem = 0;
    MarkItemButton(console, StuffMakeFunction, item, false);
    RestoreKeyFocus(console);
}
