/*
 * Ties the active download's window to progress reporting: RedrawDownload redraws the window only
 * while one is open, and DownloadTransfer hands that redraw, the job's view and the stop flag to
 * TransferWindow.
 */
#include "usbxfer/download_view.h"

#include "core/console.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/load_window.h"
#include "usbxfer/usbxfer_state.h"

void RedrawDownload(Console &console)
{
    if (LoadWindow *window = ActiveLoad(console).Window)
        window->redraw();
}

TransferWindow DownloadTransfer(Console &console)
{
    return TransferWindow(console, ActiveLoad(console).View, RedrawDownload, console.usbxfer.LoadStopRequested);
}
