// The options dialog without advanced rights as it opens and as its rules
// keep the options consistent: what each control shows of the stored
// record after the load rules, what a click or pick changes in turn, and
// what closing it undoes.
#include "options_fixture.h"

#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "options/option_texts.h"
#include "platform/stored_color.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// One load scenario: a name that becomes the test name, a setup applied to the console before the
// dialog opens, and the expected Shown text for each listed control.
struct LoadCase {
    const char *name;
    std::function<void(Console &)> setUp;
    // Keyed by pointer to a string literal, so the map orders entries by address; only iteration
    // is used, never lookup by text.
    std::map<const char *, std::string> shown;
};

class PartOptionLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PartOptionLoad, ShowsTheStoredOptionsWithItsLoadRules)
{
    const LoadCase &c = GetParam();
    OptionsBench bench;
    c.setUp(bench.console());
    PartOptionDialog &dialog = bench.openPart(false);
    // Only the listed controls are compared. In the expectations, a combo shows its quoted item or
    // - for no selection, and a check shows on or off; either is followed by disabled when the
    // control is disabled.
    for (const auto &[control, shown] : c.shown)
        EXPECT_EQ(Shown(dialog, control), shown) << control;
}

// Setup for cases that test the dialog on the bench's untouched options.
void none(Console &) {}

