// The options dialog's interlocks: what a click or a pick changes of the
// other controls, the change marks, the language preview, and the box type
// with the host version.
#include "options_fixture.h"

#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "options/advance_option_rules.h"
#include "options/options_state.h"
#include "texts/language_loading.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Expect = std::map<const char *, std::string>;

// Compares the text each named control shows, such as "on", "off disabled" or a quoted combo item,
// and names the control in any failure.
void expectShown(const AdvanceOptionDialog &dialog, const Expect &expected)
{
    for (const auto &[control, shown] : expected)
        EXPECT_EQ(Shown(dialog, control), shown) << control;
}

QString q(const char *name)
{
    return QString::fromLatin1(name);
}

// Each test starts from box type 3 and host version 2 with no pending backup. It adjusts further
// options itself and then opens the dialog.
class OptionRules : public ::testing::Test {
protected:
    OptionRules()
    {
        AdvanceOptions &o = bench->options;
        o.OptBackupPending = false;
        o.OptBoxType = 3;
        o.OptVoqHostVer = 2;
    }
    AdvanceOptionDialog &open() { return bench.open(); }
    void click(const char *control) { bench.dialog().click(q(control)); }
    void pick(const char *control, int index) { bench.dialog().pick(q(control), index); }

    OptionsBench bench;
};

// Checking RefLocate clears the other two. Unchecking it leaves them off. Checking PcNoLimit then
// clears SchoolNoCall, and the focus ends on TempText.
TEST_F(OptionRules, TheReferenceFieldTheLimitedNumbersAndTheStudentNumberCallExcludeEachOther)
{
    bench->options.OptPcNoLimit = true;
    bench->options.OptSchoolNoCall = true;
    AdvanceOptionDialog &d = open();
    click("RefLocateCheck");
    expectShown(d, {{"RefLocateCheck", "on"}, {"PcNoLimitCheck", "off"}, {"SchoolNoCallCheck", "off"}});
    click("RefLocateCheck");
    expectShown(d, {{"RefLocateCheck", "off"}, {"PcNoLimitCheck", "off"}, {"SchoolNoCallCheck", "off"}});
    click("SchoolNoCallCheck");
    click("PcNoLimitCheck");
    expectShown(d, {{"RefLocateCheck", "off"}, {"PcNoLimitCheck", "on"}, {"SchoolNoCallCheck", "off"}});
    EXPECT_EQ(d.focus, QStringLiteral("TempText"));
}

// Whatever the stored count, picking index 1 and then index 0 with no language picked leaves the
// team features off, three of them disabled. The combo shows the change mark only when index 0
// differs from the stored count.
TEST_F(OptionRules, BoxCountThereAndBackWithoutALanguagePicked)
{
    for (int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        bench->options.OptBoxNumber = quint8(stored);
        AdvanceOptionDialog &d = open();
        pick("BoxNumberCombo", 1);
        pick("BoxNumberCombo", 0);
        expectShown(d, {{"EtSelfCheck", "off"}, {"BgSelfCheck", "off"}, {"NetPhoneCheck", "off"},
                        {"RecTeamNoCheck", "off"}, {"ExamFixCheck", "off disabled"}, {"FixColorCheck", "off disabled"},
                        {"TeamScoreCheck", "off disabled"}});
        // Index 0 is one box. For stored 1 it is unchanged and keeps the plain window colour. For
        // stored 2 it is a change and gets the mark.
        EXPECT_EQ(d.controls.at(q("BoxNumberCombo")).backColor, stored == 1 ? SysWindowColor : ChangedMarkColor);
        pick("BoxNumberCombo", 3);
        EXPECT_EQ(d.controls.at(q("BoxNumberCombo")).backColor, ChangedMarkColor);
    }
}

