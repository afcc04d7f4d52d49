// OK of the options dialog on a started console: what it stores, which
// layouts and resets it runs in which order, which files it saves, deletes
// or leaves, and what it tells the teacher.
#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "options_fixture.h"
#include "options_lab.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "exam/results_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "panel/panel_state.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The lab starts with four values that an unchanged OK must still reset, and the record and colour
// file are captured first. The dialog is then opened and confirmed without touching any control.
TEST(OptionOk, NothingChangedStillStoresLaysOutSavesAndRestartsEverything)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    // This snapshot of the record as loaded at start is compared line by line after the OK, to
    // show that the save writes the same values back.
    const QByteArray record = lab.parFile("AdvanceOption.Par");
    const QByteArray colours = lab.parFile("RefColor.Par");
    // Each of these values should be cleared by the OK: a history line, a statistics window
    // position away from centre, and a transfer list start above 0.
    c.hostlink.History.append(QStringLiteral("an old line"));
    c.results.OneStatisticsTop = 1200;
    c.results.OneStatisticsLeft = 2400;
    c.settings.TranListFirst = 5;
    lab.open();
    lab.ok();
    // The interpreter's transfer list starts again.
    EXPECT_EQ(c.settings.TranListFirst, 0);
    // The live exam window opens centred again.
    EXPECT_EQ(c.results.OneStatisticsTop, -1);
    EXPECT_EQ(c.results.OneStatisticsLeft, -1);

    // The status bar is back to the system settings' hint of the login level.
    EXPECT_EQ(c.mainwin.StatusPanelText[1],
              QStringLiteral("  ") + c.texts.value("MStr_DesignType") + c.texts.value("MStr_System"));
    // The record is split on '\n', so each entry keeps the '\r' of its "\r\n" ending. Equal counts
    // and equal lines mean nothing was dropped, added or reordered.
    const QList<QByteArray> before = record.split('\n');
    const QList<QByteArray> after = lab.parFile("AdvanceOption.Par").split('\n');
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "field " << i + 1 << " stored back as loaded";
    // Nothing changed, so no backup notice is raised. The join prints any unexpected messages in
    // the failure output.
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(c.options.OptSysFileBackup);
    // Saved and compared: the record before the OK was copied for the comparison.
    EXPECT_TRUE(QFile::exists(c.folders.WorkTempFolder + QStringLiteral("/AdvanceOption.Par")));
    // Every seat settings file still holds exactly its one "kept" line, because an unchanged seat
    // count leaves these files alone.
    for (const char *file : SeatSettingsFiles)
        EXPECT_EQ(lab.parFile(file), QByteArray("\"kept\"\r\n")) << file;
    // DelayTime.Par does not appear here. The operating-system test below shows that it appears
    // once the link delays are reset.
    EXPECT_FALSE(lab.parExists("DelayTime.Par")) << "link delays stay";
    EXPECT_EQ(lab.parFile("RefColor.Par"), colours);
    // The history window is loaded again, hidden and empty.
    ASSERT_TRUE(c.hostlink.HistoryForm);
    EXPECT_TRUE(c.hostlink.HistoryWindowOpen);
    EXPECT_FALSE(c.hostlink.HistoryWindowMayClose);
    EXPECT_FALSE(c.hostlink.HistoryForm->isVisible());
    EXPECT_TRUE(c.hostlink.History.text().isEmpty());
    EXPECT_TRUE(c.hostlink.HistoryForm->logView()->toPlainText().isEmpty());
    // 64 is the default seat count that the seat-count test below returns to.
    EXPECT_EQ(c.core.SeatCount, 64);
}

// The history option is stored on and unchecked in the dialog. The OK stores it off but still
// recreates the history form, so only the option changes.
TEST(OptionOk, TheHistoryWindowIsLoadedAgainEvenWithTheOptionOff)
{
    // The setup lambda stores the option on, so the single click below turns it off.
    OptionsLab lab([](Console &c) { c.options.OptHistory = true; });
    ASSERT_TRUE(lab.started);
    lab.open();
    lab.click("HistoryCheck");
    lab.ok();
    EXPECT_FALSE(lab->options.OptHistory);
    EXPECT_TRUE(lab->hostlink.HistoryForm);
    EXPECT_TRUE(lab->hostlink.HistoryWindowOpen);
}