const LoadCase LoadCases[] = {
    {"ComPortsAndTheCountsThatCannotChange",
     [](Console &c) {
         // COM 9 shows with a space while COM10 shows without one (next case); ZylNet port 0
         // selects nothing; 64 seats show as 8x8; the box-count and Zyl version combos load
         // disabled.
         c.options.OptCom = 9;
         c.options.OptZylNetCom = 0;
         c.options.OptSiteNumber = 64;
         c.options.OptBoxNumber = 1;
     },
     {{"ComCombo", "\"COM 9\""}, {"ZylNetComCombo", "-"}, {"SiteNumberCombo", "\" 8x8\""},
      {"BoxNumberCombo", "\"1\" disabled"}, {"ZylVerCombo", "\"V1\" disabled"}}},
    {"PortTenAndEightySeats",
     [](Console &c) {
         // Ports 10 and 20 print as COM10 and COM20, and 80 seats show as 10x8.
         c.options.OptCom = 10;
         c.options.OptZylNetCom = 20;
         c.options.OptSiteNumber = 80;
     },
     {{"ComCombo", "\"COM10\""}, {"ZylNetComCombo", "\"COM20\""}, {"SiteNumberCombo", "\"10x8\""}}},
    {"UsbDriveZIsTheLastItem", [](Console &c) { c.options.OptUsbDriver = QStringLiteral("Z:"); },
     {{"UsbDriverCombo", "\"Z:\""}}},
    {"NoUsbDriveIsTheEmptyItem", none, {{"UsbDriverCombo", "\"\""}}},
    {"AnUnknownUsbDriveSelectsNothing", [](Console &c) { c.options.OptUsbDriver = QStringLiteral("B:"); },
     {{"UsbDriverCombo", "-"}}},
    {"OneFixedDiskLeavesNothingToChoose", none, {{"WorkDriverCombo", "\"C:\" disabled"}}},
    {"AWorkDriveNotAmongTheDisksSelectsTheFirst",
     [](Console &c) {
         // With D: added beside the single C:, the stored work drive F: is not in the list, so the
         // first disk, C:, is selected.
         c.folders.FixedDrives[2] = QStringLiteral("D:");
         c.options.OptWorkDriver = QStringLiteral("F:");
     },
     {{"WorkDriverCombo", "\"C:\""}}},
    {"ABackupOwedIsTickedAndFixed",
     [](Console &c) {
         // A pending backup shows the system-file backup ticked and disabled even though
         // OptSysFileBackup is stored false.
         c.options.OptBackupPending = true;
         c.options.OptSysFileBackup = false;
     },
     {{"SysFileBackupCheck", "on disabled"}}},
    {"EnglishRefusesTheLanguageWindow",
     [](Console &c) {
         // Language 2 loads the language-window check off and disabled despite OptShowLangForm;
         // language 6 leaves it enabled but off, and language 1 shows it as stored.
         c.options.OptTextLang = 2;
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "off disabled"}}},
    {"RussianLeavesItOpenButUnticked",
     [](Console &c) {
         c.options.OptTextLang = 6;
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "off"}, {"LangCombo", "\"Russian\""}}},
    {"ChineseShowsItAsStored",
     [](Console &c) {
         c.options.OptTextLang = 1;
         c.options.OptShowLangForm = true;
     },
     {{"LangFormCheck", "on"}}},
    {"BoxTypeOneTakesTheBoxFeaturesAway",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // Box type 1 on host version 1 loads each listed box feature off and disabled, whatever
         // was stored.
         o.OptBoxType = 1;
         o.OptVoqHostVer = 1;
         o.OptBoxCall = o.OptTeacherDigRecorder = o.OptStudentDigRecorder = o.OptStudentLcdDisp = true;
         o.OptMaxAnswer = o.OptClassicTapeRec = o.OptDigTapeRec = o.OptNetPhone = o.OptCallCenter = true;
         o.OptTuitionTrl = o.OptAssignPlay = o.OptEarExam = o.OptTranSys = o.OptSchoolNoCall = true;
         o.OptCall = true;
     },
     {{"BoxCallCheck", "off disabled"}, {"TeacherDigRecorderCheck", "off disabled"},
      {"StudentDigRecorderCheck", "off disabled"}, {"StudentLcdDispCheck", "off disabled"},
      {"MaxAnswerCheck", "off disabled"}, {"ClassicTapeRecCheck", "off disabled"},
      {"DigTapeRecCheck", "off disabled"}, {"NetPhoneCheck", "off disabled"}, {"CallCenterCheck", "off disabled"},
      {"TuitionTrlCheck", "off disabled"}, {"AssignPlayCheck", "off disabled"}, {"EarExamCheck", "off disabled"},
      {"TranSysCheck", "off disabled"}, {"SchoolNoCallCheck", "off disabled"}}},
    {"BoxTypeTwoHasNoDigitalTapeDeckNorSchoolNumberCall",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // Type 2 disables the digital deck and school-number call but keeps the classic deck and
         // maximum answer as stored.
         o.OptBoxType = 2;
         o.OptVoqHostVer = 2;
         o.OptCall = o.OptDigTapeRec = o.OptSchoolNoCall = o.OptClassicTapeRec = o.OptMaxAnswer = true;
     },
     {{"DigTapeRecCheck", "off disabled"}, {"SchoolNoCallCheck", "off disabled"}, {"ClassicTapeRecCheck", "on"},
      {"MaxAnswerCheck", "on"}}},
    {"BoxTypeFiveLeavesZylVideoAndPellarAsStored",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // Type 5 disables USB control, spy talk and both tape decks, while the Zyl box, video
         // surveillance and Pellar checks load as stored.
         o.OptBoxType = 5;
         o.OptVoqHostVer = 4;
         o.OptZylBox = o.OptVideoComb = o.OptSelVideoSur = o.OptPellar = true;
         o.OptUsbControl = o.OptSpyTalk = o.OptClassicTapeRec = o.OptDigTapeRec = true;
     },
     {{"UsbControlCheck", "off disabled"}, {"SpyTalkCheck", "off disabled"}, {"ZylBoxCheck", "on"},
      {"SelVideoSurCheck", "on"}, {"PellarCheck", "on"}, {"ClassicTapeRecCheck", "off disabled"},
      {"DigTapeRecCheck", "off disabled"}}},
    {"TwoBoxesASeat",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // With two boxes a seat, block teams, the phone and team-number recording load off and
         // disabled; EtSelf stays on but disabled, BgSelf is off and disabled, and team scores and
         // fixed exams keep their stored value.
         o.OptBoxNumber = 2;
         o.OptSelfDefBlock = o.OptNetPhone = o.OptEtSelf = o.OptTeamScore = o.OptExamFix = true;
         o.OptRecTeamNo = QStringLiteral("True");
         o.OptBgSelf = false;
     },
     {{"SelfDefBlockCheck", "off disabled"}, {"NetPhoneCheck", "off disabled"},
      {"RecTeamNoCheck", "off disabled"}, {"EtSelfCheck", "on disabled"}, {"BgSelfCheck", "off disabled"},
      {"TeamScoreCheck", "on"}, {"ExamFixCheck", "on"}}},
    {"OneBoxASeat",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // With one box a seat, ExamFix, FixColor and TeamScore are forced off and disabled, while
         // SelfDefBlock and EtSelf stay as stored.
         o.OptBoxNumber = 1;
         o.OptSelfDefBlock = o.OptExamFix = o.OptFixColor = o.OptTeamScore = o.OptEtSelf = true;
     },
     {{"ExamFixCheck", "off disabled"}, {"FixColorCheck", "off disabled"}, {"TeamScoreCheck", "off disabled"},
      {"SelfDefBlockCheck", "on"}, {"EtSelfCheck", "on"}}},
    {"TheStudentRecorderBringsTheDisplayAndTheTeacherRecorder",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // A stored student recorder turns the LCD display and the teacher recorder on at load,
         // and forced collection keeps its stored value.
         o.OptStudentDigRecorder = true;
         o.OptStudentLcdDisp = o.OptTeacherDigRecorder = false;
         o.OptForceExamOneGet = true;
     },
     {{"StudentLcdDispCheck", "on"}, {"TeacherDigRecorderCheck", "on"}, {"ForceExamOneGetCheck", "on"}}},
    {"ForcedCollectionNeedsTheStudentRecorder",
     [](Console &c) {
         // Without the student recorder, forced collection loads off but stays enabled, and
         // assigned play is disabled.
         c.options.OptStudentDigRecorder = false;
         c.options.OptForceExamOneGet = true;
     },
     {{"ForceExamOneGetCheck", "off"}, {"AssignPlayCheck", "off disabled"}}},
    {"AnonymousExamClearsTheListeningExam",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // Anonymous exam forces the listening exam off, while the one-station exam stays on.
         o.OptStudentDigRecorder = o.OptAnonExam = o.OptEarExam = o.OptExamOneSta = true;
     },
     {{"EarExamCheck", "off"}, {"ExamOneStaCheck", "on"}}},
    {"NoZylBoxesNoZylFeatures",
     [](Console &c) {
         AdvanceOptions &o = c.options;
         // Without Zyl boxes, all four Zyl-dependent checks load off and disabled, including the
         // string-valued NullModeTeaching.
         o.OptZylBox = false;
         o.OptDispTuitionEx = o.OptZylBeep = o.OptStudentOper = true;
         o.OptNullModeTeaching = QStringLiteral("True");
     },
     {{"DispTuitionExCheck", "off disabled"}, {"ZylBeepCheck", "off disabled"},
      {"StudentOperCheck", "off disabled"}, {"NullModeTeachingCheck", "off disabled"}}},
};

