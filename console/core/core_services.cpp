/*
 * Gives every CoreServices operation a default. Most only record their name and arguments in
 * runtime.services.log. A few do the least their callers need: creating the program subfolders,
 * turning stored Windows paths into local ones, looking for box codes and naming a seat's student.
 * A subsystem that assigns its own function to a member replaces the default, and its calls no
 * longer reach the log.
 */
#include "core_services.h"

#include "console.h"
#include "platform/program_folder.h"

#include <QDir>

namespace {

// The overloads turn strings, booleans and ints into log text: strings as they are, booleans as
// true or false, ints in decimal.
QString argText(const QString &value) { return value; }
QString argText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString argText(int value) { return QString::number(value); }

// A call with no arguments logs its bare name. Otherwise the arguments are joined with a comma and
// a space, so recording RefreshSeatMap with 2 and 5 appends "RefreshSeatMap(2, 5)".
template <typename... Args>
void record(Console &console, const char *name, const Args &...args)
{
    QString entry = QLatin1String(name);
    if constexpr (sizeof...(Args) > 0) {
        const QStringList parts{argText(args)...};
        entry += QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    console.runtime.services.log.append(entry);
}

// A stand-in that only records its call.
template <typename... Args>
std::function<void(Console &, Args...)> recorder(const char *name)
{
    // The lambda keeps the name pointer, not a copy of the text; the macro below passes a string
    // literal, which lasts for the whole run.
    return [name](Console &console, Args... args) { record(console, name, args...); };
}

} // namespace

// Named once, so the recorded name is always the operation's own.
#define STAND_IN(op, ...) op = recorder<__VA_ARGS__>(#op)

CoreServices::CoreServices()
{
    STAND_IN(ScanFixedDrives);
    STAND_IN(SetProgramFolders);
    // mkpath also creates missing parent folders and succeeds on folders already there, so a
    // repeated start-up finds the five subfolders as before.
    CreateProgramFolders = [](Console &console) {
        record(console, "CreateProgramFolders");
        const QString root = console.core.ProgramFolder;
        for (const char *name : {"ParFile", "Class", "Avi", "Language", "Report"})
            QDir().mkpath(joinPath(root, QLatin1String(name)));
    };
    STAND_IN(LoadWorkDriver);
    // The work drive's temporary folder; here one below the program folder.
    WorkTempFolder = [](Console &console) {
        return joinPath(console.core.ProgramFolder, QStringLiteral("Temp"));
    };
    STAND_IN(LoadBoxIP);
    STAND_IN(LoadLinkDelays);
    STAND_IN(LoadSysFileBackupInfo);
    STAND_IN(LoadSiteLineColor);
    STAND_IN(LoadChannelInfo);
    STAND_IN(LoadVideoComb);
    STAND_IN(LoadRefColor);
    STAND_IN(LoadBoxCodes);
    STAND_IN(LoadPcNo);
    STAND_IN(LoadVideoChannel);
    STAND_IN(LoadTranRoom);
    STAND_IN(LoadPlayArea);
    STAND_IN(LoadMoveCcdInfo);
    STAND_IN(LoadSiteLocate);
    STAND_IN(LoadSelfDefBlockTeam);
    STAND_IN(LoadTeacherInfo);
    STAND_IN(SaveTeacherInfo);
    STAND_IN(LoadNetwork);
    STAND_IN(LoadHubPos);
    STAND_IN(LoadMusicComb);
    STAND_IN(LoadMusicMake);
    STAND_IN(LoadSegAdm);
    STAND_IN(LoadMoveCcdPos, const QString &);
    STAND_IN(SetTeacherFolders, const QString &);
    STAND_IN(RunSettingsBackup);
    // A stored Windows path names a file below the root of the same tree here.
    MapStoredPath = [](Console &, const QString &path) {
        QString local = path;
        // Backslashes become slashes first, then a drive letter and its colon are dropped:
        // "C:\a\b" becomes "C:/a/b" and then "/a/b". A path with no drive part only has its
        // slashes changed.
        local.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (local.size() >= 2 && local.at(1) == QLatin1Char(':'))
            local.remove(0, 2);
        return local;
    };


    STAND_IN(ShowTeachTypeSelectForm);
    STAND_IN(LoadHandBoxForm);
    STAND_IN(SetTeacherClassTips);
    STAND_IN(SetPublicButtonTips);
    STAND_IN(SetFunctionButtonTips);
    STAND_IN(SetItemButtonTips);
    STAND_IN(SetSourceButtonTips);
    STAND_IN(SetStatusBarTips);
    STAND_IN(ApplyColorScheme);
    STAND_IN(BuildSourceChannelOrder);
    STAND_IN(ClearSourceButtons);
    STAND_IN(BuildRecQualityList);
    STAND_IN(EnterSystemSettings);
    STAND_IN(ShowStatusHint, int);
    STAND_IN(LoadTeacherSeatLabelMode, const QString &);
    // Records the teacher, sets the current teacher row to 0 and always answers layout 4.
    FindTeacherConsoleSettings = [](Console &console, const QString &teacher) {
        record(console, "FindTeacherConsoleSettings", teacher);
        console.runtime.CurrentTeacherRow = 0;
        return 4;
    };
    ShowConsoleWindow = [](Console &console, int layout, bool relayout, bool show, bool place) {
        record(console, "ShowConsoleWindow", layout, relayout, show, place);
    };
    // Checks seats 1 to SeatCount and answers true at the first seat whose first VOQ or ZYL code
    // is not blank after trimming. With a seat count of 0 it answers false.
    HasAnyBoxCode = [](Console &console) {
        record(console, "HasAnyBoxCode");
        for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
            const BoxCodeRow &codes = console.seats.BoxCodes[seat];
            if (!codes.Voq1.trimmed().isEmpty() || !codes.Zyl1.trimmed().isEmpty())
                return true;
        }
        return false;
    };
    STAND_IN(UnloadFormIfLoaded, const QString &);

