/*
 * Asks the teacher, sends one box command, then holds the console for RecorderUpdateSeconds with
 * the download window hidden and a progress bar counting the seconds. The busy state is off during
 * the wait and set again before the download window returns.
 */
#include "usbxfer/recorder_module_update.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/progress_form.h"
#include "core/text_variables.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "usbxfer/usb_transfer.h"

void UpdateRecorderModule(Console &console)
{
    // Any answer but OK ends here, with nothing sent.
    if (ShowMessage(console, console.texts.value("MStr_AskUpdateVoqPorg"), 68, console.texts.value("MStr_Message"),
                    true, false)
        != MsgOk)
        return;
    {
        // The sequence lives only for this block, so it ends before the long wait starts.
        CommandSequence sequence(console);
        ClearHostReceiveBuffer(console);
        ClearChannelMarks(console);
        SetBoxCommandBytes(console, QStringLiteral("N"), 'E', 'E', 0, true);
        SendBoxCommand(console, 0);
    }
    HideDownloadWindow(console);
    SetBusyState(console, false);
    ShowProgressWindow(console, 0, RecorderUpdateSeconds);
    // The boxes rewrite their recorder module meanwhile; the window stays
    // alive and the bar shows the seconds passed.
    qint64 start = console.clock().tickCount();
    for (;;) {
        const qint64 now = console.clock().tickCount();
        // A tick count that goes backwards restarts the timing from that moment, so the elapsed
        // time never turns negative.
        if (now < start)
            start = now;
        const qint64 elapsed = now - start;
        if (elapsed >= RecorderUpdateSeconds * 1000)
            break;
        SetProgressWindowValue(console, int(elapsed / 1000));
        console.WaitMs(100);
    }
    // Sets the bar to its end, which the loop leaves short of, before the window closes.
    SetProgressWindowValue(console, RecorderUpdateSeconds);
    CloseProgressWindow(console);
    console.WaitMs(500);
    SetBusyState(console, true);
    ShowDownloadWindow(console);
}