// Each case is one box-count change. from is the stored count and to the picked count, both
// counted from 1. message is the team-mode notice expected between the reset question and the
// backup notice.
struct BoxCountCase {
    int from, to;
    const char *message; // nullptr: none
};

class OptionOkBoxCount : public ::testing::TestWithParam<BoxCountCase> {};

TEST_P(OptionOkBoxCount, TellsTheTeamModeAndResetsTheSeatFiles)
{
    const BoxCountCase &bc = GetParam();
    OptionsLab lab([&](Console &c) { c.options.OptBoxNumber = quint8(bc.from); });
    ASSERT_TRUE(lab.started);
    lab.open();
    // The combo index counts from 0, hence to - 1. For example, to = 3 picks index 2.
    lab.pick("BoxNumberCombo", bc.to - 1);
    // Every family's layout forgotten: the OK lays the item buttons out
    // again.
    for (ItemFamilyButtons &family : lab->panel.ItemFamilies)
        family.HighestSlot = -1;
    lab.ok();

    EXPECT_EQ(lab->options.OptBoxNumber, bc.to);
    // The new count is a changed record as well.
    // Asked before OK; the record is saved (and found changed) before the
    // seat files go.
    QStringList messages{SeatSetupResetQuestion(lab.console())};
    // When message is nullptr, the expected list is only the reset question followed by the backup
    // notice.
    if (bc.message)
        messages << QString::fromLatin1(bc.message);
    messages << QStringLiteral("Force to backup system file for parameter modified.");
    EXPECT_EQ(lab.app.messages, messages);
    // The fixture helper checks that the seat files were set aside. A new box count resets them
    // the same way a new seat count does.
    ExpectSeatFilesSetAside(lab);
    // Each of these families, including 99, was laid out again: its HighestSlot moved off the -1
    // set before the OK.
    for (int family : {1, 2, 3, 6, 99})
        EXPECT_GE(lab->panel.ItemFamilies[size_t(familyIndex(family))].HighestSlot, 0) << family;
}

// Dropping from two boxes to one gives the random-team notice. One to three and three to two give
// the fixed-team notice. Two to four gives no notice.
INSTANTIATE_TEST_SUITE_P(Cases, OptionOkBoxCount,
                         ::testing::Values(BoxCountCase{2, 1, "The current mode is random team type."},
                                           BoxCountCase{1, 3, "The current mode is fixed team type."},
                                           BoxCountCase{3, 2, "The current mode is fixed team type."},
                                           BoxCountCase{2, 4, nullptr}));

