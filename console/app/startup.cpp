#include "app/startup.h"

#include "app/shutdown.h"
#include "boxcmd/channel_info_file.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/console_look.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "rating/rec_quality.h"

#include "app/owed_backup.h"
#include "app/settings_loading.h"
#include "boxcmd/connect_sub.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_video.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/teacher_files.h"
#include "core/busy_and_focus.h"
#include "core/companion_program.h"
#include "core/console.h"
#include "core/damaged_files.h"
#include "core/disp_info_form.h"
#include "core/file_helpers.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/seat_tables_state.h"
#include "core/settings_backup.h"
#include "core/settings_files.h"
#include "core/utilities.h"
#include "coursework/coursework_audio.h"
#include "exam/exam_engine.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"
#include "hostlink/serial_history_form.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/status_bar.h"
#include "modes/function_modes.h"
#include "netbox/network_boxes.h"
#include "options/options_dialogs.h"
#include "panel/button_panel.h"
#include "panel/panel_settings_files.h"
#include "platform/audio_devices.h"
#include "platform/display_metrics.h"
#include "platform/instance_lock.h"
#include "platform/program_folder.h"
#include "platform/twips.h"
#include "rating/console_recording.h"
#include "recorders/box_recorders.h"
#include "records/class_records.h"
#include "seatfaces/label_mode.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seat_table_ops.h"
#include "texts/lang_select_form.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "texts/window_texts.h"
#include "usbxfer/usb_transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

bool programFileExists(const Console &console, const char *name)
{
    return QFileInfo::exists(joinPath(console.core.ProgramFolder, QLatin1String(name)));
}

// Loads the main window with its controls, so that the windows loaded
// before it is shown can use it.
void LoadMainForm(Console &console)
{
    if (!console.mainwin.MainWindow) {
        console.mainwin.MainWindow = std::make_shared<MainForm>(console);
        QObject::connect(console.mainwin.MainWindow.get(), &MainForm::unloading,
                         [&console] { UnloadMainForm(console); });
    }
    // The window system's window exists from here on, unmapped: a map and
    // an unmap in quick succession can leave a window manager holding the
    // window withdrawn or at its first size when it is shown for real.
    MainForm &form = *console.mainwin.MainWindow;
    form.ensurePolished();
    form.winId();
}

// Settings cannot be kept in a program folder that cannot be written; the
// teacher learns which folder it is, and the console runs on its defaults.
void CheckProgramFolderWritable(Console &console)
{
    const QString folder = console.core.ProgramFolder;
    if (InstanceLock::folderWritable(folder))
        return;
    ShowMessage(console,
                console.texts.value("MStr_NoOperLevel") + QStringLiteral("\r\n( ")
                    + QDir::toNativeSeparators(folder) + QStringLiteral(" )"),
                64, console.texts.value("MStr_Message"));
}

// What the rest of the console derives from a freshly loaded option
// record: the recording qualities offered, the seat map's locate menu, and
// a remembered settings login, which lasts until the record is loaded
// again.
void applyOptionRecord(Console &console)
{
    console.mainwinState.selectors.SettingsLoginRemembered = false;
    BuildRecQualityList(console);
    ShowSiteMapMenu(console);
}

} // namespace

void InitGlobals(Console &console)
{
    RuntimeState &run = console.runtime;
    console.core.CurrentFunction = 0;
    console.core.CurrentFunctionItem = 0;
    run.TeacherIndex = -1;
    run.ClassIndex = -1;
    run.DefaultBoxHelpMode = true;
    console.classes.CallButtonOn = true;
    run.TeachType = 1;
    run.TcpEnabled = false;
    console.hostlink.HistoryWindowOpen = false;
    console.hostlink.HistoryWindowMayClose = false;
    console.core.ScreenBroadcastLock = false;
    run.GroupSeatClickOn = false;
    run.PellarPresent = false;
    run.PellarCommand.clear();
    run.CursorControlOn = false;
    console.core.UiIdle = true;
    console.core.MessageBoxOpen = false;
    console.core.AppClosingFlag = false;
    console.core.ShuttingDown = false;
    console.core.StartupDone = false;
}

