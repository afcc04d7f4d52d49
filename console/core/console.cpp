#include "core/console.h"

#include "core/console_seams.h"
#include "core/program_folders.h"
#include "core/settings_file_names.h"
#include "platform/program_folder.h"

Console::Console(const QString &programFolder, std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<RealClock>())
    , seats(*seatsOwner_)
    , seatmap(*seatmapOwner_)
    , seatAreas(StatePart<SeatAreas>(seatmap))
    , classes(*classesOwner_)
    , roster(StatePart<ClassRoster>(classes))
    , modes(*modesOwner_)
    , modeFlags(StatePart<ModeFlags>(modes))
    , panel(*panelOwner_)
    , faces(*facesOwner_)
    , exam(*examOwner_)
    , results(*resultsOwner_)
    , mainwin(*mainwinOwner_)
    , mainwinState(*mainwinStateOwner_)
    , windowState(StatePart<ConsoleWindowState>(mainwinState))
    , hostlink(*hostlinkOwner_)
    , recorders(*recordersOwner_)
    , camera(*cameraOwner_)
    , callKeyMode(StatePart<CallKeyMode>(camera))
    , modeBoxTables(StatePart<ModeBoxTables>(modes))
    , sourceTable(StatePart<SourceTable>(panel))
    , answerCollection(StatePart<AnswerCollection>(exam))
    , recorderRun(StatePart<RecorderRun>(recorders))
    , boxcmd(*boxcmdOwner_)
    , interpreter(*interpreterOwner_)
    , rating(*ratingOwner_)
    , optionDialogs(*optionDialogsOwner_)
    , netbox(*netboxOwner_)
    , records(*recordsOwner_)
    , usbxfer(*usbxferOwner_)
    , download(*downloadOwner_)
    , coursework(*courseworkOwner_)
    , boothMap(StatePart<BoothMap>(interpreter))
    , colorPick(StatePart<ColorPick>(optionDialogs))
{
    core.ProgramFolder = programFolder;
    core.ParFolder = joinPath(programFolder, QLatin1String(ParFolderName));
    core.LanguageFolder = joinPath(programFolder, QLatin1String(LanguageFolderName));
    SetProgramFolders(*this);
    FillConsoleSeams(*this);
}

Console::~Console() = default;

QString Console::parPath(const QString &fileName) const
{
    return joinPath(core.ParFolder, fileName);
}
