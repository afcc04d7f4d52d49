#include "console.h"

#include "core/program_folders.h"
#include "platform/program_folder.h"

Console::Console(const QString &programFolder, std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<RealClock>())
{
    core.ProgramFolder = programFolder;
    core.ParFolder = joinPath(programFolder, QStringLiteral("ParFile"));
    core.LanguageFolder = joinPath(programFolder, QStringLiteral("Language"));
    SetProgramFolders(*this);
}

Console::~Console() = default;

QString Console::parPath(const QString &fileName) const
{
    return joinPath(core.ParFolder, fileName);
}
