// The OK button of the options dialogs: every control goes
// into the option record at its step, each step followed by what its
// options carry with them, then the record is saved and compared, the
// console laid out again and the hardware started afresh. Steps run in
// this fixed order; a layout called in between sees the options stored
// before it with their new values and the later ones still with the old.
#include "boxcmd/channel_info_file.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "options/option_ok.h"
#include "options/option_rule_calls.h"
#include "rating/rec_quality.h"


#include "boxcmd/connect_sub.h"
#include "camera/camera_settings_files.h"
#include "classes/classes.h"
#include "core/busy_and_focus.h"
#include "core/companion_program.h"
#include "core/console.h"
#include "core/console_look.h"
#include "core/console_window_state.h"
#include "core/damaged_files.h"
#include "core/file_helpers.h"
#include "core/message_box.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/seat_tables_state.h"
#include "core/settings_file_names.h"
#include "core/settings_files.h"
#include "core/utilities.h"
#include "core/wait_adm_form.h"
#include "exam/exam_results.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"
#include "hostlink/serial_history_form.h"
#include "interpreter/audio_routing.h"
#include "options/advance_option_table.h"
#include "options/option_record_dialog.h"
#include "options/options_state.h"
#include "panel/button_panel.h"
#include "panel/panel_settings_files.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seatmap_state.h"
#include "texts/text_sets.h"
#include "texts/window_texts.h"
#include "usbxfer/usb_transfer.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace {

// While the seat grid is rebuilt for a new seat count, nothing may draw a
// seat that is not there: the seat map keeps its redraw lock and the timers
// that draw seats (the receive poll, the help blink, the monitoring cycle)
// wait until the seat table is reset and the map redrawn.
class SeatDrawingPause {
public:
    explicit SeatDrawingPause(Console &console) : console_(console)
    {
        console.seatmap.RedrawLock = true;
        pause(console.hostlink.ReceiveTimer.get());
        pause(console.windowState.timers.find(QStringLiteral("BoxHelpTimer")));
        pause(console.windowState.timers.find(QStringLiteral("ZylSpyTimer")));
    }
    ~SeatDrawingPause()
    {
        console_.seatmap.RedrawLock = false;
        for (QTimer *timer : paused_)
            timer->start();
        // A seat that asked for help meanwhile blinks now.
        WakeHelpBlink(console_);
    }
    SeatDrawingPause(const SeatDrawingPause &) = delete;
    SeatDrawingPause &operator=(const SeatDrawingPause &) = delete;

private:
    void pause(QTimer *timer)
    {
        if (timer && timer->isActive()) {
            timer->stop();
            paused_.push_back(timer);
        }
    }

    Console &console_;
    std::vector<QTimer *> paused_;
};

// The files of the seat setup, which a new seat count or box number
// clears.
constexpr const char *SeatSetupFiles[] = {BoxCodeFile,    PcNoFile,       VideoChannelFile,     MoveCcdInfoFile,
                                          MoveCcdPosFile, SiteLocateFile, SelfDefBlockTeamFile, SiteLineColorFile};

QStringList seatSetupPaths(const Console &console)
{
    QStringList paths;
    for (const char *file : SeatSetupFiles)
        paths.append(console.parPath(QLatin1String(file)));
    return paths;
}

class OkSequence {
public:
    OkSequence(OptionRecordDialog &dialog, const OptionOkSteps &steps)
        : d(dialog), c(dialog.console()), o(dialog.console().options), steps(steps)
    {
    }

    void run();

private:
    void store(std::initializer_list<const char *> controls)
    {
        for (const char *control : controls)
            StoreOptionControl(c, d.controls, *d.row(control));
    }
    bool on(const char *control) const { return d.controls.checked(QString::fromLatin1(control)); }

    void language();
    void boxNumber();
    void seatArrangement();
    void zylBoxes();
    void seatCount();
    void history();
    void contentPcCascade();
    void seatFilesReset();
    void captions();
    void saveAndCompare();
    void layOutConsole();
    void hardware();

    OptionRecordDialog &d;
    Console &c;
    AdvanceOptions &o;
    const OptionOkSteps &steps;
    // A new seat count or box number invalidates the seats' files.
    bool seatSetupCleared = false;
    std::optional<SeatDrawingPause> seatDrawingPause;
};

