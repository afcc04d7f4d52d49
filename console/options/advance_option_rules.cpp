/*
 * Holds the full options dialog's rules as constant data for the rule engine. The click rules are
 * a table from control name to effects. The value rules act while stored values are loaded, and
 * the load rules act in order once all values are in. The accessors hand out spans over these
 * static arrays. Several rules join shared parts with local ones through JoinEffects, and
 * BoxTypeTip sets the box-type list's tooltip from its shown item.
 */
#include "options/advance_option_rules.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "options/advance_option_table.h"
#include "options/option_rule_calls.h"
#include "options/shared_option_rules.h"

namespace {

using namespace option_rules;

// The counts stay fixed unless a backup is owed or the login allows more.
bool countsLocked(const OptionDialogModel &model, int)
{
    // The int argument is ignored; the result depends only on the pending backup flag and the
    // settings login level.
    const Console &console = model.console();
    const int level = console.windowState.SettingsLoginLevel;
    // Unlocked when a backup is pending or the login level is 1 or 2; any other level locks both
    // count lists.
    return !console.options.OptBackupPending && level != 1 && level != 2;
}

// ---- the rules of the controls ---------------------------------------------

constexpr Effect BoxNumberRule[] = {
    disableClear("EtSelfCheck").when(boxesAbove1),
    disableClear("BgSelfCheck").when(boxesAbove1),
    enable("ExamFixCheck").when(boxesAbove1),
    enable("FixColorCheck").when(boxesAbove1),
    disableClear("NetPhoneCheck").when(boxesAbove1),
    enable("TeamScoreCheck").when(boxesAbove1),
    check("TeamScoreCheck").when(boxesAbove1).when(foreign),
    disableClear("RecTeamNoCheck").when(boxesAbove1),

    disableClear("ExamFixCheck").when(!boxesAbove1),
    disableClear("FixColorCheck").when(!boxesAbove1),
    disableClear("TeamScoreCheck").when(!boxesAbove1),
    enable("NetPhoneCheck").when(!boxesAbove1),
    check("NetPhoneCheck").when(!boxesAbove1).when(foreign),
    enable("EtSelfCheck").when(!boxesAbove1),
    enable("BgSelfCheck").when(!boxesAbove1),
    enable("RecTeamNoCheck").when(!boxesAbove1),

    call(MarkBoxNumber),
};

// Checking the cascade both locks and checks the display-control box, so it stays checked while
// the cascade is on. Unchecking frees it and clears it.
constexpr Effect StuffCascadeRule[] = {
    disable("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    check("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    enable("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
    clear("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
};

// This clears the anonymous exam, and load rule 20 clears the ear exam for an anonymous one, so at
// most one of the two ends checked. Team score comes back only with more than one box stored, as
// in the box-count rule.
constexpr Effect EarExamRule[] = {
    clear("AnonExamCheck").when(checked("EarExamCheck")),
    disableClear("ExamOneStaCheck").when(checked("EarExamCheck")),
    disableClear("SiteLocateColorPartitionCheck").when(checked("EarExamCheck")),
    disableClear("TeamScoreCheck").when(checked("EarExamCheck")),
    enable("ExamOneStaCheck").when(unchecked("EarExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(unchecked("EarExamCheck")),
    enable("TeamScoreCheck").when(unchecked("EarExamCheck")).when(storedBoxesAbove1),
};

constexpr auto CallCenterRule = ClearedBy("CallCenterCheck", "NetPhoneCheck");

// The student recorder on forces the LCD display and the teacher recorder checked and makes assign
// play enabled and checked. Off clears and locks assign play and the forced collection by hand,
// which the value rules also clear without the stored student module.
constexpr Effect StudentDigRecorderRule[] = {
    check("StudentLcdDispCheck").when(studentRecOn),
    enableCheck("AssignPlayCheck").when(studentRecOn),
    check("TeacherDigRecorderCheck").when(studentRecOn),
    enable("ForceExamOneGetCheck").when(studentRecOn),
    enable("StudentLcdDispCheck").when(!studentRecOn),
    disableClear("AssignPlayCheck").when(!studentRecOn),
    enable("TeacherDigRecorderCheck").when(!studentRecOn),
    disableClear("ForceExamOneGetCheck").when(!studentRecOn),
};

// The tape recorders by box type, between the shared parts of the rule.
constexpr Effect BoxTypeTapeRule[] = {
    clearDisable("DigTapeRecCheck").when(type4to6),
    clearDisable("ClassicTapeRecCheck").when(type4to6),
    enable("DigTapeRecCheck").when(!type4to6),
    enable("ClassicTapeRecCheck").when(!type4to6),
};
// The effects run in join order: the shared head, then these tape effects, then the shared tail.
constexpr auto BoxTypeRule = JoinEffects(BoxTypeHeadRule, BoxTypeTapeRule, BoxTypeTailRule);

// Each control name maps to the effects its click or pick applies. The last two entries have no
// effects, so toggling them changes no other control.
constexpr ControlRule Rules[] = {
    {"BoxNumberCombo", BoxNumberRule},
    {"RefLocateCheck", RefLocateRule},
    {"PcNoLimitCheck", PcNoLimitRule},
    {"SchoolNoCallCheck", SchoolNoCallRule},
    {"SpeakerCheck", SpeakerRule},
    {"StuffCascadeCheck", StuffCascadeRule},
    {"TeamScoreCheck", TeamScoreRule},
    {"LangCombo", LanguageRule, true},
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
    {"SiteNumberCombo", SiteNumberRule},
    {"SiteArrangeCombo", SiteArrangeRule},
    {"AutoNextCheck", AutoNextRule},
    {"WinRecorderCheck", WinRecorderRule},
    {"StudentDigRecorderCheck", StudentDigRecorderRule},
    {"SkipHardwareCheck", SkipHardwareRule},
    {"VoqHostVerCombo", HostVersionRule},
    {"BoxTypeCombo", BoxTypeRule},
    {"ZylBoxCheck", ZylBoxRule, true},
    {"StPcCheck", StPcRule},
    // These two only toggle; the focus stays on them.
    {"ZylBeepCheck", {}, true},
    {"StudentOperCheck", {}, true},
};

// ---- the load ---------------------------------------------------------------

// While the stored values go in (read from the stored options; the box
// type and language from their lists, which show the stored values or,
// for a value out of range, the defaults).
constexpr Cond typeAtLeast4 = listIn("BoxTypeCombo", {4, 5, 6});
// These read the stored record, not the controls. For example, OptBackupPending 1 checks and locks
// SysFileBackupCheck, so the teacher cannot clear it before OK. Only the box type and language are
// read from their lists, already set to the stored item or the default.
constexpr Effect ValueRules[] = {
    // The forced collection by hand needs the student recording module.
    clear("ForceExamOneGetCheck").when(!optionIs("OptStudentDigRecorder", 1)),
    // 1
    check("SysFileBackupCheck").when(optionIs("OptBackupPending", 1)),
    disable("SysFileBackupCheck").when(optionIs("OptBackupPending", 1)),
    // 2
    enable("LangFormCheck").when(listIs("LangCombo", 1)),
    clearDisable("LangFormCheck").when(!listIs("LangCombo", 1)),
    // 3
    disableClear("NullModeTeachingCheck").when(!optionIs("OptZylBox", 1)),
    // 4
    clearDisable("ClassicTapeRecCheck").when(typeAtLeast4),
    clearDisable("DigTapeRecCheck").when(typeAtLeast4),
    // 5
    disableClear("MultiMeetCheck").when(!optionIs("OptTranSys", 1)),
    disableClear("ExcludeTranSiteCheck").when(!optionIs("OptTranSys", 1)),
    // 6
    disableClear("TranHearPanelCheck").when(!optionIs("OptTranVoice", 1)),
    // 7
    enable("UsbControlCheck").when(type4or6),
    clearDisable("UsbControlCheck").when(!type4or6),
    enable("SpyTalkCheck").when(type346),
    clearDisable("SpyTalkCheck").when(!type346),
};

constexpr Cond locateUnusable = custom(SeatLocateUnusable);
// Order matters because each effect reads the controls as earlier ones left them. With the student
// recorder on, rule 17 checks StudentLcdDispCheck, so rule 18 then leaves EarExamCheck enabled.
// With both the anonymous and ear exams stored checked, rule 20 clears the ear exam first, and
// rule 21 then locks nothing.
constexpr Effect LoadRulesHead[] = {
    // 8
    disableClear("DispSiteLocateCheck").when(locateUnusable),
    disableClear("SiteLocateColorPartitionCheck").when(locateUnusable),
    // 9
    disableClear("BoxCallCheck").when(type1),
    disableClear("TeacherDigRecorderCheck").when(type1),
    disableClear("StudentDigRecorderCheck").when(type1),
    disableClear("StudentLcdDispCheck").when(type1),
    disableClear("MaxAnswerCheck").when(type1),
    disableClear("ClassicTapeRecCheck").when(type1),
    disableClear("DigTapeRecCheck").when(type1),
    disableClear("NetPhoneCheck").when(type1),
    disableClear("CallCenterCheck").when(type1),
    disableClear("TuitionTrlCheck").when(type1),
    disableClear("AssignPlayCheck").when(type1),
    disableClear("EarExamCheck").when(type1),
    disableClear("TranSysCheck").when(type1),
    disableClear("SchoolNoCallCheck").when(type1),
    disableClear("DigTapeRecCheck").when(type2),
    disableClear("SchoolNoCallCheck").when(type2),
    disableClear("ClassicTapeRecCheck").when(type3to6),
    // 10
    disable("ZylVerCombo").when(unchecked("ZylBoxCheck")),
    clearDisable("DispTuitionExCheck").when(unchecked("ZylBoxCheck")),
    clearDisable("ZylBeepCheck").when(unchecked("ZylBoxCheck")),
    clearDisable("StudentOperCheck").when(unchecked("ZylBoxCheck")),
    clearDisable("NullModeTeachingCheck").when(unchecked("ZylBoxCheck")),
    // 11
    clearDisable("NullModeTeachingCheck").when(unchecked("StPcCheck")),
    // 12
    clearDisable("HistoryCheck").when(skipOn),
    clearDisable("OneBoxDemoCheck").when(skipOn),
    clearDisable("SaleDemoCheck").when(skipOn),
    disableClear("ExamAnsSimCheck").when(!skipOn),
    // 13
    clearDisable("BetterRecCheck").when(checked("WinRecorderCheck")),
    // 14
    disableClear("ExamFixCheck").when(!boxesAbove1),
    disableClear("FixColorCheck").when(!boxesAbove1),
    disableClear("TeamScoreCheck").when(!boxesAbove1),
    disable("EtSelfCheck").when(boxesAbove1),
    disable("BgSelfCheck").when(boxesAbove1),
    disableClear("NetPhoneCheck").when(boxesAbove1),
    disableClear("RecTeamNoCheck").when(boxesAbove1),
    // 15
    disableClear("TalkSpeakerCheck").when(unchecked("SpeakerCheck")),
    disableClear("TrSpeakerCheck").when(unchecked("SpeakerCheck")),
    // 16
    disableClear("ExamFixCheck").when(unchecked("TeamScoreCheck")),
    // 17
    check("StudentLcdDispCheck").when(studentRecOn),
    check("TeacherDigRecorderCheck").when(studentRecOn),
    disableClear("AssignPlayCheck").when(!studentRecOn),
    // 18
    disableClear("EarExamCheck").when(unchecked("StudentLcdDispCheck")),
    // 19
    disable("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    check("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    // 20
    clear("EarExamCheck").when(checked("AnonExamCheck")),
    // 21
    clearDisable("ExamOneStaCheck").when(checked("EarExamCheck")),
    clearDisable("SiteLocateColorPartitionCheck").when(checked("EarExamCheck")),
    clearDisable("TeamScoreCheck").when(checked("EarExamCheck")),
    // 22
    disableClear("SelVideoSurCheck").when(unchecked("VideoCombCheck")),
    // 23
    disableClear("RobCheck").when(unchecked("StudentMoveCcdCheck")).when(unchecked("StudentFixCcdCheck")),
    // 24
    disableClear("InstantCallCheck").when(unchecked("CallCheck")),
    disableClear("SchoolNoCallCheck").when(unchecked("CallCheck")),
    // 25
    clearDisable("ZylBoxCheck").when(type5),
    clearDisable("SelVideoSurCheck").when(type5),
    // (then what box type 5 switches, as the box type's rule does)
};
// Runs after the shared box-type-5 switches. The count lock comes last, so no earlier effect
// re-enables the two count lists.
constexpr Effect LoadRulesTail[] = {
    // Box type 5 excludes ZYL boxes: what depends on them goes as the ZYL
    // box rule would take it, so OK stores no ZYL option for this type.
    disable("ZylVerCombo").when(type5),
    clearDisable("DispTuitionExCheck").when(type5),
    clearDisable("ZylBeepCheck").when(type5),
    clearDisable("StudentOperCheck").when(type5),
    clearDisable("NullModeTeachingCheck").when(type5),
    // 26
    disable("BoxNumberCombo").when(custom(countsLocked)),
    disable("SiteNumberCombo").when(custom(countsLocked)),
};
// The order is head rules 8 to 25, then what box type 5 switches, then the tail.
constexpr auto LoadRules = JoinEffects(LoadRulesHead, BoxType5Switches, LoadRulesTail);

} // namespace

// Spans over static constant arrays, valid for the whole run.
std::span<const ControlRule> AdvanceOptionRules()
{
    return Rules;
}

std::span<const Effect> AdvanceOptionValueRules()
{
    return ValueRules;
}

std::span<const Effect> AdvanceOptionLoadRules()
{
    return LoadRules;
}

void BoxTypeTip(OptionDialogModel &model)
{
    OptionControl &list = model.controls.at(QStringLiteral("BoxTypeCombo"));
    // A shown item of -1, or one beyond the tips, leaves the tooltip as it was.
    if (list.value >= 0 && list.value < int(BoxTypeTips.size()))
        list.tooltip = QString::fromUtf8(BoxTypeTips[std::size_t(list.value)]);
}
