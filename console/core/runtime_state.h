#pragma once

#include "core/core_services.h"

#include <QString>

#include <array>
#include <memory>
#include <random>

class DisplayMetrics;
class InstanceLock;
class ProcessLauncher;

// Settings-file names; a reader or writer puts its folder in front.
struct SettingsFileNames {
    QString ChannelInfoFile = QStringLiteral("ChannelInfo.Par");
    QString BoxCodeFile = QStringLiteral("BoxCode.Par");
    QString TeacherInfoFile = QStringLiteral("TeacherInfo.Par");
    QString AdvanceOptionFile = QStringLiteral("AdvanceOption.Par");
    QString PcNoFile = QStringLiteral("PcNo.Par");
    QString SiteLineColorFile = QStringLiteral("SiteLineColor.Par");
    QString SiteLocateFile = QStringLiteral("SiteLocate.Par");
    QString CopyAnimationFile = QStringLiteral("FileCopy.avi");
    QString SysFileBackupInfoFile = QStringLiteral("SysFileBackupInfo.Par");
    QString BackupReportFile = QStringLiteral("Report.txt");
    QString NewRecordingFile = QStringLiteral("NewFile.wav");
    QString RefColorFile = QStringLiteral("RefColor.Par");
    QString SelfDefBlockTeamFile = QStringLiteral("SelfDefBlockTeam.Par");
    QString DelayTimeFile = QStringLiteral("DelayTime.Par");
    QString ProtocolFile = QStringLiteral("Protocol.Par");
    QString WorkDriverFile = QStringLiteral("WorkDriver.Par");
    QString MusicMakeFile = QStringLiteral("MusicMake.Par");
    QString SegAdmFile = QStringLiteral("SegAdm.Par");
    QString VideoChannelFile = QStringLiteral("VideoChannel.Par");
    QString MoveCcdInfoFile = QStringLiteral("MoveCcdInfo.Par");
    QString MoveCcdPosFile = QStringLiteral("MoveCcdPos.Par");
    QString TranRoomFile = QStringLiteral("TranRoom.Par");
    QString PlayAreaFile = QStringLiteral("PlayArea.Par");
    QString VideoCombFile = QStringLiteral("VideoComb.Par");
    QString MusicCombFile = QStringLiteral("MusicComb.Par");
    QString AdvanceOperFile = QStringLiteral("AdvanceOper.Dat");
    QString TeamInfoFileBase = QStringLiteral("TeamInfo");
    QString NetworkFile = QStringLiteral("Network.Par");
    QString HubPosFile = QStringLiteral("HubPos.Par");
    QString UsbReportIndexFile = QStringLiteral("UsbReportIndex.Par");
    QString BoxIpFile = QStringLiteral("BoxIP.Par");
    QString GermanTextFile = QStringLiteral("German1.Lng"), GermanHelpFile = QStringLiteral("German2.Lng");
    QString FrenchTextFile = QStringLiteral("French1.Lng"), FrenchHelpFile = QStringLiteral("French2.Lng");
    QString RussianTextFile = QStringLiteral("Russian1.Lng"), RussianHelpFile = QStringLiteral("Russian2.Lng");
    QString PersianTextFile = QStringLiteral("Persian1.Lng"), PersianHelpFile = QStringLiteral("Persian2.Lng");
    QString IranTextFile = QStringLiteral("Iran1.Lng"), IranHelpFile = QStringLiteral("Iran2.Lng");
    QString FinnishTextFile = QStringLiteral("Finnish1.Lng"), FinnishHelpFile = QStringLiteral("Finnish2.Lng");
    QString ParFolderName = QStringLiteral("ParFile");
    QString LanguageFolderName = QStringLiteral("Language");
};

// Left and top of item button k (1-18) in twips; row 0 unused.
struct ButtonSlot {
    int Left = 0;
    int Top = 0;
};

// What ShowMessage hands to MsgBoxForm and what the box answers.
struct MessageBoxGlobals {
    QString MsgBoxText;
    int MsgBoxStyle = 0;
    QString MsgBoxCaption;
    bool MsgBoxShowCancel = false;
    bool MsgBoxShowIgnore = false;
    int MsgBoxResult = 0;
};

// Hand-over globals of the small dialogs.
struct DialogGlobals {
    int AskKind = 1; // 1 password, 2 plain text
    QString DialogText;
    int DialogResult = 0;
    int ProgressMin = 0, ProgressMax = 100, ProgressValue = 0;
    QString WaitFormText;
    QString HelpText;
    int HelpKeyCode = 0;
};

// The core's run-time state beyond the shared scalars of CoreState: start-up
// flags, the option-derived globals, the busy state, dialog hand-over values,
// and the platform objects the core works through.
struct RuntimeState {
    RuntimeState();
    ~RuntimeState();
    RuntimeState(const RuntimeState &) = delete;
    RuntimeState &operator=(const RuntimeState &) = delete;

    CoreServices services;

    // Platform: the screen, the program's single-instance lock, launched programs.
    std::shared_ptr<DisplayMetrics> display;
    std::shared_ptr<ProcessLauncher> launcher;
    std::unique_ptr<InstanceLock> instanceLock;

    // Flag files and recorder parts in the program folder.
    bool IntensifyFilePresent = false;
    bool SoundRecorderPartsPresent = false;

    // Display check (all computed at every start).
    bool DisplaySizeLow = false;
    bool DisplayColorLow = false;
    bool DisplayDpiLow = false;

    SettingsFileNames files;
    std::array<QString, 11> StaffAccountTable{}; // rows 1-10
    std::array<QString, 11> RecorderPrograms{};  // entries 1-10
    std::array<ButtonSlot, 19> ButtonGrid{};     // rows 1-18

    // Globals derived from the option record.
    bool ScreenBroadcastLock = false;
    bool ExamLetterMode = false;
    bool GroupSeatClickOn = false;
    bool SavedExcludeTranSite = false;
    bool SimMusicSeatKey = false, SimExamSeatKey = false, SimHelpSeatKey = false,
         SimRollCallSeatKey = false, SimPhoneSeatKey = false, SimMaterialLoad = false,
         SimTransferRuns = false;
    int PanelBandTop = 1, PanelBandBottom = 1023;
    bool PellarPresent = false;
    QString PellarCommand;

    // Start-up values of the shared scalars that start other than zero.
    int LastDrawnFunction = -1;
    int TeacherIndex = -1, ClassIndex = -1;
    int CurrentTeacherRow = 0;
    int ConsoleLayout = 4;
    bool DefaultBoxHelpMode = true;
    bool CallButtonOn = true;
    int TeachType = 1;
    int EarSourceType = 0, EarSourceVolume = 0;
    bool TcpEnabled = false;
    bool HistoryWindowOpen = false;
    bool HistoryWindowMayClose = false;
    QString HistoryWindowTag; // "?" while start-up holds the window
    bool HistoryWindowLoaded = false;
    int CameraType = 0, CameraPort = 0;
    qint64 RecorderProcessId = 0;

    // Busy state and cursor control.
    bool ConsoleReady = false;
    bool CursorControlOn = false;

    // An export or import handler runs: a second click and the window's
    // Close wait for it.
    bool ExportBusy = false;
    // Export windows offer the spreadsheet format; off for the rest of the
    // run once a spreadsheet export failed.
    bool ExcelAvailable = true;

    MessageBoxGlobals msgBox;
    DialogGlobals dialogs;

    // Seeded once per run: reseeding on every draw repeats values.
    std::mt19937 random;
};