// After a foreign language is picked, returning to one box turns NetPhone on and CallCenter off,
// and two boxes turn TeamScore on. Once Chinese is picked again, the same picks leave TeamScore
// off.
TEST_F(OptionRules, AfterEnglishIsPickedTheBoxCountChecksWhatItEnables)
{
    bench->options.OptBoxNumber = 2;
    bench->options.OptCallCenter = true;
    AdvanceOptionDialog &d = open();
    // Before any language pick, index 0 leaves NetPhone off and CallCenter as stored.
    pick("BoxNumberCombo", 0);
    expectShown(d, {{"NetPhoneCheck", "off"}, {"CallCenterCheck", "on"}});

    pick("LangCombo", 1);
    EXPECT_TRUE(d.foreignLangPicked);
    pick("BoxNumberCombo", 1);
    pick("BoxNumberCombo", 0);
    expectShown(d, {{"NetPhoneCheck", "on"}, {"CallCenterCheck", "off"}});
    pick("BoxNumberCombo", 1);
    expectShown(d, {{"TeamScoreCheck", "on"}, {"ExamFixCheck", "off"}, {"NetPhoneCheck", "off disabled"}});

    // Chinese picked: the rules only enable again.
    pick("LangCombo", 0);
    EXPECT_FALSE(d.foreignLangPicked);
    pick("BoxNumberCombo", 0);
    pick("BoxNumberCombo", 1);
    expectShown(d, {{"TeamScoreCheck", "off"}, {"NetPhoneCheck", "off disabled"}});
}

// With the recording module stored on, clicking the display module checks it and leaves the
// listening test off.
TEST_F(OptionRules, TheDisplayModuleStaysWhileTheRecordingModuleIsOn)
{
    bench->options.OptStudentDigRecorder = true;
    AdvanceOptionDialog &d = open();
    click("StudentLcdDispCheck");
    expectShown(d, {{"StudentLcdDispCheck", "on"}, {"EarExamCheck", "off"}});
}

// Unchecking the teacher's module unchecks both student modules and disables what needs them.
// Checking the student recorder brings the teacher's and display modules back on, but
// ForceExamOneGet only becomes enabled again, not checked.
TEST_F(OptionRules, TheTeachersModuleTakesTheStudentModulesWithIt)
{
    bench->options.OptStudentDigRecorder = true;
    bench->options.OptForceExamOneGet = true;
    AdvanceOptionDialog &d = open();
    ASSERT_EQ(Shown(d, "ForceExamOneGetCheck"), "on");
    click("TeacherDigRecorderCheck");
    expectShown(d, {{"TeacherDigRecorderCheck", "off"}, {"StudentDigRecorderCheck", "off"},
                    {"StudentLcdDispCheck", "off"}, {"AssignPlayCheck", "off disabled"},
                    {"ForceExamOneGetCheck", "off disabled"}, {"EarExamCheck", "off disabled"}});
    click("StudentDigRecorderCheck");
    expectShown(d, {{"StudentLcdDispCheck", "on"}, {"AssignPlayCheck", "on"}, {"TeacherDigRecorderCheck", "on"},
                    {"ForceExamOneGetCheck", "off"}, {"EarExamCheck", "off"}});
}

TEST_F(OptionRules, ClearingTheListeningTestReadsTheStoredBoxCount)
{
    bench->options.OptBoxNumber = 2;
    bench->options.OptAnonExam = false;
    bench->options.OptEarExam = true;
    AdvanceOptionDialog &d = open();
    pick("BoxNumberCombo", 0);
    // Setting the value directly still runs the rules. Set to 0, the dependents come back enabled
    // because the stored count is 2, even though one box is picked. Set to 1, they are disabled
    // again.
    d.setValue(q("EarExamCheck"), 0);
    expectShown(d, {{"ExamOneStaCheck", "off"}, {"SiteLocateColorPartitionCheck", "off"}, {"TeamScoreCheck", "off"}});
    d.setValue(q("EarExamCheck"), 1);
    expectShown(d, {{"ExamOneStaCheck", "off disabled"}, {"TeamScoreCheck", "off disabled"}});
}

// Rob stays on while either camera is on. It is cleared and disabled when both cameras are off,
// and is enabled but left off once the moving camera is back.
TEST_F(OptionRules, AnswerRaceNeedsOneOfTheStudentCameras)
{
    bench->options.OptStudentFixCcd = true;
    bench->options.OptStudentMoveCcd = true;
    bench->options.OptRob = true;
    AdvanceOptionDialog &d = open();
    click("StudentFixCcdCheck");
    EXPECT_EQ(Shown(d, "RobCheck"), "on");
    click("StudentMoveCcdCheck");
    EXPECT_EQ(Shown(d, "RobCheck"), "off disabled");
    click("StudentMoveCcdCheck");
    EXPECT_EQ(Shown(d, "RobCheck"), "off");
}

