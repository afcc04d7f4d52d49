#pragma once

#include "core/default_language.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <variant>

// The console's configuration. The first 126 fields are stored in
// "AdvanceOption.Par", one a line, in exactly the order of OptionFields
// below; the three after them live only for the run. Flags are bool here
// and "#TRUE#"/"#FALSE#" in the file.
struct AdvanceOptions {
    quint8 OptTextLang = GetDefaultLanguage(); // 1: UI text language 1 to 9 (1 Chinese, 2 English, 3 Italian, 4 to 9 from language files)
    quint8 OptBoxNumber = 1; // 2: boxes per audio channel, 1 to 8
    quint8 OptCom = 1; // 3: serial port number of the host adapter VOQ-PA, 1 to 20
    bool OptBackupPending = true; // 4: a system-file backup is still owed (the start-up backup failed)
    bool OptSysFileBackup = false; // 5: back up the system files at start-up
    quint8 OptRecQuality = 12; // 6: recording quality, index 1 to 16 of the quality list
    quint8 OptSiteArrange = 3; // 7: seat numbering: 1 horizontal from the left, 2 horizontal from the right, 3 vertical from the left, 4 vertical from the right
    bool OptShowLangForm = false; // 8: show the language choice window at start-up
    quint8 OptDispSiteLocate = 0; // 9: show the seat-locate labels by default: 0 no, 1 yes (the dialog stores its check box state, not -1)
    bool OptSiteLocateColorPartition = false; // 10: colour the seats by seat-locate region
    bool OptShowSiteLine = true; // 11: show the seat separation lines
    bool OptUserDefineColor = false; // 12: offer the user-defined colour button of the colour picker
    bool OptWinRecorder = false; // 13: record with the system sound recorder program instead of the built-in recorder
    bool OptBoxHelp = true; // 14: ask-help public button
    bool OptSkipHardware = false; // 15: run without the hardware: no serial or USB commands, no delays
    bool OptZylBox = false; // 16: ZYL boxes present
    bool OptStudentDigRecorder = true; // 17: student boxes carry the digital recording module
    qint16 OptSiteNumber = 64; // 18: seat count: 64 (8 x 8) or 80 (10 x 8)
    bool OptRecLastPath = false; // 19: remember the last folders per teacher
    bool OptTouchScreen = false; // 20: touch screen (narrower cursor band for hiding the seat panel)
    quint8 OptBoxType = 3; // 21: box model family 1 to 6
    bool OptExamTime = true; // 22: exam time limit
    bool OptNoDelay = false; // 23: skip the configured inter-command delays
    quint8 OptZylVer = 1; // 24: ZYL command version 1 or 2
    quint8 OptSystem = 6; // 25: operating system 1 to 6: Windows 95, 98, ME, NT 4.0, 2000, XP
    bool OptIgnorePassword = false; // 26: skip all password prompts
    bool OptHistory = false; // 27: keep the transmission history window
    bool OptHandleSend = false; // 28: manual send window available
    quint8 OptVoqHostVer = 2; // 29: host version 1 to 4
    bool OptBetterRec = true; // 30: better recording quality (the 8-bit qualities are hidden)
    bool OptEnterFlashOff = false; // 31: run-time flag of the seat-rectangle selection
    bool OptDispControlPc = true; // 32: control-PC audio-source button
    bool OptTuitionRec = false; // 33: teaching item 4 starts the recording program
    bool OptBgSelf = false; // 34: custom groups in group broadcast
    bool OptEtSelf = true; // 35: custom teams in group exercise
    bool OptExeclDraw = true; // 36: colour the cells of spreadsheet exports
    bool OptMaxAnswer = true; // 37: exam answers range over 1 to 9
    QString OptWorkDriver = QStringLiteral("C:"); // 38: work drive of the data folders
    bool OptExamAnsSim = false; // 39: simulate exam answers
    bool OptRefLocate = false; // 40: force the reference-position (seat-locate) field of the roster
    bool OptExamGraph = true; // 41: exam statistics chart button
    bool OptExamOneSta = true; // 42: per-question exam statistics
    bool OptStudentLcdDisp = true; // 43: student box LCD display module
    bool OptEmbody = false; // 44: staged data compilation (period summaries)
    bool OptCall = true; // 45: roll-call system
    bool OptAdd = false; // 46: plus-point system
    bool OptReserved47 = false; // 47: stored only; nothing reads it
    bool OptSpeaker = false; // 48: amplifier present
    qint16 OptSpeakerChannel = -1; // 49: audio channel of the amplifier; -1 none
    bool OptTalkSpeaker = false; // 50: student headphone to the amplified speaker
    bool OptPcNoLimit = false; // 51: restrict to the box numbers of "PcNo.Par"
    bool OptClassicTapeRec = false; // 52: cassette tape recorder present
    bool OptDispTuitionEx = false; // 53: exclude-assignment teaching item
    bool OptExamFix = false; // 54: fixed team colours in exams
    bool OptFixColor = false; // 55: user-defined fixed team colours
    bool OptTeamScore = false; // 56: fixed-team scores
    bool OptStPc = false; // 57: student PCs present
    bool OptStEar = true; // 58: student headphones
    bool OptDigRecGroupTip = false; // 59: group-definition tooltip of the digital-recorder item button
    bool OptReserved60 = false; // 60: stored only; nothing reads it
    bool OptMBChTip = false; // 61: channel number in the audio-source button tooltips
    bool OptSkipHardwareCopy = false; // 62: copy of `OptSkipHardware`, recomputed after every load
    bool OptNetPhone = true; // 63: in-class phone function
    bool OptDecodeVoa = true; // 64: store handed-in box recordings as decoded WAV files
    bool OptReserved65 = false; // 65: stored only; nothing reads it
    bool OptVoqBeep = true; // 66: beep when a VOQ box links
    bool OptZylBeep = false; // 67: beep when a ZYL box links
    bool OptStuffCascade = false; // 68: cascade the content-PC channels
    bool OptReserved69 = true; // 69: stored only; nothing reads it
    bool OptTuitionTrl = true; // 70: simultaneous-interpretation teaching item
    bool OptTuitionRandom = true; // 71: random-pick teaching item
    bool OptReserved72 = false; // 72: stored only; nothing reads it
    bool OptOneBoxDemo = false; // 73: single-box demonstration
    bool OptReserved74 = true; // 74: stored only; nothing reads it
    bool OptAssignPlay = true; // 75: box operation window
    bool OptAnonExam = true; // 76: quiz
    bool OptEarExam = false; // 77: listening-comprehension exam
    bool OptFailureParModify = false; // 78: ignore parameter changes: no option-file copy, comparison or forced backup
    bool OptTrSpeaker = false; // 79: teacher headphone to the amplified speaker
    bool OptTeacherDigRecorder = true; // 80: teacher box digital recording module
    bool OptCcd = true; // 81: stored only; nothing reads it
    bool OptPosMoveCcd = false; // 82: movable stage camera
    bool OptStudentFixCcd = false; // 83: fixed camera per student
    bool OptDigTapeRec = false; // 84: digital cassette recorder TRX-41 present
    bool OptSaleDemo = false; // 85: sales demonstration
    bool OptEarphonePort = true; // 86: earphone audio-source button
    quint8 OptProduct = 1; // 87: product label of the captions: 1 "VOQ ", 2 "KMR "
    bool OptTranSys = true; // 88: interpreter system (function 10)
    bool OptExcludeTranSite = false; // 89: exclude the interpreter booths from the seats
    bool OptVideoComb = false; // 90: video integrator VOQ-VC present
    QString OptUsbDriver = QString(); // 91: drive letter of the box storage
    bool OptCheckIdFile = false; // 92: find the box storage drive by its identification file
    bool OptSchoolNoCall = false; // 93: roll call by student number
    bool OptAskTeachType = false; // 94: ask the teaching type at start-up
    bool OptStudentOper = false; // 95: student remote-control teaching item
    bool OptSelVideoSur = false; // 96: select the video source
    qint16 OptLastUpdateUser = 0; // 97: number (from 1) of the built-in account that made the last update; 0 none
    QString OptLastUpdateText = QString(); // 98: text of the last update
    bool OptStudentMoveCcd = false; // 99: movable camera for students
    bool OptKindMother = false; // 100: picture-in-picture integrator VOQ-VA present
    bool OptTwoScreen = false; // 101: one PC with two monitors
    bool OptCheckTaskBar = true; // 102: check the task-bar state at start-up
    bool OptTranVoice = false; // 103: interpreter audio integrator VOQ-IA present
    bool OptVideoOutInfo = false; // 104: show video output linkage information
    bool OptMultiMeet = false; // 105: interpreter booths select each other
    bool OptTranHearPanel = true; // 106: interpreter audio grading platform
    QString OptRecEarSpy = QStringLiteral("False"); // 107: monitor exam recording
    QString OptNullModeTeaching = QStringLiteral("False"); // 108: mode-less guidance teaching
    QString OptRecTeamNo = QStringLiteral("False"); // 109: record the last team definition
    bool OptRob = false; // 110: student answer race
    bool OptTeamTButton = false; // 111: teacher microphone button in group exercise
    bool OptNetworkLink = false; // 112: web-site link (address from "Network.Par",
    bool OptInstantCall = false; // 113: instant roll call
    bool OptCallCenter = false; // 114: call centre
    bool OptSelfDefScore = false; // 115: user-defined score per question
    bool OptChTest = false; // 116: audio channel test
    bool OptBroadcastTalk = false; // 117: talk to a chosen seat in group broadcast
    quint8 OptZylNetCom = 0; // 118: serial port of the ZYL-NET adapter 1 to 20; 0 none
    bool OptVodSystem = false; // 119: video-on-demand system
    bool OptHubPowerReset = false; // 120: switch the USB hub off and on again on failures
    bool OptForceExamOneGet = false; // 121: collect quiz answers per question by hand
    bool OptUsbRepeat = false; // 122: USB non-stop retry
    bool OptZdbSystem = false; // 123: network box system (the options dialog sets it True for box type 5)
    bool OptPellar = false; // 124: network voice-talk object (Kelvo) for network boxes
    bool OptUsbControl = false; // 125: USB stick lock for student PCs
    bool OptSpyTalk = false; // 126: discrete listening: switch between monitoring and intercom

