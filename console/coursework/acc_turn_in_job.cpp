/*
 * Defines the turn-in's kind record and the reset that passes the course-work turn-in's shared
 * SubmitJob state (console.coursework.AccTurnIn) to the general submit-job reset.
 */
#include "coursework/acc_turn_in_job.h"

#include "core/console.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usbxfer_state.h"

const SubmitKind AccTurnInKind{"MStr_StuffMakeItem(9)", "MStr_StuffMakeItem(9)", "AccUsbFolderForm", true, true};

void ResetAccTurnInTable(Console &console, bool keep)
{
    ResetSubmitJob(console, console.coursework.AccTurnIn, keep);
}
