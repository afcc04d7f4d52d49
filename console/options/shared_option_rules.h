#pragma once

#include "options/advance_option_rules.h"
#include "options/option_rule_calls.h"
#include "options/rule_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

// The rules that the full and the reduced options dialogs share: one
// table, so that a fix reaches both. Each dialog's own rules file holds
// only where the two differ and its table of controls to rules.
namespace option_rules {

// The number of effects in a part of a rule.
template <class Part>
inline constexpr std::size_t EffectCount = std::extent_v<Part>;
template <std::size_t N>
inline constexpr std::size_t EffectCount<std::array<Effect, N>> = N;

// One rule made of parts, in order.
template <class... Parts>
constexpr auto JoinEffects(const Parts &...parts)
{
    std::array<Effect, (EffectCount<Parts> + ...)> all{};
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), all.begin() + std::ptrdiff_t(at)), at += EffectCount<Parts>),
     ...);
    return all;
}

// Each target cleared while the box is checked: the boxes that exclude one
// another.
template <class... Targets>
constexpr std::array<Effect, sizeof...(Targets)> ClearedBy(const char *box, Targets... targets)
{
    return {clear(targets).when(checked(box))...};
}

// Each target enabled while the box is checked, then each disabled and
// cleared while it is not.
template <class... Targets>
constexpr std::array<Effect, 2 * sizeof...(Targets)> EnabledBy(const char *box, Targets... targets)
{
    return {enable(targets).when(checked(box))..., disableClear(targets).when(unchecked(box))...};
}

// ---- conditions ------------------------------------------------------------

inline constexpr Cond boxesAbove1 = listNumberAbove("BoxNumberCombo", 1);
inline constexpr Cond storedBoxesAbove1 = optionAtLeast("OptBoxNumber", 2);
inline constexpr Cond foreign = foreignLanguagePicked();
inline constexpr Cond studentRecOn = checked("StudentDigRecorderCheck");
inline constexpr Cond skipOn = checked("SkipHardwareCheck");
inline constexpr Cond zylWithPcs = bothChecked("ZylBoxCheck", "StPcCheck");

// Each effect reads the box type anew: picking type 3 with host V1 selects
// V4, whose rule moves the box type on to 4 before the rest reads it.
inline constexpr Cond type1 = listIs("BoxTypeCombo", 1);
inline constexpr Cond type2 = listIs("BoxTypeCombo", 2);
inline constexpr Cond type3to6 = listIn("BoxTypeCombo", {3, 4, 5, 6});
inline constexpr Cond type4or6 = listIn("BoxTypeCombo", {4, 6});
inline constexpr Cond type4to6 = listIn("BoxTypeCombo", {4, 5, 6});
inline constexpr Cond type5 = listIs("BoxTypeCombo", 5);
inline constexpr Cond type346 = listIn("BoxTypeCombo", {3, 4, 6});

// ---- the rules of the controls ---------------------------------------------

inline constexpr Effect SiteNumberRule[] = {call(MarkSiteNumber)};
inline constexpr Effect SiteArrangeRule[] = {call(StoreSiteArrange)};
inline constexpr Effect LanguageRule[] = {call(PickLanguage)};

inline constexpr auto RefLocateRule = ClearedBy("RefLocateCheck", "PcNoLimitCheck", "SchoolNoCallCheck");
inline constexpr auto PcNoLimitRule = ClearedBy("PcNoLimitCheck", "RefLocateCheck", "SchoolNoCallCheck");
inline constexpr auto SchoolNoCallRule = ClearedBy("SchoolNoCallCheck", "RefLocateCheck", "PcNoLimitCheck");

inline constexpr Effect SpeakerRule[] = {
    enableCheck("TalkSpeakerCheck").when(checked("SpeakerCheck")),
    enableCheck("TrSpeakerCheck").when(checked("SpeakerCheck")),
    disableClear("TalkSpeakerCheck").when(unchecked("SpeakerCheck")),
    disableClear("TrSpeakerCheck").when(unchecked("SpeakerCheck")),
};

inline constexpr auto TeamScoreRule = EnabledBy("TeamScoreCheck", "ExamFixCheck");

// The host version bounds the box types that can go with it.
inline constexpr Effect HostVersionRule[] = {
    select("BoxTypeCombo", 0).when(listIs("VoqHostVerCombo", 1)),
    select("BoxTypeCombo", 1).when(listIs("VoqHostVerCombo", 2)).when(listIs("BoxTypeCombo", 1)),
    select("BoxTypeCombo", 3).when(listIn("VoqHostVerCombo", {3, 4})).when(listIn("BoxTypeCombo", {0, 1, 2, 3})),
};

