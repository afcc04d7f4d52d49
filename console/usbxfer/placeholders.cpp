/*
 * The four window calls here only record their name through RecordPlaceholder under the
 * UsbTransfer group; none of them opens or hides a window.
 */
#include "usbxfer/usb_transfer.h"

#include "core/placeholder_log.h"

namespace {
constexpr int UsbTransfer = 16;
}

void HideDownloadWindow(Console &c) { RecordPlaceholder(c, UsbTransfer, "HideDownloadWindow"); }
void ShowDownloadWindow(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowDownloadWindow"); }
void ShowStuffMakeLoadForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowStuffMakeLoadForm"); }
void ShowBoxDoctorForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowBoxDoctorForm"); }
