#pragma once

#include <QtGlobal>

#include <QStringList>

#include <array>
#include <span>

class Console;
class OptionControls;

// Which option of the record each control of AdvanceOptionForm shows, how
// the option's value becomes the control's and back, and where the control
// stands. The load and the OK sequence both go through this table, so what
// is shown and what is stored cannot drift apart.

enum class Store : quint8 {
    Flag,         // check box <-> flag
    FlagText,     // check box <-> the text "True" or "False"
    CheckByte,    // the check box's value itself as a byte
    ListIndex,    // list index + 1 <-> byte
    ListNumber,   // the number the item reads <-> byte
    ComPort,      // "COM 1" .. "COM 9", "COM10" .. "COM20" <-> port number
    ComPortOrNone, // the same after an empty item; no item or the empty one <-> 0
    SeatCount,    // " 8x8" <-> 64, "10x8" <-> 80
    DriveText,    // the item's text, trimmed (the fixed disks)
    DriveTextRaw, // the item's text as it is (the removable drives)
    SiteArrange,  // through OptionSiteArrange
    Language,     // list index + 1, with the language code as item data
};

// Design states of a control.
enum DesignFlag : quint8 {
    DesignPlain = 0,
    DesignDisabled = 1, // greyed when the dialog opens
    DesignHidden = 2,   // never shown; it still carries its option
    DesignRedCaption = 4,
};

struct OptionControlRow {
    const char *control;
    const char *label;  // the list's label; none for a check box
    const char *option; // the option's name in the record
    Store store;
    quint8 tab;         // 0 to 4
    quint8 column;      // 0 left, 1 right
    quint8 row;         // from 1; 0 for a hidden control
    quint8 design = DesignPlain;
};