void OkSequence::language()
{
    const int code = d.controls.selected(QStringLiteral("LangCombo")) + 1;
    if (code < 1 || code == o.OptTextLang)
        return;
    o.OptTextLang = quint8(code);
    ApplyMessageTexts(c, code);
    c.runtime.ExamLetterMode = code == 2;
    c.requests.windowTexts(c);
    SetPublicButtonTips(c);
    SetItemButtonTips(c);
    SetSourceButtonTips(c);
}

void OkSequence::boxNumber()
{
    const int boxes = d.listNumber(QStringLiteral("BoxNumberCombo"));
    const int old = o.OptBoxNumber;
    if (boxes < 1 || boxes == old)
        return;
    seatSetupCleared = true;
    const char *notice = nullptr;
    if (boxes == 1)
        notice = "MStr_NowIsFreeGroupMode";
    else if (boxes < old || old == 1)
        notice = "MStr_NowIsFixGroupMode";
    if (notice)
        ShowMessage(c, c.texts.value(notice), 64, c.texts.value("MStr_Message"));
    o.OptBoxNumber = quint8(boxes);
    for (int function = 1; function <= 11; ++function)
        LayoutItemButtons(c, function);
    LayoutItemButtons(c, SystemSettingsFunction);
}

void OkSequence::seatArrangement()
{
    const int picked = c.optionDialogs.OptionSiteArrange;
    if (picked == o.OptSiteArrange)
        return;
    o.OptSiteArrange = quint8(picked);
    ResetSeatTable(c);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (c.seats.SeatInfo[seat].Active)
            ConnectSub_VOQKD::SendNetSeatSetup(c, seat);
    }
}

void OkSequence::zylBoxes()
{
    if (on("ZylBoxCheck")) {
        o.OptZylBox = true;
    } else if (o.OptZylBox) {
        o.OptZylBox = false;
        for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
            c.seats.BoxCodes[seat].Zyl1.clear();
            c.seats.BoxCodes[seat].Zyl2.clear();
        }
        SaveBoxCodes(c, PageSaveForced);
    }
    ShowSiteMapMenu(c);
    LayoutTuitionButtons(c);
}

void OkSequence::seatCount()
{
    store({"SiteNumberCombo"});
    const int seats = o.OptSiteNumber;
    if (seats == d.OldSiteNumber)
        return;
    seatSetupCleared = true;
    seatDrawingPause.emplace(c);
    c.requests.settingsConsole(c, seats);
    // The colours go back to their defaults in memory only; the saved ones
    // return at the next start.
    if (steps.seatCountResetsColours)
        LoadRefColor(c, true);
    ChangeSeatCount(c, seats);
    if (steps.seatCountResetsColours)
        ApplyColorScheme(c);
}

void OkSequence::history()
{
    HostLinkState &h = c.hostlink;
    if (on("HistoryCheck")) {
        o.OptHistory = true;
        if (!h.HistoryWindowOpen)
            LoadHistoryWindow(c);
    } else {
        o.OptHistory = false;
        h.HistoryWindowMayClose = true;
        UnloadHistoryWindow(c);
    }
}

void OkSequence::contentPcCascade()
{
    if (d.OldStuffCascade || !o.OptStuffCascade)
        return;
    // Cascaded content-PC channels are no audio sources of their own.
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        ChannelSetupEntry &entry = c.settings.ChannelSetup[std::size_t(channel)];
        if (entry.Enabled == 1 && entry.Type == 3)
            entry = {0, 0};
    }
    SaveChannelInfo(c);
    RebuildSourceButtons(c);
}

// A new box number or seat count invalidates the settings of the seats:
// the teacher agreed before OK (ConfirmSeatSetupReset), their files go and
// the tables take their defaults. The files are set aside rather than
// deleted, so that a mistaken change can be undone.
void OkSequence::seatFilesReset()
{
    if (!seatSetupCleared)
        return;
    c.requests.statusHint(c, 13, 0);
    SetBusyState(c, false);
    SetSettingsFilesAside(c, seatSetupPaths(c));
    LoadBoxCodes(c);
    LoadPcNo(c);
    LoadVideoChannel(c);
    LoadMoveCcdInfo(c);
    LoadMoveCcdPos(c, QString());
    LoadSiteLocate(c);
    LoadSelfDefBlockTeam(c);
    LoadSiteLineColor(c);
    SetBusyState(c, true);
    c.requests.statusHint(c, 1, 0);
}

void OkSequence::captions()
{
    c.requests.mainCaption(c);
}

void OkSequence::saveAndCompare()
{
    // The file still on disk is the record before this OK.
    const bool copied = BackupOptionFile(c);
    SaveAdvanceOptions(c);
    c.requests.statusBarFont(c);
    if (copied)
        CheckOptionFileChanged(c);
}

