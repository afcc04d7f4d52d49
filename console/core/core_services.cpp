#include "core_services.h"

#include "console.h"
#include "platform/program_folder.h"

#include <QDir>

namespace {

QString argText(const QString &value) { return value; }
QString argText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString argText(int value) { return QString::number(value); }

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
    return [name](Console &console, Args... args) { record(console, name, args...); };
}

} // namespace

CoreServices::CoreServices()
{
    ScanFixedDrives = recorder("ScanFixedDrives");
    SetProgramFolders = recorder("SetProgramFolders");
    CreateProgramFolders = [](Console &console) {
        record(console, "CreateProgramFolders");
        const QString root = console.core.ProgramFolder;
        for (const char *name : {"ParFile", "Class", "Avi", "Language", "Report"})
            QDir().mkpath(joinPath(root, QLatin1String(name)));
    };
    LoadWorkDriver = [](Console &console) {
        record(console, "LoadWorkDriver");
        if (console.core.WorkTempFolder.isEmpty())
            console.core.WorkTempFolder = joinPath(console.core.ProgramFolder, QStringLiteral("Temp"));
    };
    LoadBoxIP = recorder("LoadBoxIP");
    LoadLinkDelays = recorder("LoadLinkDelays");
    LoadSysFileBackupInfo = recorder("LoadSysFileBackupInfo");
    LoadSiteLineColor = recorder("LoadSiteLineColor");
    LoadChannelInfo = recorder("LoadChannelInfo");
    LoadVideoComb = recorder("LoadVideoComb");
    LoadRefColor = recorder("LoadRefColor");
    LoadBoxCodes = recorder("LoadBoxCodes");
    LoadPcNo = recorder("LoadPcNo");
    LoadVideoChannel = recorder("LoadVideoChannel");
    LoadTranRoom = recorder("LoadTranRoom");
    LoadPlayArea = recorder("LoadPlayArea");
    LoadMoveCcdInfo = recorder("LoadMoveCcdInfo");
    LoadSiteLocate = recorder("LoadSiteLocate");
    LoadSelfDefBlockTeam = recorder("LoadSelfDefBlockTeam");
    LoadTeacherInfo = recorder("LoadTeacherInfo");
    SaveTeacherInfo = recorder("SaveTeacherInfo");
    LoadNetwork = recorder("LoadNetwork");
    LoadHubPos = recorder("LoadHubPos");
    LoadMusicComb = recorder("LoadMusicComb");
    LoadMusicMake = recorder("LoadMusicMake");
    LoadSegAdm = recorder("LoadSegAdm");
    LoadMoveCcdPos = recorder<const QString &>("LoadMoveCcdPos");
    SetTeacherFolders = recorder<const QString &>("SetTeacherFolders");
    RunSettingsBackup = recorder("RunSettingsBackup");
    // A stored Windows path names a file below the root of the same tree here.
    MapStoredPath = [](Console &, const QString &path) {
        QString local = path;
        local.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (local.size() >= 2 && local.at(1) == QLatin1Char(':'))
            local.remove(0, 2);
        return local;
    };

    ShowLangSelectForm = recorder("ShowLangSelectForm");
    LoadLanguage = recorder<int>("LoadLanguage");
    ApplyOptionTexts = recorder<int>("ApplyOptionTexts");
    ApplyMessageTexts = recorder<int>("ApplyMessageTexts");
    ApplyMenuTexts = recorder("ApplyMenuTexts");

    ShowTeachTypeSelectForm = recorder("ShowTeachTypeSelectForm");
    LoadHandBoxForm = recorder("LoadHandBoxForm");
    SetTeacherClassTips = recorder("SetTeacherClassTips");
    SetPublicButtonTips = recorder("SetPublicButtonTips");
    SetFunctionButtonTips = recorder("SetFunctionButtonTips");
    SetItemButtonTips = recorder("SetItemButtonTips");
    SetSourceButtonTips = recorder("SetSourceButtonTips");
    SetStatusBarTips = recorder("SetStatusBarTips");
    ApplyColorScheme = recorder("ApplyColorScheme");
    BuildSourceChannelOrder = recorder("BuildSourceChannelOrder");
    ClearSourceButtons = recorder("ClearSourceButtons");
    BuildRecQualityList = recorder("BuildRecQualityList");
    EnterSystemSettings = recorder("EnterSystemSettings");
    ShowStatusHint = recorder<int>("ShowStatusHint");
    LoadTeacherSeatLabelMode = recorder<const QString &>("LoadTeacherSeatLabelMode");
    FindTeacherConsoleSettings = [](Console &console, const QString &teacher) {
        record(console, "FindTeacherConsoleSettings", teacher);
        console.runtime.CurrentTeacherRow = 0;
        return 4;
    };
    ShowConsoleWindow = [](Console &console, int layout, bool relayout, bool show, bool place) {
        record(console, "ShowConsoleWindow", layout, relayout, show, place);
    };
    HasAnyBoxCode = [](Console &console) {
        record(console, "HasAnyBoxCode");
        for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
            const BoxCodeRow &codes = console.seats.BoxCodes[seat];
            if (!codes.Voq1.trimmed().isEmpty() || !codes.Zyl1.trimmed().isEmpty())
                return true;
        }
        return false;
    };
    UnloadFormIfLoaded = recorder<const QString &>("UnloadFormIfLoaded");

    BuildSeatGrid = recorder("BuildSeatGrid");
    ResetSeatTable = recorder("ResetSeatTable");
    LoadSeatFacePanel = recorder("LoadSeatFacePanel");
    LoadSeatBackShapes = recorder("LoadSeatBackShapes");
    ResetSeatColorsAll = recorder("ResetSeatColorsAll");
    RefreshSeatMap = recorder<int, int>("RefreshSeatMap");
    ApplyDividerColors = recorder<int>("ApplyDividerColors");
    UnloadSeatGrid = recorder("UnloadSeatGrid");
    UnloadBoxCallPanel = recorder("UnloadBoxCallPanel");
    UnloadBoxCodePanel = recorder("UnloadBoxCodePanel");
    UnloadConnectPanel = recorder("UnloadConnectPanel");
    UnloadDividerPanel = recorder("UnloadDividerPanel");
    UnloadDeskCodePanel = recorder("UnloadDeskCodePanel");
    UnloadPcNoPanel = recorder("UnloadPcNoPanel");
    UnloadSeatBackShapes = recorder("UnloadSeatBackShapes");
    UnloadSeatFacePanel = recorder("UnloadSeatFacePanel");
    UnloadTuitionIcons = recorder("UnloadTuitionIcons");
    UnloadExerciseIcons = recorder("UnloadExerciseIcons");
    UnloadBroadcastIcons = recorder("UnloadBroadcastIcons");
    UnloadFreeMusicIcons = recorder("UnloadFreeMusicIcons");
    UnloadExamIcons = recorder("UnloadExamIcons");
    UnloadQaIcons = recorder("UnloadQaIcons");
    UnloadCallIcons = recorder("UnloadCallIcons");
    UnloadVideoChannelPanel = recorder("UnloadVideoChannelPanel");
    UnloadBoothPanel = recorder("UnloadBoothPanel");
    UnloadBoothCodePanel = recorder("UnloadBoothCodePanel");
    UnloadTranSysIcons = recorder("UnloadTranSysIcons");
    UnloadHubPanel = recorder("UnloadHubPanel");
    UnloadIpPanel = recorder("UnloadIpPanel");
    SeatNameLabelText = [](Console &console, int seat) {
        if (!isSeatNumber(seat))
            return QString();
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        const int student = row.StudentNo != 0 ? row.StudentNo : row.SeatText;
        return isSeatNumber(student) ? console.classes.Students[student].Name : QString();
    };

    LoadHistoryWindow = recorder("LoadHistoryWindow");
    OpenHostLink = recorder("OpenHostLink");
    CloseHostLink = recorder("CloseHostLink");
    EndLogLine = recorder("EndLogLine");
    ClearChannelMarkCopy = recorder("ClearChannelMarkCopy");
    SendBoxStartup = recorder("SendBoxStartup");
    SendBoxShutdown = recorder("SendBoxShutdown");
    InitZylBoxes = recorder("InitZylBoxes");
    SendZylIdle = recorder("SendZylIdle");
    SetTeacherEarSource = recorder<int>("SetTeacherEarSource");
    SetEarSourceLevel = recorder<int>("SetEarSourceLevel");

    ResetTeacherDigRec = recorder("ResetTeacherDigRec");
    EnterItemMode = [](Console &console, int function) {
        record(console, "EnterItemMode", function);
        return true;
    };
    ShowVideoSpyButton = recorder<int>("ShowVideoSpyButton");
    ClearAttendance = recorder("ClearAttendance");
    ClearSeatOperFlags = recorder("ClearSeatOperFlags");
    SetBoxHelpMode = recorder<bool>("SetBoxHelpMode");
    ResetExamSettings = recorder("ResetExamSettings");
    ResetWorkRatingTable = recorder("ResetWorkRatingTable");
    ResetRatingState = recorder("ResetRatingState");
    ClearBonusTable = recorder("ClearBonusTable");
    ClearRollCallTotals = recorder("ClearRollCallTotals");
    ClearScoreTotals = recorder("ClearScoreTotals");
    ClearBonusTotals = recorder("ClearBonusTotals");
    RollCallUnsaved = [](Console &) { return false; };
    RatingUnsaved = [](Console &) { return false; };
    AnyRollCallFileInUse = [](Console &) { return false; };
    AnyBonusFileInUse = [](Console &) { return false; };
    AnyScoreFileInUse = [](Console &) { return false; };
    ExamQuestionsCollected = [](Console &) { return 0; };
    ExamIssueQuestion = [](Console &) { return 1; };
    BonusScoreText = [](Console &, int) { return QString(); };

    SendBoxModeMBySelection = recorder<bool>("SendBoxModeMBySelection");
    SendAllBoxesStop = recorder("SendAllBoxesStop");
    ClearAbPointTable = recorder("ClearAbPointTable");
    SendUsbLinkMode = recorder<bool>("SendUsbLinkMode");
    ResetLoadTables = recorder<bool>("ResetLoadTables");
    ResetSubmitState = recorder<bool>("ResetSubmitState");
    LoadUsbReportIndex = recorder("LoadUsbReportIndex");
    ResetAccSegments = recorder("ResetAccSegments");
    ResetAccJobTable = recorder<bool>("ResetAccJobTable");
    ResetAccTurnInTable = recorder<bool>("ResetAccTurnInTable");
    InitTranChannels = recorder<bool>("InitTranChannels");
    ResetTcpTransferTable = recorder<bool>("ResetTcpTransferTable");
    ResetBoothChannels = recorder("ResetBoothChannels");
    SeatBoothNumber = [](Console &, int) { return 0; };
    InitVoiceLink = recorder("InitVoiceLink");
    StartBoxListeners = recorder("StartBoxListeners");
    StartVodServer = recorder("StartVodServer");
    CloseBoxConnections = recorder("CloseBoxConnections");
    UnloadBoxSockets = recorder("UnloadBoxSockets");
    StopWinsock = recorder("StopWinsock");
    GetFirstCameraEntry = [](Console &console, int &type, int &port) {
        record(console, "GetFirstCameraEntry");
        type = 0;
        port = 0;
    };
    OpenCameraPort = [](Console &console, int type, int port) {
        record(console, "OpenCameraPort", type, port);
        return true;
    };
    ResetPictureLayout = recorder("ResetPictureLayout");
    SelectDefaultVideoInput = recorder("SelectDefaultVideoInput");
    ApplySourceVolumes = recorder("ApplySourceVolumes");
}
