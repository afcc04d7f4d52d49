#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Console;

// The calls the core makes into subsystems that are built apart from it
// (settings tables, texts, host link, box commands, seat map, windows...).
// Each member defaults to a stand-in that records the call in `log` and does
// the least its caller depends on; the real subsystem plugs its function in
// (one install function per subsystem), so the start-up and shutdown code
// never changes.
struct CoreServices {
    CoreServices();

    // "Name" or "Name(arg, arg)" for every stand-in call, in call order.
    QStringList log;

    using Op = std::function<void(Console &)>;
    using FlagOp = std::function<void(Console &, bool)>;
    using IntOp = std::function<void(Console &, int)>;
    using TextOp = std::function<void(Console &, const QString &)>;

    // Folders, drives and settings files.
    Op ScanFixedDrives, SetProgramFolders, CreateProgramFolders;
    Op LoadWorkDriver, LoadBoxIP, LoadLinkDelays, LoadSysFileBackupInfo, LoadSiteLineColor;
    Op LoadChannelInfo, LoadVideoComb;
    Op LoadRefColor, LoadBoxCodes, LoadPcNo, LoadVideoChannel, LoadTranRoom, LoadPlayArea,
        LoadMoveCcdInfo, LoadSiteLocate, LoadSelfDefBlockTeam, LoadTeacherInfo, SaveTeacherInfo;
    Op LoadNetwork, LoadHubPos, LoadMusicComb, LoadMusicMake, LoadSegAdm;
    TextOp LoadMoveCcdPos, SetTeacherFolders;
    Op RunSettingsBackup;
    // The folder of the option record's comparison copy and the console's
    // recording target (both deleted at shutdown).
    std::function<QString(Console &)> WorkTempFolder;
    std::function<QString(Console &, const QString &)> MapStoredPath; // "C:\a\b" to a local path

    // Main console window, floating console and button panel.
    Op ShowTeachTypeSelectForm, LoadHandBoxForm;
    Op SetTeacherClassTips, SetPublicButtonTips, SetFunctionButtonTips, SetItemButtonTips,
        SetSourceButtonTips, SetStatusBarTips, ApplyColorScheme, BuildSourceChannelOrder,
        ClearSourceButtons, BuildRecQualityList, EnterSystemSettings;
    IntOp ShowStatusHint;
    TextOp LoadTeacherSeatLabelMode;
    // Returns the console layout of a teacher and sets CurrentTeacherRow.
    std::function<int(Console &, const QString &)> FindTeacherConsoleSettings;
    std::function<void(Console &, int layout, bool relayout, bool show, bool place)> ShowConsoleWindow;
    std::function<bool(Console &)> HasAnyBoxCode;
    std::function<void(Console &, const QString &form)> UnloadFormIfLoaded;

    // Seat map.
    Op ResetSeatTable, ResetSeatColorsAll;
    std::function<void(Console &, int group, int item)> RefreshSeatMap;
    // Makes the seat's box-code label (true) or seat-text label (false) the visible one.
    std::function<void(Console &, int seat, bool boxCode)> ShowSeatLabels;
    // Caption of the seat's name label, trimmed by the caller.
    std::function<QString(Console &, int seat)> SeatNameLabelText;

    // Host link and box command set.
    Op LoadHistoryWindow, HideHistoryWindow, OpenHostLink, CloseHostLink, EndLogLine, ClearChannelMarkCopy;
    Op SendBoxStartup, SendBoxShutdown, InitZylBoxes, SendZylIdle;
    IntOp SetTeacherEarSource, SetEarSourceLevel;

    // Function modes, classes and roll call, exams, records, rating.
    Op ResetTeacherDigRec;
    std::function<bool(Console &, int function)> EnterItemMode;
    IntOp ShowVideoSpyButton;
    Op ResetExamSettings, ResetWorkRatingTable, ResetRatingState;
    Op ClearBonusTable, ClearRollCallTotals, ClearScoreTotals, ClearBonusTotals;
    std::function<bool(Console &)> RatingUnsaved;
    std::function<bool(Console &)> AnyRollCallFileInUse, AnyBonusFileInUse, AnyScoreFileInUse;
    std::function<int(Console &)> ExamQuestionsCollected, ExamIssueQuestion;
    std::function<QString(Console &, int student)> BonusScoreText;

    // Recorders, USB and course-work transfers, interpreter, network, camera.
    FlagOp SendBoxModeMBySelection;
    Op SendAllBoxesStop, ClearAbPointTable;
    FlagOp SendUsbLinkMode, ResetLoadTables, ResetSubmitState;
    Op LoadUsbReportIndex, ResetAccSegments;
    FlagOp ResetAccJobTable, ResetAccTurnInTable, InitTranChannels, ResetTcpTransferTable;
    Op ResetBoothChannels;
    std::function<int(Console &, int seat)> SeatBoothNumber;
    Op InitVoiceLink, StartBoxListeners, StartVodServer, CloseBoxConnections, UnloadBoxSockets,
        StopWinsock;
    // Camera type and COM port of the first camera entry.
    std::function<void(Console &, int &type, int &port)> GetFirstCameraEntry;
    // Opens the camera port and greets the cameras; false when the port did not open.
    std::function<bool(Console &, int type, int port)> OpenCameraPort;
    Op ResetPictureLayout, SelectDefaultVideoInput, ApplySourceVolumes;
};