    // Never stored; only the options dialogs set them.
    bool OptBoxCall = false;
    bool OptSelfDefBlock = false;
    bool OptAutoNext = false;
};

enum class OptionKind { Byte, Flag, Integer, String };

using OptionMember = std::variant<quint8 AdvanceOptions::*, bool AdvanceOptions::*,
                                  qint16 AdvanceOptions::*, QString AdvanceOptions::*>;

struct OptionField {
    const char *name;
    OptionKind kind;
    OptionMember member;
};

// File order of "AdvanceOption.Par".
inline constexpr std::array<OptionField, 126> OptionFields = {{
    {"OptTextLang", OptionKind::Byte, &AdvanceOptions::OptTextLang},
    {"OptBoxNumber", OptionKind::Byte, &AdvanceOptions::OptBoxNumber},
    {"OptCom", OptionKind::Byte, &AdvanceOptions::OptCom},
    {"OptBackupPending", OptionKind::Flag, &AdvanceOptions::OptBackupPending},
    {"OptSysFileBackup", OptionKind::Flag, &AdvanceOptions::OptSysFileBackup},
    {"OptRecQuality", OptionKind::Byte, &AdvanceOptions::OptRecQuality},
    {"OptSiteArrange", OptionKind::Byte, &AdvanceOptions::OptSiteArrange},
    {"OptShowLangForm", OptionKind::Flag, &AdvanceOptions::OptShowLangForm},
    {"OptDispSiteLocate", OptionKind::Byte, &AdvanceOptions::OptDispSiteLocate},
    {"OptSiteLocateColorPartition", OptionKind::Flag, &AdvanceOptions::OptSiteLocateColorPartition},
    {"OptShowSiteLine", OptionKind::Flag, &AdvanceOptions::OptShowSiteLine},
    {"OptUserDefineColor", OptionKind::Flag, &AdvanceOptions::OptUserDefineColor},
    {"OptWinRecorder", OptionKind::Flag, &AdvanceOptions::OptWinRecorder},
    {"OptBoxHelp", OptionKind::Flag, &AdvanceOptions::OptBoxHelp},
    {"OptSkipHardware", OptionKind::Flag, &AdvanceOptions::OptSkipHardware},
    {"OptZylBox", OptionKind::Flag, &AdvanceOptions::OptZylBox},
    {"OptStudentDigRecorder", OptionKind::Flag, &AdvanceOptions::OptStudentDigRecorder},
    {"OptSiteNumber", OptionKind::Integer, &AdvanceOptions::OptSiteNumber},
    {"OptRecLastPath", OptionKind::Flag, &AdvanceOptions::OptRecLastPath},
    {"OptTouchScreen", OptionKind::Flag, &AdvanceOptions::OptTouchScreen},
    {"OptBoxType", OptionKind::Byte, &AdvanceOptions::OptBoxType},
    {"OptExamTime", OptionKind::Flag, &AdvanceOptions::OptExamTime},
    {"OptNoDelay", OptionKind::Flag, &AdvanceOptions::OptNoDelay},
    {"OptZylVer", OptionKind::Byte, &AdvanceOptions::OptZylVer},
    {"OptSystem", OptionKind::Byte, &AdvanceOptions::OptSystem},
    {"OptIgnorePassword", OptionKind::Flag, &AdvanceOptions::OptIgnorePassword},
    {"OptHistory", OptionKind::Flag, &AdvanceOptions::OptHistory},
    {"OptHandleSend", OptionKind::Flag, &AdvanceOptions::OptHandleSend},
    {"OptVoqHostVer", OptionKind::Byte, &AdvanceOptions::OptVoqHostVer},
    {"OptBetterRec", OptionKind::Flag, &AdvanceOptions::OptBetterRec},
    {"OptEnterFlashOff", OptionKind::Flag, &AdvanceOptions::OptEnterFlashOff},
    {"OptDispControlPc", OptionKind::Flag, &AdvanceOptions::OptDispControlPc},
    {"OptTuitionRec", OptionKind::Flag, &AdvanceOptions::OptTuitionRec},
    {"OptBgSelf", OptionKind::Flag, &AdvanceOptions::OptBgSelf},
    {"OptEtSelf", OptionKind::Flag, &AdvanceOptions::OptEtSelf},
    {"OptExeclDraw", OptionKind::Flag, &AdvanceOptions::OptExeclDraw},
    {"OptMaxAnswer", OptionKind::Flag, &AdvanceOptions::OptMaxAnswer},
    {"OptWorkDriver", OptionKind::String, &AdvanceOptions::OptWorkDriver},
    {"OptExamAnsSim", OptionKind::Flag, &AdvanceOptions::OptExamAnsSim},
    {"OptRefLocate", OptionKind::Flag, &AdvanceOptions::OptRefLocate},
    {"OptExamGraph", OptionKind::Flag, &AdvanceOptions::OptExamGraph},
    {"OptExamOneSta", OptionKind::Flag, &AdvanceOptions::OptExamOneSta},
    {"OptStudentLcdDisp", OptionKind::Flag, &AdvanceOptions::OptStudentLcdDisp},
    {"OptEmbody", OptionKind::Flag, &AdvanceOptions::OptEmbody},
    {"OptCall", OptionKind::Flag, &AdvanceOptions::OptCall},
    {"OptAdd", OptionKind::Flag, &AdvanceOptions::OptAdd},
    {"OptReserved47", OptionKind::Flag, &AdvanceOptions::OptReserved47},
    {"OptSpeaker", OptionKind::Flag, &AdvanceOptions::OptSpeaker},
    {"OptSpeakerChannel", OptionKind::Integer, &AdvanceOptions::OptSpeakerChannel},
    {"OptTalkSpeaker", OptionKind::Flag, &AdvanceOptions::OptTalkSpeaker},
    {"OptPcNoLimit", OptionKind::Flag, &AdvanceOptions::OptPcNoLimit},
    {"OptClassicTapeRec", OptionKind::Flag, &AdvanceOptions::OptClassicTapeRec},
    {"OptDispTuitionEx", OptionKind::Flag, &AdvanceOptions::OptDispTuitionEx},
    {"OptExamFix", OptionKind::Flag, &AdvanceOptions::OptExamFix},
    {"OptFixColor", OptionKind::Flag, &AdvanceOptions::OptFixColor},
    {"OptTeamScore", OptionKind::Flag, &AdvanceOptions::OptTeamScore},
    {"OptStPc", OptionKind::Flag, &AdvanceOptions::OptStPc},
    {"OptStEar", OptionKind::Flag, &AdvanceOptions::OptStEar},
    {"OptDigRecGroupTip", OptionKind::Flag, &AdvanceOptions::OptDigRecGroupTip},
    {"OptReserved60", OptionKind::Flag, &AdvanceOptions::OptReserved60},
    {"OptMBChTip", OptionKind::Flag, &AdvanceOptions::OptMBChTip},
    {"OptSkipHardwareCopy", OptionKind::Flag, &AdvanceOptions::OptSkipHardwareCopy},
    {"OptNetPhone", OptionKind::Flag, &AdvanceOptions::OptNetPhone},
    {"OptDecodeVoa", OptionKind::Flag, &AdvanceOptions::OptDecodeVoa},
    {"OptReserved65", OptionKind::Flag, &AdvanceOptions::OptReserved65},
    {"OptVoqBeep", OptionKind::Flag, &AdvanceOptions::OptVoqBeep},
    {"OptZylBeep", OptionKind::Flag, &AdvanceOptions::OptZylBeep},
    {"OptStuffCascade", OptionKind::Flag, &AdvanceOptions::OptStuffCascade},
    {"OptReserved69", OptionKind::Flag, &AdvanceOptions::OptReserved69},
    {"OptTuitionTrl", OptionKind::Flag, &AdvanceOptions::OptTuitionTrl},
    {"OptTuitionRandom", OptionKind::Flag, &AdvanceOptions::OptTuitionRandom},
    {"OptReserved72", OptionKind::Flag, &AdvanceOptions::OptReserved72},
    {"OptOneBoxDemo", OptionKind::Flag, &AdvanceOptions::OptOneBoxDemo},
    {"OptReserved74", OptionKind::Flag, &AdvanceOptions::OptReserved74},
    {"OptAssignPlay", OptionKind::Flag, &AdvanceOptions::OptAssignPlay},
    {"OptAnonExam", OptionKind::Flag, &AdvanceOptions::OptAnonExam},
    {"OptEarExam", OptionKind::Flag, &AdvanceOptions::OptEarExam},
    {"OptFailureParModify", OptionKind::Flag, &AdvanceOptions::OptFailureParModify},
    {"OptTrSpeaker", OptionKind::Flag, &AdvanceOptions::OptTrSpeaker},
    {"OptTeacherDigRecorder", OptionKind::Flag, &AdvanceOptions::OptTeacherDigRecorder},
    {"OptCcd", OptionKind::Flag, &AdvanceOptions::OptCcd},
    {"OptPosMoveCcd", OptionKind::Flag, &AdvanceOptions::OptPosMoveCcd},
    {"OptStudentFixCcd", OptionKind::Flag, &AdvanceOptions::OptStudentFixCcd},
    {"OptDigTapeRec", OptionKind::Flag, &AdvanceOptions::OptDigTapeRec},
    {"OptSaleDemo", OptionKind::Flag, &AdvanceOptions::OptSaleDemo},
    {"OptEarphonePort", OptionKind::Flag, &AdvanceOptions::OptEarphonePort},
    {"OptProduct", OptionKind::Byte, &AdvanceOptions::OptProduct},
    {"OptTranSys", OptionKind::Flag, &AdvanceOptions::OptTranSys},
    {"OptExcludeTranSite", OptionKind::Flag, &AdvanceOptions::OptExcludeTranSite},
    {"OptVideoComb", OptionKind::Flag, &AdvanceOptions::OptVideoComb},
    {"OptUsbDriver", OptionKind::String, &AdvanceOptions::OptUsbDriver},
    {"OptCheckIdFile", OptionKind::Flag, &AdvanceOptions::OptCheckIdFile},
    {"OptSchoolNoCall", OptionKind::Flag, &AdvanceOptions::OptSchoolNoCall},
    {"OptAskTeachType", OptionKind::Flag, &AdvanceOptions::OptAskTeachType},
    {"OptStudentOper", OptionKind::Flag, &AdvanceOptions::OptStudentOper},
    {"OptSelVideoSur", OptionKind::Flag, &AdvanceOptions::OptSelVideoSur},
    {"OptLastUpdateUser", OptionKind::Integer, &AdvanceOptions::OptLastUpdateUser},
    {"OptLastUpdateText", OptionKind::String, &AdvanceOptions::OptLastUpdateText},
    {"OptStudentMoveCcd", OptionKind::Flag, &AdvanceOptions::OptStudentMoveCcd},
    {"OptKindMother", OptionKind::Flag, &AdvanceOptions::OptKindMother},
    {"OptTwoScreen", OptionKind::Flag, &AdvanceOptions::OptTwoScreen},
    {"OptCheckTaskBar", OptionKind::Flag, &AdvanceOptions::OptCheckTaskBar},
    {"OptTranVoice", OptionKind::Flag, &AdvanceOptions::OptTranVoice},
    {"OptVideoOutInfo", OptionKind::Flag, &AdvanceOptions::OptVideoOutInfo},
    {"OptMultiMeet", OptionKind::Flag, &AdvanceOptions::OptMultiMeet},
    {"OptTranHearPanel", OptionKind::Flag, &AdvanceOptions::OptTranHearPanel},
    {"OptRecEarSpy", OptionKind::String, &AdvanceOptions::OptRecEarSpy},
    {"OptNullModeTeaching", OptionKind::String, &AdvanceOptions::OptNullModeTeaching},
    {"OptRecTeamNo", OptionKind::String, &AdvanceOptions::OptRecTeamNo},
    {"OptRob", OptionKind::Flag, &AdvanceOptions::OptRob},
    {"OptTeamTButton", OptionKind::Flag, &AdvanceOptions::OptTeamTButton},
    {"OptNetworkLink", OptionKind::Flag, &AdvanceOptions::OptNetworkLink},
    {"OptInstantCall", OptionKind::Flag, &AdvanceOptions::OptInstantCall},
    {"OptCallCenter", OptionKind::Flag, &AdvanceOptions::OptCallCenter},
    {"OptSelfDefScore", OptionKind::Flag, &AdvanceOptions::OptSelfDefScore},
    {"OptChTest", OptionKind::Flag, &AdvanceOptions::OptChTest},
    {"OptBroadcastTalk", OptionKind::Flag, &AdvanceOptions::OptBroadcastTalk},
    {"OptZylNetCom", OptionKind::Byte, &AdvanceOptions::OptZylNetCom},
    {"OptVodSystem", OptionKind::Flag, &AdvanceOptions::OptVodSystem},
    {"OptHubPowerReset", OptionKind::Flag, &AdvanceOptions::OptHubPowerReset},
    {"OptForceExamOneGet", OptionKind::Flag, &AdvanceOptions::OptForceExamOneGet},
    {"OptUsbRepeat", OptionKind::Flag, &AdvanceOptions::OptUsbRepeat},
    {"OptZdbSystem", OptionKind::Flag, &AdvanceOptions::OptZdbSystem},
    {"OptPellar", OptionKind::Flag, &AdvanceOptions::OptPellar},
    {"OptUsbControl", OptionKind::Flag, &AdvanceOptions::OptUsbControl},
    {"OptSpyTalk", OptionKind::Flag, &AdvanceOptions::OptSpyTalk},
}};
