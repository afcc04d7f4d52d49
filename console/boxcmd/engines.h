#pragma once

#include "boxcmd/box_model.h"

class Console;

// The family engines behind the facade. Each takes the model whose
// implementation runs (from the dispatch table) and reads its differences
// from boxTraits(); none of them looks at the box type itself.
namespace boxcmd {

// Control, start-up and link commands.
void ResetAllRouting(Console &c, BoxModel m);
void SendBoxStartup(Console &c, BoxModel m);
void SendBoxShutdown(Console &c, BoxModel m);
void BeginRouteBatch(Console &c, BoxModel m);
void EndRouteBatch(Console &c, BoxModel m);
void SendRouteIdle(Console &c, BoxModel m);
void StartAnswerCollect(Console &c, BoxModel m);
void StopAnswerCollect(Console &c, BoxModel m);
void TestBoxLink(Console &c, BoxModel m, int seat, bool teacher);
void EndBoxLinkTest(Console &c, BoxModel m);
void SetBoxCallEnable(Console &c, BoxModel m, bool on);
void ClearBoxCall(Console &c, BoxModel m, int seat);
void SetTeacherEarSource(Console &c, BoxModel m, int source);
void SetEarSourceLevel(Console &c, BoxModel m, int level);
void QueryBoxCallMode(Console &c, BoxModel m, int seat);
void SendItemModeToBoxes(Console &c, BoxModel m, int mode);
void SetBoxBusy(Console &c, BoxModel m, bool busy);
void ResetSourceMode(Console &c, BoxModel m);
void StartBoxPlayback(Console &c, BoxModel m);
void StopBoxPlayback(Console &c, BoxModel m);
void StartTuitionMode(Console &c, BoxModel m);
void StartBroadcastMode(Console &c, BoxModel m);
void RunPellarCommand(Console &c, BoxModel m);

// Seat routing engine.
void SendChannelMask(Console &c, BoxModel m);
void RouteSwitchedSeats(Console &c, BoxModel m, bool bracket);
void MarkActiveSourceChannels(Console &c, BoxModel m);

// Channel mask, seat routing and amplifier of the teaching and exam Enter
// (and of the companion tool's items), in a route batch where the model
// keeps one.
void RoutingBlock(Console &c, BoxModel m);
// Every seat and the teacher's box hear the teacher alone; with amplifier
// the amplifier is silenced between the two frames.
void TeacherOnlyFloor(Console &c, bool amplifier);

// Function apply operations.
void ApplyNullSeats(Console &c, BoxModel m);
void ApplyTuitionSeats(Console &c, BoxModel m);
void ApplyExamSeats(Console &c, BoxModel m);
void ApplyFreeMusicSeats(Console &c, BoxModel m);
void ResendSeatRouting(Console &c, BoxModel m, int seat);
void ApplyRecordSwitchSeats(Console &c);
void SendSwitchMark(Console &c, int seat, bool before);

// Audio-source routing.
void StartFreeMusicMode(Console &c, BoxModel m);
void StopFreeMusicMode(Console &c, BoxModel m, bool force);
void RouteDataAdSource(Console &c, BoxModel m, int button);
void RouteExerciseSource(Console &c, BoxModel m, int button);
void SelectTeacherSource(Console &c, BoxModel m, int on);
void ToggleMonitorOut(Console &c, BoxModel m);
void ToggleSpeaker(Console &c, BoxModel m);
void RouteActiveSources(Console &c, BoxModel m, int sources, bool bracket);

// Team practice routing.
void ApplyExerciseSeats(Console &c, BoxModel m, int item, bool allOff);
void ApplyNetPhoneSeats(Console &c, BoxModel m, int item, bool allOff);
void SendExerciseRouting(Console &c, BoxModel m);
void RouteGroupMembers(Console &c, int seat, int joinTeam, int leaveTeam);

// Group broadcast routing.
void ApplyBroadcastSeats(Console &c);
void RouteBroadcastSource(Console &c, BoxModel m, int button);

// Exam commands.
void StartExamMode(Console &c, BoxModel m);
void StopExamMode(Console &c, BoxModel m, bool force);
void IssueExamQuestion(Console &c, BoxModel m, int question);
void CollectExamAnswers(Console &c, BoxModel m, int question);
void ResetExamQuestion(Console &c);
void SetAnswerPadMode(Console &c, BoxModel m);

// In-class phone.
void StartNetPhoneMode(Console &c, BoxModel m);
void StopNetPhoneMode(Console &c, bool force);
void HandlePhoneDial(Console &c, BoxModel m, int caller, int called);
void HandlePhoneAnswer(Console &c, int seat);
void HandlePhoneHangUp(Console &c, BoxModel m, int seat);
void ResetPhoneSeat(Console &c, int seat);
void CheckPhoneRinging(Console &c, int seat);

// Box recorders, tape and rating.
void RouteTapeSeats(Console &c, int seat, int state);
void SendSeatRecordCommand(Console &c, BoxModel m, int seat);
void SendSeatTapeCommand(Console &c, BoxModel m, int segment, int seat);
void StartRatingListen(Console &c, bool withTeacher);
void StopRatingListen(Console &c);
void RouteRecorderSeats(Console &c);

// Interpreter system.
void StartTranSysMode(Console &c, BoxModel m);
void StopTranSysMode(Console &c, bool force);
void ApplyTranSysSeats(Console &c, BoxModel m);
void RouteTranSysSource(Console &c, BoxModel m, int button);
void RouteTranSysSpeaker(Console &c);
void RouteTranSysMonitorOut(Console &c, BoxModel m);
void HandleRecorderReply(Console &c, int seat, int key);
void StartSeatTranslate(Console &c, int seat);
void StopSeatTranslate(Console &c);
void SetTranSysRecorderMode(Console &c, int teacherOn);
void RouteTranSysBooths(Console &c);
void SendTranSysBoothCount(Console &c);
void EndTranSysSpeaking(Console &c);
void RouteTranSysTeacher(Console &c, bool noMonitor);

// Seat talk release.
void ApplyMonitorSeats(Console &c);

} // namespace boxcmd
