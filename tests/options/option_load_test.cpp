// The options dialog as it opens: every stored option in its control, the
// load rules applied, no control rule run before the first activation.
#include "options_fixture.h"

#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "options/advance_option_table.h"
#include "options/options_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// name also names the generated test; setUp edits the console before the dialog opens; shown maps
// control names to Shown's text for them, such as "\"COM 9\"" for a list's item or "on disabled"
// for a check box.
struct LoadCase {
    const char *name;
    std::function<void(Console &)> setUp;
    std::map<const char *, std::string> shown;
};

// Parameterised over LoadCases, so each case runs as a separate test.
class OptionLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(OptionLoad, ShowsTheStoredOptionsWithTheLoadRules)
{
    // A fresh bench for every case, so no case sees another's set-up.
    const LoadCase &c = GetParam();
    OptionsBench bench;
    c.setUp(bench.console());
    // open(false) leaves the dialog loading, so what is seen is the load rules alone, before any
    // activation runs the control rules.
    AdvanceOptionDialog &dialog = bench.open(false);
    // Only the listed controls are checked; the rest of the dialog is not compared.
    for (const auto &[control, shown] : c.shown)
        EXPECT_EQ(Shown(dialog, control), shown) << control;
}

// A set-up that changes nothing, for cases that check the bench's own values.
void none(Console &) {}