// The empty prefix and the name generator run each case under its LoadCase name, so names must
// stay unique and usable as gtest names.
INSTANTIATE_TEST_SUITE_P(, PartOptionLoad, ::testing::ValuesIn(LoadCases),
                         [](const ::testing::TestParamInfo<LoadCase> &info) { return info.param.name; });

TEST(PartOptionRules, HostVersionOneTakesTheBoxTypeAndItsFeaturesDown)
{
    OptionsBench bench;
    AdvanceOptions &o = bench->options;
    o.OptVoqHostVer = 4;
    o.OptBoxType = 4;
    o.OptStudentDigRecorder = o.OptTeacherDigRecorder = o.OptStudentLcdDisp = o.OptMaxAnswer = true;
    o.OptCallCenter = o.OptTranSys = true;
    PartOptionDialog &d = bench.openPart();
    // Picking the first host version drops the box type to BT-110 and turns the listed features
    // off and disabled, NetPhone included although it was never set.
    d.pick(QStringLiteral("VoqHostVerCombo"), 0);
    for (const char *off : {"StudentDigRecorderCheck", "TeacherDigRecorderCheck", "StudentLcdDispCheck",
                            "MaxAnswerCheck", "CallCenterCheck", "NetPhoneCheck", "TranSysCheck"})
        EXPECT_EQ(Shown(d, off), "off disabled") << off;
    EXPECT_EQ(Shown(d, "BoxTypeCombo"), "\"BT-110\"");
    // The box-type tooltip follows the new type as well.
    EXPECT_EQ(d.controls.at(QStringLiteral("BoxTypeCombo")).tooltip, QStringLiteral("  VOQ-KA  "));
}

