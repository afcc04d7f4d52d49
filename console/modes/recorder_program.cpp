// The "Recording program" items of teaching, group exercise and the
// in-class phone: the external sound recorder (watched until it ends), the
// MP3 recorder window or the WAV recorder window.
#include "modes/function_modes.h"

#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "platform/process_launcher.h"
#include "rating/console_recording.h"

#include <QFileInfo>

namespace {

constexpr int ControlPcSource = 2;
constexpr int WatchInterval = 100;

struct RecorderItem {
    int function;
    int item;
    // Teaching: the record button of the source row shows the recorder, and
    // the control PC is heard on the earphones while it records.
    bool marksRecButton;
    bool switchesSources;
};

constexpr RecorderItem TuitionRecorder{TuitionFunction, 4, true, true};
constexpr RecorderItem ExerciseRecorder{ExerciseFunction, 5, false, false};
constexpr RecorderItem PhoneRecorder{NetPhoneFunction, 3, false, false};

constexpr RecorderItem RecorderItems[] = {TuitionRecorder, ExerciseRecorder, PhoneRecorder};

// What a press of the control-PC source and the earphone button changed.
struct Pressed {
    int source = 0;
    bool monitorOut = false;
};

// Each of the two buttons is pressed when it is not yet as wanted.
Pressed switchRecordingSources(Console &c, bool on)
{
    Pressed pressed;
    const int source = FindSourceButtonByType(c, ControlPcSource);
    if (source == 0)
        return pressed;
    if (MusicButtonOn(c, source) != on) {
        SelectSourceTeaching(c, source);
        pressed.source = source;
    }
    if (c.panel.MOutButtonOn != on) {
        c.requests.moutClick(c);
        pressed.monitorOut = true;
    }
    return pressed;
}

void undo(Console &c, const Pressed &pressed)
{
    if (pressed.source > 0)
        SelectSourceTeaching(c, pressed.source);
    if (pressed.monitorOut)
        c.requests.moutClick(c);
}

void releaseItem(Console &c, const RecorderItem &kind)
{
    MarkItemButton(c, kind.function, kind.item, false);
    if (kind.marksRecButton)
        c.panel.RecButtonOn = false;
}

// The external recorder: started and watched, or asked to close.
void toggleExternalRecorder(Console &c, const RecorderItem &kind, bool on)
{
    const Pressed pressed = kind.switchesSources ? switchRecordingSources(c, on) : Pressed{};
    RuntimeState &run = c.runtime;
    if (!on) {
        if (run.RecorderProgram)
            run.RecorderProgram->requestClose();
        return;
    }
    const QString program = FindRecorderProgram(c);
    if (!program.isEmpty()) {
        const QString local = c.folders.drives.toLocalPath(program.trimmed());
        if (auto started = run.launcher->startWatched(local, {})) {
            run.RecorderProgram = std::move(started);
            c.modes.RecorderProgramFunction = kind.function;
            SetWindowTimer(c, QStringLiteral("WaitRecCloseTimer"), true, WatchInterval);
            return;
        }
    }
    ShowMessage(c, c.texts.value("MStr_SearchWindowsRecorderPathFail"), 64, c.texts.value("MStr_Message"));
    // Nothing records: the item, the record button and the sources it
    // switched on go back.
    releaseItem(c, kind);
    undo(c, pressed);
}

void toggleRecorderProgram(Console &c, const RecorderItem &kind, bool on)
{
    RestoreKeyFocus(c);
    if (kind.marksRecButton)
        c.panel.RecButtonOn = on;
    if (c.options.OptWinRecorder) {
        toggleExternalRecorder(c, kind, on);
        return;
    }
    if (c.runtime.Mp3RecorderAvailable)
        on ? ShowRecorderForm_V2(c) : UnloadRecorderForm_V2(c);
    else
        on ? ShowRecorderForm(c) : UnloadRecorderForm(c);
}

} // namespace

void ToggleRecorderProgramTuition(Console &console, bool on) { toggleRecorderProgram(console, TuitionRecorder, on); }
void ToggleRecorderProgramExercise(Console &console, bool on) { toggleRecorderProgram(console, ExerciseRecorder, on); }
void ToggleRecorderProgramPhone(Console &console, bool on) { toggleRecorderProgram(console, PhoneRecorder, on); }

QString FindRecorderProgram(Console &console)
{
    for (int slot = 1; slot <= 10; ++slot) {
        const QString &stored = console.runtime.RecorderPrograms[size_t(slot)];
        if (stored.trimmed().isEmpty())
            continue;
        const QString local = console.folders.drives.toLocalPath(stored.trimmed());
        if (!local.isEmpty() && QFileInfo(local).isFile())
            return stored;
    }
    return QString();
}

void WatchRecorderProgram(Console &console)
{
    RuntimeState &run = console.runtime;
    if (run.RecorderProgram && run.RecorderProgram->isRunning())
        return;
    SetWindowTimer(console, QStringLiteral("WaitRecCloseTimer"), false);
    run.RecorderProgram.reset();
    const int function = console.core.CurrentFunction;
    // Only the function that started the recorder has its item to release.
    if (function != console.modes.RecorderProgramFunction)
        return;
    console.modes.RecorderProgramFunction = 0;
    for (const RecorderItem &kind : RecorderItems) {
        if (kind.function != function)
            continue;
        releaseItem(console, kind);
        if (kind.switchesSources)
            switchRecordingSources(console, false);
    }
}
