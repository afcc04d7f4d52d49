// Every window of the started console shows its texts whole in English,
// Chinese and Italian: the main window of a 64-seat lab and the floating
// console of an 80-seat one with their painted buttons, and the windows the
// system settings open (the options pages, the reduced options, the
// colour windows, the teaching-type question, the web-link editor). Each
// caption, label and button text that does not fit its control is listed;
// the list is empty. The program's display is measured (fonts at 120 dpi):
// this program runs with VOQ_TEST_PROGRAM_DISPLAY set, as CTest runs it.
#include "classes/assign_number_form.h"
#include "classes/broadcast_group_form.h"
#include "classes/class_form.h"
#include "classes/exercise_team_form.h"
#include "classes/group_seat_forms.h"
#include "classes/roll_call_forms.h"
#include "classes/set_block_team_form.h"
#include "classes/switch_forms.h"
#include "classes/teacher_form.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/class_roster.h"
#include "core/core_state.h"
#include "core/disp_info_form.h"
#include "core/help_message_form.h"
#include "core/main_windows_state.h"
#include "core/progress_form.h"
#include "core/text_variables.h"
#include "core/wait_adm_form.h"
#include "coursework/acc_turn_in_form.h"
#include "coursework/coursework_state.h"
#include "exam/exam_layout_form.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/tran_transfer.h"
#include "interpreter/voice_to_pc_form.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "netbox/ip_download_form.h"
#include "netbox/ip_form.h"
#include "netbox/music_adm_form.h"
#include "netbox/stuff_make_load_tcp_ip_form.h"
#include "netbox/submit_work_tcp_ip_form.h"
#include "options/advance_option_form.h"
#include "options/network_link_form.h"
#include "options/options_state.h"
#include "options/part_option_form.h"
#include "options/ref_color_form.h"
#include "options/teach_type_select_form.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "recorders/box_recorder_forms.h"
#include "recorders/mp3_format_form.h"
#include "recorders/stuff_make_record.h"
#include "recorders/stuff_make_record_form.h"
#include "recorders/tape_rec_form.h"
#include "records/add_score_form.h"
#include "records/aggregation_family.h"
#include "records/aggregation_window.h"
#include "records/roll_call_window.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_pages.h"
#include "seatmap/select_color_form.h"
#include "support/fake_host_console.h"
#include "support/seat_map_input.h"
#include "support/window_shots.h"
#include "usbxfer/hub_pos_form.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/transfer_bars.h"
#include "usbxfer/usb_connect_form.h"
#include "usbxfer/usb_control_form.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usbxfer_state.h"
#include "usbxfer/voice_ch_test_form.h"

#include <QApplication>
#include <QDate>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::vector<int> seatsUpTo(int last)
{
    std::vector<int> seats;
    for (int seat = 1; seat <= last; ++seat)
        seats.push_back(seat);
    return seats;
}

// The painted buttons of a console window whose caption is shown but fits
// at no legible size, or only with a word broken.
QStringList captionsCutOff(const Console &c, PanelWindow window, const ConsolePanelView &view)
{
    QStringList out;
    const auto check = [&](PanelFrameKind kind, int family) {
        const auto *frame = qobject_cast<const QScrollArea *>(view.frameWidget(kind, family));
        if (!frame || !frame->widget())
            return;
        const QFont font = frame->widget()->font();
        for (const DrawnButton &b : FrameButtons(c, window, kind, family)) {
            if (!PanelCaptionShown(b) || PanelPictureInPlaceOfCaption(kind, family, b))
                continue;
            const auto layout = PanelCaptionLayoutOf(font, b);
            if (layout && layout->wrap == QTextOption::WordWrap)
                continue;
            out << QStringLiteral("button %1 of frame %2/%3: %4%5")
                       .arg(b.Index)
                       .arg(int(kind))
                       .arg(family)
                       .arg(b.Caption, layout ? QStringLiteral(" (a word broken)") : QString());
        }
    };
    check(PanelFrameKind::Public, 0);
    check(PanelFrameKind::Function, 0);
    check(PanelFrameKind::Music, 0);
    for (int family = 0; family <= 11; ++family)
        check(PanelFrameKind::Item, family);
    check(PanelFrameKind::Item, 99);
    return out;
}

