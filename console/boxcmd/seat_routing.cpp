// The seat routing engine: the channel mask, the routing core that joins the
// talking seats with the teacher, and the teacher's own listen route.
#include "boxcmd/box_traits.h"
#include "boxcmd/channel_mark_copy.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"

namespace boxcmd {

namespace {

// Teacher rule: the teacher's own source counts.
void markTeacherRule(Console &c)
{
    if (teacherSourceOn(c))
        mark(c, sourceChannel(c, 1));
}

// Earphone rule: the teacher's source always, the others while the teacher
// broadcasts them to the earphones.
void markEarphoneRule(Console &c)
{
    const bool mout = monitorOutOn(c);
    for (int i = 1; i <= sourceButtonCount(c); ++i)
        if (sourceOn(c, i) && (i == 1 || mout))
            mark(c, sourceChannel(c, i));
}

void markOperatedSeat(Console &c)
{
    // Nothing is marked when no seat is operated or the operated seat has no channel.
    if (operSeat(c) >= 1)
        markOpt(c, seatChannel(c, operSeat(c)));
}

// What gets marked depends on the style and the current function and item. KA marks the least:
// nothing in functions 0, 9 and 10, and no operated seat in function 2. Function 1 item 6 marks
// the teacher for every style but KA. After the switch, every style but KA also marks the teacher
// channel while monitor-out and the recorder button are both on.
void markSources(Console &c, SourceMarkStyle style)
{
    if (style == SourceMarkStyle::None)
        return;
    const bool ka = style == SourceMarkStyle::KA;
    const int item = currentItem(c);
    const bool mout = monitorOutOn(c);
    switch (currentFunction(c)) {
    case 0:
        if (!ka)
            markEarphoneRule(c);
        break;
    case 1:
        if (item == 1 || (item == 6 && !ka))
            markTeacherRule(c);
        break;
    case 2:
        markEarphoneRule(c);
        if (!ka && mout && (item == 7 || item == 8))
            markOperatedSeat(c);
        break;
    case 3:
    case 4:
        markTeacherRule(c);
        break;
    case 6:
        markEarphoneRule(c);
        // The KB style takes only item 9, Full takes items 9 and 10, and KA never marks the
        // operated seat here.
        if (mout && ((style == SourceMarkStyle::KB && item == 9)
                     || (style == SourceMarkStyle::Full && (item == 9 || item == 10))))
            markOperatedSeat(c);
        break;
    case 9:
        if (!ka)
            for (int i = 1; i <= sourceButtonCount(c); ++i)
                if (sourceOn(c, i))
                    mark(c, sourceChannel(c, i));
        break;
    case 10:
        if (!ka) {
            markEarphoneRule(c);
            if (mout && item == 3)
                markOperatedSeat(c);
        }
        break;
    default:
        break;
    }
    if (!ka && mout && recorderButtonActive(c))
        mark(c, teacherChannel(c));
}

void markOnList(Console &c)
{
    for (const SwitchEntry &e : c.hostlink.SwitchOnList)
        mark(c, e.Code);
}

// The teacher's box joins the talk: the routing lists carry it last.
void appendTeacher(Console &c, int t)
{
    // Callers append only after marking the list, so the teacher's entry is the last one sent.
    c.hostlink.SwitchOnList.push_back({qint16(TeacherSeat), qint16(t)});
}

// Rebuilds the switch lists, and marks the talking seats only while the teacher source is on. It
// also changes SwitchOnList by appending the teacher when seats talk and the teacher is on.
void MarkTalkChannels(Console &c)
{
    BuildSourceSwitchLists(c);
    const bool teacher = teacherSourceOn(c);
    if (teacher)
        markOnList(c);
    if (!c.hostlink.SwitchOnList.empty() && teacher) {
        const int t = teacherChannel(c);
        mark(c, t);
        appendTeacher(c, t);
    }
}

// The operate items send the teacher's listen route whatever the buttons.
bool alwaysListens(ListenStyle style, int function, int item)
{
    // KA never listens regardless of the buttons. The other styles always listen in function 2
    // item 7 and function 10 item 3, and Full also in function 6 items 9 and 10.
    if (style == ListenStyle::KA)
        return false;
    if ((function == 2 && item == 7) || (function == 10 && item == 3))
        return true;
    return style == ListenStyle::Full && function == 6 && (item == 9 || item == 10);
}

void RouteTeacherListen(Console &c, const BoxTraits &tr)
{
    const int function = currentFunction(c);
    const int item = currentItem(c);
    const bool recorder = tr.listen != ListenStyle::KA && recorderButtonActive(c);
    // k counts the recorder (not for KA) plus every active source button after the first. If
    // monitor-out is off, function 3 is current, only button 1 is on and there is no recorder,
    // then k is 0 and no listen route is sent.
    int k = recorder ? 1 : 0;
    for (int i = 2; i <= sourceButtonCount(c); ++i)
        if (sourceOn(c, i))
            ++k;
    if (!alwaysListens(tr.listen, function, item) && (monitorOutOn(c) || function == 0 || k == 0))
        return;

    BuildSourceSwitchLists(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    markOnList(c);
    const int t = teacherChannel(c);
    // The teacher channel is marked when the teacher talks or any seat talks.
    if (teacherSourceOn(c) || !c.hostlink.SwitchOnList.empty())
        mark(c, t);
    markSources(c, tr.sourceMarks);
    for (int i = 2; i <= sourceButtonCount(c); ++i)
        if (sourceOn(c, i))
            mark(c, sourceChannel(c, i));
    if (recorder)
        mark(c, t);
    if (tr.listen != ListenStyle::KA && ((function == 2 && item == 7) || (function == 10 && item == 3)))
        markOperatedSeat(c);
    // In the Full style, function 6 items 9 and 10 add the seat that RouteRecorderSeat chose, when
    // there is one.
    if (tr.listen == ListenStyle::Full && function == 6 && (item == 9 || item == 10)
        && c.hostlink.RecorderSeatIndex > 0)
        markOpt(c, seatChannel(c, c.hostlink.RecorderSeatIndex));
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
}

} // namespace

void MarkActiveSourceChannels(Console &c, BoxModel m)
{
    markSources(c, boxTraits(c, m).sourceMarks);
}

// Sends an 'F' frame with the sources and talk channels, then the amplifier route. In function 3,
// with the teacher source on and OptTeamTButton set, each active seat with a committed
// PendingFlag11 is added.
void SendChannelMask(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    SetCommandHeader(c, QStringLiteral("F"), 0, 0, true);
    clearMarks(c);
    markSources(c, tr.sourceMarks);
    MarkTalkChannels(c);
    if (currentFunction(c) == 3 && teacherSourceOn(c) && c.options.OptTeamTButton)
        for (int seat = 1; seat <= MaxSeats; ++seat)
            if (c.seats.SeatInfo[seat].Active && c.seats.PendingFlag11[seat].Committed)
                markOpt(c, seatChannel(c, seat));
    pack(c);
    SendBoxCommand(c, 0);
    SendSpeakerRoute(c);
}

void RouteSwitchedSeats(Console &c, BoxModel m, bool bracket)
{
    // With OptSkipHardware set, nothing is sent, not even the rebuilt lists.
    if (c.options.OptSkipHardware)
        return;
    const BoxTraits tr = boxTraits(c, m);
    if (bracket)
        ConnectSub::BeginRouteBatch(c);
    ConnectSub::SetBoxBusy(c, true);
    BuildSourceSwitchLists(c);

    const int n = int(c.hostlink.SwitchOffList.size() + c.hostlink.SwitchOnList.size());
    // A progress window opens for 6 or more entries, with one step per entry plus one.
    const bool progress = n >= 6;
    if (progress) {
        openLockedProgress(c, n + 1);
    }
    const auto step = [&] {
        if (progress)
            StepProgressWindow(c);
    };
    const int t = teacherChannel(c);
    const bool teacher = teacherSourceOn(c);
    const int function = currentFunction(c);

    // Release bitmap: the live sources and, while the teacher talks, the
    // teacher and the seats that go on talking.
    ClearCommandBuffer(c);
    clearMarks(c);
    markSources(c, tr.sourceMarks);
    if (teacher) {
        mark(c, t);
        markOnList(c);
    }
    pack(c);
    // The frames walk over copies of the lists. The talk copy is taken after appendTeacher, so the
    // teacher's 'S' frame goes out last.
    const SwitchList off = c.hostlink.SwitchOffList;
    for (const SwitchEntry &e : off) {
        step();
        sendHeader(c, tr.releaseLetter, e.Seat, e.Code);
    }
    if (tr.releaseTeacherWhenIdle && c.hostlink.SwitchOnList.empty() && function == 0)
        sendHeader(c, 'S', TeacherSeat, t);

    if (tr.addressReleasedSeats && (function == 0 || function == 6)) {
        ClearCommandBuffer(c);
        clearMarks(c);
        pack(c);
        // Each released seat is addressed and put in box mode B in function 0, or M in function 6.
        const char mode = function == 0 ? 'B' : 'M';
        for (const SwitchEntry &e : off) {
            sendHeader(c, 't', e.Seat, 0);
            sendBytes(c, 'P', '0', mode, 0, false);
        }
    }

    // Talk bitmap: every talking seat, the teacher and the live sources.
    ClearCommandBuffer(c);
    clearMarks(c);
    markOnList(c);
    if (!c.hostlink.SwitchOnList.empty() || teacher) {
        mark(c, t);
        appendTeacher(c, t);
    }
    markSources(c, tr.sourceMarks);
    pack(c);
    const SwitchList on = c.hostlink.SwitchOnList;
    for (const SwitchEntry &e : on) {
        step();
        sendHeader(c, 'S', e.Seat, e.Code);
    }
    // SavedMarks keeps this talk bitmap for RouteActiveSources, which copies it back under
    // OptTalkSpeaker.
    if (tr.filteredMarkCopy)
        SaveChannelMarks(c);
    else
        c.hostlink.SavedMarks = c.hostlink.Marks;

    // When no one talks, not even the teacher, the teacher's box is put back in mode B.
    if (tr.addressReleasedSeats && on.empty()) {
        ClearCommandBuffer(c);
        sendHeader(c, 't', TeacherSeat, 0);
        sendBytes(c, 'P', '0', 'B', 0, false);
    }
    // The teacher's listen route is sent after both bitmaps and before box busy is cleared.
    RouteTeacherListen(c, tr);
    ConnectSub::SetBoxBusy(c, false);
    if (bracket)
        ConnectSub::EndRouteBatch(c);
    if (progress) {
        closeLockedProgress(c);
    }
}

} // namespace boxcmd
