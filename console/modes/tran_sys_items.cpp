// The ten interpreter-system buttons. Besides opening the windows of the
// recorders, the rating and the interpreter tables, the speaking
// assignment and the playback of one student's work reshape the source
// panel while they are on and restart the interpreter function on the
// boxes when they end. The exit calls every item off with ItemModeClosing
// set: the panel is then left to the next function's layout.
#include "modes/function_modes.h"

#include "boxcmd/booth_map.h"
#include "boxcmd/connect_sub.h"
#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "interpreter/audio_routing.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "rating/console_recording.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_views.h"

#include <algorithm>
#include <array>

namespace {

enum TranSysItem : int {
    ScreenBroadcastItem = 1,
    SpeakingItem = 2,
    PlaybackItem = 3,
    MonitorItem = 7,
};

// Box recorder state "stopped".
constexpr quint8 RecorderStopped = 3;

using Window = void (*)(Console &);

// The one-shot items and their modal windows; after the two transfers
// between the booth recorders and the PC the sources are off.
struct ModalItem {
    int item;
    Window window;
    bool sourcesOffAfter;
};
constexpr std::array<ModalItem, 6> ModalItems{{
    {4, ShowExamListForm, false},
    {5, ShowVoiceToPcForm, true},
    {6, ShowVoiceRatingForm, false},
    {8, ShowPcToVoiceForm, true},
    {9, ShowRoomToPcForm, false},
    {10, ShowRoomRatingForm, false},
}};

int sourceCount(const Console &c)
{
    return std::clamp(c.panel.SourceButtonCount, 0, 9);
}

// No seat talks to the teacher any more.
void endAllTalk(Console &c)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!c.seats.SeatInfo[size_t(seat)].Active)
            continue;
        c.seats.PendingTalk[size_t(seat)] = {};
        c.seats.SeatInfo[size_t(seat)].Talk = false;
    }
    DrawSeatsTranSys(c, 0, false);
}

void restartInterpreter(Console &c, bool withBooths)
{
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::StartTranSysMode(c);
    ResetSpeakList(c);
    ResetSeatBoothMap(c);
    if (withBooths)
        ConnectSub_VOQKC::RouteTranSysBooths(c);
    ConnectSub::SetBoxBusy(c, false);
}

// Source buttons 2 on are hidden, with what every button showed kept for
// the end of the item.
void keepOnlyTeacherSource(Console &c)
{
    PanelState &p = c.panel;
    for (int button = 1; button <= sourceCount(c); ++button) {
        c.modes.SavedSourceButtonVisible[size_t(button)] = p.MusicButton[size_t(button)].Visible;
        if (button != 1)
            p.MusicButton[size_t(button)].Visible = false;
    }
}

void restoreSourceButtons(Console &c)
{
    for (int button = 1; button <= sourceCount(c); ++button)
        c.panel.MusicButton[size_t(button)].Visible = c.modes.SavedSourceButtonVisible[size_t(button)];
}

void speaking(Console &c, bool on)
{
    c.modes.PhoneTalkFlag = on;
    ClearSourceMarks(c);
    endAllTalk(c);
    ConnectSub::ResetAllRouting(c);
    ConnectSub_VOQKC::SendTranSysBoothCount(c);
    if (on) {
        SelectDefaultVideoInput(c);
        keepOnlyTeacherSource(c);
        return;
    }
    // The booths are routed again even while the function is left.
    restartInterpreter(c, true);
    if (!c.modes.ItemModeClosing)
        restoreSourceButtons(c);
}

// One student's work played back: the earphone and amplifier buttons take
// the places of source buttons 2 and 3 beside the teacher's.
void playbackOn(Console &c)
{
    PanelState &p = c.panel;
    ConnectSub::ResetAllRouting(c);
    c.recorders.OperSeat = -1;
    endAllTalk(c);
    if (!c.options.OptTalkSpeaker)
        p.SpeakerButton.Visible = false;
    const auto moveToSlot = [&](PanelButton &button, int slot) {
        button.Left = c.runtime.ButtonGrid[size_t(slot)].Left;
        button.Slot = slot;
    };
    moveToSlot(p.MOutButton, 2);
    moveToSlot(p.SpeakerButton, 3);
    p.MOutButton.Visible = true;
    ClearSourceMarks(c);
    keepOnlyTeacherSource(c);
    SelectDefaultVideoInput(c);
    ShowAssignPlayForm(c);
}

void playbackOff(Console &c)
{
    PanelState &p = c.panel;
    const bool closing = c.modes.ItemModeClosing;
    UnloadAssignPlayForm(c);
    ConnectSub::ResetAllRouting(c);
    if (!closing)
        restartInterpreter(c, false);
    const int seat = c.recorders.OperSeat;
    if (seat > 0 && seat <= MaxSeats) {
        c.seats.SeatRecState[size_t(seat)] = {RecorderStopped, RecorderStopped};
        c.seats.SeatInfo[size_t(seat)].RecState = RecorderStopped;
        DrawSeatsTranSys(c, seat, false);
    }
    if (!closing) {
        p.MOutButtonOn = false;
        p.SpeakerButtonOn = false;
        if (c.options.OptSpeaker)
            p.SpeakerButton.Visible = true;
        restoreSourceButtons(c);
        ClearSourceMarks(c);
    }
    c.recorders.OperSeat = -1;
}

void monitoring(Console &c, bool on)
{
    // On, the teacher picks the seat on the seat map.
    if (!on)
        ConnectSub_VOQKC::EndTranSysSpeaking(c);
}

void modalItem(Console &c, const ModalItem &modal, bool on)
{
    if (!on)
        return;
    c.core.CurrentFunctionItem = modal.item;
    modal.window(c);
    c.core.CurrentFunctionItem = 0;
    MarkItemButton(c, TranSysFunction, modal.item, false);
    RestoreKeyFocus(c);
    if (modal.sourcesOffAfter)
        ClearSourceMarks(c);
}

} // namespace

void HandleTranSysButton(Console &console, int item, bool on)
{
    MarkItemButton(console, TranSysFunction, item, on);
    switch (item) {
    case ScreenBroadcastItem:
        if (SelectScreenBroadcastPreview(console, TranSysFunction, item, on))
            ApplyScreenBroadcastTranSys(console, on);
        return;
    case SpeakingItem: speaking(console, on); return;
    case PlaybackItem: on ? playbackOn(console) : playbackOff(console); return;
    case MonitorItem: monitoring(console, on); return;
    default: break;
    }
    for (const ModalItem &modal : ModalItems) {
        if (modal.item == item)
            modalItem(console, modal, on);
    }
}
