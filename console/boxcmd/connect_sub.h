#pragma once

#include <QtGlobal>

class Console;

// The facade of every hardware operation of the console. Each operation
// runs its wrapper steps and the implementation that the dispatch table
// names for the configured box type (or ZYL version); callers name no
// model, except for the few procedures of one module in the namespaces
// below, which other subsystems call directly.
namespace ConnectSub {

// Function apply (Enter) and routing frames.
void ApplyNullSeats(Console &c);
void ApplyDataAdSeats(Console &c);
void ApplyTuitionSeats(Console &c);
void ApplyExerciseSeats(Console &c, int item, bool allOff);
void ApplyBroadcastSeats(Console &c);
void ResendSeatRouting(Console &c, int seat);
void ApplyFreeMusicSeats(Console &c);
void ApplyExamSeats(Console &c);
void ApplyTranSysSeats(Console &c);
void ApplyNetPhoneSeats(Console &c, int item, bool allOff);
void ApplyTranslateSeats(Console &c);
void SendChannelMask(Console &c);
void ApplyMonitorSeats(Console &c);

// Control, start-up and link commands.
void ResetAllRouting(Console &c);
void SendBoxStartup(Console &c);
void SendBoxShutdown(Console &c);
void BeginRouteBatch(Console &c);
void EndRouteBatch(Console &c);
void SendRouteIdle(Console &c);
void StartAnswerCollect(Console &c);
void StopAnswerCollect(Console &c);
void TestBoxLink(Console &c, int seat, bool teacher);
void EndBoxLinkTest(Console &c);
void SetBoxCallEnable(Console &c, bool on);
void ClearBoxCall(Console &c, int seat);
void SetTeacherEarSource(Console &c, int source);
void SetEarSourceLevel(Console &c, int level);
void QueryBoxCallMode(Console &c, int seat);
void SendItemModeToBoxes(Console &c, int mode);
void SetBoxBusy(Console &c, bool busy);
void ResetSourceMode(Console &c);
void StartBoxPlayback(Console &c);
void StopBoxPlayback(Console &c);
void StartTuitionMode(Console &c);
void StartExerciseMode(Console &c);
void StartBroadcastMode(Console &c);
void RunPellarCommand(Console &c);

// Audio sources, group broadcast, team practice.
void StartFreeMusicMode(Console &c);
void StopFreeMusicMode(Console &c, bool force);
void RouteDataAdSource(Console &c, int button);
void RouteExerciseSource(Console &c, int button);
void SelectTeacherSource(Console &c, int on);
void ToggleMonitorOut(Console &c);
void ToggleSpeaker(Console &c);
void RouteActiveSources(Console &c, int sources, bool bracket);
void RouteBroadcastSource(Console &c, int button);
void SendExerciseRouting(Console &c);

// Exam and monitoring, in-class phone.
void StartExamMode(Console &c);
void StopExamMode(Console &c, bool force);
void IssueExamQuestion(Console &c, int question);
void CollectExamAnswers(Console &c, int question);
void ResetExamQuestion(Console &c);
void SetAnswerPadMode(Console &c);
void StartNetPhoneMode(Console &c);
void StopNetPhoneMode(Console &c, bool force);
void HandlePhoneDial(Console &c, int caller, int called);
void HandlePhoneAnswer(Console &c, int seat);
void HandlePhoneHangUp(Console &c, int seat);
void ResetPhoneSeat(Console &c, int seat);
void CheckPhoneRinging(Console &c, int seat);

// Box recorders, tape and rating, interpreter system.
void RouteTapeSeats(Console &c, int seat, int state);
void StartRatingListen(Console &c, bool withTeacher);
void StopRatingListen(Console &c);
void HandleRecorderReply(Console &c, int seat, int key);
void SendSeatRecordCommand(Console &c, int seat);
void SendSeatTapeCommand(Console &c, int segment, int seat);
void StartTranSysMode(Console &c);
void StopTranSysMode(Console &c, bool force);
void RouteTranSysSource(Console &c, int button);
void RouteTranSysSpeaker(Console &c);
void RouteTranSysMonitorOut(Console &c);
void StartSeatTranslate(Console &c, int seat);
void StopSeatTranslate(Console &c, int seat);

// The second box line, by ZYL version.
void SendZylFrame(Console &c, quint8 lead, quint8 command, quint8 data);
void ApplyZylNullMode(Console &c);
void InitZylBoxes(Console &c);
void TestZylBoxLink(Console &c, int seat);
void ApplyZylTuition(Console &c);
void ApplyZylBroadcast(Console &c);
void ApplyZylSeats(Console &c, bool allFromUnselected, bool offOnly);
void SendZylCallClear(Console &c, bool switchMode);
void StopZylMode(Console &c, bool switchMode);
void SendZylAllOff(Console &c);
void ResetZylBoxes(Console &c);
void SendZylIdle(Console &c);
void SendZylIdleV2(Console &c);
void SetZylVideoMode(Console &c, bool on);

} // namespace ConnectSub

// Procedures of the VOQ-KD module that other subsystems call directly.
namespace ConnectSub_VOQKD {
void RouteRecorderSeats(Console &c);
void RouteGroupMembers(Console &c, int seat, int joinTeam, int leaveTeam);
void SendNetExamMode(Console &c, bool on);
void SendNetSeatGroup(Console &c, int count);
void SendNetSeatChannel(Console &c, int seat);
void SendNetSeatSetup(Console &c, int seat);
} // namespace ConnectSub_VOQKD

// Procedures of the VOQ-KC module that the interpreter items call directly.
namespace ConnectSub_VOQKC {
void RouteTranSysBooths(Console &c);
void SendTranSysBoothCount(Console &c);
void EndTranSysSpeaking(Console &c);
} // namespace ConnectSub_VOQKC