void OkSequence::layOutConsole()
{
    SaveWorkDriver(c);
    LoadWorkDriver(c);
    DetectPellar(c);
    InitTranChannels(c, false);
    BuildSourceButtonTable(c);
    SetFunctionButtonTips(c);
    SetItemButtonTips(c);
    LayoutSystemButtons(c);
    LayoutNullButtons(c);
    LayoutDataAdButtons(c);
    LayoutTuitionButtons(c);
    LayoutExerciseButtons(c);
    LayoutBroadcastButtons(c);
    LayoutNetPhoneButtons(c);
    LayoutExamButtons(c);
    LayoutTranSysButtons(c);
    LayoutStuffMakeButtons(c);
    LayoutFreeMusicButtons(c);
    ApplyDividerColors(c, -1);
    ResetSeatTable(c);
}

void OkSequence::hardware()
{
    const bool hostChanged = o.OptVoqHostVer != d.OldVoqHostVer;
    if (hostChanged || o.OptBoxType != d.OldBoxType || o.OptTeacherDigRecorder != d.OldTeacherDigRecorder ||
        o.OptStudentDigRecorder != d.OldStudentDigRecorder || o.OptZylVer != d.OldZylVer ||
        o.OptSystem != d.OldSystem) {
        SetDefaultLinkDelays(c, true, o.OptBoxType, o.OptZylVer);
        SaveLinkDelays(c);
    }
    if (hostChanged) {
        // The channel tables follow the host version's defaults.
        for (const char *file : {ChannelInfoFile, VideoCombFile, MusicCombFile})
            ShellDeleteFile(c.parPath(QLatin1String(file)));
        LoadChannelInfo(c);
        LoadVideoComb(c);
        LoadMusicComb(c);
    }
    SetUsbConnectFrom(c, 0);
    if (UsbLinkOn(c)) {
        SetUsbLinkOn(c, false);
        SendBoxUsbLink(c, 2, -1, -1);
        SendBoxUsbLink(c, 2, 0, 0);
    }
    OpenHostLink(c, false);
    ConnectSub::SendBoxStartup(c);
    ConnectSub::InitZylBoxes(c);
}