// With complete locate codes the check turns on silently. Once seat 9 has a "?" column, the next
// attempt is refused with a notice and the check stays off.
TEST_F(OptionRules, AutomaticLinkageNeedsCompleteSeatLocateCodes)
{
    AdvanceOptionDialog &d = open();
    click("AutoNextCheck");
    EXPECT_EQ(Shown(d, "AutoNextCheck"), "on");
    EXPECT_TRUE(bench.messages.isEmpty());
    // The first check is undone here, so the click after the code change is a fresh attempt.
    click("AutoNextCheck");

    bench->seats.SeatLocate[9].Col = QStringLiteral("?");
    click("AutoNextCheck");
    EXPECT_EQ(Shown(d, "AutoNextCheck"), "off");
    EXPECT_EQ(bench.messages, QStringList{QStringLiteral("Seat location set up not completely.")});
}

// Stored 80 matches index 1, so the plain colour is shown. Index 0 (64 seats) differs from it and
// gets the change mark.
TEST_F(OptionRules, TheSeatCountMarksAChangeFromTheStoredCount)
{
    bench->options.OptSiteNumber = 80;
    AdvanceOptionDialog &d = open();
    pick("SiteNumberCombo", 1);
    EXPECT_EQ(d.controls.at(q("SiteNumberCombo")).backColor, SysWindowColor);
    pick("SiteNumberCombo", 0);
    EXPECT_EQ(d.controls.at(q("SiteNumberCombo")).backColor, ChangedMarkColor);
}

// The steps run in order on one dialog, and each checks only the controls it names, so every state
// builds on all earlier clicks. NetPhone stored off and TranSys stored on set the starting point
// of their pairs.
TEST_F(OptionRules, PairsThatExcludeAndOptionsThatNeedAnother)
{
    struct Step {
        const char *click;
        Expect after;
    };
    const Step steps[] = {
        {"OneBoxDemoCheck", {{"OneBoxDemoCheck", "on"}, {"SaleDemoCheck", "off"}}},
        {"SaleDemoCheck", {{"OneBoxDemoCheck", "off"}, {"SaleDemoCheck", "on"}}},
        {"NetPhoneCheck", {{"NetPhoneCheck", "on"}}},
        {"CallCenterCheck", {{"CallCenterCheck", "on"}, {"NetPhoneCheck", "off"}}},
        {"NetPhoneCheck", {{"CallCenterCheck", "off"}, {"NetPhoneCheck", "on"}}},
        {"SpeakerCheck", {{"TalkSpeakerCheck", "on"}, {"TrSpeakerCheck", "on"}}},
        {"SpeakerCheck", {{"TalkSpeakerCheck", "off disabled"}, {"TrSpeakerCheck", "off disabled"}}},
        {"StuffCascadeCheck", {{"DispControlPcCheck", "on disabled"}}},
        {"StuffCascadeCheck", {{"DispControlPcCheck", "off"}}},
        {"TranSysCheck", {{"MultiMeetCheck", "off disabled"}, {"ExcludeTranSiteCheck", "off"}}},
        {"TranSysCheck", {{"MultiMeetCheck", "off"}}},
        {"VideoCombCheck", {{"SelVideoSurCheck", "off"}}},
        {"VideoCombCheck", {{"SelVideoSurCheck", "off disabled"}}},
        {"TranVoiceCheck", {{"TranHearPanelCheck", "off"}}},
        {"CallCheck", {{"InstantCallCheck", "off disabled"}, {"SchoolNoCallCheck", "off disabled"}}},
        {"CallCheck", {{"InstantCallCheck", "off"}, {"SchoolNoCallCheck", "off"}}},
        {"WinRecorderCheck", {{"BetterRecCheck", "off disabled hidden"}}},
        {"WinRecorderCheck", {{"BetterRecCheck", "off hidden"}}},
        {"SkipHardwareCheck", {{"HistoryCheck", "off disabled"}, {"SaleDemoCheck", "off disabled"},
                               {"ExamAnsSimCheck", "off"}}},
        {"SkipHardwareCheck", {{"HistoryCheck", "off"}, {"SaleDemoCheck", "off"}, {"ExamAnsSimCheck", "off disabled"}}},
        {"ZylBeepCheck", {{"ZylBeepCheck", "off disabled"}}},
    };
    bench->options.OptNetPhone = false;
    bench->options.OptTranSys = true;
    AdvanceOptionDialog &d = open();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.click);
        click(step.click);
        expectShown(d, step.after);
    }
}