// Every list and check box of the five pages, page by page. The check box
// of OptIgnorePassword carries the object name its caption is found by.
inline constexpr OptionControlRow AdvanceOptionRows[] = {
    // Tab 0: lists with their labels.
    {"LangCombo", "LangLabel", "OptTextLang", Store::Language, 0, 0, 1, DesignPlain},
    {"SystemCombo", "SystemLabel", "OptSystem", Store::ListIndex, 0, 0, 2, DesignPlain},
    {"SiteArrangeCombo", "SiteArrangeLabel", "OptSiteArrange", Store::SiteArrange, 0, 0, 3, DesignPlain},
    {"VoqHostVerCombo", "VoqHostVerLabel", "OptVoqHostVer", Store::ListIndex, 0, 0, 4, DesignPlain},
    {"BoxTypeCombo", "VoqBoxTypeLabel", "OptBoxType", Store::ListIndex, 0, 0, 5, DesignPlain},
    {"BoxNumberCombo", "BoxNumberLabel", "OptBoxNumber", Store::ListNumber, 0, 1, 1, DesignPlain},
    {"ZylVerCombo", "ZylVerLabel", "OptZylVer", Store::ListIndex, 0, 1, 2, DesignDisabled},
    {"SiteNumberCombo", "SiteNumberLabel", "OptSiteNumber", Store::SeatCount, 0, 1, 3, DesignPlain},
    {"ComCombo", "ComLabel", "OptCom", Store::ComPort, 0, 1, 4, DesignPlain},
    {"ZylNetComCombo", "ZylNetComLabel", "OptZylNetCom", Store::ComPortOrNone, 0, 1, 5, DesignPlain},
    {"WorkDriverCombo", "WorkDriverLabel", "OptWorkDriver", Store::DriveText, 0, 1, 6, DesignPlain},
    {"ProductCombo", "ProductLabel", "OptProduct", Store::ListIndex, 0, 1, 7, DesignPlain},
    {"UsbDriverCombo", "UsbDriverLabel", "OptUsbDriver", Store::DriveTextRaw, 0, 1, 0, DesignHidden},
    // Tab 1.
    {"ZylBoxCheck", nullptr, "OptZylBox", Store::Flag, 1, 0, 1, DesignPlain},
    {"StPcCheck", nullptr, "OptStPc", Store::Flag, 1, 0, 2, DesignPlain},
    {"StEarCheck", nullptr, "OptStEar", Store::Flag, 1, 0, 3, DesignPlain},
    {"DigTapeRecCheck", nullptr, "OptDigTapeRec", Store::Flag, 1, 0, 4, DesignPlain},
    {"TeacherDigRecorderCheck", nullptr, "OptTeacherDigRecorder", Store::Flag, 1, 0, 5, DesignPlain},
    {"StudentDigRecorderCheck", nullptr, "OptStudentDigRecorder", Store::Flag, 1, 0, 6, DesignPlain},
    {"StudentLcdDispCheck", nullptr, "OptStudentLcdDisp", Store::Flag, 1, 0, 7, DesignPlain},
    {"SpeakerCheck", nullptr, "OptSpeaker", Store::Flag, 1, 0, 8, DesignPlain},
    {"PosMoveCcdCheck", nullptr, "OptPosMoveCcd", Store::Flag, 1, 0, 9, DesignPlain},
    {"StudentFixCcdCheck", nullptr, "OptStudentFixCcd", Store::Flag, 1, 0, 10, DesignPlain},
    {"StudentMoveCcdCheck", nullptr, "OptStudentMoveCcd", Store::Flag, 1, 0, 11, DesignPlain},
    {"TwoScreenCheck", nullptr, "OptTwoScreen", Store::Flag, 1, 0, 12, DesignPlain},
    {"VideoCombCheck", nullptr, "OptVideoComb", Store::Flag, 1, 1, 1, DesignPlain},
    {"KindMotherCheck", nullptr, "OptKindMother", Store::Flag, 1, 1, 2, DesignPlain},
    {"TranVoiceCheck", nullptr, "OptTranVoice", Store::Flag, 1, 1, 3, DesignPlain},
    {"VodSystemCheck", nullptr, "OptVodSystem", Store::Flag, 1, 1, 4, DesignPlain},
    {"MaxAnswerCheck", nullptr, "OptMaxAnswer", Store::Flag, 1, 1, 7, DesignPlain},
    {"RecLastPathCheck", nullptr, "OptRecLastPath", Store::Flag, 1, 1, 8, DesignPlain},
    {"RecTeamNoCheck", nullptr, "OptRecTeamNo", Store::FlagText, 1, 1, 9, DesignPlain},
    {"RefLocateCheck", nullptr, "OptRefLocate", Store::Flag, 1, 1, 10, DesignPlain},
    {"PcNoLimitCheck", nullptr, "OptPcNoLimit", Store::Flag, 1, 1, 11, DesignPlain},
    {"SchoolNoCallCheck", nullptr, "OptSchoolNoCall", Store::Flag, 1, 1, 12, DesignPlain},
    {"InstantCallCheck", nullptr, "OptInstantCall", Store::Flag, 1, 1, 13, DesignPlain},
    // Tab 2.
    {"LangFormCheck", nullptr, "OptShowLangForm", Store::Flag, 2, 0, 1, DesignPlain},
    {"AskTeachTypeCheck", nullptr, "OptAskTeachType", Store::Flag, 2, 0, 2, DesignPlain},
    {"NullModeTeachingCheck", nullptr, "OptNullModeTeaching", Store::FlagText, 2, 0, 3, DesignPlain},
    {"EarphonePortCheck", nullptr, "OptEarphonePort", Store::Flag, 2, 0, 4, DesignPlain},
    {"NetPhoneCheck", nullptr, "OptNetPhone", Store::Flag, 2, 0, 5, DesignPlain},
    {"CallCenterCheck", nullptr, "OptCallCenter", Store::Flag, 2, 0, 6, DesignPlain},
    {"AnonExamCheck", nullptr, "OptAnonExam", Store::Flag, 2, 0, 7, DesignDisabled},
    {"EarExamCheck", nullptr, "OptEarExam", Store::Flag, 2, 0, 8, DesignDisabled},
    {"TranSysCheck", nullptr, "OptTranSys", Store::Flag, 2, 0, 9, DesignPlain},
    {"EmbodyCheck", nullptr, "OptEmbody", Store::Flag, 2, 0, 10, DesignPlain},
    {"CallCheck", nullptr, "OptCall", Store::Flag, 2, 0, 11, DesignPlain},
    {"AddCheck", nullptr, "OptAdd", Store::Flag, 2, 0, 12, DesignPlain},
    {"UsbControlCheck", nullptr, "OptUsbControl", Store::Flag, 2, 0, 13, DesignPlain},
    {"DispTuitionExCheck", nullptr, "OptDispTuitionEx", Store::Flag, 2, 1, 1, DesignPlain},
    {"TuitionTrlCheck", nullptr, "OptTuitionTrl", Store::Flag, 2, 1, 2, DesignPlain},
    {"TuitionRandomCheck", nullptr, "OptTuitionRandom", Store::Flag, 2, 1, 3, DesignPlain},
    {"AssignPlayCheck", nullptr, "OptAssignPlay", Store::Flag, 2, 1, 4, DesignPlain},
    {"StudentOperCheck", nullptr, "OptStudentOper", Store::Flag, 2, 1, 5, DesignPlain},
    {"RobCheck", nullptr, "OptRob", Store::Flag, 2, 1, 6, DesignPlain},
    {"NetworkLinkCheck", nullptr, "OptNetworkLink", Store::Flag, 2, 1, 7, DesignPlain},
    {"EtSelfCheck", nullptr, "OptEtSelf", Store::Flag, 2, 1, 8, DesignPlain},
    {"BgSelfCheck", nullptr, "OptBgSelf", Store::Flag, 2, 1, 9, DesignPlain},
    {"SelfDefScoreCheck", nullptr, "OptSelfDefScore", Store::Flag, 2, 1, 10, DesignPlain},
    {"ExamOneStaCheck", nullptr, "OptExamOneSta", Store::Flag, 2, 1, 11, DesignPlain},
    {"TeamScoreCheck", nullptr, "OptTeamScore", Store::Flag, 2, 1, 12, DesignPlain},
    {"SpyTalkCheck", nullptr, "OptSpyTalk", Store::Flag, 2, 1, 13, DesignPlain},
    // Tab 3.
    {"HandleSendCheck", nullptr, "OptHandleSend", Store::Flag, 3, 0, 1, DesignPlain},
    {"HistoryCheck", nullptr, "OptHistory", Store::Flag, 3, 0, 2, DesignPlain},
    {"MBChTipCheck", nullptr, "OptMBChTip", Store::Flag, 3, 0, 3, DesignPlain},
    {"FailureParModifyCheck", nullptr, "OptFailureParModify", Store::Flag, 3, 0, 4, DesignPlain},
    {"SkipHardwareCheck", nullptr, "OptSkipHardware", Store::Flag, 3, 0, 8, DesignPlain},
    {"FailureAllPasswordCheck", nullptr, "OptIgnorePassword", Store::Flag, 3, 0, 9, DesignPlain},
    {"ExamAnsSimCheck", nullptr, "OptExamAnsSim", Store::Flag, 3, 0, 10, DesignPlain},
    {"OneBoxDemoCheck", nullptr, "OptOneBoxDemo", Store::Flag, 3, 0, 11, DesignRedCaption},
    {"SaleDemoCheck", nullptr, "OptSaleDemo", Store::Flag, 3, 0, 12, DesignPlain},
    {"BoxCallCheck", nullptr, "OptBoxCall", Store::Flag, 3, 1, 1, DesignPlain},
    {"SysFileBackupCheck", nullptr, "OptSysFileBackup", Store::Flag, 3, 1, 2, DesignPlain},
    {"DispControlPcCheck", nullptr, "OptDispControlPc", Store::Flag, 3, 1, 3, DesignPlain},
    {"AutoNextCheck", nullptr, "OptAutoNext", Store::Flag, 3, 1, 4, DesignPlain},
    {"VoqBeepCheck", nullptr, "OptVoqBeep", Store::Flag, 3, 1, 5, DesignPlain},
    {"ZylBeepCheck", nullptr, "OptZylBeep", Store::Flag, 3, 1, 6, DesignPlain},
    {"VideoOutInfoCheck", nullptr, "OptVideoOutInfo", Store::Flag, 3, 1, 7, DesignPlain},
    {"ChTestCheck", nullptr, "OptChTest", Store::Flag, 3, 1, 8, DesignPlain},
    {"HubPowerResetCheck", nullptr, "OptHubPowerReset", Store::Flag, 3, 1, 9, DesignPlain},
    {"UsbRepeatCheck", nullptr, "OptUsbRepeat", Store::Flag, 3, 1, 10, DesignPlain},
    {"BetterRecCheck", nullptr, "OptBetterRec", Store::Flag, 3, 1, 0, DesignHidden},
    // Tab 4.
    {"TouchScreenCheck", nullptr, "OptTouchScreen", Store::Flag, 4, 0, 1, DesignPlain},
    {"WinRecorderCheck", nullptr, "OptWinRecorder", Store::Flag, 4, 0, 2, DesignPlain},
    {"ClassicTapeRecCheck", nullptr, "OptClassicTapeRec", Store::Flag, 4, 0, 3, DesignPlain},
    {"CheckTaskBarCheck", nullptr, "OptCheckTaskBar", Store::Flag, 4, 0, 4, DesignPlain},
    {"PellarCheck", nullptr, "OptPellar", Store::Flag, 4, 0, 5, DesignPlain},
    {"SiteLocateColorPartitionCheck", nullptr, "OptSiteLocateColorPartition", Store::Flag, 4, 0, 8, DesignPlain},
    {"ExeclDrawCheck", nullptr, "OptExeclDraw", Store::Flag, 4, 0, 9, DesignPlain},
    {"ExamFixCheck", nullptr, "OptExamFix", Store::Flag, 4, 0, 10, DesignPlain},
    {"FixColorCheck", nullptr, "OptFixColor", Store::Flag, 4, 0, 11, DesignPlain},
    {"ForceExamOneGetCheck", nullptr, "OptForceExamOneGet", Store::Flag, 4, 0, 12, DesignPlain},
    {"StuffCascadeCheck", nullptr, "OptStuffCascade", Store::Flag, 4, 1, 1, DesignPlain},
    {"TrSpeakerCheck", nullptr, "OptTrSpeaker", Store::Flag, 4, 1, 2, DesignPlain},
    {"TalkSpeakerCheck", nullptr, "OptTalkSpeaker", Store::Flag, 4, 1, 3, DesignPlain},
    {"TeamTButtonCheck", nullptr, "OptTeamTButton", Store::Flag, 4, 1, 4, DesignPlain},
    {"BroadcastTalkCheck", nullptr, "OptBroadcastTalk", Store::Flag, 4, 1, 5, DesignPlain},
    {"DispSiteLocateCheck", nullptr, "OptDispSiteLocate", Store::CheckByte, 4, 1, 8, DesignPlain},
    {"SelVideoSurCheck", nullptr, "OptSelVideoSur", Store::Flag, 4, 1, 9, DesignPlain},
    {"TranHearPanelCheck", nullptr, "OptTranHearPanel", Store::Flag, 4, 1, 10, DesignPlain},
    {"ExcludeTranSiteCheck", nullptr, "OptExcludeTranSite", Store::Flag, 4, 1, 11, DesignPlain},
    {"MultiMeetCheck", nullptr, "OptMultiMeet", Store::Flag, 4, 1, 12, DesignPlain},
    {"RecEarSpyCheck", nullptr, "OptRecEarSpy", Store::FlagText, 4, 1, 13, DesignPlain},
};

// The fixed items of the lists (the language, seat-arrangement and drive
// lists are filled when the dialog loads).
QStringList FixedListItems(const char *control);

// The box-type list's tooltip for box types 1 to 6.
inline constexpr std::array<const char *, 6> BoxTypeTips = {
    "  VOQ-KA  ",
    "  VOQ-KAN\u3001KB  ",
    "  VOQ-KA\u3001KAN\u3001KB\u3001KC  ",
    "  VOQ-KF\u3001KE\u3001KD  ",
    "  ZDT\u3001ZDB  ",
    "  NET  ",
};

// Puts a stored option into its control (no rule runs: the dialog is
// loading). A value outside its list selects the item of the option's
// default, so OK stores a valid value.
void LoadOptionControl(Console &console, OptionControls &controls, const OptionControlRow &row);
// Stores a control's value into its option.
void StoreOptionControl(Console &console, const OptionControls &controls, const OptionControlRow &row);
// The row of a control among a dialog's rows; null for none.
const OptionControlRow *OptionRowIn(std::span<const OptionControlRow> rows, const char *control);