// A change to 80 seats rebuilds the grid in memory with default colours while the saved colour
// file stays as it was. A change back to 64 then returns the console to the main window.
TEST(OptionOk, ANewSeatCountRebuildsTheGridWithDefaultColoursInMemory)
{
    // A non-default select colour is saved to the colour file, so a reset in memory can be told
    // apart from a reload of the file.
    OptionsLab lab([](Console &c) {
        c.colors.SelectColor = 0x123456;
        SaveRefColor(c, 1);
    });
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    const QByteArray colours = lab.parFile("RefColor.Par");
    ASSERT_EQ(c.colors.SelectColor, 0x123456);

    lab.open();
    // Index 1 of the seat-count list is 80 seats laid out in 10 columns, which is 8 rows. The
    // default of 64 seats uses 8 columns, as checked further down.
    lab.pick("SiteNumberCombo", 1);
    lab.ok();
    EXPECT_EQ(c.options.OptSiteNumber, 80);
    EXPECT_EQ(c.core.GridCols, 10);
    EXPECT_EQ(c.core.SeatCount, 80);
    EXPECT_EQ(c.core.SeatCount2, 80);
    // A control for seat 80 exists only after the grid has been rebuilt for 80 seats.
    EXPECT_TRUE(c.seats.controls.exists(SeatElement::BackColorShap, 80));
    // 0xFFFEE8 is the default the rebuild applies in memory, while the colour file stays byte for
    // byte as saved with 0x123456.
    EXPECT_EQ(c.colors.SelectColor, 0xFFFEE8);
    EXPECT_EQ(lab.parFile("RefColor.Par"), colours);
    EXPECT_FALSE(c.seatmap.RedrawLock);
    ExpectSeatFilesSetAside(lab);
    ASSERT_FALSE(lab.app.messages.isEmpty());
    EXPECT_EQ(lab.app.messages.first(), SeatSetupResetQuestion(c));
    EXPECT_FALSE(lab.app.messages.last().contains(QStringLiteral("ParFile"))) << "no list of paths afterwards";
    // The console moved onto the floating console, docked as the settings
    // page; the main window shows no console frame.
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::HandBox, SystemSettingsFunction));
    // The floating console's position and size are compared as one QRect, so a failure shows all
    // four values at once.
    EXPECT_EQ(QRect(c.mainwinState.HandBoxLeft, c.mainwinState.HandBoxTop, c.mainwinState.HandBoxWidth, c.mainwinState.HandBoxHeight),
              QRect(4635, 2250, 3000, 4730));
    for (const PanelFrame *frame : {&c.panel.window(PanelWindow::Main).FunctionFrame,
                                    &c.panel.window(PanelWindow::Main).MusicFrame,
                                    &c.panel.window(PanelWindow::Main).TeacherClassFrame})
        EXPECT_FALSE(frame->Visible);
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
    // The rebuilt grid's cells carry the default colours' lines.
    EXPECT_EQ(c.seats.controls.at(SeatElement::U_Line_Out, 80).BorderColor, c.colors.DarkLineColor);
    EXPECT_EQ(c.seats.controls.at(SeatElement::R_Line_Out, 80).BorderColor, c.colors.LightLineColor);
    EXPECT_EQ(c.mainwinState.FrameDarkLineColor, c.colors.DarkLineColor);

    // Back to 64 the same day: nothing of the seat setup is on disk (the
    // tables were not saved since), so there is nothing to ask about.
    lab.app.messages.clear();
    lab.open();
    lab.pick("SiteNumberCombo", 0);
    lab.ok();
    EXPECT_FALSE(lab.app.messages.contains(SeatSetupResetQuestion(c)));
    EXPECT_EQ(c.core.SeatCount, 64);
    EXPECT_EQ(c.core.GridCols, 8);
    // No seat 65 cell survives the shrink back to 64.
    EXPECT_FALSE(c.seats.controls.exists(SeatElement::BackColorShap, 65));
    EXPECT_EQ(c.seats.controls.at(SeatElement::D_Line_In, 64).BorderColor, c.colors.DarkLineColor);
    // The console is back in the main window, the floating one hidden.
    EXPECT_TRUE(c.panel.window(PanelWindow::Main).FunctionFrame.Visible);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty());
}

// The stored system is 6. Index 4 is picked, which stores 5. The colour file is rewritten with
// built-in values even though a custom colour was saved.
TEST(OptionOk, ANewOperatingSystemRewritesTheReferenceColours)
{
    OptionsLab lab([](Console &c) {
        c.options.OptSystem = 6;
        c.colors.SelectColor = 0x123456;
        SaveRefColor(c, 1);
    });
    ASSERT_TRUE(lab.started);
    lab.open();
    lab.pick("SystemCombo", 4);
    lab.ok();
    EXPECT_EQ(lab->options.OptSystem, 5);
    // The built-in file lists colours as decimal strings. 16777215 and 8355711 equal the 0xFFFFFF
    // and 0x7F7F7F checked on the frame lines below.
    const QByteArray expected = BuiltInRefColorFile("16777215", "8355711", "14483196");
    EXPECT_EQ(lab.parFile("RefColor.Par"), expected);
    // Every line of the console takes the new system's colours.
    EXPECT_EQ(lab->mainwinState.FrameLightLineColor, 0xFFFFFF);
    EXPECT_EQ(lab->mainwinState.FrameDarkLineColor, 0x7F7F7F);
    EXPECT_EQ(lab->seats.controls.at(SeatElement::L_Line_Out, 1).BorderColor, 0x7F7F7F);
    EXPECT_TRUE(lab.parExists("DelayTime.Par")) << "a new operating system resets the link delays";
}

