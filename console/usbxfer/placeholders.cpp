#include "usbxfer/usb_transfer.h"

#include "core/placeholder_log.h"

namespace {
constexpr int UsbTransfer = 16;
}

void ShowBoxDoctorForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowBoxDoctorForm"); }
