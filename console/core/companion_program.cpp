#include "core/companion_program.h"

#include "core/console.h"
#include "platform/process_launcher.h"

#include <QFileInfo>

void DetectPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    run.PellarPresent = false;
    if (!console.options.OptZdbSystem)
        return;
    for (const char *path : {"C:\\Program Files\\DORVIK Technology\\Pellar System\\Dravel.exe",
                             "C:\\Program Files\\Pellar System\\Pellar System\\Dravel.exe"}) {
        const QString local = console.folders.drives.toLocalPath(QLatin1String(path));
        if (!local.isEmpty() && QFileInfo::exists(local))
            run.PellarPresent = true;
    }
}

void StopPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    if (!run.PellarPresent)
        return;
    run.launcher->startDetached(QStringLiteral("Dravel"), {QStringLiteral("/stop")});
    run.PellarCommand.clear();
}