    STAND_IN(ResetSeatTable);
    STAND_IN(ResetSeatColorsAll);
    STAND_IN(RefreshSeatMap, int, int);
    STAND_IN(ShowSeatLabels, int, bool);
    // A seat outside the seat range gives an empty caption. A nonzero StudentNo picks the student;
    // when it is 0, the seat text is used as the student number instead. A student number that
    // fails the same range check also gives an empty caption.
    SeatNameLabelText = [](Console &console, int seat) {
        if (!isSeatNumber(seat))
            return QString();
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        const int student = row.StudentNo != 0 ? row.StudentNo : row.SeatText;
        return isSeatNumber(student) ? console.classes.Students[student].Name : QString();
    };

    STAND_IN(LoadHistoryWindow);
    STAND_IN(HideHistoryWindow);
    STAND_IN(OpenHostLink);
    STAND_IN(CloseHostLink);
    STAND_IN(EndLogLine);
    STAND_IN(ClearChannelMarkCopy);
    STAND_IN(SendBoxStartup);
    STAND_IN(SendBoxShutdown);
    STAND_IN(InitZylBoxes);
    STAND_IN(SendZylIdle);
    STAND_IN(SetTeacherEarSource, int);
    STAND_IN(SetEarSourceLevel, int);

    STAND_IN(ResetTeacherDigRec);
    // Records the function and always reports the mode as entered.
    EnterItemMode = [](Console &console, int function) {
        record(console, "EnterItemMode", function);
        return true;
    };
    STAND_IN(ShowVideoSpyButton, int);
    STAND_IN(ResetExamSettings);
    STAND_IN(ResetWorkRatingTable);
    STAND_IN(ResetRatingState);
    STAND_IN(ClearBonusTable);
    STAND_IN(ClearRollCallTotals);
    STAND_IN(ClearScoreTotals);
    STAND_IN(ClearBonusTotals);
    // These defaults log nothing and answer: nothing unsaved, no file in use, no questions
    // collected, question 1 to issue and an empty bonus text.
    RatingUnsaved = [](Console &) { return false; };
    AnyRollCallFileInUse = [](Console &) { return false; };
    AnyBonusFileInUse = [](Console &) { return false; };
    AnyScoreFileInUse = [](Console &) { return false; };
    ExamQuestionsCollected = [](Console &) { return 0; };
    ExamIssueQuestion = [](Console &) { return 1; };
    BonusScoreText = [](Console &, int) { return QString(); };

    STAND_IN(SendBoxModeMBySelection, bool);
    STAND_IN(SendAllBoxesStop);
    STAND_IN(ClearAbPointTable);
    STAND_IN(SendUsbLinkMode, bool);
    STAND_IN(ResetLoadTables, bool);
    STAND_IN(ResetSubmitState, bool);
    STAND_IN(LoadUsbReportIndex);
    STAND_IN(ResetAccSegments);
    STAND_IN(ResetAccJobTable, bool);
    STAND_IN(ResetAccTurnInTable, bool);
    STAND_IN(InitTranChannels, bool);
    STAND_IN(ResetTcpTransferTable, bool);
    STAND_IN(ResetBoothChannels);
    SeatBoothNumber = [](Console &, int) { return 0; };
    STAND_IN(InitVoiceLink);
    STAND_IN(StartBoxListeners);
    STAND_IN(StartVodServer);
    STAND_IN(CloseBoxConnections);
    STAND_IN(UnloadBoxSockets);
    STAND_IN(StopWinsock);
    // Hands back camera type 0 on port 0 through the reference parameters; the log entry leaves
    // them out.
    GetFirstCameraEntry = [](Console &console, int &type, int &port) {
        record(console, "GetFirstCameraEntry");
        type = 0;
        port = 0;
    };
    // Records the type and port, then always reports the port as opened.
    OpenCameraPort = [](Console &console, int type, int port) {
        record(console, "OpenCameraPort", type, port);
        return true;
    };
    STAND_IN(ResetPictureLayout);
    STAND_IN(SelectDefaultVideoInput);
    STAND_IN(ApplySourceVolumes);
}
