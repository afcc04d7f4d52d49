/*
 * Runs the settings backup that start-up owes. It goes ahead only when some box code exists, a
 * backup is pending or asked for, and the teacher confirms the save window. Before copying, it
 * saves an option record with the service switches off. A copy that does not succeed marks the
 * backup pending again.
 */
#include "app/owed_backup.h"

#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_copy_form.h"
#include "core/option_record.h"
#include "core/save_sys_file_form.h"
#include "core/settings_backup.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "panel/button_panel.h"

#include <QDateTime>

void RunSettingsBackup(Console &console)
{
    AdvanceOptions &options = console.options;
    // Either flag is enough to offer the backup, but without any box code nothing is offered at
    // all.
    if (!HasAnyBoxCode(console) || !(options.OptBackupPending || options.OptSysFileBackup))
        return;
    const BackupChoice choice = SaveSysFileForm::ask(console);
    RestoreKeyFocus(console);
    if (!choice.DialogConfirmed)
        return;

    CopyRequest request;
    request.CopyCancelFlag = false;
    // The settings folder itself, wherever the program runs from.
    request.CopySourceDrive.clear();
    request.CopySourceFolder = console.core.ParFolder;
    request.CopyDestDrive = choice.CopyDestDrive;
    request.CopyDestFolder = choice.BackupParFolderPath;
    request.CopyWindowCaption = console.texts.value("MStr_SysFileBackupFormCaption");
    // The copy window is told to wait 200 ms per file.
    request.CopyFileWaitMs = 200;
    request.CopyErrorCode = CopyOk;
    request.CopySubFolders = true;

    // The copy carries an option record with the service switches off.
    options.OptFailureParModify = false;
    options.OptIgnorePassword = false;
    options.OptBackupPending = false;
    options.OptSysFileBackup = false;
    options.OptHistory = false;
    options.OptHandleSend = false;
    // Saving before ShowFileCopyWindow is what puts this record, with the switches off, into the
    // copied folder.
    SaveAdvanceOptions(console);

    if (ShowFileCopyWindow(console, request)) {
        WriteBackupReport(console, choice.BackupTarget, QDateTime::currentDateTime());
        SaveSysFileBackupInfo(console);
    } else {
        // Because OptBackupPending is true again, Main's check at the next start offers the backup
        // once more.
        options.OptBackupPending = true;
        options.OptSysFileBackup = false;
        SaveAdvanceOptions(console);
    }
}