// The box type's rule up to the tape recorders, which each dialog handles
// in its own way (BoxTypeTapeRule), and after them.
inline constexpr Effect BoxTypeHeadRule[] = {
    select("VoqHostVerCombo", 0).when(type1),
    disableClear("BoxCallCheck").when(type1),
    disableClear("StudentDigRecorderCheck").when(type1),
    disableClear("StudentLcdDispCheck").when(type1),
    disableClear("TeacherDigRecorderCheck").when(type1),
    disableClear("MaxAnswerCheck").when(type1),
    disableClear("ClassicTapeRecCheck").when(type1),
    disableClear("DigTapeRecCheck").when(type1),
    disableClear("NetPhoneCheck").when(type1),
    disableClear("CallCenterCheck").when(type1),
    disableClear("TuitionTrlCheck").when(type1),
    disableClear("AssignPlayCheck").when(type1),
    disableClear("TranSysCheck").when(type1),
    disableClear("SchoolNoCallCheck").when(type1),

    enable("BoxCallCheck").when(type2),
    enable("StudentDigRecorderCheck").when(type2),
    enable("StudentLcdDispCheck").when(type2),
    enable("TeacherDigRecorderCheck").when(type2),
    enable("ClassicTapeRecCheck").when(type2),
    enable("NetPhoneCheck").when(type2),
    enable("CallCenterCheck").when(type2),
    enable("TuitionTrlCheck").when(type2),
    enable("TranSysCheck").when(type2),
    enableCheck("MaxAnswerCheck").when(type2),
    disableClear("DigTapeRecCheck").when(type2),
    disableClear("SchoolNoCallCheck").when(type2),

    select("VoqHostVerCombo", 3).when(type3to6).when(listIs("VoqHostVerCombo", 1)),
    enable("BoxCallCheck").when(type3to6),
    enable("StudentDigRecorderCheck").when(type3to6),
    enable("StudentLcdDispCheck").when(type3to6),
    enable("TeacherDigRecorderCheck").when(type3to6),
    enable("DigTapeRecCheck").when(type3to6),
    enable("NetPhoneCheck").when(type3to6),
    enable("CallCenterCheck").when(type3to6),
    enable("TuitionTrlCheck").when(type3to6),
    enable("AssignPlayCheck").when(type3to6),
    enable("TranSysCheck").when(type3to6),
    enable("SchoolNoCallCheck").when(type3to6),
    enableCheck("MaxAnswerCheck").when(type3to6),
    disableClear("ClassicTapeRecCheck").when(type3to6),

    enable("UsbControlCheck").when(type4or6),
    disableClear("UsbControlCheck").when(!type4or6),
};
// Box type 5 takes the pellar in place of ZYL boxes and the video
// surveillance; the box type's rule and the full dialog's load both set
// these, after each has taken away what type 5 excludes.
inline constexpr Effect BoxType5Switches[] = {
    enable("PellarCheck").when(type5),
    enable("ZylBoxCheck").when(!type5),
    enable("SelVideoSurCheck").when(!type5),
    clearDisable("PellarCheck").when(!type5),
};
inline constexpr Effect BoxType5Exclusions[] = {
    clearDisable("ZylBoxCheck").when(type5),
    runRule("ZylBoxCheck").when(type5),
    clearDisable("SelVideoSurCheck").when(type5),
    clear("NetworkLinkCheck").when(type5),
    clear("RobCheck").when(type5),
    clear("AssignPlayCheck").when(type5),
    clear("TuitionTrlCheck").when(type5),
    clear("TuitionRandomCheck").when(type5),
};
inline constexpr Effect BoxTypeSpyTalkRule[] = {
    enable("SpyTalkCheck").when(type346),
    clearDisable("SpyTalkCheck").when(!type346),

    call(BoxTypeTip),
};
inline constexpr auto BoxTypeTailRule = JoinEffects(BoxType5Exclusions, BoxType5Switches, BoxTypeSpyTalkRule);

// The student recording module needs the display module: it cannot be
// unchecked while that is on.
inline constexpr Effect StudentLcdDispRule[] = {
    check("StudentLcdDispCheck").when(checked("StudentDigRecorderCheck")),
    enable("EarExamCheck").when(checked("StudentLcdDispCheck")),
    disableClear("EarExamCheck").when(unchecked("StudentLcdDispCheck")),
};

