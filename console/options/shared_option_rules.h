#pragma once

#include "options/advance_option_rules.h"
#include "options/option_rule_calls.h"
#include "options/rule_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The rules that the full and the reduced options dialogs share: one
// table, so that a fix reaches both. Each dialog's own rules file holds
// only where the two differ and its table of controls to rules.
namespace option_rules {

// One rule made of parts, in order.
template <std::size_t... N>
constexpr auto JoinEffects(const Effect (&...parts)[N])
{
    std::array<Effect, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), all.begin() + std::ptrdiff_t(at)), at += N), ...);
    return all;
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

inline constexpr Effect RefLocateRule[] = {
    clear("PcNoLimitCheck").when(checked("RefLocateCheck")),
    clear("SchoolNoCallCheck").when(checked("RefLocateCheck")),
};
inline constexpr Effect PcNoLimitRule[] = {
    clear("RefLocateCheck").when(checked("PcNoLimitCheck")),
    clear("SchoolNoCallCheck").when(checked("PcNoLimitCheck")),
};
inline constexpr Effect SchoolNoCallRule[] = {
    clear("RefLocateCheck").when(checked("SchoolNoCallCheck")),
    clear("PcNoLimitCheck").when(checked("SchoolNoCallCheck")),
};

inline constexpr Effect SpeakerRule[] = {
    enableCheck("TalkSpeakerCheck").when(checked("SpeakerCheck")),
    enableCheck("TrSpeakerCheck").when(checked("SpeakerCheck")),
    disableClear("TalkSpeakerCheck").when(unchecked("SpeakerCheck")),
    disableClear("TrSpeakerCheck").when(unchecked("SpeakerCheck")),
};

inline constexpr Effect TeamScoreRule[] = {
    enable("ExamFixCheck").when(checked("TeamScoreCheck")),
    disableClear("ExamFixCheck").when(unchecked("TeamScoreCheck")),
};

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
inline constexpr Effect BoxTypeTailRule[] = {
    clearDisable("ZylBoxCheck").when(type5),
    runRule("ZylBoxCheck").when(type5),
    clearDisable("SelVideoSurCheck").when(type5),
    clear("NetworkLinkCheck").when(type5),
    clear("RobCheck").when(type5),
    clear("AssignPlayCheck").when(type5),
    clear("TuitionTrlCheck").when(type5),
    clear("TuitionRandomCheck").when(type5),
    enable("PellarCheck").when(type5),
    enable("ZylBoxCheck").when(!type5),
    enable("SelVideoSurCheck").when(!type5),
    clearDisable("PellarCheck").when(!type5),

    enable("SpyTalkCheck").when(type346),
    clearDisable("SpyTalkCheck").when(!type346),

    call(BoxTypeTip),
};

// The student recording module needs the display module: it cannot be
// unchecked while that is on.
inline constexpr Effect StudentLcdDispRule[] = {
    check("StudentLcdDispCheck").when(checked("StudentDigRecorderCheck")),
    enable("EarExamCheck").when(checked("StudentLcdDispCheck")),
    disableClear("EarExamCheck").when(unchecked("StudentLcdDispCheck")),
};

inline constexpr Effect OneBoxDemoRule[] = {clear("SaleDemoCheck").when(checked("OneBoxDemoCheck"))};
inline constexpr Effect SaleDemoRule[] = {clear("OneBoxDemoCheck").when(checked("SaleDemoCheck"))};

inline constexpr Effect TranSysRule[] = {
    enable("MultiMeetCheck").when(checked("TranSysCheck")),
    disableClear("MultiMeetCheck").when(unchecked("TranSysCheck")),
};

inline constexpr Effect AnonExamRule[] = {
    clear("EarExamCheck").when(checked("AnonExamCheck")),
    enable("ExamOneStaCheck").when(checked("AnonExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(checked("AnonExamCheck")),
    enable("TeamScoreCheck").when(checked("AnonExamCheck")).when(storedBoxesAbove1),
};

inline constexpr Effect VideoCombRule[] = {
    enable("SelVideoSurCheck").when(checked("VideoCombCheck")),
    disableClear("SelVideoSurCheck").when(unchecked("VideoCombCheck")),
};

// Answering on race needs a camera at the students: either kind.
inline constexpr Effect StudentFixCcdRule[] = {
    enable("RobCheck").when(checked("StudentFixCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentFixCcdCheck")).when(unchecked("StudentMoveCcdCheck")),
};
inline constexpr Effect StudentMoveCcdRule[] = {
    enable("RobCheck").when(checked("StudentMoveCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentMoveCcdCheck")).when(unchecked("StudentFixCcdCheck")),
};

inline constexpr Effect TranVoiceRule[] = {
    enable("TranHearPanelCheck").when(checked("TranVoiceCheck")),
    disableClear("TranHearPanelCheck").when(unchecked("TranVoiceCheck")),
};

inline constexpr Effect CallRule[] = {
    enable("InstantCallCheck").when(checked("CallCheck")),
    enable("SchoolNoCallCheck").when(checked("CallCheck")),
    disableClear("InstantCallCheck").when(unchecked("CallCheck")),
    disableClear("SchoolNoCallCheck").when(unchecked("CallCheck")),
};

inline constexpr Effect NetPhoneRule[] = {clear("CallCenterCheck").when(checked("NetPhoneCheck"))};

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
