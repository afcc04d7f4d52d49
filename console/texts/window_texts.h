#pragma once

#include "core/language_font.h"

#include <array>

class QObject;
class QWidget;
struct TextVariables;

// Windows whose texts follow a language change while they are open: the
// options dialogs (AdvanceOptionForm and PartOptionForm share their control
// names) and the seat-map pop-up menus of the main window. Controls are
// found by object name on the window given, so one procedure serves both
// dialogs; a control the window lacks is skipped.

struct ControlText {
    const char *control; // object name of a label, check box, button or menu action
    const char *key;     // its text variable
};

// The labels and check boxes of the options dialogs, in the order they are
// labelled.
inline constexpr std::array<ControlText, 102> OptionFormLabels = {{
    {"VoqBoxTypeLabel", "MStr_VoqBoxType"}, {"BoxNumberLabel", "MStr_BoxNumber"},
    {"ComLabel", "MStr_VoqComPort"}, {"BoxCallCheck", "MStr_VoqBoxCall"},
    {"SysFileBackupCheck", "MStr_SysFileBackup"}, {"SiteArrangeLabel", "MStr_SiteArrangeType"},
    {"LangFormCheck", "MStr_LangSelectForm"}, {"DispSiteLocateCheck", "MStr_DispSiteLocate"},
    {"SiteLocateColorPartitionCheck", "MStr_SiteLocateColorPartition"},
    {"WinRecorderCheck", "MStr_WindowsRecorder"},
    {"FailureAllPasswordCheck", "MStr_FailureAllPassword"},
    {"SkipHardwareCheck", "MStr_SkipHardware"}, {"ZylBoxCheck", "MStr_ZylBoxLive"},
    {"StudentDigRecorderCheck", "MStr_StudentDigitalRecModule"},
    {"SiteNumberLabel", "MStr_SiteNumber"}, {"RecLastPathCheck", "MStr_RecordLastPath"},
    {"TouchScreenCheck", "MStr_TouchScreen"}, {"BgSelfCheck", "MStr_BroadcastSelf"},
    {"EtSelfCheck", "MStr_ExerciseSelf"}, {"ZylVerLabel", "MStr_ZylVer"},
    {"SystemLabel", "MStr_WindowSystem"}, {"HistoryCheck", "MStr_SerialHistoryForm"},
    {"AutoNextCheck", "MStr_ConnectAutoNextSite"}, {"HandleSendCheck", "MStr_HandleSendForm"},
    {"VoqHostVerLabel", "MStr_VoqHostVer"}, {"BetterRecCheck", "MStr_BetterRecQuality"},
    {"DispControlPcCheck", "MStr_DispControlPcButton"},
    {"ExeclDrawCheck", "MStr_ExeclExportDrawColor"},
    {"MaxAnswerCheck", "MStr_MaxAnswerSelectRange"}, {"WorkDriverLabel", "MStr_WorkDriver"},
    {"ExamAnsSimCheck", "MStr_StudentExamAnsSim"}, {"ExamOneStaCheck", "MStr_ExamOneStatistics"},
    {"StudentLcdDispCheck", "MStr_StudentLcdDispModule"}, {"EmbodyCheck", "MStr_StepDataEmbody"},
    {"CallCheck", "MStr_CallSystem"}, {"AddCheck", "MStr_AddScoreSystem"},
    {"SpeakerCheck", "MStr_Speaker"}, {"TalkSpeakerCheck", "MStr_TalkToSpeaker"},
    {"RefLocateCheck", "MStr_RefLocateMode"}, {"PcNoLimitCheck", "MStr_PcNoLimit"},
    {"ClassicTapeRecCheck", "MStr_ClassicTapeRecorder"},
    {"DispTuitionExCheck", "MStr_DispTuitionExButton"}, {"ExamFixCheck", "MStr_ExamFixModeColor"},
    {"FixColorCheck", "MStr_SelfDefFixColor"}, {"TeamScoreCheck", "MStr_FixTeamScore"},
    {"StPcCheck", "MStr_StudentPc"}, {"StEarCheck", "MStr_StudentEarphone"},
    {"MBChTipCheck", "MStr_MusicBtChannelTip"}, {"NetPhoneCheck", "MStr_NetPhonePar"},
    {"VoqBeepCheck", "MStr_VoqConnectPcBeep"}, {"ZylBeepCheck", "MStr_ZylConnectPcBeep"},
    {"StuffCascadeCheck", "MStr_StuffPcChCascade"}, {"TuitionTrlCheck", "MStr_TuitionTranslate"},
    {"TuitionRandomCheck", "MStr_TuitionRandom"}, {"OneBoxDemoCheck", "MStr_OneBoxDemo"},
    {"AssignPlayCheck", "MStr_BoxOperate"}, {"AnonExamCheck", "MStr_AnonExam"},
    {"EarExamCheck", "MStr_EarExam"}, {"FailureParModifyCheck", "MStr_FailureParModify"},
    {"TrSpeakerCheck", "MStr_TeacherToSpeaker"},
    {"TeacherDigRecorderCheck", "MStr_TeacherDigitalRecModule"},
    {"PosMoveCcdCheck", "MStr_PosMoveCcd"}, {"StudentFixCcdCheck", "MStr_StudentFixCcd"},
    {"DigTapeRecCheck", "MStr_DigTapeRecorder"}, {"SaleDemoCheck", "MStr_SaleDemo"},
    {"EarphonePortCheck", "MStr_EarphonePort"}, {"ProductLabel", "MStr_ProductLabel"},
    {"TranSysCheck", "MStr_TranSysInterface"}, {"ExcludeTranSiteCheck", "MStr_ExcludeTranSite"},
    {"VideoCombCheck", "MStr_VideoCombineSystem"}, {"UsbDriverLabel", "MStr_UsbDriver"},
    {"SchoolNoCallCheck", "MStr_SchoolNoCall"}, {"AskTeachTypeCheck", "MStr_AskTeachType"},
    {"StudentOperCheck", "MStr_StudentOper"}, {"SelVideoSurCheck", "MStr_SelectVideoSource"},
    {"StudentMoveCcdCheck", "MStr_StudentMoveCcd"}, {"KindMotherCheck", "MStr_KindMotherSystem"},
    {"TwoScreenCheck", "MStr_OnePcTwoScreen"}, {"CheckTaskBarCheck", "MStr_CheckTaskBar"},
    {"TranVoiceCheck", "MStr_TranVoiceSystem"}, {"MultiMeetCheck", "MStr_MultiMeet"},
    {"VideoOutInfoCheck", "MStr_DispVideoOutInfo"}, {"TranHearPanelCheck", "MStr_TranHearPanel"},
    {"RecEarSpyCheck", "MStr_ExamRecEarSpy"}, {"NullModeTeachingCheck", "MStr_NullModeTeaching"},
    {"RecTeamNoCheck", "MStr_RecTeamNo"}, {"RobCheck", "MStr_StudentRob"},
    {"TeamTButtonCheck", "MStr_TeamTeacherButton"}, {"NetworkLinkCheck", "MStr_NetworkLink"},
    {"InstantCallCheck", "MStr_InstantCall"}, {"CallCenterCheck", "MStr_CallCenter"},
    {"SelfDefScoreCheck", "MStr_SelfDefScore"}, {"ChTestCheck", "MStr_VoiceChTest"},
    {"BroadcastTalkCheck", "MStr_BroadcastTalk"}, {"ZylNetComLabel", "MStr_ZylNetPort"},
    {"VodSystemCheck", "MStr_VodSystem"}, {"HubPowerResetCheck", "MStr_HubPowerReset"},
    {"ForceExamOneGetCheck", "MStr_ForceExamOneGet"}, {"UsbRepeatCheck", "MStr_UsbRepeat"},
    {"PellarCheck", "MStr_PellarSound"}, {"UsbControlCheck", "MStr_UsbControl"},
    {"SpyTalkCheck", "MStr_SpyHearChange"},
}};