inline constexpr auto OneBoxDemoRule = ClearedBy("OneBoxDemoCheck", "SaleDemoCheck");
inline constexpr auto SaleDemoRule = ClearedBy("SaleDemoCheck", "OneBoxDemoCheck");

inline constexpr auto TranSysRule = EnabledBy("TranSysCheck", "MultiMeetCheck");

inline constexpr Effect AnonExamRule[] = {
    clear("EarExamCheck").when(checked("AnonExamCheck")),
    enable("ExamOneStaCheck").when(checked("AnonExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(checked("AnonExamCheck")),
    enable("TeamScoreCheck").when(checked("AnonExamCheck")).when(storedBoxesAbove1),
};

inline constexpr auto VideoCombRule = EnabledBy("VideoCombCheck", "SelVideoSurCheck");

// Answering on race needs a camera at the students: either kind.
inline constexpr Effect StudentFixCcdRule[] = {
    enable("RobCheck").when(checked("StudentFixCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentFixCcdCheck")).when(unchecked("StudentMoveCcdCheck")),
};
inline constexpr Effect StudentMoveCcdRule[] = {
    enable("RobCheck").when(checked("StudentMoveCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentMoveCcdCheck")).when(unchecked("StudentFixCcdCheck")),
};

inline constexpr auto TranVoiceRule = EnabledBy("TranVoiceCheck", "TranHearPanelCheck");

inline constexpr auto CallRule = EnabledBy("CallCheck", "InstantCallCheck", "SchoolNoCallCheck");

inline constexpr auto NetPhoneRule = ClearedBy("NetPhoneCheck", "CallCenterCheck");

inline constexpr Effect TeacherDigRecorderRule[] = {
    clear("StudentDigRecorderCheck").when(unchecked("TeacherDigRecorderCheck")),
    clear("StudentLcdDispCheck").when(unchecked("TeacherDigRecorderCheck")),
};

inline constexpr Effect WinRecorderRule[] = {
    clearDisable("BetterRecCheck").when(checked("WinRecorderCheck")),
    enable("BetterRecCheck").when(unchecked("WinRecorderCheck")),
};

inline constexpr Effect SkipHardwareRule[] = {
    disableClear("HistoryCheck").when(skipOn),
    disableClear("OneBoxDemoCheck").when(skipOn),
    disableClear("SaleDemoCheck").when(skipOn),
    enable("ExamAnsSimCheck").when(skipOn),
    enable("HistoryCheck").when(!skipOn),
    enable("OneBoxDemoCheck").when(!skipOn),
    enable("SaleDemoCheck").when(!skipOn),
    disableClear("ExamAnsSimCheck").when(!skipOn),
};

inline constexpr Effect ZylBoxRule[] = {
    disable("ZylVerCombo"),
    enable("DispTuitionExCheck").when(zylWithPcs),
    check("DispTuitionExCheck").when(zylWithPcs).when(foreign),
    enableCheck("ZylBeepCheck").when(zylWithPcs),
    check("StudentOperCheck").when(zylWithPcs),
    enable("StudentOperCheck").when(zylWithPcs),
    enable("NullModeTeachingCheck").when(zylWithPcs),
    clearDisable("DispTuitionExCheck").when(!zylWithPcs),
    clearDisable("ZylBeepCheck").when(!zylWithPcs),
    clearDisable("StudentOperCheck").when(!zylWithPcs),
    clearDisable("NullModeTeachingCheck").when(!zylWithPcs),
};

inline constexpr Effect StPcRule[] = {
    enable("NullModeTeachingCheck").when(zylWithPcs),
    clearDisable("NullModeTeachingCheck").when(!zylWithPcs),
};

inline constexpr Cond autoNextOn = checked("AutoNextCheck");
inline constexpr Effect AutoNextRule[] = {
    message("MStr_SiteLocateSetNoFinish").when(autoNextOn).when(custom(LocateCodesAre, 2)),
    clear("AutoNextCheck").when(autoNextOn).when(custom(LocateCodesAre, 2)),
    message("MStr_NoSetSiteLocate").when(autoNextOn).when(custom(LocateCodesAre, 3)),
    clear("AutoNextCheck").when(autoNextOn).when(custom(LocateCodesAre, 3)),
};

} // namespace option_rules