// E.g. ports 1 to 9 show with a blank ("COM 9") and 10 and up without ("COM12"); a zero network
// port shows "-"; 64 seats show " 8x8", 80 or any other count "10x8".
const LoadCase LoadCases[] = {
    {"ComPortsOneToNineCarryABlank", [](Console &c) { c.options.OptCom = 9; c.options.OptZylNetCom = 12; },
     {{"ComCombo", "\"COM 9\""}, {"ZylNetComCombo", "\"COM12\""}}},
    {"ComPortsFromTenHaveNone", [](Console &c) { c.options.OptCom = 10; c.options.OptZylNetCom = 0; },
     {{"ComCombo", "\"COM10\""}, {"ZylNetComCombo", "-"}}},
    {"EightByEight", [](Console &c) { c.options.OptSiteNumber = 64; }, {{"SiteNumberCombo", "\" 8x8\""}}},
    {"TenByEight", [](Console &c) { c.options.OptSiteNumber = 80; }, {{"SiteNumberCombo", "\"10x8\""}}},
    {"AnyOtherSeatCountIsTenByEight", [](Console &c) { c.options.OptSiteNumber = 72; },
     {{"SiteNumberCombo", "\"10x8\""}}},
    {"OneFixedDiskLeavesNothingToChoose", none, {{"WorkDriverCombo", "\"C:\" disabled"}}},
    {"AStoredDriveNotAmongTheDisksSelectsTheFirst",
     [](Console &c) {
         // With D: added and F: stored, F: is not a listed disk, so the first one, C:, is
         // selected.
         c.folders.FixedDrives[2] = QStringLiteral("D:");
         c.options.OptWorkDriver = QStringLiteral("F:");
     },
     {{"WorkDriverCombo", "\"C:\""}}},
    {"TheStoredDriveAmongTheDisks",
     [](Console &c) {
         // The stored D: is a listed disk and is selected, and with two disks the list stays
         // enabled.
         c.folders.FixedDrives[2] = QStringLiteral("D:");
         c.options.OptWorkDriver = QStringLiteral("D:");
     },
     {{"WorkDriverCombo", "\"D:\""}}},
    {"NoFixedDiskFoundListsTheWorkDrive",
     [](Console &c) {
         // Clearing slot 1 leaves no fixed disk, so the list holds only the stored E: and is
         // disabled.
         c.folders.FixedDrives[1].clear();
         c.options.OptWorkDriver = QStringLiteral("E:");
     },
     {{"WorkDriverCombo", "\"E:\" disabled"}}},
    {"UsbDriveZ", [](Console &c) { c.options.OptUsbDriver = QStringLiteral("Z:"); },
     {{"UsbDriverCombo", "\"Z:\" hidden"}}},
    {"NoUsbDriveSelectsTheEmptyItem", none, {{"UsbDriverCombo", "\"\" hidden"}}},
    {"BackupPendingKeepsTheCountsOpenAtAnyLevel",
     [](Console &c) {
         // A pending backup keeps its box ticked and disabled and leaves both counts open even at
         // level 3.
         c.options.OptBackupPending = true;
         c.mainwinState.SettingsLoginLevel = 3;
     },
     {{"SysFileBackupCheck", "on disabled"}, {"BoxNumberCombo", "\"1\""}, {"SiteNumberCombo", "\" 8x8\""}}},
    {"WithoutBackupLevelThreeCannotChangeTheCounts",
     [](Console &c) {
         c.options.OptBackupPending = false;
         // With no backup pending, level 3 locks both counts while the backup box shows its stored
         // off.
         c.mainwinState.SettingsLoginLevel = 3;
     },
     {{"SysFileBackupCheck", "off"}, {"BoxNumberCombo", "\"1\" disabled"}, {"SiteNumberCombo", "\" 8x8\" disabled"}}},
    {"WithoutBackupLevelTwoCanChangeThem",
     [](Console &c) {
         c.options.OptBackupPending = false;
         c.options.OptSysFileBackup = true;
         // Level 2 leaves the counts open and the backup box enabled with its stored on.
         c.mainwinState.SettingsLoginLevel = 2;
     },
     {{"SysFileBackupCheck", "on"}, {"BoxNumberCombo", "\"1\""}, {"SiteNumberCombo", "\" 8x8\""}}},
    {"ChineseOffersTheLanguageWindow",
     [](Console &c) {
         c.options.OptTextLang = 1;
         // Only language 1 enables the language-window box; 2 and 7 below force it off and
         // disabled though it is stored on.
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "on"}, {"LangCombo", "\"Chinese\""}}},
    {"EnglishDoesNot",
     [](Console &c) {
         c.options.OptTextLang = 2;
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "off disabled"}}},
    {"NorAFileLanguage",
     [](Console &c) {
         // Language 7 shows its own list entry and still disables the box.
         c.options.OptTextLang = 7;
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "off disabled"}, {"LangCombo", "\"Persian\""}}},
    {"BoxTypeOneOffersNoBoxFeatures",
     [](Console &c) {
         // Box type 1 clears and disables every listed box feature whatever was stored, and the
         // list shows "BT-110".
         c.options.OptBoxType = 1;
         c.options.OptVoqHostVer = 1;
         c.options.OptBoxCall = true;
         c.options.OptNetPhone = true;
         c.options.OptTranSys = true;
         c.options.OptPellar = true;
         c.options.OptSpyTalk = true;
         c.options.OptUsbControl = true;
         c.options.OptClassicTapeRec = true;
         c.options.OptSchoolNoCall = true;
     },
     {{"BoxCallCheck", "off disabled"}, {"TeacherDigRecorderCheck", "off disabled"},
      {"StudentDigRecorderCheck", "off disabled"}, {"StudentLcdDispCheck", "off disabled"},
      {"MaxAnswerCheck", "off disabled"}, {"ClassicTapeRecCheck", "off disabled"},
      {"DigTapeRecCheck", "off disabled"}, {"NetPhoneCheck", "off disabled"}, {"CallCenterCheck", "off disabled"},
      {"TuitionTrlCheck", "off disabled"}, {"AssignPlayCheck", "off disabled"}, {"EarExamCheck", "off disabled"},
      {"TranSysCheck", "off disabled"}, {"SchoolNoCallCheck", "off disabled"}, {"UsbControlCheck", "off disabled"},
      {"SpyTalkCheck", "off disabled"}, {"PellarCheck", "off disabled"}, {"BoxTypeCombo", "\"BT-110\""}}},
    {"BoxTypeTwoKeepsTheCassetteDeck",
     [](Console &c) {
         // Type 2 keeps the classic deck but clears and disables the digital deck and
         // SchoolNoCall.
         c.options.OptBoxType = 2;
         c.options.OptClassicTapeRec = true;
         c.options.OptDigTapeRec = true;
         c.options.OptSchoolNoCall = true;
     },
     {{"ClassicTapeRecCheck", "on"}, {"DigTapeRecCheck", "off disabled"}, {"SchoolNoCallCheck", "off disabled"}}},
    {"BoxTypeThreeKeepsTheDigitalDeck",
     [](Console &c) {
         // Type 3 is the reverse: the digital deck stays and the classic one is cleared.
         c.options.OptBoxType = 3;
         c.options.OptClassicTapeRec = true;
         c.options.OptDigTapeRec = true;
     },
     {{"ClassicTapeRecCheck", "off disabled"}, {"DigTapeRecCheck", "on"}}},
    {"BoxTypeFiveExcludesZylBoxes",
     [](Console &c) {
         // Type 5 disables ZylBox, SelVideoSur, UsbControl and SpyTalk, while Pellar keeps its
         // stored on.
         c.options.OptBoxType = 5;
         c.options.OptVoqHostVer = 4;
         c.options.OptPellar = true;
         c.options.OptVideoComb = true;
         c.options.OptSelVideoSur = true;
     },
     {{"ZylBoxCheck", "off disabled"}, {"PellarCheck", "on"}, {"SelVideoSurCheck", "off disabled"},
      {"UsbControlCheck", "off disabled"}, {"SpyTalkCheck", "off disabled"}}},
    {"BoxTypeFiveClearsWhatTheStoredZylBoxesCarried",
     [](Console &c) {
         // Even with ZylBox and StPc stored on, type 5 clears all they carried, the "True" text of
         // NullModeTeaching included.
         c.options.OptBoxType = 5;
         c.options.OptZylBox = true;
         c.options.OptStPc = true;
         c.options.OptDispTuitionEx = true;
         c.options.OptZylBeep = true;
         c.options.OptStudentOper = true;
         c.options.OptNullModeTeaching = QStringLiteral("True");
     },
     {{"ZylBoxCheck", "off disabled"}, {"ZylVerCombo", "\"V1\" disabled"}, {"DispTuitionExCheck", "off disabled"},
      {"ZylBeepCheck", "off disabled"}, {"StudentOperCheck", "off disabled"},
      {"NullModeTeachingCheck", "off disabled"}}},
    {"BoxTypeSixOffersTheUsbLockAndTheDiscreteListening",
     [](Console &c) {
         // Type 6 keeps UsbControl and SpyTalk on, disables Pellar and leaves ZylBox enabled.
         c.options.OptBoxType = 6;
         c.options.OptUsbControl = true;
         c.options.OptSpyTalk = true;
         c.options.OptPellar = true;
     },
     {{"UsbControlCheck", "on"}, {"SpyTalkCheck", "on"}, {"PellarCheck", "off disabled"},
      {"ZylBoxCheck", "off"}}},
    {"ZylBoxesWithStudentPcsOfferTheirOptions",
     [](Console &c) {
         // With ZylBox and StPc on, the "True" text reads as ticked, and ZylVerCombo stays
         // disabled at load.
         c.options.OptZylBox = true;
         c.options.OptStPc = true;
         c.options.OptNullModeTeaching = QStringLiteral("True");
         c.options.OptZylBeep = true;
     },
     {{"NullModeTeachingCheck", "on"}, {"ZylBeepCheck", "on"}, {"ZylVerCombo", "\"V1\" disabled"}}},
    {"WithoutZylBoxesTheModelessTeachingIsOff",
     [](Console &c) { c.options.OptNullModeTeaching = QStringLiteral("True"); },
     {{"NullModeTeachingCheck", "off disabled"}}},
    {"CascadedContentPcsForceTheControlPcKey",
     [](Console &c) {
         // A cascade forces DispControlPc on and disables it, over the stored off.
         c.options.OptStuffCascade = true;
         c.options.OptDispControlPc = false;
     },
     {{"DispControlPcCheck", "on disabled"}}},
    {"TheRecordingModuleBringsItsDisplayAndTheTeachersModule",
     [](Console &c) {
         // The student module on type 2 turns on the LCD display and the teacher's module, though
         // both were stored off.
         c.options.OptBoxType = 2;
         c.options.OptStudentDigRecorder = true;
         c.options.OptStudentLcdDisp = false;
         c.options.OptTeacherDigRecorder = false;
     },
     {{"StudentLcdDispCheck", "on"}, {"TeacherDigRecorderCheck", "on"}}},
    {"WithoutTheRecordingModuleNoBoxOperationNorForcedCollection",
     [](Console &c) {
         // Without the student module AssignPlay is cleared and disabled, and ForceExamOneGet
         // reads off though stored on, yet stays enabled.
         c.options.OptStudentDigRecorder = false;
         c.options.OptAssignPlay = true;
         c.options.OptForceExamOneGet = true;
     },
     {{"AssignPlayCheck", "off disabled"}, {"ForceExamOneGetCheck", "off"}}},
    {"AQuizExcludesTheListeningTestAtLoad",
     [](Console &c) {
         // AnonExam on clears and disables EarExam and is itself shown on and disabled; ExamOneSta
         // and the colour partition keep their on.
         c.options.OptAnonExam = true;
         c.options.OptEarExam = true;
         c.options.OptExamOneSta = true;
         c.options.OptSiteLocateColorPartition = true;
     },
     {{"EarExamCheck", "off disabled"}, {"AnonExamCheck", "on disabled"}, {"ExamOneStaCheck", "on"},
      {"SiteLocateColorPartitionCheck", "on"}}},
    {"AListeningTestExcludesTheStatistics",
     [](Console &c) {
         // With AnonExam off, EarExam stays on but disabled and clears ExamOneSta and, with 2
         // boxes, TeamScore.
         c.options.OptAnonExam = false;
         c.options.OptEarExam = true;
         c.options.OptExamOneSta = true;
         c.options.OptBoxNumber = 2;
         c.options.OptTeamScore = true;
     },
     {{"EarExamCheck", "on disabled"}, {"ExamOneStaCheck", "off disabled"}, {"TeamScoreCheck", "off disabled"}}},
    {"AnIncompleteSeatLocateCodeHidesTheSeatLocateOptions",
     [](Console &c) {
         // A single seat row set to "?" turns both seat-locate boxes off and disables them, though
         // both are stored on.
         c.seats.SeatLocate[17].Row = QStringLiteral("?");
         c.options.OptDispSiteLocate = 1;
         c.options.OptSiteLocateColorPartition = true;
     },
     {{"DispSiteLocateCheck", "off disabled"}, {"SiteLocateColorPartitionCheck", "off disabled"}}},
    {"NoBoxCodesHideThemToo",
     [](Console &c) {
         // Clearing one box code does the same to DispSiteLocate.
         c.seats.BoxCodes[1].Voq1.clear();
         c.options.OptDispSiteLocate = 1;
     },
     {{"DispSiteLocateCheck", "off disabled"}}},
    {"TheSeatLabelModeGoesInAsItsByte", [](Console &c) { c.options.OptDispSiteLocate = 1; },
     {{"DispSiteLocateCheck", "on"}}},
    {"TextOptionsReadTrue",
     [](Console &c) {
         // These options are held as text, and "True" reads as ticked.
         c.options.OptRecEarSpy = QStringLiteral("True");
         c.options.OptRecTeamNo = QStringLiteral("True");
     },
     {{"RecEarSpyCheck", "on"}, {"RecTeamNoCheck", "on"}}},
    {"SeveralBoxesPerChannelFixTheTeams",
     [](Console &c) {
         // Three boxes per channel force EtSelf on and BgSelf off, clear NetPhone and RecTeamNo,
         // and disable all four.
         c.options.OptBoxNumber = 3;
         c.options.OptEtSelf = true;
         c.options.OptNetPhone = true;
         c.options.OptRecTeamNo = QStringLiteral("True");
     },
     {{"EtSelfCheck", "on disabled"}, {"BgSelfCheck", "off disabled"}, {"NetPhoneCheck", "off disabled"},
      {"RecTeamNoCheck", "off disabled"}, {"BoxNumberCombo", "\"3\""}}},
    {"SkippedHardwareOffersSimulatedAnswers",
     [](Console &c) {
         // Skipping hardware clears and disables History and OneBoxDemo, while ExamAnsSim keeps
         // its stored on.
         c.options.OptSkipHardware = true;
         c.options.OptHistory = true;
         c.options.OptExamAnsSim = true;
     },
     {{"HistoryCheck", "off disabled"}, {"OneBoxDemoCheck", "off disabled"}, {"ExamAnsSimCheck", "on"}}},
    {"AStoredValueOutsideItsListShowsTheDefault",
     [](Console &c) {
         // Every value is outside its list, so each list shows its default: "BT-130", "COM 1",
         // "Window XP", 1 box; port 30 shows "-" like port 0.
         c.options.OptBoxType = 9;
         c.options.OptCom = 0;
         c.options.OptSystem = 7;
         c.options.OptBoxNumber = 12;
         c.options.OptZylNetCom = 30;
     },
     {{"BoxTypeCombo", "\"BT-130\""}, {"ComCombo", "\"COM 1\""}, {"SystemCombo", "\"Window XP\""},
      {"BoxNumberCombo", "\"1\""}, {"ZylNetComCombo", "-"}}},
    {"HiddenControlsCarryTheirOptions", [](Console &c) { c.options.OptBetterRec = true; },
     {{"BetterRecCheck", "on hidden"}, {"UsbDriverCombo", "\"\" hidden"}}},
    {"DesignDisabledBoxes", [](Console &c) { c.options.OptAnonExam = false; },
     {{"AnonExamCheck", "off disabled"}, {"ZylVerCombo", "\"V1\" disabled"}}},
};