TEST(PartOptionRules, BoxTypeThreeOnHostOneEndsOnHostFourAndTypeFour)
{
    OptionsBench bench;
    bench->options.OptVoqHostVer = 1;
    bench->options.OptBoxType = 1;
    PartOptionDialog &d = bench.openPart();
    // Picking item 2 of the box-type combo on host 1 moves both combos, to V4 (VOQQA) and BT-140,
    // while refusedRules must stay 0.
    d.pick(QStringLiteral("BoxTypeCombo"), 2);
    EXPECT_EQ(Shown(d, "VoqHostVerCombo"), "\"V4 (VOQQA)\"");
    EXPECT_EQ(Shown(d, "BoxTypeCombo"), "\"BT-140\"");
    EXPECT_EQ(Shown(d, "UsbControlCheck"), "off");
    EXPECT_EQ(Shown(d, "SpyTalkCheck"), "off");
    EXPECT_EQ(Shown(d, "DigTapeRecCheck"), "off disabled");
    EXPECT_EQ(Shown(d, "MaxAnswerCheck"), "on");
    EXPECT_EQ(d.refusedRules, 0);
}

TEST(PartOptionRules, BoxTypeFiveDropsTheZylBoxesAndOffersPellarUntilAnotherType)
{
    OptionsBench bench;
    AdvanceOptions &o = bench->options;
    o.OptVoqHostVer = 4;
    o.OptBoxType = 4;
    o.OptZylBox = o.OptStPc = o.OptDispTuitionEx = o.OptZylBeep = o.OptStudentOper = true;
    o.OptNullModeTeaching = QStringLiteral("True");
    o.OptVideoComb = o.OptSelVideoSur = o.OptNetworkLink = true;
    PartOptionDialog &d = bench.openPart();
    // Item 4 turns off and disables the Zyl features, video surveillance, USB control and spy
    // talk, unticks the network link and offers Pellar unticked, so a click can tick it.
    d.pick(QStringLiteral("BoxTypeCombo"), 4);
    for (const char *off : {"ZylBoxCheck", "DispTuitionExCheck", "ZylBeepCheck", "StudentOperCheck",
                            "NullModeTeachingCheck", "SelVideoSurCheck", "UsbControlCheck", "SpyTalkCheck"})
        EXPECT_EQ(Shown(d, off), "off disabled") << off;
    EXPECT_EQ(Shown(d, "NetworkLinkCheck"), "off");
    EXPECT_EQ(Shown(d, "PellarCheck"), "off");
    d.click(QStringLiteral("PellarCheck"));
    EXPECT_EQ(Shown(d, "PellarCheck"), "on");

    // Moving back to item 2 disables Pellar again and re-enables the Zyl box unticked.
    d.pick(QStringLiteral("BoxTypeCombo"), 2);
    EXPECT_EQ(Shown(d, "PellarCheck"), "off disabled");
    EXPECT_EQ(Shown(d, "ZylBoxCheck"), "off");
    // Types 1 to 3 open both tape decks again, unticked.
    EXPECT_EQ(Shown(d, "DigTapeRecCheck"), "off");
    EXPECT_EQ(Shown(d, "ClassicTapeRecCheck"), "off");
}