// Clicking the zyl beep leaves the focus on its own box, while the Voq beep click moves the focus
// to TempText.
TEST_F(OptionRules, ThePairsThatOnlyToggleKeepTheFocus)
{
    bench->options.OptZylBox = true;
    bench->options.OptStPc = true;
    AdvanceOptionDialog &d = open();
    click("ZylBeepCheck");
    EXPECT_EQ(d.focus, QStringLiteral("ZylBeepCheck"));
    click("VoqBeepCheck");
    EXPECT_EQ(d.focus, QStringLiteral("TempText"));
}

// Picking Chinese previews its texts and font in the dialog at once and keeps the picked
// arrangement, while the stored language stays 2. Unloading restores the English texts and font
// and records 2 as the last tab.
TEST_F(OptionRules, APickedLanguageRetextsTheDialogAndCancelRestoresTheStoredOne)
{
    bench->options.OptTextLang = 2;
    bench->options.OptShowLangForm = true;
    bench->options.OptSiteArrange = 1;
    AdvanceOptionDialog &d = open();
    // Index 3 is arrangement 4, the value kept in OptionSiteArrange after the retext.
    pick("SiteArrangeCombo", 3);
    // The revision and font are taken before the language pick, so the retext can be detected.
    const int revision = d.textsRevision;
    const QString englishFont = bench->texts.SysFontName();

    pick("LangCombo", 0);
    EXPECT_EQ(bench->texts.value("MStr_Language"), QString::fromUtf8("文字語言"));
    EXPECT_NE(bench->texts.SysFontName(), englishFont);
    EXPECT_GT(d.textsRevision, revision);
    EXPECT_EQ(Shown(d, "LangFormCheck"), "off");
    // The arrangement picked survives the new texts.
    EXPECT_EQ(Shown(d, "SiteArrangeCombo"), "\"" + QString::fromUtf8("垂直 + 右邊").toStdString() + "\"");
    EXPECT_EQ(bench->optionDialogs.OptionSiteArrange, 4);
    EXPECT_EQ(bench->options.OptTextLang, 2);

    // Picking the third language disables the language form check.
    pick("LangCombo", 2);
    EXPECT_EQ(Shown(d, "LangFormCheck"), "off disabled");

    d.unload(2);
    EXPECT_EQ(bench->texts.value("MStr_Language"), QStringLiteral("Language"));
    EXPECT_EQ(bench->texts.SysFontName(), englishFont);
    EXPECT_EQ(bench->optionDialogs.OptionLastTab, 2);
}

// The box type and the host version bound each other.
struct PickCase {
    const char *name;
    int host;   // selected before, 1 to 4
    int type;   // selected before, 1 to 6
    const char *list;
    int item;   // picked, 1-based
    int hostAfter, typeAfter;
    const char *tip;
};

class BoxTypeAndHost : public ::testing::TestWithParam<PickCase> {};

TEST_P(BoxTypeAndHost, BoundEachOther)
{
    const PickCase &c = GetParam();
    OptionsBench bench;
    bench->options.OptVoqHostVer = quint8(c.host);
    bench->options.OptBoxType = quint8(c.type);
    AdvanceOptionDialog &d = bench.open(false);
    // The pair as stored, as the teacher left it in this dialog.
    d.loading = false;
    // item counts from 1, while pick takes a 0-based index.
    d.pick(QString::fromLatin1(c.list), c.item - 1);
    EXPECT_EQ(d.controls.selected(QStringLiteral("VoqHostVerCombo")) + 1, c.hostAfter);
    EXPECT_EQ(d.controls.selected(QStringLiteral("BoxTypeCombo")) + 1, c.typeAfter);
    EXPECT_EQ(d.controls.at(QStringLiteral("BoxTypeCombo")).tooltip, QString::fromUtf8(c.tip));
    // No rule was refused, so the pair settled without the engine cutting off a loop.
    EXPECT_EQ(d.refusedRules, 0);
}

