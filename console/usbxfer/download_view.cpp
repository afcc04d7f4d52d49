#include "usbxfer/download_view.h"

#include "core/console.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/stuff_make_load_form.h"
#include "usbxfer/usbxfer_state.h"

void RedrawDownload(Console &console)
{
    if (StuffMakeLoadForm *window = console.download.DownloadWindow)
        window->redraw();
}

TransferWindow DownloadTransfer(Console &console)
{
    return TransferWindow(console, console.download.View, RedrawDownload, console.usbxfer.LoadStopRequested);
}
