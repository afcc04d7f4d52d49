// A press on an audio-source button, by function: the box command set
// routes the source for the seats of the function (and marks the button).
// On network boxes with the voice-talk control the teacher's button
// switches the teacher's talk to the terminals instead.
#include "panel/button_panel.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_table_ops.h"

namespace {

bool voiceTalk(const Console &console)
{
    return console.options.OptBoxType == 5 && console.options.OptPellar;
}

bool teacherTalkOn(const Console &console)
{
    return console.panel.MusicButtonOn[1];
}

// Routes the marked sources to the amplifier, as loud as its button says.
void amplifierFeed(Console &console)
{
    ConnectSub::RouteActiveSources(console, console.panel.SpeakerButtonOn ? 1 : 0, true);
}

QString terminalAddress(Console &console, int seat)
{
    return console.boxcmd.peerLink.seatIpAddress(console, seat).trimmed();
}

void addEveryTerminal(Console &console)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const QString address = terminalAddress(console, seat);
        if (!address.isEmpty())
            console.boxcmd.peerLink.addTalkDestination(console, address);
    }
}

void removeEveryTerminal(Console &console)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const QString address = terminalAddress(console, seat);
        if (!address.isEmpty())
            console.boxcmd.peerLink.removeTalkDestination(console, address);
    }
}

enum class TalkView { Teaching, Exam };

// The seat no longer talks with the teacher: unmarked, its talk flag
// cleared, redrawn in the function's view.
void endSeatTalk(Console &console, int seat, TalkView view)
{
    SeatTablesState &seats = console.seats;
    if (seats.controls.exists(SeatElement::BackColorShap, seat)
        && seats.controls.at(SeatElement::BackColorShap, seat).BackColor == console.colors.SelectColor) {
        SeatControl &shape = seats.controls.edit(SeatElement::BackColorShap, seat);
        shape.BackColor = console.colors.SeatNormalColor;
        shape.Tag.clear();
    }
    seats.SeatInfo[size_t(seat)].Talk = false;
    seats.PendingTalk[size_t(seat)] = {};
    if (view == TalkView::Exam) {
        console.answerCollection.ClearExamAnswerFlag = false;
        DrawSeatsExam(console, seat, false);
    } else {
        DrawSeatsTuition(console, seat, false);
    }
}

// Teaching and exam: switching the talk on ends every seat's own talk and
// makes all terminals hear the teacher; switching it off keeps the
// terminals of the seats that still talk.
void toggleTalkWithView(Console &console, TalkView view)
{
    if (teacherTalkOn(console)) {
        markSourceButtonOf(console, 1, false, view == TalkView::Teaching);
        SaveTalkFlags(console);
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            if (console.seats.SavedTalkFlags[size_t(seat)])
                continue;
            const QString address = terminalAddress(console, seat);
            if (!address.isEmpty())
                console.boxcmd.peerLink.removeTalkDestination(console, address);
        }
        return;
    }
    markSourceButtonOf(console, 1, true, false);
    BuildSourceSwitchLists(console);
    const SwitchList talking = console.hostlink.SwitchOnList;
    if (!talking.empty()) {
        for (const SwitchEntry &entry : talking)
            endSeatTalk(console, entry.Seat, view);
        console.boxcmd.peerLink.removeAllTalkDestinations(console);
        console.boxcmd.peerLink.stopVoiceTalk(console);
        console.boxcmd.peerLink.sendPeerControl(console, QStringLiteral("[StopIpTalk]"));
    }
    addEveryTerminal(console);
    console.boxcmd.peerLink.startVoiceTalk(console);
}

// Team practice: the teacher cannot listen to or join a team while
// talking to all; switching off only takes the terminals away.
void toggleTalkForTeams(Console &console)
{
    if (teacherTalkOn(console)) {
        markSourceButtonOf(console, 1, false, false);
        removeEveryTerminal(console);
        return;
    }
    markSourceButtonOf(console, 1, true, false);
    if (IsExerciseJoinOn(console))
        console.requests.itemClick(console, ConsoleWindow::Main, ExerciseFunction, 4);
    if (IsExerciseSpyOn(console))
        console.requests.itemClick(console, ConsoleWindow::Main, ExerciseFunction, 3);
    addEveryTerminal(console);
    console.boxcmd.peerLink.startVoiceTalk(console);
}

void toggleTalkPlain(Console &console)
{
    if (teacherTalkOn(console)) {
        markSourceButtonOf(console, 1, false, false);
        console.boxcmd.peerLink.removeAllTalkDestinations(console);
        console.boxcmd.peerLink.stopVoiceTalk(console);
        return;
    }
    markSourceButtonOf(console, 1, true, false);
    addEveryTerminal(console);
    console.boxcmd.peerLink.startVoiceTalk(console);
}

// The teaching and exam press: the broadcast routing inside a batch that
// the amplifier feed closes.
void routeWithAmplifier(Console &console, int button)
{
    ConnectSub::SetBoxBusy(console, true);
    SelectSourceBroadcast(console, button);
    amplifierFeed(console);
}

} // namespace

void SelectSourceBroadcast(Console &console, int button)
{
    ConnectSub::RouteBroadcastSource(console, button);
}

void SelectSourceDataAdm(Console &console, int button)
{
    ConnectSub::RouteDataAdSource(console, button);
}

void SelectSourceTeaching(Console &console, int button)
{
    if (voiceTalk(console))
        toggleTalkWithView(console, TalkView::Teaching);
    else
        routeWithAmplifier(console, button);
}

void SelectSourceTeam(Console &console, int button)
{
    if (voiceTalk(console))
        toggleTalkForTeams(console);
    else
        ConnectSub::RouteExerciseSource(console, button);
}

void SelectSourceFree(Console &console, int button)
{
    if (voiceTalk(console))
        toggleTalkPlain(console);
    else
        SelectSourceBroadcast(console, button);
}

void SelectSourceExam(Console &console, int button)
{
    if (voiceTalk(console))
        toggleTalkWithView(console, TalkView::Exam);
    else
        routeWithAmplifier(console, button);
}

void SelectSourceStuff(Console &console, int button)
{
    // Material making records what the sources play, so the amplifier
    // feed goes out with the speaker off whatever its button shows.
    ConnectSub::SetBoxBusy(console, true);
    SelectSourceBroadcast(console, button);
    ConnectSub::SetBoxBusy(console, false);
    ConnectSub::RouteActiveSources(console, 0, true);
}

void SelectSourceTranSys(Console &console, int button)
{
    ConnectSub::RouteTranSysSource(console, button);
    amplifierFeed(console);
}