void LoadBuiltInAccounts(Console &console)
{
    static const char *const names[] = {"Chen Wei",   "Lin Mei",    "Wang Jun",
                                        "Huang Li",   "Zhang Hui",  "Liu Fang",
                                        "Wu Tao",     "Xu Ming",    "Service Department"};
    auto &table = console.runtime.StaffAccountTable;
    table.fill(QString());
    for (int row = 1; row <= 9; ++row)
        table[row] = QLatin1String(names[row - 1]);
}

void SetSoundRecorderPaths(Console &console)
{
    auto &programs = console.runtime.RecorderPrograms;
    programs.fill(QString());
    programs[1] = QStringLiteral("C:\\WINDOWS\\SNDREC32.EXE");
    programs[2] = QStringLiteral("C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE");
}

void SetItemButtonPositions(Console &console)
{
    static constexpr int lefts[3] = {156, 1014, 1872};
    static constexpr int tops[6] = {132, 768, 1392, 2016, 2640, 3264};
    auto &grid = console.runtime.ButtonGrid;
    grid.fill(ButtonSlot{});
    for (int k = 1; k <= 18; ++k)
        grid[k] = ButtonSlot{lefts[(k - 1) % 3], tops[(k - 1) / 3]};
}

int GetTaskBarState(const Console &console)
{
    return console.runtime.display->taskBarAutoHide() ? 2 : 1;
}

bool ComputeDisplayFlags(Console &console)
{
    const DisplayMetrics &display = *console.runtime.display;
    RuntimeState &run = console.runtime;
    const QSize size = display.screenSize();
    run.DisplaySizeLow = size.width() < 1024 || size.height() < 768;
    // 2 ^ bits <= 256: an 8-bit display fails, 16 bits pass.
    run.DisplayColorLow = display.bitsPerPixel() <= 8;
    run.DisplayDpiLow = display.logicalDpi() < LogicalDpi;
    return run.DisplaySizeLow || run.DisplayColorLow || run.DisplayDpiLow;
}

QRect MainWindowTwips(bool dpiLow)
{
    return dpiLow ? QRect(-60, -60, 15480, 11640) : QRect(-48, -48, 12384, 9312);
}

QRect MainWindowPixels(bool dpiLow)
{
    // Twips per pixel of the dpi the geometry was chosen for: 15 at 96, 12 at 120.
    const int perPixel = dpiLow ? 1440 / 96 : TwipsPerPixel;
    const QRect tw = MainWindowTwips(dpiLow);
    return QRect(tw.x() / perPixel, tw.y() / perPixel, tw.width() / perPixel, tw.height() / perPixel);
}

QPoint MainWindowPlace(const QRect &designed, const QRect &desk)
{
    // Room for a window manager's borders and title bar around the window.
    constexpr QSize FrameRoom{16, 48};
    if (desk.width() >= designed.width() + FrameRoom.width() && desk.height() >= designed.height() + FrameRoom.height())
        return desk.topLeft();
    return designed.topLeft();
}

namespace {

// Sizes the main window and moves it where it will show; returns the place
// of its frame's corner.
QPoint placeMainWindow(Console &console)
{
    MainForm &mainForm = *console.mainwin.MainWindow;
    ComputeDisplayFlags(console);
    const QRect geometry = MainWindowPixels(console.runtime.DisplayDpiLow);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint place = MainWindowPlace(geometry, screen ? screen->availableGeometry() : QRect());
    mainForm.resize(geometry.size());
    mainForm.move(place);
    return place;
}

} // namespace

