/*
 * Builds the console's shared state and sets up its folders. Most state members are references
 * bound to separately owned objects. Others are taken out of a larger state object through
 * StatePart, so for example roster is reached through classes and windowState through
 * mainwinState. When no clock is passed, a RealClock is used. Once every reference is bound, the
 * constructor derives the parameter and language folders from the program folder and then calls
 * SetProgramFolders and FillConsoleSeams, in that order.
 */
#include "core/console.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/console_seams.h"
#include "core/program_folders.h"
#include "core/settings_file_names.h"
#include "platform/program_folder.h"

VOQ_DEFINE_STATE(AdvanceOptions)
VOQ_DEFINE_STATE(CoreState)
VOQ_DEFINE_STATE(TextVariables)
VOQ_DEFINE_STATE(RuntimeState)
VOQ_DEFINE_STATE(ColorScheme)
VOQ_DEFINE_STATE(SettingsTables)
VOQ_DEFINE_STATE(FolderState)
VOQ_DEFINE_STATE(ConsoleRequests)

Console::Console(const QString &programFolder, std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<RealClock>())
    , options(*optionsOwner_)
    , core(*coreOwner_)
    , texts(*textsOwner_)
    , seats(*seatsOwner_)
    , seatmap(*seatmapOwner_)
    , seatAreas(StatePart<SeatAreas>(seatmap))
    , classes(*classesOwner_)
    , roster(StatePart<ClassRoster>(classes))
    , runtime(*runtimeOwner_)
    , colors(*colorsOwner_)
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
    , settings(*settingsOwner_)
    , folders(*foldersOwner_)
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
    , requests(*requestsOwner_)
{
    // These three folders are set before SetProgramFolders and FillConsoleSeams run, so both calls
    // already see the final paths.
    core.ProgramFolder = programFolder;
    core.ParFolder = joinPath(programFolder, QLatin1String(ParFolderName));
    core.LanguageFolder = joinPath(programFolder, QLatin1String(LanguageFolderName));
    SetProgramFolders(*this);
    FillConsoleSeams(*this);
}

Console::~Console() = default;

QString Console::parPath(const QString &fileName) const
{
    // Resolves a bare file name such as "AdvanceOption.Par" inside the parameter folder that the
    // constructor derived from the program folder.
    return joinPath(core.ParFolder, fileName);
}
