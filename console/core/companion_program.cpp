/*
 * Finds the companion program's command tool and starts it with switches. DetectPellar clears the
 * earlier result and looks for the tool only when OptZdbSystem is set. It stores the path it finds
 * in PellarProgram. StartCompanionCommand and StopPellar rely on that path, and an empty one makes
 * every start return false without a message.
 */
#include "core/companion_program.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/process_launcher.h"

#include <QDir>
#include <QFileInfo>

void DetectPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    run.PellarPresent = false;
    run.PellarProgram.clear();
    if (!console.options.OptZdbSystem)
        return;
    // Both places are checked in turn, so when both exist the second one is kept.
    for (const char *path : {"C:\\Program Files\\DORVIK Technology\\Pellar System\\Dravel.exe",
                             "C:\\Program Files\\Pellar System\\Pellar System\\Dravel.exe"}) {
        const QString local = console.folders.drives.toLocalPath(QLatin1String(path));
        // An empty mapped path counts as not found.
        if (!local.isEmpty() && QFileInfo::exists(local)) {
            run.PellarPresent = true;
            run.PellarProgram = local;
        }
    }
}

bool StartCompanionCommand(Console &console, const QStringList &switches, bool quiet)
{
    const QString program = console.runtime.PellarProgram;
    if (program.isEmpty())
        return false;
    // Returns as soon as the detached start succeeds and does not wait for the tool to finish.
    if (console.runtime.launcher->startDetached(program, switches))
        return true;
    if (!quiet)
        ShowMessage(console, QDir::toNativeSeparators(program) + QStringLiteral("\r\n") +
                                 console.texts.value("MStr_OpenFileFail"),
                    48, console.texts.value("MStr_Message"));
    return false;
}

void StopPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    if (!run.PellarPresent)
        return;
    // The console is closing: nobody is left to read a report.
    StartCompanionCommand(console, {QStringLiteral("/stop")}, true);
    // The stored command is cleared whether or not the stop switch could be started.
    run.PellarCommand.clear();
}