StartupResult Main(Console &console)
{
    RuntimeState &run = console.runtime;
    AdvanceOptions &opt = console.options;

    run.IntensifyFilePresent = programFileExists(console, "IntensifyFile.Dat");
    const bool keyFilePresent = programFileExists(console, "KeyFile.Dat");
    // The MP3 recorder is installed by a lab that wants its recordings as
    // MP3: the file beside the flag files, with the encoder at hand.
    run.Mp3RecorderAvailable = programFileExists(console, Mp3RecorderFile) && run.audio->mp3EncoderPresent();

    InitGlobals(console);

    ScanFixedDrives(console);
    SetProgramFolders(console);
    CreateProgramFolders(console);
    // A settings folder the console cannot read looks like a new lab: it is
    // named before the first start's system settings open.
    CheckSettingsFolder(console, console.core.ParFolder);
    CheckSettingsFolder(console, console.folders.ClassFolder);

    LoadBuiltInAccounts(console);

    // A first start writes the defaults, so a new folder holds a complete
    // option record from then on.
    const bool optionFileExisted = QFileInfo::exists(console.parPath(QLatin1String(AdvanceOptionFile)));
    LoadAdvanceOptions(console);
    applyOptionRecord(console);
    if (!optionFileExisted)
        SaveAdvanceOptions(console);
    LoadWorkDriver(console);
    LoadBoxIP(console);

    DetectPellar(console);
    LoadLinkDelays(console);
    SetSoundRecorderPaths(console);
    LoadSysFileBackupInfo(console);
    LoadSiteLineColor(console);
    SetItemButtonPositions(console);

    SetBusyState(console, true, true);

    LoadMainForm(console);
    // The questions of the start (language, teaching type) centre on the
    // main window: it has its size and place before they show, not the
    // small default of a window nobody has placed yet.
    placeMainWindow(console);

    if (opt.OptShowLangForm) {
        CenterMouseCursor(console);
        ShowLangSelectForm(console, console.mainwin.MainWindow.get());
    }

    LoadLanguage(console, opt.OptTextLang);
    SetStatusBarFont(console);
    ApplyOptionTexts(console, opt.OptTextLang);
    ApplyMessageTexts(console, opt.OptTextLang);

    if (opt.OptAskTeachType)
        ShowTeachTypeSelectForm(console);

    console.mainwinState.HandBoxTag.clear();
    LoadHandBoxForm(console);

    ShowMainCaption(console);

    ApplyMenuTexts(console.mainwin.MainWindow.get(), console.texts);
    SetTeacherClassTips(console);
    SetPublicButtonTips(console);
    SetFunctionButtonTips(console);
    SetItemButtonTips(console);
    LoadChannelInfo(console);
    SetSourceButtonTips(console);
    LoadVideoComb(console);
    ShowStatusHint(console, 1);

    if (!run.instanceLock)
        run.instanceLock = std::make_unique<InstanceLock>(console.core.ProgramFolder);
    if (run.instanceLock->tryLock() == InstanceLock::Result::HeldByOther) {
        CenterMouseCursor(console);
        ShowMessage(console, console.texts.value("MStr_ExeFileDoubleRun"), 64,
                    console.texts.value("MStr_Message"));
        return StartupResult::EndProgram;
    }
    CheckProgramFolderWritable(console);
    RemoveStaleSaveFiles(console);

    if (!keyFilePresent && GetTaskBarState(console) == 1 && opt.OptCheckTaskBar)
        ShowMessage(console, console.texts.value("MStr_SetBarAutoHide"), 64, console.texts.value("MStr_Message"));

    const bool displayFails = ComputeDisplayFlags(console);
    if (!keyFilePresent && displayFails) {
        DispInfoForm info(console);
        info.exec();
        return StartupResult::EndProgram;
    }

    LoadSettingsTables(console);

    BuildSeatGrid(console);
    ResetExamSettings(console);
    ResetWorkRatingTable(console);
    ResetRatingState(console);
    ResetBoothChannels(console);
    ClearAttendance(console);
    console.classes.RollCallTaken = false;
    ClearBonusTable(console);
    ClearRollCallTotals(console);
    ClearScoreTotals(console);
    ClearBonusTotals(console);
    LoadNetwork(console);
    LoadHubPos(console);
    LoadMusicComb(console);
    ClearAbPointTable(console);
    ResetAccSegments(console);
    LoadUsbReportIndex(console);
    InitVoiceLink(console);

    console.core.CurrentTeacher.clear();
    SetTeacherFolders(console, QString());
    LoadTeacherSeatLabelMode(console, QString());
    int left = 0, top = 0;
    run.ConsoleLayout = FindTeacherConsoleSettings(console, QString(), left, top, console.core.CurrentTeacherRow);
    console.core.CurrentClass.clear();

    BuildSourceChannelOrder(console);
    LoadMusicMake(console);
    LoadSegAdm(console);
    LoadMoveCcdPos(console, console.core.CurrentTeacher);
    ResetSeatTable(console);
    LoadSeatFacePanel(console);
    LoadSeatBackShapes(console);
    // Every seat's background shape behind its face, in the normal colour.
    SendSeatShapesToBack(console);
    if (console.seats.controls.isLoaded(SeatControlSet::SeatBackShapes))
        ResetSeatColorsBoxCode(console);
    RefreshSeatMap(console, 0, 0);
    ApplyDividerColors(console, -1);
    SetStatusBarTips(console);
    ApplyColorScheme(console);

    InitTranChannels(console, false);
    ResetRatingState(console);
    if (opt.OptBoxType == 6) {
        ResetTcpTransferTable(console, false);
    } else {
        ResetSubmitState(console, false);
        ResetAccTurnInTable(console, false);
    }

    SetBoxHelpMode(console, run.DefaultBoxHelpMode);

    ShowConsoleWindow(console, 64, true, false, false);
    ShowConsoleWindow(console, 80, true, false, false);
    if (opt.OptSiteNumber == 64)
        ShowConsoleWindow(console, 64, false, false, true);

    const bool historyLoaded = opt.OptHistory;
    if (historyLoaded) {
        LoadHistoryWindow(console);
        console.hostlink.HistoryWindowTag = QStringLiteral("?");
    }

    SendUsbLinkMode(console, false);
    ResetLoadTables(console, false);
    ResetAccJobTable(console, false);
    ResetTeacherDigRec(console);
    EnterItemMode(console, 0);
    ShowVideoSpyButton(console, 0);

    // Placed and sized before it is mapped, so the window manager maps it
    // where and as large as it is meant to be.
    MainForm &mainForm = *console.mainwin.MainWindow;
    const QRect geometry = MainWindowPixels(run.DisplayDpiLow);
    const QPoint place = placeMainWindow(console);
    mainForm.move(geometry.topLeft());
    mainForm.show();
    if (place != geometry.topLeft()) {
        // The frame's corner, not the client area's: the window manager
        // puts the title bar below the point.
        mainForm.windowHandle()->setFramePosition(place);
    }
    CenterMouseCursor(console);

    ShowKeptFileNotices(console);

    if (!opt.OptSkipHardware && opt.OptStudentMoveCcd)
        OpenCameraLineAtStart(console);

    console.mainwinState.timers[QStringLiteral("BoxHelpTimer")].start(HelpBlinkOffMs);

    const bool hasBoxCode = HasAnyBoxCode(console);
    if (hasBoxCode && (opt.OptBackupPending || opt.OptSysFileBackup)) {
        RunSettingsBackup(console);
    } else if (!hasBoxCode) {
        console.mainwinState.TeacherClassPanelsVisible = false;
        EnterSystemSettings(console);
    }

    run.EarSourceType = 2;
    run.EarSourceVolume = 3;

    if (hasBoxCode && !opt.OptSkipHardware) {
        SetBusyState(console, false);
        CenterMouseCursor(console);
        LockMouseCursor(console);
        OpenHostLink(console, false);
        ConnectSub::SendBoxStartup(console);
        SendBoxModeMBySelection(console, true);
        ConnectSub::SetTeacherEarSource(console, run.EarSourceType);
        ConnectSub::SetEarSourceLevel(console, run.EarSourceVolume);
        ConnectSub::InitZylBoxes(console);
        ResetPictureLayout(console);
        console.WaitMs(500);
        UnlockMouseCursor(console);
        SetBusyState(console, true);
    }

    ApplySourceVolumes(console);

    if (opt.OptBoxType >= 5) {
        StartBoxListeners(console);
        run.TcpEnabled = true;
    } else {
        run.TcpEnabled = false;
    }

    StartVodServer(console);

    EndLogLine(console);
    if (historyLoaded)
        console.hostlink.HistoryWindowTag.clear();

    if (opt.OptSiteNumber == 80 && hasBoxCode)
        ShowConsoleWindow(console, 80, false, true, true);

    RestoreKeyFocus(console);
    console.core.StartupDone = true;
    // Both windows as the start left the model; from here on each change
    // redraws what it changed.
    RefreshConsoleWindows(console);
    return StartupResult::Running;
}
