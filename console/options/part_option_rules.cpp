/*
 * Holds the part dialog's rules as constant tables of effects, each effect a control action gated
 * by one or more conditions. Rules maps a control name to the effects its click or pick triggers.
 * ValueRules runs while the stored values go in and reads the stored options and two lists.
 * LoadRules runs afterwards, in order, over the controls as they were left by then. The head and
 * tail of the box-type rule, several per-control rules and conditions such as boxesAbove1 come
 * from the included headers, and the three functions at the end hand the tables out as spans.
 */
#include "options/part_option_rules.h"

#include "options/advance_option_rules.h"
#include "options/option_controls.h"
#include "options/option_rule_calls.h"
#include "options/shared_option_rules.h"

namespace {

using namespace option_rules;

// Condition for the call-center rule: true while NetPhoneCheck is enabled, whatever the integer
// argument; it reads the control's enabled flag, not its tick.
bool netPhoneEnabled(const OptionDialogModel &model, int)
{
    return model.controls.at(QStringLiteral("NetPhoneCheck")).enabled;
}

// ---- the rules of the controls ---------------------------------------------

constexpr Effect BoxNumberRule[] = {
    disableClear("SelfDefBlockCheck").when(boxesAbove1),
    disableClear("EtSelfCheck").when(boxesAbove1),
    disableClear("BgSelfCheck").when(boxesAbove1),
    disableClear("NetPhoneCheck").when(boxesAbove1),
    disableClear("RecTeamNoCheck").when(boxesAbove1),
    enable("ExamFixCheck").when(boxesAbove1),
    enable("FixColorCheck").when(boxesAbove1),
    enable("TeamScoreCheck").when(boxesAbove1),
    check("TeamScoreCheck").when(boxesAbove1).when(foreign),

    disableClear("ExamFixCheck").when(!boxesAbove1),
    disableClear("FixColorCheck").when(!boxesAbove1),
    disableClear("TeamScoreCheck").when(!boxesAbove1),
    enable("NetPhoneCheck").when(!boxesAbove1),
    enable("EtSelfCheck").when(!boxesAbove1),
    enable("BgSelfCheck").when(!boxesAbove1),
    enable("SelfDefBlockCheck").when(!boxesAbove1),
    enable("RecTeamNoCheck").when(!boxesAbove1),
    check("BgSelfCheck").when(!boxesAbove1).when(foreign),

    call(MarkBoxNumber),
};

// Ticking the cascade ticks DispControlPcCheck and locks it; unticking unlocks it and clears it,
// so the display box never stays ticked from a cascade that is gone.
constexpr Effect StuffCascadeRule[] = {
    check("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    disable("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    enable("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
    clear("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
};

// True while the box-type list holds 1, 2 or 3; type4to6 and type346, used below, come from the
// included headers.
constexpr Cond type1to3 = listIn("BoxTypeCombo", {1, 2, 3});
// The tape recorders by box type, between the shared parts of the rule.
constexpr Effect BoxTypeTapeRule[] = {
    enable("DigTapeRecCheck").when(type1to3),
    enable("ClassicTapeRecCheck").when(type1to3),
    disableClear("DigTapeRecCheck").when(type4to6),
    disableClear("ClassicTapeRecCheck").when(type4to6),
};
// The box-type list's rule as one table: the shared head effects, then the tape-recorder effects
// above, then the shared tail; picking type 2, for example, enables both recorders through
// type1to3.
constexpr auto BoxTypeRule = JoinEffects(BoxTypeHeadRule, BoxTypeTapeRule, BoxTypeTailRule);

// Ear exam excludes anonymous exams, the one-station exam, the colour partition and team scores:
// ticking clears and locks them. Unticking unlocks them, but TeamScoreCheck only when the stored
// box count is above 1, matching the load rule that locks it otherwise.
constexpr Effect EarExamRule[] = {
    clear("AnonExamCheck").when(checked("EarExamCheck")),
    clearDisable("ExamOneStaCheck").when(checked("EarExamCheck")),
    disableClear("SiteLocateColorPartitionCheck").when(checked("EarExamCheck")),
    disableClear("TeamScoreCheck").when(checked("EarExamCheck")),
    enable("ExamOneStaCheck").when(unchecked("EarExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(unchecked("EarExamCheck")),
    enable("TeamScoreCheck").when(unchecked("EarExamCheck")).when(storedBoxesAbove1),
};

// Call center and net phone exclude each other: ticking the call center clears the net phone, and
// unticking ticks it again only while its box is enabled, so a box locked by the box count or box
// type stays clear.
constexpr Effect CallCenterRule[] = {
    clear("NetPhoneCheck").when(checked("CallCenterCheck")),
    check("NetPhoneCheck").when(unchecked("CallCenterCheck")).when(custom(netPhoneEnabled)),
};

// While the student recording module is on, the LCD display and teacher recorder are ticked,
// assign-play is enabled and ticked, and forced collection is enabled; turning it off unlocks the
// first two without unticking them and clears and locks assign-play and forced collection.
constexpr Effect StudentDigRecorderRule[] = {
    check("StudentLcdDispCheck").when(studentRecOn),
    enableCheck("AssignPlayCheck").when(studentRecOn),
    check("TeacherDigRecorderCheck").when(studentRecOn),
    enable("ForceExamOneGetCheck").when(studentRecOn),
    enable("StudentLcdDispCheck").when(!studentRecOn),
    enable("TeacherDigRecorderCheck").when(!studentRecOn),
    disableClear("AssignPlayCheck").when(!studentRecOn),
    disableClear("ForceExamOneGetCheck").when(!studentRecOn),
};

// Every other control only sends the focus back to TempText; the language
// list and the ZYL box leave it where it is, and the two without a
// handler of their own as well.
constexpr ControlRule Rules[] = {
    {"BoxNumberCombo", BoxNumberRule},
    {"SiteNumberCombo", SiteNumberRule},
    {"SiteArrangeCombo", SiteArrangeRule},
    {"LangCombo", LanguageRule, true},
    {"RefLocateCheck", RefLocateRule},
    {"PcNoLimitCheck", PcNoLimitRule},
    {"SchoolNoCallCheck", SchoolNoCallRule},
    {"SpeakerCheck", SpeakerRule},
    {"StuffCascadeCheck", StuffCascadeRule},
    {"TeamScoreCheck", TeamScoreRule},
    {"VoqHostVerCombo", HostVersionRule},
    {"BoxTypeCombo", BoxTypeRule},
    {"StudentLcdDispCheck", StudentLcdDispRule},
    {"OneBoxDemoCheck", OneBoxDemoRule},
    {"SaleDemoCheck", SaleDemoRule},
    {"TranSysCheck", TranSysRule},
    {"AnonExamCheck", AnonExamRule},
    {"EarExamCheck", EarExamRule},
    {"VideoCombCheck", VideoCombRule},
    {"StudentFixCcdCheck", StudentFixCcdRule},
    {"StudentMoveCcdCheck", StudentMoveCcdRule},
    {"TranVoiceCheck", TranVoiceRule},
    {"CallCheck", CallRule},
    {"NetPhoneCheck", NetPhoneRule},
    {"CallCenterCheck", CallCenterRule},
    {"TeacherDigRecorderCheck", TeacherDigRecorderRule},
    {"StudentDigRecorderCheck", StudentDigRecorderRule},
    {"WinRecorderCheck", WinRecorderRule},
    {"SkipHardwareCheck", SkipHardwareRule},
    {"ZylBoxCheck", ZylBoxRule, true},
    {"StPcCheck", StPcRule},
    {"AutoNextCheck", AutoNextRule},
    {"PellarCheck", {}, true},
    {"ClassicTapeRecCheck", {}, true},
};

// ---- the load ---------------------------------------------------------------

// While the stored values go in: they read the stored options, the box
// type and the language from their lists.
constexpr Effect ValueRules[] = {
    // The forced collection by hand needs the student recording module.
    clear("ForceExamOneGetCheck").when(!optionIs("OptStudentDigRecorder", 1)),
    check("SysFileBackupCheck").when(optionIs("OptBackupPending", 1)),
    disable("SysFileBackupCheck").when(optionIs("OptBackupPending", 1)),
    // The start-up language window: offered with Chinese, refused with
    // English and Italian, left unticked with the others.
    clear("LangFormCheck").when(!listIs("LangCombo", 1)),
    disable("LangFormCheck").when(listIn("LangCombo", {2, 3})),
    disableClear("NullModeTeachingCheck").when(!optionIs("OptZylBox", 1)),
    clearDisable("ClassicTapeRecCheck").when(optionAtLeast("OptBoxType", 4)),
    clearDisable("DigTapeRecCheck").when(optionAtLeast("OptBoxType", 4)),
    disableClear("MultiMeetCheck").when(!optionIs("OptTranSys", 1)),
    disableClear("ExcludeTranSiteCheck").when(!optionIs("OptTranSys", 1)),
    disableClear("TranHearPanelCheck").when(!optionIs("OptTranVoice", 1)),
    enable("UsbControlCheck").when(listIn("BoxTypeCombo", {4, 6})),
    disableClear("UsbControlCheck").when(!listIn("BoxTypeCombo", {4, 6})),
    enable("SpyTalkCheck").when(type346),
    clearDisable("SpyTalkCheck").when(!type346),
};

// Reads the stored box type in the option record, not the list, so the load rules go by the value
// the dialog opened with.
constexpr Cond storedType1 = optionIs("OptBoxType", 1);
// Runs top to bottom after the values are in, each line seeing what earlier lines left. With
// AnonExamCheck ticked, EarExamCheck is cleared before the three ear-exam lines below it, so they
// do not fire and the one-station, colour-partition and team-score boxes keep their state.
// NullModeTeachingCheck ends locked and clear if either ZylBoxCheck or StPcCheck is unticked.
// ExamFixCheck is locked again whenever TeamScoreCheck is unticked, including when a stored box
// count not above 1 cleared it a few lines earlier.
constexpr Effect LoadRules[] = {
    disableClear("SelfDefBlockCheck").when(boxesAbove1),

    disableClear("DispSiteLocateCheck").when(custom(SeatLocateUnusable)),
    disableClear("SiteLocateColorPartitionCheck").when(custom(SeatLocateUnusable)),

    disableClear("BoxCallCheck").when(storedType1),
    disableClear("TeacherDigRecorderCheck").when(storedType1),
    disableClear("StudentDigRecorderCheck").when(storedType1),
    disableClear("StudentLcdDispCheck").when(storedType1),
    disableClear("MaxAnswerCheck").when(storedType1),
    disableClear("ClassicTapeRecCheck").when(storedType1),
    disableClear("DigTapeRecCheck").when(storedType1),
    disableClear("NetPhoneCheck").when(storedType1),
    disableClear("CallCenterCheck").when(storedType1),
    disableClear("TuitionTrlCheck").when(storedType1),
    disableClear("AssignPlayCheck").when(storedType1),
    disableClear("EarExamCheck").when(storedType1),
    disableClear("TranSysCheck").when(storedType1),
    disableClear("SchoolNoCallCheck").when(storedType1),
    disableClear("DigTapeRecCheck").when(optionIs("OptBoxType", 2)),
    disableClear("SchoolNoCallCheck").when(optionIs("OptBoxType", 2)),
    disableClear("ClassicTapeRecCheck").when(optionAtLeast("OptBoxType", 3)),

    disable("ZylVerCombo").when(unchecked("ZylBoxCheck")),
    disableClear("DispTuitionExCheck").when(unchecked("ZylBoxCheck")),
    disableClear("ZylBeepCheck").when(unchecked("ZylBoxCheck")),
    disableClear("StudentOperCheck").when(unchecked("ZylBoxCheck")),
    disableClear("NullModeTeachingCheck").when(unchecked("ZylBoxCheck")),

    disableClear("NullModeTeachingCheck").when(unchecked("StPcCheck")),

    disableClear("HistoryCheck").when(skipOn),
    disableClear("OneBoxDemoCheck").when(skipOn),
    disableClear("SaleDemoCheck").when(skipOn),
    disableClear("ExamAnsSimCheck").when(!skipOn),

    disableClear("BetterRecCheck").when(checked("WinRecorderCheck")),

    disableClear("ExamFixCheck").when(!storedBoxesAbove1),
    disableClear("FixColorCheck").when(!storedBoxesAbove1),
    disableClear("TeamScoreCheck").when(!storedBoxesAbove1),
    disable("EtSelfCheck").when(storedBoxesAbove1),
    disable("BgSelfCheck").when(storedBoxesAbove1),
    disableClear("NetPhoneCheck").when(storedBoxesAbove1),
    disableClear("RecTeamNoCheck").when(storedBoxesAbove1),

    disableClear("TalkSpeakerCheck").when(unchecked("SpeakerCheck")),
    disableClear("TrSpeakerCheck").when(unchecked("SpeakerCheck")),

    disableClear("ExamFixCheck").when(unchecked("TeamScoreCheck")),

    check("StudentLcdDispCheck").when(studentRecOn),
    check("TeacherDigRecorderCheck").when(studentRecOn),
    disableClear("AssignPlayCheck").when(!studentRecOn),

    disableClear("EarExamCheck").when(unchecked("StudentLcdDispCheck")),

    check("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    disable("DispControlPcCheck").when(checked("StuffCascadeCheck")),

    clear("EarExamCheck").when(checked("AnonExamCheck")),

    disableClear("ExamOneStaCheck").when(checked("EarExamCheck")),
    disableClear("SiteLocateColorPartitionCheck").when(checked("EarExamCheck")),
    disableClear("TeamScoreCheck").when(checked("EarExamCheck")),

    disableClear("SelVideoSurCheck").when(unchecked("VideoCombCheck")),

    disableClear("RobCheck").when(unchecked("StudentMoveCcdCheck")).when(unchecked("StudentFixCcdCheck")),

    disableClear("InstantCallCheck").when(unchecked("CallCheck")),
    disableClear("SchoolNoCallCheck").when(unchecked("CallCheck")),
};

} // namespace

// Hands out the control rules; the tables are namespace-scope constants, so the span stays valid
// for the whole run.
std::span<const ControlRule> PartOptionRules()
{
    return Rules;
}

// Same lifetime as the control rules; several entries come in complementary pairs, such as
// UsbControlCheck enabled for box type 4 or 6 and locked clear otherwise.
std::span<const Effect> PartOptionValueRules()
{
    return ValueRules;
}

// Same lifetime; the caller applies these only after every value is in, since they read the
// controls the values set.
std::span<const Effect> PartOptionLoadRules()
{
    return LoadRules;
}