struct Opened {
    const char *name;
    std::function<std::unique_ptr<QWidget>(Console &)> open;
};

template <typename Form>
std::unique_ptr<QWidget> make(Console &c)
{
    return std::make_unique<Form>(c);
}

// A box-recorder window loaded as its item loads it.
template <typename Form>
std::unique_ptr<QWidget> boxRecorder(Console &c, const BoxRecorderKind &kind)
{
    BoxRec_Load(c, kind);
    return std::make_unique<Form>(c);
}

std::unique_ptr<QWidget> optionsPage(Console &c, int tab)
{
    c.optionDialogs.OptionLastTab = tab;
    return std::make_unique<AdvanceOptionForm>(c);
}

const Opened OtherWindows[] = {
    {"options page 1", [](Console &c) { return optionsPage(c, 0); }},
    {"options page 2", [](Console &c) { return optionsPage(c, 1); }},
    {"options page 3", [](Console &c) { return optionsPage(c, 2); }},
    {"options page 4", [](Console &c) { return optionsPage(c, 3); }},
    {"options page 5", [](Console &c) { return optionsPage(c, 4); }},
    {"reduced options", make<PartOptionForm>},
    {"reference colours", make<RefColorForm>},
    {"colour picker", make<SelectColorForm>},
    {"teaching type", make<TeachTypeSelectForm>},
    {"web link", make<NetworkLinkForm>},
    {"adding a score", make<AddScoreForm>},
    {"password question", make<AskForm>},
    {"group size", make<AskSelfPeopleForm>},
    {"background numbers", make<BgAssignForm>},
    {"help switch", make<BoxHelpForm>},
    {"broadcast groups", make<BroadcastGroupForm>},
    {"roll-call change", make<CallModifyForm>},
    {"roll call", make<CallingEnterForm>},
    {"roll-call end", make<CallingExitForm>},
    {"class editor", make<ClassForm>},
    {"information", make<DispInfoForm>},
    {"exam numbers", make<EtAssignForm>},
    {"exercise teams", make<ExerciseTeamForm>},
    {"help call switch", make<HelpCallForm>},
    {"help message", make<HelpMessageForm>},
    {"progress", make<ProgressForm>},
    {"public call switch", make<PublicCallForm>},
    {"block teams", make<SetBlockTeamForm>},
    {"teacher editor", make<TeacherForm>},
    {"waiting", make<WaitAdmForm>},
    {"media folder", make<MusicAdmForm>},
    {"IP settings", make<IpForm>},
    {"IP publish", make<IpDownloadForm>},
    {"audio channel test", make<VoiceChTestForm>},
    {"box format", make<Mp3FormatForm>},
    {"tape deck", make<TapeRecForm>},
    {"record on every box", [](Console &c) { return boxRecorder<AssignRecForm>(c, AssignRecKind); }},
    {"record and play", [](Console &c) { return boxRecorder<AssignRecPlayForm>(c, AssignRecPlayKind); }},
    {"play one booth", [](Console &c) { return boxRecorder<AssignPlayForm>(c, AssignPlayKind); }},
    {"material recording", [](Console &c) {
         StuffRec_Load(c);
         return make<StuffMakeRecordForm>(c);
     }},
    {"turning in homework", make<SubmitWorkForm>},
    {"turning in homework over the network", make<SubmitWorkTcpIpForm>},
    {"loading material over the network", make<StuffMakeLoadTcpIpForm>},
    {"hand-in folder", make<UsbFolderForm>},
    {"USB link", make<UsbConnectForm>},
    {"USB lock", make<UsbControlForm>},
    {"hub place", [](Console &c) { return std::make_unique<HubPosForm>(c, 1); }},
    {"exam preparation", make<ExamLayoutForm>},
    {"roll-call records", [](Console &c) { return std::make_unique<AggregationWindow>(c, RecordFamily::RollCall); }},
    {"bonus records", [](Console &c) { return std::make_unique<AggregationWindow>(c, RecordFamily::Bonus); }},
    {"score records", [](Console &c) { return std::make_unique<AggregationWindow>(c, RecordFamily::Score); }},
};

