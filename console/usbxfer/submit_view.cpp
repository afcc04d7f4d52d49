/*
 * Ties the open collection's view to its window; redraws reach the window only while one is
 * registered as the collection's.
 */
#include "usbxfer/submit_view.h"

#include "core/console.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usbxfer_state.h"

void RedrawSubmitWork(Console &console)
{
    if (SubmitWorkForm *window = ActiveCollection(console.usbxfer).SubmitWindow)
        window->redraw();
}

TransferWindow SubmitTransfer(Console &console)
{
    return TransferWindow(console, ActiveCollection(console.usbxfer).SubmitView, RedrawSubmitWork, console.usbxfer.StopRequested);
}
