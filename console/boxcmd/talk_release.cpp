// Ends the talk of every talking seat and puts the teacher's routing back.
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/service_commands.h"
#include "hostlink/switch_lists.h"

namespace boxcmd {

void ApplyMonitorSeats(Console &c)
{
    BoxCmdServices &s = c.boxcmd.services;
    ConnectSub::BeginRouteBatch(c);
    BuildSourceSwitchLists(c);
    const SwitchList on = c.hostlink.SwitchOnList;
    const int n = int(on.size() + c.hostlink.SwitchOffList.size());
    const bool progress = n >= 6;
    if (progress) {
        openLockedProgress(c, n + 1);
    }
    const int function = currentFunction(c);
    for (const SwitchEntry &e : on) {
        if (!isSeatNumber(e.Seat))
            continue; // a stage-area entry has no seat row
        s.UnmarkSeatShape(c, e.Seat);
        c.seats.SeatInfo[e.Seat].Talk = false;
        c.seats.PendingTalk[e.Seat] = {};
        if (function == 0) {
            s.DrawSeatsIdle(c, e.Seat, false);
        } else if (function == 2) {
            s.DrawSeatsTuition(c, e.Seat, false);
        } else if (function == 6) {
            s.SetClearExamAnswerFlag(c, false);
            s.DrawSeatsExam(c, e.Seat, false);
        }
    }
    const int t = teacherChannel(c);
    ClearCommandBuffer(c);
    for (const SwitchEntry &e : on) {
        if (progress)
            s.StepProgress(c);
        ClearCommandBuffer(c);
        clearMarks(c);
        pack(c);
        sendHeader(c, 'S', e.Seat, e.Code);
    }
    const auto markOtherSources = [&] {
        for (int i = 2; i <= sourceButtonCount(c); ++i)
            if (sourceOn(c, i))
                mark(c, sourceChannel(c, i));
        if (teacherSourceOn(c))
            mark(c, t);
    };
    clearMarks(c);
    if (monitorOutOn(c))
        for (int i = 2; i <= sourceButtonCount(c); ++i)
            if (sourceOn(c, i))
                mark(c, sourceChannel(c, i));
    if (teacherSourceOn(c))
        mark(c, t);
    pack(c);
    sendHeader(c, 'F', 0, 0);
    SendSpeakerRoute(c);
    clearMarks(c);
    markOtherSources();
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    s.DisableEnterButtons(c);
    ConnectSub::EndRouteBatch(c);
    if (progress) {
        closeLockedProgress(c);
    }
}

} // namespace boxcmd