// The test runs twice. With the zyl box option stored on and then clicked off, the OK clears box
// 3's saved zyl codes but keeps its Voq code. With the option stored off, the codes stay.
TEST(OptionOk, ZylBoxesSwitchedOffLoseTheirCodes)
{
    for (bool storedOn : {true, false}) {
        SCOPED_TRACE(storedOn);
        OptionsLab lab([&](Console &c) {
            c.options.OptZylBox = storedOn;
            c.options.OptSkipHardware = true;
            // Box 3's four fields, in order: Voq1 "3", an empty second field, Zyl1 "12" and Zyl2
            // "34", as the checks below read them.
            c.seats.BoxCodes[3] = {QStringLiteral("3"), QString(), QStringLiteral("12"), QStringLiteral("34")};
            // The codes are saved during setup so they are on disk at start, which the assertion
            // after start confirms.
            SaveBoxCodes(c, PageSaveForced);
        });
        ASSERT_TRUE(lab.started);
        ASSERT_EQ(lab->seats.BoxCodes[3].Zyl1, QStringLiteral("12"));
        lab.open();
        if (storedOn)
            lab.click("ZylBoxCheck");
        lab.ok();
        EXPECT_FALSE(lab->options.OptZylBox);
        // The codes are reloaded from disk, so the checks see what the OK saved and not only what
        // is in memory.
        LoadBoxCodes(lab.console());
        EXPECT_EQ(lab->seats.BoxCodes[3].Voq1, QStringLiteral("3"));
        EXPECT_EQ(lab->seats.BoxCodes[3].Zyl1, storedOn ? QString() : QStringLiteral("12"));
        EXPECT_EQ(lab->seats.BoxCodes[3].Zyl2, storedOn ? QString() : QStringLiteral("34"));
    }
}

// With host version 2, channel 9 is set enabled as type 3 and channel 10 disabled as type 3.
// Turning on the cascade clears enabled type-3 channels, here 4 and 9, to 0. Channel 10 (disabled)
// and channel 3 (type 2) are left alone.
TEST(OptionOk, CascadingTheContentPcsTakesTheirChannelsOutOfTheSources)
{
    OptionsLab lab([](Console &c) {
        c.options.OptVoqHostVer = 2;
        LoadChannelInfo(c);
        c.settings.ChannelSetup[9] = {1, 3};
        c.settings.ChannelSetup[10] = {0, 3};
        SaveChannelInfo(c);
    });
    ASSERT_TRUE(lab.started);
    // Channel 4 starts as an enabled type 3 in the loaded tables, so the cascade must clear it.
    ASSERT_EQ(lab->settings.ChannelSetup[4].Type, 3);
    lab.open();
    lab.click("StuffCascadeCheck");
    lab.ok();
    LoadChannelInfo(lab.console());
    const SettingsTables &t = lab->settings;
    EXPECT_EQ(t.ChannelSetup[4].Enabled, 0);
    EXPECT_EQ(t.ChannelSetup[4].Type, 0);
    EXPECT_EQ(t.ChannelSetup[9].Type, 0);
    EXPECT_EQ(t.ChannelSetup[10].Type, 3) << "a disabled channel stays";
    EXPECT_EQ(t.ChannelSetup[3].Type, 2);
    // The source panel follows at once: the channels taken out are no
    // source button's any more.
    for (int b = 1; b <= lab->panel.SourceButtonCount; ++b) {
        EXPECT_NE(lab->panel.SourceButtons[size_t(b)].Channel, 4) << b;
        EXPECT_NE(lab->panel.SourceButtons[size_t(b)].Channel, 9) << b;
    }
}

TEST(OptionOk, ANewHostVersionResetsTheDelaysAndTheChannelTables)
{
    OptionsLab lab([](Console &c) {
        c.options.OptVoqHostVer = 3;
        c.options.OptBoxType = 4;
    });
    ASSERT_TRUE(lab.started);
    // Each table file is first overwritten with one "old" line, so the check after the OK can tell
    // that it was rewritten.
    for (const char *file : {"ChannelInfo.Par", "VideoComb.Par", "MusicComb.Par"})
        lab.app.writeFile(QStringLiteral("ParFile/") + QLatin1String(file), "\"old\"\r\n");
    // 99 is a non-default delay, so the reset to 35 is visible.
    lab->hostlink.Delays.VoqSendDelay = 99;
    lab.open();
    lab.pick("VoqHostVerCombo", 3);
    lab.ok();
    EXPECT_EQ(lab->options.OptVoqHostVer, 4);
    EXPECT_EQ(lab->hostlink.Delays.VoqSendDelay, 35);
    EXPECT_TRUE(lab.parExists("DelayTime.Par"));
    for (const char *file : {"ChannelInfo.Par", "VideoComb.Par", "MusicComb.Par"})
        EXPECT_NE(lab.parFile(file), QByteArray("\"old\"\r\n")) << file;
    EXPECT_EQ(lab->settings.ChannelSetup[5].Type, 2);
    EXPECT_EQ(lab->settings.ChannelSetup[6].Type, 3);
}