// For example, type 3 on V1 ends as type 4 on V4, V1 while type 5 is shown selects type 1, and
// type 2 on V3 is accepted unchanged.
const PickCase PickCases[] = {
    {"TypeThreeWithV1EndsAtTypeFourAndV4", 1, 1, "BoxTypeCombo", 3, 4, 4, "  VOQ-KF、KE、KD  "},
    {"TypeFourWithV1TakesV4", 1, 1, "BoxTypeCombo", 4, 4, 4, "  VOQ-KF、KE、KD  "},
    {"TypeFiveWithV1TakesV4", 1, 1, "BoxTypeCombo", 5, 4, 5, "  ZDT、ZDB  "},
    {"TypeSixWithV1TakesV4", 1, 1, "BoxTypeCombo", 6, 4, 6, "  NET  "},
    {"TypeTwoWithV1StaysOnV1", 1, 1, "BoxTypeCombo", 2, 1, 2, "  VOQ-KAN、KB  "},
    {"TypeTwoWithV3IsAccepted", 3, 4, "BoxTypeCombo", 2, 3, 2, "  VOQ-KAN、KB  "},
    {"TypeThreeWithV4IsAccepted", 4, 4, "BoxTypeCombo", 3, 4, 3, "  VOQ-KA、KAN、KB、KC  "},
    {"TypeOneTakesV1", 2, 3, "BoxTypeCombo", 1, 1, 1, "  VOQ-KA  "},
    {"V1WhileTypeFiveSelectsTypeOne", 4, 5, "VoqHostVerCombo", 1, 1, 1, "  VOQ-KA  "},
    {"V2WhileTypeOneSelectsTypeTwo", 1, 1, "VoqHostVerCombo", 2, 2, 2, "  VOQ-KAN、KB  "},
    {"V2WithTypeFiveChangesNothing", 4, 5, "VoqHostVerCombo", 2, 2, 5, "  ZDT、ZDB  "},
    {"V3WithTypeTwoSelectsTypeFour", 2, 2, "VoqHostVerCombo", 3, 3, 4, "  VOQ-KF、KE、KD  "},
    {"V4WithTypeSixKeepsIt", 2, 6, "VoqHostVerCombo", 4, 4, 6, "  NET  "},
};

// Each case's name becomes its test name, so the names must be distinct identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, BoxTypeAndHost, ::testing::ValuesIn(PickCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Starting from type 1 on V1, picking type 3 ends on type 4, and these checks show the state the
// type 4 rules leave.
TEST_F(OptionRules, TypeThreeWithV1EndsWithTheTypeFourColumn)
{
    bench->options.OptVoqHostVer = 1;
    bench->options.OptBoxType = 1;
    bench->options.OptClassicTapeRec = false;
    AdvanceOptionDialog &d = open();
    pick("BoxTypeCombo", 2);
    expectShown(d, {{"BoxCallCheck", "off"}, {"StudentDigRecorderCheck", "off"}, {"MaxAnswerCheck", "on"},
                    {"ClassicTapeRecCheck", "off disabled"}, {"DigTapeRecCheck", "off disabled"},
                    {"AssignPlayCheck", "off"}, {"SchoolNoCallCheck", "off"}, {"UsbControlCheck", "off"},
                    {"SpyTalkCheck", "off"}, {"PellarCheck", "off disabled"}, {"ZylBoxCheck", "off"}});
}

// Dropping to V1 while type 5 is on V4 disables every box feature and clears Pellar, which started
// on.
TEST_F(OptionRules, V1WhileTypeFiveTakesEveryBoxFeatureAway)
{
    bench->options.OptVoqHostVer = 4;
    bench->options.OptBoxType = 5;
    bench->options.OptPellar = true;
    AdvanceOptionDialog &d = open();
    ASSERT_EQ(Shown(d, "PellarCheck"), "on");
    pick("VoqHostVerCombo", 0);
    expectShown(d, {{"BoxCallCheck", "off disabled"}, {"StudentDigRecorderCheck", "off disabled"},
                    {"StudentLcdDispCheck", "off disabled"}, {"TeacherDigRecorderCheck", "off disabled"},
                    {"MaxAnswerCheck", "off disabled"}, {"ClassicTapeRecCheck", "off"}, {"DigTapeRecCheck", "off"},
                    {"NetPhoneCheck", "off disabled"}, {"CallCenterCheck", "off disabled"},
                    {"TuitionTrlCheck", "off disabled"}, {"AssignPlayCheck", "off disabled"},
                    {"TranSysCheck", "off disabled"},
                    {"SchoolNoCallCheck", "off disabled"}, {"PellarCheck", "off disabled"}, {"ZylBoxCheck", "off"},
                    {"SelVideoSurCheck", "off"}, {"MultiMeetCheck", "off disabled"}, {"EarExamCheck", "off disabled"}});
}