void OkSequence::run()
{
    c.runtime.dialogs.WaitFormText = c.texts.value("MStr_SysInitDuring");
    auto wait = std::make_unique<WaitAdmForm>(c);
    wait->show();
    PumpMessages();

    language();
    store({"ComCombo", "ZylNetComCombo", "BoxTypeCombo"});
    o.OptZdbSystem = o.OptBoxType == 5;
    boxNumber();
    store({"BoxCallCheck"});
    if (o.OptBoxCall)
        LoadBoxCallPanel(c);
    else
        UnloadBoxCallPanel(c);
    store({"SysFileBackupCheck", "WinRecorderCheck", "SiteLocateColorPartitionCheck"});

    seatArrangement();
    store({"LangFormCheck", "DispSiteLocateCheck"});
    c.seatmap.ShowLocateCodeFlag = o.OptDispSiteLocate;
    if (steps.storesSelfDefBlock) {
        store({"SelfDefBlockCheck"});
        LayoutExerciseButtons(c);
    }
    store({steps.ignorePasswordControl, "SkipHardwareCheck"});
    ApplySkipHardwareFlags(c);
    zylBoxes();
    store({"StudentDigRecorderCheck"});
    LayoutExamButtons(c);
    store({"TeacherDigRecorderCheck"});

    seatCount();

    store({"RecLastPathCheck"});
    SelectTeacherFolders(c, c.core.CurrentTeacher);
    store({"TouchScreenCheck"});
    SetTouchScreenBand(c);
    store({"EtSelfCheck", "BgSelfCheck", "ZylVerCombo", "SystemCombo"});
    if (o.OptSystem != d.OldSystem) {
        LoadRefColor(c, true);
        SaveRefColor(c, 1);
        ApplyColorScheme(c);
    }
    history();

    store({"AutoNextCheck", "HandleSendCheck", "VoqHostVerCombo", "BetterRecCheck", "DispControlPcCheck",
           "ExeclDrawCheck", "MaxAnswerCheck", "WorkDriverCombo", "ExamAnsSimCheck", "RefLocateCheck"});
    ResetSeatTable(c);
    store({"PcNoLimitCheck"});
    if (o.OptPcNoLimit) {
        for (int seat = 1; seat <= c.core.SeatCount; ++seat)
            c.seatmap.PcNoSnapshot[seat] = c.seatmap.PcNo[seat];
    }
    store({"SelfDefScoreCheck", "ExamOneStaCheck"});
    ResetOneStatisticsPosition(c);
    store({"StudentLcdDispCheck", "EmbodyCheck", "CallCheck", "AddCheck", "SpeakerCheck", "TalkSpeakerCheck",
           "ClassicTapeRecCheck", "DispTuitionExCheck"});
    LayoutTuitionButtons(c);
    store({"ExamFixCheck", "FixColorCheck", "TeamScoreCheck", "StPcCheck", "StEarCheck", "MBChTipCheck"});
    SetSourceButtonTips(c);
    store({"NetPhoneCheck", "VoqBeepCheck", "ZylBeepCheck", "StuffCascadeCheck"});
    contentPcCascade();
    store({"TuitionTrlCheck", "TuitionRandomCheck", "OneBoxDemoCheck"});
    // A single-box demonstration has no seat ranges to run over.
    SetSubmitLastSeat(c, o.OptOneBoxDemo ? 0 : LastSeatedStudentNo(c));
    SetLoadSeatTo(c, o.OptOneBoxDemo ? 0 : LastSeatedStudentNo(c));
    store({"AssignPlayCheck", "AnonExamCheck", "EarExamCheck", "FailureParModifyCheck", "TrSpeakerCheck",
           "PosMoveCcdCheck", "StudentFixCcdCheck", "DigTapeRecCheck", "SaleDemoCheck"});
    if (o.OptSaleDemo)
        c.core.ScreenBroadcastLock = true;
    store({"EarphonePortCheck", "ProductCombo", "TranSysCheck", "ExcludeTranSiteCheck", "VideoCombCheck",
           "UsbDriverCombo", "SchoolNoCallCheck", "AskTeachTypeCheck", "StudentOperCheck", "SelVideoSurCheck",
           "StudentMoveCcdCheck", "KindMotherCheck", "TwoScreenCheck", "CheckTaskBarCheck", "TranVoiceCheck",
           "VideoOutInfoCheck", "MultiMeetCheck", "TranHearPanelCheck", "RecEarSpyCheck",
           "NullModeTeachingCheck", "RecTeamNoCheck", "RobCheck", "TeamTButtonCheck", "NetworkLinkCheck",
           "InstantCallCheck", "CallCenterCheck", "ChTestCheck", "BroadcastTalkCheck", "VodSystemCheck",
           "HubPowerResetCheck", "ForceExamOneGetCheck", "UsbRepeatCheck", "PellarCheck", "UsbControlCheck",
           "SpyTalkCheck"});

    captions();
    BuildRecQualityList(c);
    // The record with the new seat count is on disk before the seat files
    // of the old count go: a console stopped in between starts on the new
    // count, never as a first run.
    saveAndCompare();
    seatFilesReset();

    layOutConsole();
    seatDrawingPause.reset();
    RefreshSeatMap(c, 0, 0);
    c.requests.statusHint(c, 17, c.windowState.SettingsLoginLevel);
    LoadNetwork(c);
    SetPublicButtonTips(c);

    hardware();

    wait.reset();
    c.hostlink.HistoryWindowMayClose = true;
    UnloadHistoryWindow(c);
    if (steps.historyReopenedAlways || o.OptHistory)
        LoadHistoryWindow(c);
}

} // namespace

void RunOptionOk(OptionRecordDialog &dialog, const OptionOkSteps &steps)
{
    OkSequence(dialog, steps).run();
}

bool ConfirmSeatSetupReset(OptionRecordDialog &dialog)
{
    Console &c = dialog.console();
    const int boxes = dialog.listNumber(QStringLiteral("BoxNumberCombo"));
    const bool boxesChange = boxes >= 1 && boxes != c.options.OptBoxNumber;
    const bool seatsChange = ChosenSeatCount(dialog) != c.options.OptSiteNumber;
    if (!boxesChange && !seatsChange)
        return true;
    QStringList present = seatSetupPaths(c);
    present.removeIf([](const QString &path) { return !QFileInfo(path).isFile(); });
    if (present.isEmpty())
        return true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(present.first()).absolutePath());
    const QString question = c.texts.value("MStr_SeatSetupResetAsk")
                                 .arg(folder, KeptFilePath(QString(), QStringLiteral("reset"), QDate::currentDate(), 1));
    return ShowMessage(c, question, 68, c.texts.value("MStr_Message"), true, false) == MsgOk;
}