// One changed check box is enough for the comparison to find a difference. The result is exactly
// one backup notice, the flag set, and the record saved again with the flag.
TEST(OptionOk, AChangedRecordForcesABackupAtTheNextStart)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    lab.open();
    lab.click("AddCheck");
    lab.ok();
    EXPECT_TRUE(lab->options.OptAdd);
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Force to backup system file for parameter modified.")});
    EXPECT_TRUE(lab->options.OptSysFileBackup);
    // The fifth line (index 4) of the saved record holds the flag as #TRUE#. The '\r' is left over
    // from splitting "\r\n" lines on '\n'.
    const QList<QByteArray> lines = lab.parFile("AdvanceOption.Par").split('\n');
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[4], QByteArray("#TRUE#\r")) << "the second save carries the backup flag";
}

// With OptFailureParModify stored on, a real change produces no notice and no backup flag, because
// the comparison is skipped.
TEST(OptionOk, NoComparisonWhileChangesAreIgnored)
{
    OptionsLab lab([](Console &c) { c.options.OptFailureParModify = true; });
    ASSERT_TRUE(lab.started);
    lab.open();
    lab.click("AddCheck");
    lab.ok();
    EXPECT_TRUE(lab.app.messages.isEmpty());
    EXPECT_FALSE(lab->options.OptSysFileBackup);
}

// Each value here is mapped on its way into the options rather than copied. ComCombo index 11
// becomes 12 while ZylNetComCombo index 0 stays 0. Stored type 9 falls back to 3. A greyed check
// is stored as off.
TEST(OptionOk, StoresWhatIsNotAPlainCopy)
{
    OptionsLab lab([](Console &c) {
        c.options.OptBoxType = 9;
        c.options.OptAdd = true;
        c.options.OptCom = 3;
    });
    ASSERT_TRUE(lab.started);
    AdvanceOptionDialog &d = lab.open();
    lab.pick("ComCombo", 11);
    lab.pick("ZylNetComCombo", 0);
    lab.pick("UsbDriverCombo", 23);
    lab.click("SaleDemoCheck");
    lab.click("RecEarSpyCheck");
    // Value 2 is the greyed state. It is written straight into the control model rather than set
    // by a click.
    d.controls.at(QStringLiteral("AddCheck")).value = 2;
    lab.ok();
    const AdvanceOptions &o = lab->options;
    EXPECT_EQ(o.OptCom, 12);
    EXPECT_EQ(o.OptZylNetCom, 0);
    EXPECT_EQ(o.OptBoxType, 3) << "a box type out of range is stored as the default shown";
    EXPECT_FALSE(o.OptAdd) << "a greyed box is off";
    EXPECT_EQ(o.OptRecEarSpy, QStringLiteral("True"));
    EXPECT_TRUE(o.OptUsbDriver.isEmpty()) << "stored, then emptied by the save";
    EXPECT_TRUE(o.OptSaleDemo);
    EXPECT_TRUE(lab->core.ScreenBroadcastLock);
    EXPECT_TRUE(lab->mainwin.MainWindow->windowTitle().endsWith(QStringLiteral(" (Lock the broadcasting screen)")));
    EXPECT_FALSE(o.OptZdbSystem);
}