// Type 2 on V1 keeps V1 shown and disables AssignPlay until the student recorder is checked.
TEST_F(OptionRules, TypeTwoAfterTypeOneLeavesTheBoxOperationToTheRecordingModule)
{
    bench->options.OptVoqHostVer = 1;
    bench->options.OptBoxType = 1;
    AdvanceOptionDialog &d = open();
    pick("BoxTypeCombo", 1);
    expectShown(d, {{"AssignPlayCheck", "off disabled"}, {"MaxAnswerCheck", "on"}, {"ClassicTapeRecCheck", "off"},
                    {"DigTapeRecCheck", "off"}, {"SchoolNoCallCheck", "off disabled"},
                    {"StudentDigRecorderCheck", "off"}, {"VoqHostVerCombo", "\"V1 (HQ51)\""}});
    click("StudentDigRecorderCheck");
    EXPECT_EQ(Shown(d, "AssignPlayCheck"), "on");
}

// With all these options stored on, type 5 disables the zyl box and what depends on it and clears
// the rest. Going back to type 4 enables the zyl box again but disables Pellar.
TEST_F(OptionRules, TypeFiveTakesTheZylBoxesAndWhatTheyCarry)
{
    bench->options.OptVoqHostVer = 4;
    bench->options.OptBoxType = 4;
    bench->options.OptZylBox = true;
    bench->options.OptStPc = true;
    for (bool *on : {&bench->options.OptDispTuitionEx, &bench->options.OptZylBeep, &bench->options.OptStudentOper,
                     &bench->options.OptNetworkLink, &bench->options.OptRob, &bench->options.OptTuitionRandom,
                     &bench->options.OptStudentFixCcd})
        *on = true;
    bench->options.OptNullModeTeaching = QStringLiteral("True");
    AdvanceOptionDialog &d = open();
    pick("BoxTypeCombo", 4);
    expectShown(d, {{"ZylBoxCheck", "off disabled"}, {"DispTuitionExCheck", "off disabled"},
                    {"ZylBeepCheck", "off disabled"}, {"StudentOperCheck", "off disabled"},
                    {"NullModeTeachingCheck", "off disabled"}, {"NetworkLinkCheck", "off"}, {"RobCheck", "off"},
                    {"AssignPlayCheck", "off"}, {"TuitionTrlCheck", "off"}, {"TuitionRandomCheck", "off"},
                    {"PellarCheck", "off"}, {"ZylVerCombo", "\"V1\" disabled"}});
    pick("BoxTypeCombo", 3);
    expectShown(d, {{"ZylBoxCheck", "off"}, {"PellarCheck", "off disabled"}});
}

// MaxAnswer starts on. After it is unchecked by hand, a box type pick turns it on again.
TEST_F(OptionRules, EveryBoxTypePickChecksTheAnswerRangeAgain)
{
    AdvanceOptionDialog &d = open();
    click("MaxAnswerCheck");
    ASSERT_EQ(Shown(d, "MaxAnswerCheck"), "off");
    pick("BoxTypeCombo", 2);
    EXPECT_EQ(Shown(d, "MaxAnswerCheck"), "on");
}

// Unchecking and rechecking the zyl box with no student PC leaves its dependents disabled.
// Checking StPc then brings back only NullModeTeaching. A second uncheck and recheck of the zyl
// box enables the rest as well.
TEST_F(OptionRules, TheZylBoxAndStudentPcRulesDependOnTheOrderOfTheClicks)
{
    bench->options.OptZylBox = true;
    bench->options.OptStPc = false;
    AdvanceOptionDialog &d = open();
    click("ZylBoxCheck");
    click("ZylBoxCheck");
    expectShown(d, {{"DispTuitionExCheck", "off disabled"}, {"ZylBeepCheck", "off disabled"},
                    {"StudentOperCheck", "off disabled"}, {"NullModeTeachingCheck", "off disabled"}});
    click("StPcCheck");
    expectShown(d, {{"DispTuitionExCheck", "off disabled"}, {"ZylBeepCheck", "off disabled"},
                    {"NullModeTeachingCheck", "off"}});

    click("ZylBoxCheck");
    click("ZylBoxCheck");
    expectShown(d, {{"DispTuitionExCheck", "off"}, {"ZylBeepCheck", "on"}, {"StudentOperCheck", "on"},
                    {"NullModeTeachingCheck", "off"}, {"ZylVerCombo", "\"V1\" disabled"}});
}