struct Language {
    int code;
    const char *name;
    // The status bar's date as the language writes it; nullptr: as the
    // system does.
    const char *dateFormat;
};
constexpr Language Languages[] = {{2, "English", nullptr}, {1, "Chinese", "yyyy/M/d"}, {3, "Italian", "dd/MM/yy"}};

} // namespace

TEST(TextsFit, EveryWindowOfTheStartedConsoleShowsItsTextsWholeInEveryLanguage)
{
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Sans"), 12)).pixelSize(), 20)
        << "fonts at the program's 120 dpi: run with VOQ_TEST_PROGRAM_DISPLAY=1";
    for (const Language &language : Languages) {
        for (const int seats : {64, 80}) {
            SCOPED_TRACE(std::string(language.name) + ", " + std::to_string(seats) + " seats");
            FakeHostConsole lab;
            ASSERT_TRUE(lab.host.isReady());
            lab.writeLab(4, 2, seatsUpTo(seats), [&](AdvanceOptions &o) {
                o.OptSiteNumber = qint16(seats);
                o.OptTextLang = quint8(language.code);
            });
            ASSERT_EQ(lab.start(), StartupResult::Running);
            Console &c = lab.console();
            ASSERT_EQ(c.options.OptTextLang, language.code);
            MainForm &main = *c.mainwin.MainWindow;
            if (language.dateFormat) {
                EXPECT_EQ(main.StatusPanel(5)->text(), c.clock().currentDateTime().date().toString(QLatin1String(language.dateFormat)));
            }
            ShootWindow(main);
            EXPECT_EQ(TextsCutOff(main), QStringList()) << "the main window";
            EXPECT_EQ(captionsCutOff(c, PanelWindow::Main, *main.ConsolePanel()), QStringList()) << "the main window's buttons";
            if (seats == 80) {
                ASSERT_TRUE(c.mainwin.HandBoxWindow);
                EXPECT_EQ(TextsCutOff(*c.mainwin.HandBoxWindow), QStringList()) << "the floating console";
                EXPECT_EQ(captionsCutOff(c, PanelWindow::HandBox, *c.mainwin.HandBoxWindow->ConsolePanel()), QStringList()) << "the floating console's buttons";
                continue;
            }
            // The seat pages of the system settings, with what their
            // status bar says.
            for (const auto &[item, load] : {std::pair{BoxCodesPage, &LoadBoxCodePanel},
                                             std::pair{SeatAllocationPage, &LoadDeskCodePanel}}) {
                showSettingsPage(c, item, load);
                ShootWindow(main);
                EXPECT_EQ(TextsCutOff(main), QStringList()) << "the settings page " << item;
            }
            for (const Opened &window : OtherWindows) {
                std::unique_ptr<QWidget> form = window.open(c);
                ShootWindow(*form);
                EXPECT_EQ(TextsCutOff(*form), QStringList()) << window.name;
                form->close();
            }
        }
    }
}

namespace {

// A class whose names are longer than any list column: each language's
// own letters, cut by the lines where they must be.
QString longName(int language, int n)
{
    if (language == 1)
        return QStringLiteral("歐陽司馬慕容諸葛端木%1").arg(n);
    return QStringLiteral("Bartholomew Featherstonehaugh %1").arg(n);
}

// The collection's students after a finished run, the whole class, more
// lines than the list shows at once: most collected, one never answered
// (still waiting in an earlier pass).
void finishedCollection(Console &c, int pass)
{
    for (int n = 1; n <= 40; ++n) {
        SetSubmitSeatStatus(c, n, n == 5 ? QStringLiteral("?") : QStringLiteral("E"));
        ActiveCollection(c.usbxfer).SubmitSeatTable[size_t(n)].FilesCollected = n == 5 ? 0 : 12;
    }
    ShowSubmitStatusList(c, 0, pass, false);
}

// The interpreter's channels after a finished run: every channel found
// with its files, one not found.
void finishedChannels(Console &c, TranRunKind kind)
{
    auto &table = c.interpreter.TranChannelTable;
    table = {};
    const std::vector<int> channels = kind == TranRunKind::RoomToPc ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                                                     : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                                        11, 12, 13, 14};
    for (int channel : channels) {
        TranChannelRow &row = table[size_t(channel)];
        row.Tried = true;
        row.Name = kind == TranRunKind::RoomToPc ? c.texts.value("MStr_TranRoomNo_1") + QString::number(channel % 10)
                                                       + c.texts.value("MStr_TranRoomNo_2")
                                                 : TranChannelTitle(c, channel);
        row.Drive = channel == 3 ? QStringLiteral("?") : QStringLiteral("D");
        row.FilesCopied = 20;
    }
}

} // namespace