TEST(PartOptionRules, TapeDecksFollowTheBoxType)
{
    struct Case {
        int type;
        const char *classic, *digital;
    };
    // Types 1 and 2 close a deck first, then types 1 to 3 open both again.
    for (const Case &c : {Case{1, "off", "off"}, Case{2, "off", "off"}, Case{4, "off disabled", "off disabled"}}) {
        SCOPED_TRACE(c.type);
        OptionsBench bench;
        bench->options.OptVoqHostVer = 4;
        bench->options.OptBoxType = 3;
        PartOptionDialog &d = bench.openPart();
        d.pick(QStringLiteral("BoxTypeCombo"), c.type - 1);
        EXPECT_EQ(Shown(d, "ClassicTapeRecCheck"), c.classic);
        EXPECT_EQ(Shown(d, "DigTapeRecCheck"), c.digital);
    }
}

TEST(PartOptionRules, LeavingTheCallCentreBringsThePhoneBackOnlyWhereItIsOffered)
{
    {
        OptionsBench bench;
        bench->options.OptBoxType = 4;
        bench->options.OptVoqHostVer = 4;
        bench->options.OptCallCenter = true;
        PartOptionDialog &d = bench.openPart();
        // The first click clears the stored call centre and ticks the phone; the second ticks the
        // call centre again and clears the phone.
        d.click(QStringLiteral("CallCenterCheck"));
        EXPECT_EQ(Shown(d, "NetPhoneCheck"), "on");
        d.click(QStringLiteral("CallCenterCheck"));
        EXPECT_EQ(Shown(d, "NetPhoneCheck"), "off");
    }
    {
        OptionsBench bench;
        bench->options.OptBoxType = 1;
        bench->options.OptVoqHostVer = 1;
        PartOptionDialog &d = bench.openPart();
        EXPECT_EQ(Shown(d, "CallCenterCheck"), "off disabled");
        // Setting the disabled check by value still runs its rule, yet the phone stays off and
        // disabled on box type 1.
        d.setValue(QStringLiteral("CallCenterCheck"), 1);
        d.setValue(QStringLiteral("CallCenterCheck"), 0);
        EXPECT_EQ(Shown(d, "NetPhoneCheck"), "off disabled") << "box type 1 has no phone";
    }
}

TEST(PartOptionRules, TheRecordersTickAndClearEachOther)
{
    OptionsBench bench;
    bench->options.OptBoxType = 4;
    bench->options.OptVoqHostVer = 4;
    bench->options.OptStudentDigRecorder = bench->options.OptTeacherDigRecorder = false;
    PartOptionDialog &d = bench.openPart();
    // Ticking the student recorder also ticks the teacher recorder, the LCD display and assigned
    // play; clearing the teacher recorder then clears the student recorder and display, and
    // disables assigned play.
    d.click(QStringLiteral("StudentDigRecorderCheck"));
    EXPECT_EQ(Shown(d, "TeacherDigRecorderCheck"), "on");
    EXPECT_EQ(Shown(d, "StudentLcdDispCheck"), "on");
    EXPECT_EQ(Shown(d, "AssignPlayCheck"), "on");
    d.click(QStringLiteral("TeacherDigRecorderCheck"));
    EXPECT_EQ(Shown(d, "StudentDigRecorderCheck"), "off");
    EXPECT_EQ(Shown(d, "StudentLcdDispCheck"), "off");
    EXPECT_EQ(Shown(d, "AssignPlayCheck"), "off disabled");
    EXPECT_EQ(d.focus, QStringLiteral("TempText"));
}