// The items of the seat-map pop-up menus (MenuBoxCall, MenuSiteLocate,
// MenuSiteLine); the menus' own captions keep their design texts.
inline constexpr std::array<ControlText, 7> SeatMenuTexts = {{
    {"MenuLocateMap", "MStr_MenuLocateMap"},
    {"MenuDefGroupTeamColor", "MStr_MenuDefGroupTeamColor"},
    {"MenuClearGroupTeamColor", "MStr_MenuClearGroupTeamColor"},
    {"MenuDefSiteLocateColor", "MStr_MenuDefSiteLocateColor"},
    {"MenuClearSiteLocateColor", "MStr_MenuClearSiteLocateColor"},
    {"MenuSelectSiteLineColor", "MStr_MenuSelectSiteLineColor"},
    {"MenuClearSiteLine", "MStr_MenuClearSiteLine"},
}};

// The five tab captions of SSTab, tab 0 first.
inline constexpr std::array<const char *, 5> OptionTabKeys = {
    "MStr_FirstParPage", "MStr_SecondParPage", "MStr_FunctionPage", "MStr_ToolPage",
    "MStr_PreservePage",
};

// The four seat arrangements of SiteArrangeCombo, in list order.
inline constexpr std::array<const char *, 4> SiteArrangeKeys = {
    "MStr_H_Left", "MStr_H_Right", "MStr_V_Left", "MStr_V_Right",
};

// Labels an open options dialog in the current language: its title
// (MStr_SystemItem(1) without its blanks), the tab captions, the language
// list (always the English names), the option labels, the seat-arrangement
// list with entry optionSiteArrange - 1 selected, and the two buttons, each
// with the language's font size.
void ApplyOptionTextsToForm(QWidget *window, const TextVariables &texts, int optionSiteArrange);

// Captions of the seven seat-map menu items of the main window.
void ApplyMenuTexts(QObject *mainForm, const TextVariables &texts);