// The transfer windows after a run, in the three languages, with a class
// of long names: every result line is whole in its list (no line behind
// the scroll bar), and no control stands over a frame's caption.
TEST(TextsFit, TheTransferWindowsShowEveryResultLineWhole)
{
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Sans"), 12)).pixelSize(), 20)
        << "fonts at the program's 120 dpi: run with VOQ_TEST_PROGRAM_DISPLAY=1";
    for (const Language &language : Languages) {
        SCOPED_TRACE(language.name);
        FakeHostConsole lab;
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, seatsUpTo(40), [&](AdvanceOptions &o) {
            o.OptSiteNumber = 40;
            o.OptTextLang = quint8(language.code);
            o.OptTranSys = true;
        });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        Console &c = lab.console();
        c.core.CurrentClass = QStringLiteral("1A");
        for (int n = 1; n <= 40; ++n)
            c.roster.Students[size_t(n)].Name = longName(language.code, n);
        const auto check = [&](QWidget &form, const char *name) {
            ShootWindow(form);
            const auto *lines = form.findChild<QListWidget *>(QStringLiteral("DriverList"));
            ASSERT_TRUE(lines && lines->count() > 1) << name << ": the run's lines";
            const QStringList hidden = TextsCutOff(form) + LinesAndCaptionsHidden(form);
            EXPECT_TRUE(hidden.isEmpty()) << name << ":\n" << hidden.join(QLatin1Char('\n')).toStdString();
        };
        for (const int pass : {1, c.hostlink.Delays.UsbRetryPasses + 1}) {
            SCOPED_TRACE(pass);
            {
                SubmitWorkForm form(c);
                finishedCollection(c, pass);
                check(form, "the collection");
            }
            {
                AccTurnInForm form(c);
                finishedCollection(c, pass);
                check(form, "the course-work turn-in");
            }
        }
        for (const TranRunKind kind : {TranRunKind::VoiceToPc, TranRunKind::RoomToPc}) {
            finishedChannels(c, kind);
            std::unique_ptr<QWidget> form;
            if (kind == TranRunKind::RoomToPc)
                form = std::make_unique<RoomToPcForm>(c);
            else
                form = std::make_unique<VoiceToPcForm>(c);
            check(*form, kind == TranRunKind::RoomToPc ? "the booths' homework" : "the booth backup");
        }
    }
}

// The transfer lists' lines are laid out in byte columns for a 9-point
// fixed font whose Latin letter takes half its cell: the list's font is
// made that small (no smaller), so a line of n bytes takes at most n half
// cells, in Latin letters and in Chinese ones (two bytes each).
TEST(TextsFit, TheTransferListsSetALetterInHalfTheNinePointCell)
{
    QWidget window;
    const QListWidget *list = MakeTransferList(&window, QRect(0, 0, 400, 300));
    const qreal cell = 9 * list->logicalDpiX() / 72.0 / 2.0;
    const QFontMetricsF metrics(list->font());
    EXPECT_LE(metrics.horizontalAdvance(QLatin1Char('0')), cell);
    EXPECT_GT(metrics.horizontalAdvance(QLatin1Char('0')), cell - 0.5) << "no smaller than the cell asks";
    const auto bytes = [](const QString &line) {
        qsizetype n = 0;
        for (const QChar ch : line)
            n += ch.unicode() < 0x80 ? 1 : 2;
        return n;
    };
    for (const QString &line : {QStringLiteral("  5. Bartholomew Feather_       The box is busy"),
                                QStringLiteral(" 12. Bartholomew Feather_  D: 12 OK"),
                                QStringLiteral("  5. 歐陽司馬慕容諸葛端木      子機忙碌中")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(line), bytes(line) * cell + 0.5);
    }
}
