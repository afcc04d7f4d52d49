/*
 * Maps each console operation to the implementation for the configured box model. resolve finds
 * the column for the box type and Pellar option and reads the model from the operation's dispatch
 * row. dispatch runs the caller's lambda with that model inside a CommandSequence, and
 * busyDispatch brackets that with SetBoxBusy true and false. Some operations add steps around the
 * dispatch, such as batch brackets, a timer or the amplifier route. The namespaces at the end
 * forward straight to boxcmd.
 */
#include "boxcmd/connect_sub.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/empty_exam_hook.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/window_timers.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "hostlink/transmission_log.h"


namespace {

// A configuration with no column gives BoxModel::None. Otherwise the model is read from the
// operation's row of the dispatch table at that column.
BoxModel resolve(Console &c, BoxOp op)
{
    const auto column = columnFor(c.options.OptBoxType, c.options.OptPellar);
    if (!column)
        return BoxModel::None;
    return dispatchRow(op).impl[static_cast<std::size_t>(*column)];
}

// Steps 2 to 4 of the dispatch: the model of the configured column, or the
// record-switch apply on box types 3, 4 and 6 while an intercom click waits.
template <typename Fn>
void dispatch(Console &c, BoxOp op, Fn &&run)
{
    // The replies handled during the operation's waits leave its frame as it was.
    CommandSequence sequence(c);
    const auto column = columnFor(c.options.OptBoxType, c.options.OptPellar);
    // The redirect needs all three conditions: a row marked recordSwitch, RecordSwitchFlag set,
    // and column Type3 or Type46. When it applies, run is skipped and the hook is told KD.
    const bool redirect = dispatchRow(op).recordSwitch && c.boxcmd.RecordSwitchFlag
                          && (column == BoxColumn::Type3 || column == BoxColumn::Type46);
    if (redirect) {
        if (c.boxcmd.onDispatch)
            c.boxcmd.onDispatch(op, BoxModel::KD);
        boxcmd::ApplyRecordSwitchSeats(c);
        return;
    }
    const BoxModel model = resolve(c, op);
    // When a hook is set, it sees every resolved model, None included, before anything runs. With
    // None the operation sends nothing.
    if (c.boxcmd.onDispatch)
        c.boxcmd.onDispatch(op, model);
    if (model != BoxModel::None)
        run(model);
}

// The busy bracket most operations run in.
template <typename Fn>
void busyDispatch(Console &c, BoxOp op, Fn &&run)
{
    // SetBoxBusy skips a state that is already set, so a busyDispatch nested in another busy
    // bracket sends no busy frame of its own. Its closing call still clears the busy state for the
    // outer bracket too.
    ConnectSub::SetBoxBusy(c, true);
    dispatch(c, op, run);
    ConnectSub::SetBoxBusy(c, false);
}

} // namespace