TEST(OptionOk, ANewLanguageRetextsTheConsole)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    lab.open();
    lab.pick("LangCombo", 0);
    lab.ok();
    EXPECT_EQ(lab->options.OptTextLang, 1);
    EXPECT_FALSE(lab->runtime.ExamLetterMode);
    EXPECT_EQ(lab->texts.value("MStr_Message"), QString::fromUtf8("訊息"));
    // The teacher and class pictures' tips in the new language.
    EXPECT_EQ(lab->mainwinState.selectors.TeacherImageTip, QStringLiteral(" ") + lab->texts.value("MStr_Teacher") + QStringLiteral(" "));
    // The status bar's tooltips and the console's buttons in the new
    // language, at once.
    EXPECT_EQ(lab->mainwin.StatusPanelTip[1], lab->texts.value("MStr_MessageField"));
    EXPECT_EQ(lab->mainwin.StatusPanelTip[5], lab->texts.value("MStr_Date"));
    EXPECT_EQ(lab->panel.FunctionButton[2].ToolTip, lab->texts.value("MStr_Tuition"));
}

TEST(OptionOk, ADemonstrationOnASingleBoxHasNoSeatRanges)
{
    // Students 1 to 5 sit at the seats with boxes; a single-box
    // demonstration runs over none of them.
    for (const bool demo : {false, true}) {
        // Five seats each get a box code and a locate entry, and both tables are saved. Without
        // the demo, the seat range therefore ends at seat 5.
        OptionsLab lab([](Console &c) {
            for (int seat = 1; seat <= 5; ++seat) {
                c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
                c.seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
            }
            SaveBoxCodes(c, -1);
            SaveSiteLocate(c, -1);
        });
        ASSERT_TRUE(lab.started);
        lab.open();
        if (demo)
            lab.click("OneBoxDemoCheck");
        lab.ok();
        // The expected last seat is 5 from the saved setup, or 0 when the single-box demo leaves
        // no range at all.
        const QString last = demo ? QStringLiteral("0") : QStringLiteral("5");
        EXPECT_EQ(lab.app.console().download.LoadSeatTo, last.toInt()) << demo;
        EXPECT_EQ(lab.app.console().usbxfer.Collection.Submit.SeatLast, last.toInt()) << demo;
    }
}

} // namespace

// A console stopped at any moment of an OK that changes the seat count
// leaves a lab that starts: the record on disk says the new count before
// the first seat file of the old count goes. The kernel's record of the
// folder's changes, in their order, gives every moment one could stop at.
TEST(OptionOk, ANewSeatCountSavesTheRecordBeforeTheSeatFilesGo)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    // The seat files exist before the OK, so their removal shows up as events.
    ASSERT_TRUE(lab.parExists("BoxCode.Par"));
    const QString folder = lab.app.folder() + QStringLiteral("/ParFile");
    // The watch is non-blocking, so once the queued events are drained the read loop ends on -1
    // instead of waiting.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Moved-to and close-after-write catch the record being saved by rename or written in place.
    // Delete and moved-from catch a seat file leaving the folder.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                                  IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE),
              0);
    lab.open();
    lab.pick("SiteNumberCombo", 1);
    lab.ok();
    // Events from the whole OK are queued by now. Reading starts only after the OK returns, so the
    // queue holds the changes in the kernel's order.
    ASSERT_EQ(lab->core.SeatCount, 80);

    bool recordSaved = false;
    int seatFilesGone = 0;
    // The buffer is aligned for inotify_event, and each read returns whole events.
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            // Each record is the fixed header plus len bytes of padded name, so the cursor steps
            // past both.
            at += sizeof(inotify_event) + event->len;
            // A len of 0 means the event concerns the watched folder itself and carries no name.
            const QByteArray name(event->len ? event->name : "");
            if (name == "AdvanceOption.Par" && (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)))
                recordSaved = true;
            const bool seatFile = std::any_of(std::begin(SeatSettingsFiles), std::end(SeatSettingsFiles),
                                              [&](const char *file) { return name == file; });
            if (seatFile && (event->mask & (IN_DELETE | IN_MOVED_FROM))) {
                ++seatFilesGone;
                // This check runs at every seat-file event, so a seat file that left before the
                // first record save fails right here.
                EXPECT_TRUE(recordSaved) << name.constData() << " went while the record still said 64 seats";
            }
        }
    }
    ::close(watch);
    EXPECT_TRUE(recordSaved);
    // The count must be exactly one departure event per seat settings file.
    EXPECT_EQ(seatFilesGone, int(std::size(SeatSettingsFiles)));
}
