// Ends the talk of every talking seat and puts the teacher's routing back.
#include "boxcmd/answer_collection.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/enter_undo_buttons.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"

namespace boxcmd {

namespace {

// A seat shown marked goes back to the normal colour and loses its mark.
void unmarkSeatShape(Console &c, int seat)
{
    // Only a shape drawn in the select colour is reset; a shape in any other colour keeps its
    // colour and tag.
    SeatControlModel &controls = c.seats.controls;
    if (!controls.exists(SeatElement::BackColorShap, seat))
        return;
    if (controls.at(SeatElement::BackColorShap, seat).BackColor != c.colors.SelectColor)
        return;
    SeatControl &shape = controls.edit(SeatElement::BackColorShap, seat);
    shape.BackColor = c.colors.SeatNormalColor;
    shape.Tag.clear();
}

} // namespace

void ApplyMonitorSeats(Console &c)
{
    ConnectSub::BeginRouteBatch(c);
    BuildSourceSwitchLists(c);
    const SwitchList on = c.hostlink.SwitchOnList;
    const int n = int(on.size() + c.hostlink.SwitchOffList.size());
    // The progress window opens only for six or more entries, and its range is one more than the
    // entry count.
    const bool progress = n >= 6;
    if (progress) {
        openLockedProgress(c, n + 1);
    }
    const int function = currentFunction(c);
    // The first pass clears each seat's talk state and redraws it for function 0, 2 or 6. The
    // frames for those seats go out in the second pass.
    for (const SwitchEntry &e : on) {
        if (!isSeatNumber(e.Seat))
            continue; // a stage-area entry has no seat row
        unmarkSeatShape(c, e.Seat);
        c.seats.SeatInfo[e.Seat].Talk = false;
        c.seats.PendingTalk[e.Seat] = {};
        if (function == 0) {
            c.boxcmd.followUps.drawSeatsIdle(c, e.Seat, false);
        } else if (function == 2) {
            c.boxcmd.followUps.drawSeatsTuition(c, e.Seat, false);
        } else if (function == 6) {
            c.answerCollection.ClearExamAnswerFlag = false;
            c.boxcmd.followUps.drawSeatsExam(c, e.Seat, false);
        }
    }
    const int t = teacherChannel(c);
    ClearCommandBuffer(c);
    for (const SwitchEntry &e : on) {
        if (progress)
            StepProgressWindow(c);
        // The buffer and marks are cleared for every entry, so each seat's 'S' frame is packed
        // from empty marks.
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
    // The 'F' frame includes sources from button 2 upward only while the monitor output is on, and
    // includes the teacher channel whenever the teacher source is on.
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
    // The teacher seat's frame gets the active sources and the teacher channel whether or not the
    // monitor output is on.
    clearMarks(c);
    markOtherSources();
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    // The speaker button's state is passed on as 1 or 0.
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    DisableEnterUndo(c);
    ConnectSub::EndRouteBatch(c);
    if (progress) {
        closeLockedProgress(c);
    }
}

} // namespace boxcmd
