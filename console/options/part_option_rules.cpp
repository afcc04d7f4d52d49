#include "options/part_option_rules.h"

#include "options/advance_option_rules.h"
#include "options/option_controls.h"
#include "options/option_rule_calls.h"

namespace {

bool netPhoneEnabled(const OptionDialogModel &model, int)
{
    return model.controls.at(QStringLiteral("NetPhoneCheck")).enabled;
}

constexpr Cond boxesAbove1 = listNumberAbove("BoxNumberCombo", 1);
constexpr Cond storedBoxesAbove1 = optionAtLeast("OptBoxNumber", 2);
constexpr Cond foreign = foreignLanguagePicked();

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

constexpr Effect SiteNumberRule[] = {call(MarkSiteNumber)};
constexpr Effect SiteArrangeRule[] = {call(StoreSiteArrange)};
constexpr Effect LanguageRule[] = {call(PickLanguage)};

constexpr Effect RefLocateRule[] = {
    clear("PcNoLimitCheck").when(checked("RefLocateCheck")),
    clear("SchoolNoCallCheck").when(checked("RefLocateCheck")),
};
constexpr Effect PcNoLimitRule[] = {
    clear("RefLocateCheck").when(checked("PcNoLimitCheck")),
    clear("SchoolNoCallCheck").when(checked("PcNoLimitCheck")),
};
constexpr Effect SchoolNoCallRule[] = {
    clear("RefLocateCheck").when(checked("SchoolNoCallCheck")),
    clear("PcNoLimitCheck").when(checked("SchoolNoCallCheck")),
};

constexpr Effect SpeakerRule[] = {
    enableCheck("TalkSpeakerCheck").when(checked("SpeakerCheck")),
    enableCheck("TrSpeakerCheck").when(checked("SpeakerCheck")),
    disableClear("TalkSpeakerCheck").when(unchecked("SpeakerCheck")),
    disableClear("TrSpeakerCheck").when(unchecked("SpeakerCheck")),
};

constexpr Effect StuffCascadeRule[] = {
    check("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    disable("DispControlPcCheck").when(checked("StuffCascadeCheck")),
    enable("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
    clear("DispControlPcCheck").when(unchecked("StuffCascadeCheck")),
};

constexpr Effect TeamScoreRule[] = {
    enable("ExamFixCheck").when(checked("TeamScoreCheck")),
    disableClear("ExamFixCheck").when(unchecked("TeamScoreCheck")),
};

// The host version bounds the box types that can go with it.
constexpr Effect HostVersionRule[] = {
    select("BoxTypeCombo", 0).when(listIs("VoqHostVerCombo", 1)),
    select("BoxTypeCombo", 1).when(listIs("VoqHostVerCombo", 2)).when(listIs("BoxTypeCombo", 1)),
    select("BoxTypeCombo", 3).when(listIn("VoqHostVerCombo", {3, 4})).when(listIn("BoxTypeCombo", {0, 1, 2, 3})),
};

// Each effect reads the box type anew: picking type 3 with host V1 selects
// V4, whose rule moves the box type on to 4 before the rest reads it.
constexpr Cond type1 = listIs("BoxTypeCombo", 1);
constexpr Cond type2 = listIs("BoxTypeCombo", 2);
constexpr Cond type3to6 = listIn("BoxTypeCombo", {3, 4, 5, 6});
constexpr Cond type4or6 = listIn("BoxTypeCombo", {4, 6});
constexpr Cond type1to3 = listIn("BoxTypeCombo", {1, 2, 3});
constexpr Cond type4to6 = listIn("BoxTypeCombo", {4, 5, 6});
constexpr Cond type5 = listIs("BoxTypeCombo", 5);
constexpr Cond type346 = listIn("BoxTypeCombo", {3, 4, 6});
constexpr Effect BoxTypeRule[] = {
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

    enable("DigTapeRecCheck").when(type1to3),
    enable("ClassicTapeRecCheck").when(type1to3),
    disableClear("DigTapeRecCheck").when(type4to6),
    disableClear("ClassicTapeRecCheck").when(type4to6),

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
constexpr Effect StudentLcdDispRule[] = {
    check("StudentLcdDispCheck").when(checked("StudentDigRecorderCheck")),
    enable("EarExamCheck").when(checked("StudentLcdDispCheck")),
    disableClear("EarExamCheck").when(unchecked("StudentLcdDispCheck")),
};

constexpr Effect OneBoxDemoRule[] = {clear("SaleDemoCheck").when(checked("OneBoxDemoCheck"))};
constexpr Effect SaleDemoRule[] = {clear("OneBoxDemoCheck").when(checked("SaleDemoCheck"))};

constexpr Effect TranSysRule[] = {
    enable("MultiMeetCheck").when(checked("TranSysCheck")),
    disableClear("MultiMeetCheck").when(unchecked("TranSysCheck")),
};

constexpr Effect AnonExamRule[] = {
    clear("EarExamCheck").when(checked("AnonExamCheck")),
    enable("ExamOneStaCheck").when(checked("AnonExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(checked("AnonExamCheck")),
    enable("TeamScoreCheck").when(checked("AnonExamCheck")).when(storedBoxesAbove1),
};

constexpr Effect EarExamRule[] = {
    clear("AnonExamCheck").when(checked("EarExamCheck")),
    clearDisable("ExamOneStaCheck").when(checked("EarExamCheck")),
    disableClear("SiteLocateColorPartitionCheck").when(checked("EarExamCheck")),
    disableClear("TeamScoreCheck").when(checked("EarExamCheck")),
    enable("ExamOneStaCheck").when(unchecked("EarExamCheck")),
    enable("SiteLocateColorPartitionCheck").when(unchecked("EarExamCheck")),
    enable("TeamScoreCheck").when(unchecked("EarExamCheck")).when(storedBoxesAbove1),
};

constexpr Effect VideoCombRule[] = {
    enable("SelVideoSurCheck").when(checked("VideoCombCheck")),
    disableClear("SelVideoSurCheck").when(unchecked("VideoCombCheck")),
};

// Answering on race needs a camera at the students: either kind.
constexpr Effect StudentFixCcdRule[] = {
    enable("RobCheck").when(checked("StudentFixCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentFixCcdCheck")).when(unchecked("StudentMoveCcdCheck")),
};
constexpr Effect StudentMoveCcdRule[] = {
    enable("RobCheck").when(checked("StudentMoveCcdCheck")),
    disableClear("RobCheck").when(unchecked("StudentMoveCcdCheck")).when(unchecked("StudentFixCcdCheck")),
};

constexpr Effect TranVoiceRule[] = {
    enable("TranHearPanelCheck").when(checked("TranVoiceCheck")),
    disableClear("TranHearPanelCheck").when(unchecked("TranVoiceCheck")),
};

constexpr Effect CallRule[] = {
    enable("InstantCallCheck").when(checked("CallCheck")),
    enable("SchoolNoCallCheck").when(checked("CallCheck")),
    disableClear("InstantCallCheck").when(unchecked("CallCheck")),
    disableClear("SchoolNoCallCheck").when(unchecked("CallCheck")),
};

// The in-class phone and the call centre exclude each other; leaving the
// call centre brings the phone back where the box type has it.
constexpr Effect NetPhoneRule[] = {clear("CallCenterCheck").when(checked("NetPhoneCheck"))};
constexpr Effect CallCenterRule[] = {
    clear("NetPhoneCheck").when(checked("CallCenterCheck")),
    check("NetPhoneCheck").when(unchecked("CallCenterCheck")).when(custom(netPhoneEnabled)),
};

constexpr Effect TeacherDigRecorderRule[] = {
    clear("StudentDigRecorderCheck").when(unchecked("TeacherDigRecorderCheck")),
    clear("StudentLcdDispCheck").when(unchecked("TeacherDigRecorderCheck")),
};

constexpr Cond studentRecOn = checked("StudentDigRecorderCheck");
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

constexpr Effect WinRecorderRule[] = {
    clearDisable("BetterRecCheck").when(checked("WinRecorderCheck")),
    enable("BetterRecCheck").when(unchecked("WinRecorderCheck")),
};

constexpr Cond skipOn = checked("SkipHardwareCheck");
constexpr Effect SkipHardwareRule[] = {
    disableClear("HistoryCheck").when(skipOn),
    disableClear("OneBoxDemoCheck").when(skipOn),
    disableClear("SaleDemoCheck").when(skipOn),
    enable("ExamAnsSimCheck").when(skipOn),
    enable("HistoryCheck").when(!skipOn),
    enable("OneBoxDemoCheck").when(!skipOn),
    enable("SaleDemoCheck").when(!skipOn),
    disableClear("ExamAnsSimCheck").when(!skipOn),
};

constexpr Cond zylWithPcs = bothChecked("ZylBoxCheck", "StPcCheck");
constexpr Effect ZylBoxRule[] = {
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

constexpr Effect StPcRule[] = {
    enable("NullModeTeachingCheck").when(zylWithPcs),
    clearDisable("NullModeTeachingCheck").when(!zylWithPcs),
};

constexpr Cond autoNextOn = checked("AutoNextCheck");
constexpr Effect AutoNextRule[] = {
    message("MStr_SiteLocateSetNoFinish").when(autoNextOn).when(custom(LocateCodesAre, 2)),
    clear("AutoNextCheck").when(autoNextOn).when(custom(LocateCodesAre, 2)),
    message("MStr_NoSetSiteLocate").when(autoNextOn).when(custom(LocateCodesAre, 3)),
    clear("AutoNextCheck").when(autoNextOn).when(custom(LocateCodesAre, 3)),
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

constexpr Cond storedType1 = optionIs("OptBoxType", 1);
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

std::span<const ControlRule> PartOptionRules()
{
    return Rules;
}

std::span<const Effect> PartOptionValueRules()
{
    return ValueRules;
}

std::span<const Effect> PartOptionLoadRules()
{
    return LoadRules;
}
