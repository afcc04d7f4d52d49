// Small questions the console buttons and the code around them ask before
// they act.
#include "panel/button_panel.h"

#include "core/class_roster.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "exam/exam_state.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/busy_and_focus.h"
#include "mainwin/main_window.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"

#include <algorithm>

namespace {

int seatCount(const Console &console)
{
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

bool shapeMarked(const Console &console, int seat, bool orSelectColor)
{
    const SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(SeatElement::BackColorShap, seat))
        return false;
    const SeatControl &shape = controls.at(SeatElement::BackColorShap, seat);
    return shape.Tag == QLatin1String("*") || (orSelectColor && shape.BackColor == console.colors.SelectColor);
}

} // namespace

bool HasAnyBoxCode(const Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const BoxCodeRow &codes = console.seats.BoxCodes[size_t(seat)];
        if (!codes.Voq1.trimmed().isEmpty() || !codes.Voq2.trimmed().isEmpty())
            return true;
    }
    return false;
}

bool IsBoxCallAllowed(const Console &console)
{
    const ModeState &modes = console.modes;
    const bool rollCallItem = console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1;
    bool allowed = console.roster.BoxHelpMode ? (console.core.CurrentFunction != 1 || rollCallItem) : rollCallItem;
    if (modes.BroadcastAssigning || modes.ExerciseAssigning)
        allowed = false;
    if (console.core.CurrentFunction == 8 || (console.core.CurrentFunction == 6 && console.exam.ExamType == 2))
        allowed = false;
    return allowed;
}

bool GetPcNoLimit(const Console &console)
{
    return console.options.OptPcNoLimit;
}

int CountMarkedSeats(const Console &console)
{
    int count = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat)
        count += console.seats.SeatInfo[size_t(seat)].Active && shapeMarked(console, seat, false) ? 1 : 0;
    return count;
}

void CheckEnterUndoState(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (shapeMarked(console, seat, true))
            return;
    }
    DisableEnterUndo(console);
}

bool ConfirmModeChange(Console &console, int /*function*/)
{
    RatingState &rating = console.rating;
    const QString caption = console.texts.value("MStr_Message");
    bool goOn = true;
    if (rating.RecorderState == 5 && !console.options.OptWinRecorder) {
        // Stopping the recording is the caller's business.
        RestoreKeyFocus(console);
        goOn = ShowMessage(console, console.texts.value("MStr_NowRecording"), 65, caption, true) == MsgOk;
    } else if (rating.RecordingUnsaved) {
        goOn = ShowMessage(console, console.texts.value("MStr_AbandonRecData"), 68, caption, true) == MsgOk;
        if (goOn)
            rating.RecordingUnsaved = false;
    }
    RestoreKeyFocus(console);
    return goOn;
}

void ClearAudioListText(Console &console)
{
    console.interpreter.MusicMapTexts.fill(QString());
}