// The printer names each generated test after its case, so gtest needs every name unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OptionLoad, ::testing::ValuesIn(LoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OptionLoadState, OpensOnTheTabLastUsedInThisRun)
{
    OptionsBench bench;
    // The first open in a run starts on tab 0; unload(3) records tab 3 and the next open starts
    // there.
    EXPECT_EQ(bench.open().tab, 0);
    bench.dialog().unload(3);
    EXPECT_EQ(bench.open().tab, 3);
}

TEST(OptionLoadState, NoRuleRunsBeforeTheFirstActivation)
{
    OptionsBench bench;
    // Version 1 with box type 3 is a pairing the rules change on activation; at load it shows as
    // stored.
    bench->options.OptVoqHostVer = 1;
    bench->options.OptBoxType = 3;
    AdvanceOptionDialog &dialog = bench.open(false);
    EXPECT_TRUE(dialog.loading);
    EXPECT_EQ(Shown(dialog, "BoxTypeCombo"), "\"BT-130\"");
    EXPECT_EQ(dialog.controls.at(QStringLiteral("BoxTypeCombo")).tooltip,
              QString::fromUtf8("  VOQ-KA\u3001KAN\u3001KB\u3001KC  "));
    // Code that changes a control while loading runs no rule either.
    dialog.setValue(QStringLiteral("SpeakerCheck"), 1);
    EXPECT_EQ(Shown(dialog, "TalkSpeakerCheck"), "off disabled");

    // The first activation runs the rules: the type drops to "BT-110" for version 1, the tooltip
    // narrows, and StudentDigRecorder is cleared and disabled.
    dialog.activate();
    EXPECT_FALSE(dialog.loading);
    EXPECT_EQ(Shown(dialog, "BoxTypeCombo"), "\"BT-110\"");
    EXPECT_EQ(Shown(dialog, "VoqHostVerCombo"), "\"V1 (HQ51)\"");
    EXPECT_EQ(dialog.controls.at(QStringLiteral("BoxTypeCombo")).tooltip, QStringLiteral("  VOQ-KA  "));
    EXPECT_EQ(Shown(dialog, "StudentDigRecorderCheck"), "off disabled");
}