// The box count cannot be picked here; set by code, its rule still runs,
// and it differs from the full dialog's.
TEST(PartOptionRules, ABoxCountAboveOneDropsTheBlockTeamsAndTicksTeamScoresAfterAForeignPick)
{
    OptionsBench bench;
    bench->options.OptTextLang = 1;
    bench->options.OptBoxNumber = 1;
    bench->options.OptSelfDefBlock = true;
    PartOptionDialog &d = bench.openPart();
    // The language pick comes first, since the rule checked next is the one that runs after a
    // foreign pick.
    d.pick(QStringLiteral("LangCombo"), 1);
    // Count 2 is set by value, as the combo cannot be picked here; the control is marked with
    // ChangedMarkColor.
    d.setValue(QStringLiteral("BoxNumberCombo"), 2);
    EXPECT_EQ(Shown(d, "SelfDefBlockCheck"), "off disabled");
    EXPECT_EQ(Shown(d, "TeamScoreCheck"), "on");
    EXPECT_EQ(d.controls.at(QStringLiteral("BoxNumberCombo")).backColor, ChangedMarkColor);
    // Back at 0, block teams are enabled again but unticked, BgSelf is ticked, team scores are
    // disabled, and the mark goes back to SysWindowColor.
    d.setValue(QStringLiteral("BoxNumberCombo"), 0);
    EXPECT_EQ(Shown(d, "SelfDefBlockCheck"), "off");
    EXPECT_EQ(Shown(d, "BgSelfCheck"), "on");
    EXPECT_EQ(Shown(d, "TeamScoreCheck"), "off disabled");
    EXPECT_EQ(d.controls.at(QStringLiteral("BoxNumberCombo")).backColor, SysWindowColor);
    d.unload(0);
}

TEST(PartOptionRules, ClosingAfterPreviewingEnglishBringsTheStoredLanguageBack)
{
    OptionsBench bench;
    Console &c = bench.console();
    c.options.OptTextLang = 1;
    // Chinese texts and font are loaded first, as the reference for what closing must bring back.
    RestoreStoredLanguage(c);
    const QString chineseOk = c.texts.value("MStr_Ok");
    const QFont chineseFont = LanguageFont(c);
    PartOptionDialog &d = bench.openPart();
    // Picking item 1 previews English at once: the OK text changes and foreignLangPicked is set.
    d.pick(QStringLiteral("LangCombo"), 1);
    EXPECT_EQ(c.texts.value("MStr_Ok"), QStringLiteral("OK"));
    EXPECT_TRUE(d.foreignLangPicked);
    EXPECT_EQ(Shown(d, "LangFormCheck"), "off disabled");
    // Unloading without OK must leave OptTextLang at 1 and restore the stored language's texts and
    // font.
    d.unload(d.tab);
    EXPECT_EQ(c.options.OptTextLang, 1);
    EXPECT_EQ(c.texts.value("MStr_Ok"), chineseOk);
    EXPECT_EQ(LanguageFont(c), chineseFont);
}

TEST(PartOptionRules, TheLastUpdateLineOnlyInChinese)
{
    OptionsBench bench;
    bench->options.OptLastUpdateUser = 0;
    PartOptionDialog &english = bench.openPart();
    // With an English dialog, a right click on OK leaves the last-update label hidden.
    english.rightClickOk();
    EXPECT_FALSE(english.lastLabelVisible);
    bench->options.OptTextLang = 1;
    PartOptionDialog &chinese = bench.openPart();
    chinese.rightClickOk();
    EXPECT_TRUE(chinese.lastLabelVisible);
    // With OptLastUpdateUser 0 the caption ends in ?, and a second right click leaves it
    // unchanged.
    EXPECT_EQ(chinese.lastLabelCaption, QStringLiteral("[ \u6700\u5f8c\u66f4\u65b0 ]   ?"));
    chinese.rightClickOk();
    EXPECT_EQ(chinese.lastLabelCaption, QStringLiteral("[ \u6700\u5f8c\u66f4\u65b0 ]   ?"));
}

} // namespace