// Stored type 2 with V3 is shown as BT-140 on opening. A pick of BT-120 is undone by activate,
// which applies the bounds to the pair again.
TEST_F(OptionRules, TheActivationBringsAStoredPairWithinBounds)
{
    bench->options.OptVoqHostVer = 3;
    bench->options.OptBoxType = 2;
    AdvanceOptionDialog &d = open();
    EXPECT_EQ(Shown(d, "BoxTypeCombo"), "\"BT-140\"");
    pick("BoxTypeCombo", 1);
    EXPECT_EQ(Shown(d, "BoxTypeCombo"), "\"BT-120\"");
    d.activate();
    EXPECT_EQ(Shown(d, "BoxTypeCombo"), "\"BT-140\"");
}

// A rule table that loops is stopped by the engine, not by a hang.
bool always(const OptionDialogModel &, int)
{
    return true;
}
void toggleB(OptionDialogModel &m)
{
    m.setValue(QStringLiteral("B"), m.controls.checked(QStringLiteral("B")) ? 0 : 1);
}
void toggleA(OptionDialogModel &m)
{
    m.setValue(QStringLiteral("A"), m.controls.checked(QStringLiteral("A")) ? 0 : 1);
}
// ToggleB fires on A whenever its condition holds, which is always, and ToggleA fires on B with no
// condition. Each toggles the other control, so a click on A would nest forever.
constexpr Effect ToggleB[] = {call(toggleB).when(custom(always))};
constexpr Effect ToggleA[] = {call(toggleA)};
constexpr ControlRule Looping[] = {{"A", ToggleB}, {"B", ToggleA}};

// The engine counts one refused rule rather than recursing without end.
TEST(RuleEngine, RefusesRulesThatNestWithoutEnd)
{
    OptionsBench bench;
    OptionDialogModel model(bench.console(), Looping);
    model.controls.add(QStringLiteral("A"), ControlKind::Check);
    model.controls.add(QStringLiteral("B"), ControlKind::Check);
    model.loading = false;
    model.click(QStringLiteral("A"));
    EXPECT_EQ(model.refusedRules, 1);
}

// A rule's own control must be a dialog control. Effect targets and condition names may also be
// null, TempText, an MStr_ text key or an Opt option.
TEST(RuleEngine, EveryNameInTheRuleTablesIsAControlOfTheDialog)
{
    OptionsBench bench;
    const AdvanceOptionDialog &d = bench.open(false);
    const auto known = [&](const char *name) {
        return name == nullptr || QLatin1String(name) == QLatin1String("TempText") ||
               QLatin1String(name).startsWith(QLatin1String("MStr_")) ||
               QLatin1String(name).startsWith(QLatin1String("Opt")) || d.controls.find(QString::fromLatin1(name));
    };
    const auto checkEffects = [&](std::span<const Effect> effects) {
        for (const Effect &e : effects) {
            EXPECT_TRUE(known(e.target)) << e.target;
            // Only the first condCount entries of conds are in use.
            for (int i = 0; i < e.condCount; ++i) {
                EXPECT_TRUE(known(e.conds[std::size_t(i)].name)) << e.conds[std::size_t(i)].name;
                EXPECT_TRUE(known(e.conds[std::size_t(i)].other)) << e.conds[std::size_t(i)].other;
            }
        }
    };
    // The click rules, the value rules and the load rules are each checked in turn.
    for (const ControlRule &rule : AdvanceOptionRules()) {
        EXPECT_TRUE(d.controls.find(QString::fromLatin1(rule.control))) << rule.control;
        checkEffects(rule.effects);
    }
    checkEffects(AdvanceOptionValueRules());
    checkEffects(AdvanceOptionLoadRules());
}

} // namespace