namespace ConnectSub {

// Operations that call dispatch alone run without a busy bracket. A lambda that ignores the model
// runs one implementation for every model, but it is still skipped when the model is None.
void ApplyNullSeats(Console &c)
{
    dispatch(c, BoxOp::ApplyNullSeats, [&](BoxModel m) { boxcmd::ApplyNullSeats(c, m); });
}

void ApplyDataAdSeats(Console &c)
{
    // The empty lambda still goes through CommandSequence, the redirect check and the hook.
    // EmptyExamHook then runs whatever the model.
    dispatch(c, BoxOp::ApplyDataAdSeats, [](BoxModel) {});
    EmptyExamHook(c);
}

void ApplyTuitionSeats(Console &c)
{
    dispatch(c, BoxOp::ApplyTuitionSeats, [&](BoxModel m) { boxcmd::ApplyTuitionSeats(c, m); });
}

void ApplyExerciseSeats(Console &c, int item, bool allOff)
{
    busyDispatch(c, BoxOp::ApplyExerciseSeats,
                 [&](BoxModel m) { boxcmd::ApplyExerciseSeats(c, m, item, allOff); });
}

void ApplyBroadcastSeats(Console &c)
{
    // The broadcast apply has one implementation for all models and runs as busy.
    busyDispatch(c, BoxOp::ApplyBroadcastSeats, [&](BoxModel) { boxcmd::ApplyBroadcastSeats(c); });
}

void ResendSeatRouting(Console &c, int seat)
{
    busyDispatch(c, BoxOp::ResendSeatRouting, [&](BoxModel m) { boxcmd::ResendSeatRouting(c, m, seat); });
}

void ApplyFreeMusicSeats(Console &c)
{
    dispatch(c, BoxOp::ApplyFreeMusicSeats, [&](BoxModel m) { boxcmd::ApplyFreeMusicSeats(c, m); });
}

void ApplyExamSeats(Console &c)
{
    dispatch(c, BoxOp::ApplyExamSeats, [&](BoxModel m) { boxcmd::ApplyExamSeats(c, m); });
}

void ApplyTranSysSeats(Console &c)
{
    dispatch(c, BoxOp::ApplyTranSysSeats, [&](BoxModel m) { boxcmd::ApplyTranSysSeats(c, m); });
}

void ApplyNetPhoneSeats(Console &c, int item, bool allOff)
{
    busyDispatch(c, BoxOp::ApplyNetPhoneSeats,
                 [&](BoxModel m) { boxcmd::ApplyNetPhoneSeats(c, m, item, allOff); });
}

void ApplyTranslateSeats(Console &c)
{
    // As in ApplyDataAdSeats, the dispatch runs no implementation. The batch below runs whatever
    // box type is configured.
    dispatch(c, BoxOp::ApplyTranslateSeats, [](BoxModel) {});
    BeginRouteBatch(c);
    BuildTranslateSwitchLists(c);
    const SwitchList off = c.hostlink.SwitchOffList;
    const SwitchList on = c.hostlink.SwitchOnList;
    // Only one student interprets: the first seat of each list counts.
    if (!off.empty())
        StopSeatTranslate(c, off.front().Seat);
    if (!on.empty()) {
        // EndLogLine separates the stop from the start, and is called only when both happen.
        if (!off.empty())
            EndLogLine(c);
        StartSeatTranslate(c, on.front().Seat);
    }
    EndRouteBatch(c);
}

void SendChannelMask(Console &c)
{
    // RouteBroadcastSource calls this inside its own route batch, so this busy bracket opens and
    // closes within that batch.
    busyDispatch(c, BoxOp::SendChannelMask, [&](BoxModel m) { boxcmd::SendChannelMask(c, m); });
}

void ApplyMonitorSeats(Console &c)
{
    busyDispatch(c, BoxOp::ApplyMonitorSeats, [&](BoxModel) { boxcmd::ApplyMonitorSeats(c); });
}

void ResetAllRouting(Console &c)
{
    // The recorder state is set before the busy bracket, even when no model resolves.
    boxcmd::setTeacherRecState(c, 3);
    busyDispatch(c, BoxOp::ResetAllRouting, [&](BoxModel m) { boxcmd::ResetAllRouting(c, m); });
}

void SendBoxStartup(Console &c)
{
    // With the host port closed nothing happens, not even the recorder state change.
    if (!HostPortOpen(c))
        return;
    boxcmd::setTeacherRecState(c, 3);
    // The command buffer is emptied before the bracket's first frame.
    ClearCommandBuffer(c);
    busyDispatch(c, BoxOp::SendBoxStartup, [&](BoxModel m) { boxcmd::SendBoxStartup(c, m); });
}

void SendBoxShutdown(Console &c)
{
    dispatch(c, BoxOp::SendBoxShutdown, [&](BoxModel m) { boxcmd::SendBoxShutdown(c, m); });
}

void BeginRouteBatch(Console &c)
{
    dispatch(c, BoxOp::BeginRouteBatch, [&](BoxModel m) { boxcmd::BeginRouteBatch(c, m); });
}

void EndRouteBatch(Console &c)
{
    dispatch(c, BoxOp::EndRouteBatch, [&](BoxModel m) { boxcmd::EndRouteBatch(c, m); });
}

void SendRouteIdle(Console &c)
{
    dispatch(c, BoxOp::SendRouteIdle, [&](BoxModel m) { boxcmd::SendRouteIdle(c, m); });
}

void StartAnswerCollect(Console &c)
{
    dispatch(c, BoxOp::StartAnswerCollect, [&](BoxModel m) { boxcmd::StartAnswerCollect(c, m); });
}

void StopAnswerCollect(Console &c)
{
    dispatch(c, BoxOp::StopAnswerCollect, [&](BoxModel m) { boxcmd::StopAnswerCollect(c, m); });
}

void TestBoxLink(Console &c, int seat, bool teacher)
{
    dispatch(c, BoxOp::TestBoxLink, [&](BoxModel m) { boxcmd::TestBoxLink(c, m, seat, teacher); });
}

void EndBoxLinkTest(Console &c)
{
    dispatch(c, BoxOp::EndBoxLinkTest, [&](BoxModel m) { boxcmd::EndBoxLinkTest(c, m); });
}

void SetBoxCallEnable(Console &c, bool on)
{
    dispatch(c, BoxOp::SetBoxCallEnable, [&](BoxModel m) { boxcmd::SetBoxCallEnable(c, m, on); });
}

void ClearBoxCall(Console &c, int seat)
{
    dispatch(c, BoxOp::ClearBoxCall, [&](BoxModel m) { boxcmd::ClearBoxCall(c, m, seat); });
}

void SetTeacherEarSource(Console &c, int source)
{
    dispatch(c, BoxOp::SetTeacherEarSource, [&](BoxModel m) { boxcmd::SetTeacherEarSource(c, m, source); });
}

void SetEarSourceLevel(Console &c, int level)
{
    dispatch(c, BoxOp::SetEarSourceLevel, [&](BoxModel m) { boxcmd::SetEarSourceLevel(c, m, level); });
}

void QueryBoxCallMode(Console &c, int seat)
{
    dispatch(c, BoxOp::QueryBoxCallMode, [&](BoxModel m) { boxcmd::QueryBoxCallMode(c, m, seat); });
}

void SendItemModeToBoxes(Console &c, int mode)
{
    // Mode 0 always goes out; any other mode needs OptClassicTapeRec.
    if (mode != 0 && !c.options.OptClassicTapeRec)
        return;
    dispatch(c, BoxOp::SendItemModeToBoxes, [&](BoxModel m) { boxcmd::SendItemModeToBoxes(c, m, mode); });
}

void SetBoxBusy(Console &c, bool busy)
{
    // Example: calling SetBoxBusy(true) twice sends one frame. With host version 3 or later no
    // frame is sent and BoxesBusy keeps its value.
    if (busy == c.boxcmd.BoxesBusy || c.options.OptVoqHostVer >= 3)
        return;
    dispatch(c, BoxOp::SetBoxBusy, [&](BoxModel m) { boxcmd::SetBoxBusy(c, m, busy); });
    // BoxesBusy follows the request even when the model resolved to None or the record-switch
    // redirect ran instead.
    c.boxcmd.BoxesBusy = busy;
}

void ResetSourceMode(Console &c)
{
    dispatch(c, BoxOp::ResetSourceMode, [&](BoxModel m) { boxcmd::ResetSourceMode(c, m); });
}

void StartBoxPlayback(Console &c)
{
    dispatch(c, BoxOp::StartBoxPlayback, [&](BoxModel m) { boxcmd::StartBoxPlayback(c, m); });
}

void StopBoxPlayback(Console &c)
{
    dispatch(c, BoxOp::StopBoxPlayback, [&](BoxModel m) { boxcmd::StopBoxPlayback(c, m); });
}

void StartTuitionMode(Console &c)
{
    dispatch(c, BoxOp::StartTuitionMode, [&](BoxModel m) { boxcmd::StartTuitionMode(c, m); });
}

void StartExerciseMode(Console &c)
{
    dispatch(c, BoxOp::StartExerciseMode, [](BoxModel) {});
}

void StartBroadcastMode(Console &c)
{
    dispatch(c, BoxOp::StartBroadcastMode, [&](BoxModel m) { boxcmd::StartBroadcastMode(c, m); });
}

void RunPellarCommand(Console &c)
{
    dispatch(c, BoxOp::RunPellarCommand, [&](BoxModel m) { boxcmd::RunPellarCommand(c, m); });
}

void StartFreeMusicMode(Console &c)
{
    dispatch(c, BoxOp::StartFreeMusicMode, [&](BoxModel m) { boxcmd::StartFreeMusicMode(c, m); });
}

void StopFreeMusicMode(Console &c, bool force)
{
    dispatch(c, BoxOp::StopFreeMusicMode, [&](BoxModel m) { boxcmd::StopFreeMusicMode(c, m, force); });
}

void RouteDataAdSource(Console &c, int button)
{
    dispatch(c, BoxOp::RouteDataAdSource, [&](BoxModel m) { boxcmd::RouteDataAdSource(c, m, button); });
}

void RouteExerciseSource(Console &c, int button)
{
    dispatch(c, BoxOp::RouteExerciseSource, [&](BoxModel m) { boxcmd::RouteExerciseSource(c, m, button); });
}

void SelectTeacherSource(Console &c, int on)
{
    busyDispatch(c, BoxOp::SelectTeacherSource, [&](BoxModel m) { boxcmd::SelectTeacherSource(c, m, on); });
}

void ToggleMonitorOut(Console &c)
{
    dispatch(c, BoxOp::ToggleMonitorOut, [&](BoxModel m) { boxcmd::ToggleMonitorOut(c, m); });
}

void ToggleSpeaker(Console &c)
{
    dispatch(c, BoxOp::ToggleSpeaker, [&](BoxModel m) { boxcmd::ToggleSpeaker(c, m); });
}

void RouteActiveSources(Console &c, int sources, bool bracket)
{
    if (!c.options.OptSpeaker || c.options.OptSpeakerChannel == -1) {
        // Without an amplifier there is nothing to route, but the batch
        // that ends here still ends: the boxes must not stay busy.
        if (bracket)
            SetBoxBusy(c, false);
        return;
    }
    // Function 10 takes the interpreter speaker route, and that path does not use bracket.
    if (boxcmd::currentFunction(c) == 10) {
        RouteTranSysSpeaker(c);
        return;
    }
    dispatch(c, BoxOp::RouteActiveSources,
             [&](BoxModel m) { boxcmd::RouteActiveSources(c, m, sources, bracket); });
}

void RouteBroadcastSource(Console &c, int button)
{
    dispatch(c, BoxOp::RouteBroadcastSource, [&](BoxModel m) { boxcmd::RouteBroadcastSource(c, m, button); });
}

void SendExerciseRouting(Console &c)
{
    // The steps run in this order: busy, batch open, routing, batch close, not busy. Each is its
    // own dispatch, so each resolves the model again.
    SetBoxBusy(c, true);
    BeginRouteBatch(c);
    dispatch(c, BoxOp::SendExerciseRouting, [&](BoxModel m) { boxcmd::SendExerciseRouting(c, m); });
    EndRouteBatch(c);
    SetBoxBusy(c, false);
}

void StartExamMode(Console &c)
{
    dispatch(c, BoxOp::StartExamMode, [&](BoxModel m) { boxcmd::StartExamMode(c, m); });
}

void StopExamMode(Console &c, bool force)
{
    dispatch(c, BoxOp::StopExamMode, [&](BoxModel m) { boxcmd::StopExamMode(c, m, force); });
}

// The question operations leave the busy state to the amplifier route;
// without an amplifier the boxes stay busy until the next operation that
// frees them.
static void afterExamQuestion(Console &c)
{
    // The source flag is 1 when the speaker button is on, else 0. Passing bracket true lets
    // RouteActiveSources end the busy state even with no amplifier.
    RouteActiveSources(c, boxcmd::speakerButtonOn(c) ? 1 : 0, true);
}

void IssueExamQuestion(Console &c, int question)
{
    SetBoxBusy(c, true);
    dispatch(c, BoxOp::IssueExamQuestion, [&](BoxModel m) { boxcmd::IssueExamQuestion(c, m, question); });
    afterExamQuestion(c);
}

void CollectExamAnswers(Console &c, int question)
{
    SetBoxBusy(c, true);
    dispatch(c, BoxOp::CollectExamAnswers, [&](BoxModel m) { boxcmd::CollectExamAnswers(c, m, question); });
    afterExamQuestion(c);
}

void ResetExamQuestion(Console &c)
{
    dispatch(c, BoxOp::ResetExamQuestion, [&](BoxModel) { boxcmd::ResetExamQuestion(c); });
}

void SetAnswerPadMode(Console &c)
{
    dispatch(c, BoxOp::SetAnswerPadMode, [&](BoxModel m) { boxcmd::SetAnswerPadMode(c, m); });
}

void StartNetPhoneMode(Console &c)
{
    dispatch(c, BoxOp::StartNetPhoneMode, [&](BoxModel m) { boxcmd::StartNetPhoneMode(c, m); });
    // The timer is armed after the mode's dispatch, and StopNetPhoneMode disarms it before its own
    // dispatch.
    SetWindowTimer(c, QStringLiteral("NetPhoneTimer"), true, 1);
}

void StopNetPhoneMode(Console &c, bool force)
{
    SetWindowTimer(c, QStringLiteral("NetPhoneTimer"), false, 0);
    dispatch(c, BoxOp::StopNetPhoneMode, [&](BoxModel) { boxcmd::StopNetPhoneMode(c, force); });
}

void HandlePhoneDial(Console &c, int caller, int called)
{
    dispatch(c, BoxOp::HandlePhoneDial, [&](BoxModel m) { boxcmd::HandlePhoneDial(c, m, caller, called); });
}

void HandlePhoneAnswer(Console &c, int seat)
{
    // Answer and hang-up run inside the busy bracket; dial, reset and the ringing check do not.
    busyDispatch(c, BoxOp::HandlePhoneAnswer, [&](BoxModel) { boxcmd::HandlePhoneAnswer(c, seat); });
}

void HandlePhoneHangUp(Console &c, int seat)
{
    busyDispatch(c, BoxOp::HandlePhoneHangUp, [&](BoxModel m) { boxcmd::HandlePhoneHangUp(c, m, seat); });
}

void ResetPhoneSeat(Console &c, int seat)
{
    dispatch(c, BoxOp::ResetPhoneSeat, [&](BoxModel) { boxcmd::ResetPhoneSeat(c, seat); });
}

void CheckPhoneRinging(Console &c, int seat)
{
    dispatch(c, BoxOp::CheckPhoneRinging, [&](BoxModel) { boxcmd::CheckPhoneRinging(c, seat); });
}

void RouteTapeSeats(Console &c, int seat, int state)
{
    dispatch(c, BoxOp::RouteTapeSeats, [&](BoxModel) { boxcmd::RouteTapeSeats(c, seat, state); });
}

void StartRatingListen(Console &c, bool withTeacher)
{
    dispatch(c, BoxOp::StartRatingListen, [&](BoxModel) { boxcmd::StartRatingListen(c, withTeacher); });
}

void StopRatingListen(Console &c)
{
    dispatch(c, BoxOp::StopRatingListen, [&](BoxModel) { boxcmd::StopRatingListen(c); });
}

void HandleRecorderReply(Console &c, int seat, int key)
{
    dispatch(c, BoxOp::HandleRecorderReply, [&](BoxModel) { boxcmd::HandleRecorderReply(c, seat, key); });
}

void SendSeatRecordCommand(Console &c, int seat)
{
    dispatch(c, BoxOp::SendSeatRecordCommand, [&](BoxModel m) { boxcmd::SendSeatRecordCommand(c, m, seat); });
}

void SendSeatTapeCommand(Console &c, int segment, int seat)
{
    dispatch(c, BoxOp::SendSeatTapeCommand,
             [&](BoxModel m) { boxcmd::SendSeatTapeCommand(c, m, segment, seat); });
}

void StartTranSysMode(Console &c)
{
    dispatch(c, BoxOp::StartTranSysMode, [&](BoxModel m) { boxcmd::StartTranSysMode(c, m); });
}

void StopTranSysMode(Console &c, bool force)
{
    dispatch(c, BoxOp::StopTranSysMode, [&](BoxModel) { boxcmd::StopTranSysMode(c, force); });
}

void RouteTranSysSource(Console &c, int button)
{
    dispatch(c, BoxOp::RouteTranSysSource, [&](BoxModel m) { boxcmd::RouteTranSysSource(c, m, button); });
}

void RouteTranSysSpeaker(Console &c)
{
    // RouteActiveSources calls this in function 10 instead of its own dispatch, so this
    // operation's row decides the model there.
    dispatch(c, BoxOp::RouteTranSysSpeaker, [&](BoxModel) { boxcmd::RouteTranSysSpeaker(c); });
}

void RouteTranSysMonitorOut(Console &c)
{
    dispatch(c, BoxOp::RouteTranSysMonitorOut, [&](BoxModel m) { boxcmd::RouteTranSysMonitorOut(c, m); });
}

void StartSeatTranslate(Console &c, int seat)
{
    // ApplyTranslateSeats calls these for the first seat of each list.
    dispatch(c, BoxOp::StartSeatTranslate, [&](BoxModel) { boxcmd::StartSeatTranslate(c, seat); });
}

void StopSeatTranslate(Console &c, int)
{
    dispatch(c, BoxOp::StopSeatTranslate, [&](BoxModel) { boxcmd::StopSeatTranslate(c); });
}

} // namespace ConnectSub

namespace ConnectSub_VOQKD {

// These forward straight to boxcmd, with no CommandSequence, model lookup, redirect, hook or busy
// bracket, so they run whatever box type is configured.
void RouteRecorderSeats(Console &c)
{
    boxcmd::RouteRecorderSeats(c);
}

void RouteGroupMembers(Console &c, int seat, int joinTeam, int leaveTeam)
{
    boxcmd::RouteGroupMembers(c, seat, joinTeam, leaveTeam);
}

} // namespace ConnectSub_VOQKD

namespace ConnectSub_VOQKC {

// The interpreter booth procedures are forwarded in the same direct way.
void RouteTranSysBooths(Console &c)
{
    boxcmd::RouteTranSysBooths(c);
}

void SendTranSysBoothCount(Console &c)
{
    boxcmd::SendTranSysBoothCount(c);
}

void EndTranSysSpeaking(Console &c)
{
    boxcmd::EndTranSysSpeaking(c);
}

} // namespace ConnectSub_VOQKC