TEST(OptionLoadState, KeepsTheLoadTimeCopiesAndTheArrangement)
{
    OptionsBench bench;
    // Each value with an Old copy is set here so its copy can be checked once the dialog has
    // loaded.
    AdvanceOptions &o = bench->options;
    o.OptSiteNumber = 80;
    o.OptBoxType = 4;
    o.OptZylVer = 2;
    o.OptSystem = 5;
    o.OptStuffCascade = true;
    o.OptTeacherDigRecorder = false;
    o.OptStudentDigRecorder = false;
    o.OptVoqHostVer = 3;
    o.OptSiteArrange = 2;
    // The dialog state starts at 4, and opening overwrites it with the stored 2, which the list
    // shows as "Horizontal+Right".
    bench->optionDialogs.OptionSiteArrange = 4;
    const AdvanceOptionDialog &d = bench.open(false);
    EXPECT_EQ(d.OldSiteNumber, 80);
    EXPECT_EQ(d.OldBoxType, 4);
    EXPECT_EQ(d.OldZylVer, 2);
    EXPECT_EQ(d.OldSystem, 5);
    EXPECT_TRUE(d.OldStuffCascade);
    EXPECT_FALSE(d.OldTeacherDigRecorder);
    EXPECT_FALSE(d.OldStudentDigRecorder);
    EXPECT_EQ(d.OldVoqHostVer, 3);
    EXPECT_EQ(bench->optionDialogs.OptionSiteArrange, 2);
    EXPECT_EQ(Shown(d, "SiteArrangeCombo"), "\"Horizontal+Right\"");
    // Item 8 carries data 9, so for this item the stored language number differs from the list
    // index.
    EXPECT_EQ(d.controls.at(QStringLiteral("LangCombo")).items.at(8), QStringLiteral("Finnish"));
    EXPECT_EQ(d.controls.at(QStringLiteral("LangCombo")).itemData.at(8), 9);
}

} // namespace
