#include "usbxfer/usb_transfer.h"

#include "core/placeholder_log.h"

namespace {
constexpr int UsbTransfer = 16;
}

void SendUsbLinkMode(Console &c, bool on) { RecordPlaceholder(c, UsbTransfer, "SendUsbLinkMode", on); }
void HideDownloadWindow(Console &c) { RecordPlaceholder(c, UsbTransfer, "HideDownloadWindow"); }
void ShowDownloadWindow(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowDownloadWindow"); }
void ShowUsbConnectForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowUsbConnectForm"); }
void ShowUsbControlForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowUsbControlForm"); }
bool UsbLinkOn(Console &c)
{
    RecordPlaceholder(c, UsbTransfer, "UsbLinkOn");
    return false;
}
void SetUsbLinkOn(Console &c, bool on) { RecordPlaceholder(c, UsbTransfer, "SetUsbLinkOn", on); }
void SetUsbConnectFrom(Console &c, int index) { RecordPlaceholder(c, UsbTransfer, "SetUsbConnectFrom", index); }
void ShowHubPosForm(Console &c, int seat) { RecordPlaceholder(c, UsbTransfer, "ShowHubPosForm", seat); }
void ShowStuffMakeLoadForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowStuffMakeLoadForm"); }
void ShowBoxDoctorForm(Console &c) { RecordPlaceholder(c, UsbTransfer, "ShowBoxDoctorForm"); }
