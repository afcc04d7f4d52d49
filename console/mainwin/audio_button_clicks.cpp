/*
 * Handles presses on the audio frame's buttons. A right press on a source or the amplifier fills
 * InterpreterState's volume fields and opens the volume dialog. Any other source press is first
 * checked against recording in teaching. If allowed, it runs the current function's entry in
 * SourcePresses, with the console marked busy and RoutingBusy set. Speaker, monitor-out and record
 * clicks go to ConnectSub or the teaching item. Each routed press ends the transmission log line.
 */
#include "mainwin/audio_button_clicks.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "modes/function_modes.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "recorders/box_recorders.h"
#include "recorders/teacher_dig_rec.h"

#include <QLineEdit>

namespace {

constexpr int TeachingFunction = 2;
constexpr int TeacherSource = 1;
// Teaching item 4 is used both as the ItemButtonOn index and as the item that the record button
// presses.
constexpr int RecordingProgramItem = 4;
constexpr int RecorderPlaying = 4;
// Rows 1 to 8 of MusicCombTable hold sources; row 9 (AmplifierVolumeRow) is the amplifier.
constexpr int FirstOtherSourceRow = 1;
constexpr int LastSourceRow = 8;

// What a source press does in each function: the function's source
// routine, whether the preview picture follows the new source, and
// whether the boxes are held busy meanwhile. Functions 7, 8, 11 and 99
// have none.
struct SourcePress {
    int Function;
    void (*Select)(Console &, int);
    bool Preview;
    bool BoxesBusy;
};

// A function with no entry here gets no routing, because routeSource finds no match and returns.
constexpr SourcePress SourcePresses[] = {
    {0, SelectSourceTeaching, false, false},  {1, SelectSourceDataAdm, false, false},
    {2, SelectSourceTeaching, true, false},   {3, SelectSourceTeam, true, false},
    {4, SelectSourceBroadcast, false, true},  {5, SelectSourceFree, false, false},
    {6, SelectSourceExam, true, false},       {9, SelectSourceStuff, false, false},
    {10, SelectSourceTranSys, true, false},
};

// Student data takes a source only in the roll call and in grading
// homework.
bool takesSource(const Console &console, const SourcePress &press)
{
    const int item = console.core.CurrentFunctionItem;
    // Only function 1 (student data) is restricted; there, only items 1 and 6 route the source.
    return press.Function != 1 || item == 1 || item == 6;
}

void showInformation(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

void openVolumeDialog(Console &console, int row, const QString &caption)
{
    InterpreterState &audio = console.interpreter;
    audio.VolumeButton = row;
    // The dialog reads VolumeButton and VolumeChannel when it opens, so they are set before
    // ShowVolForm.
    audio.VolumeChannel = qint16(console.settings.MusicCombTable[size_t(row)].VolumeChannel.toNumber());
    audio.VolumeCaption = caption;
    ShowVolForm(console);
}

void clearVolumeDialog(Console &console)
{
    InterpreterState &audio = console.interpreter;
    // Clearing first means a press that opens no dialog leaves no stale row, port or caption
    // behind.
    audio.VolumeButton = 0;
    audio.VolumeChannel = 0;
    audio.VolumeCaption.clear();
}

// The console's recorder is in use in teaching: the record button, or the
// teaching item "Recording program" on either console.
bool recorderInUse(const Console &console)
{
    return console.panel.RecButtonOn || console.panel.ItemButtonOn[TeachingFunction][RecordingProgramItem];
}

// A source press refused while the teacher records in teaching: the
// external recorder keeps every source, the console's playing recorder
// all but the teacher's.
bool refusedWhileRecording(Console &console, int index)
{
    // Presses outside teaching, or while the recorder is not in use, are never refused.
    if (console.core.CurrentFunction != TeachingFunction || !recorderInUse(console))
        return false;
    if (console.options.OptWinRecorder) {
        showInformation(console, "MStr_BeforeCloseRecorder");
        return true;
    }
    // The teacher's source button, the one with type 1, is still allowed while the console's
    // recorder is playing.
    if (index != FindSourceButtonByType(console, 1) && console.rating.RecorderState == RecorderPlaying) {
        showInformation(console, "MStr_PlayDisableChangeMusic");
        return true;
    }
    return false;
}

void routeSource(Console &console, int index)
{
    const int function = console.core.CurrentFunction;
    // The first entry matching the current function decides the press; takesSource false stops
    // routing entirely.
    for (const SourcePress &press : SourcePresses) {
        if (press.Function != function)
            continue;
        if (!takesSource(console, press))
            return;
        // Only broadcast (function 4) holds the boxes busy, and only around its source routine.
        if (press.BoxesBusy)
            ConnectSub::SetBoxBusy(console, true);
        press.Select(console, index);
        if (press.BoxesBusy)
            ConnectSub::SetBoxBusy(console, false);
        // The preview picture is chosen after the source routine, for the current function and
        // item.
        if (press.Preview)
            SelectPreviewPicture(console, function, console.core.CurrentFunctionItem, 0);
        return;
    }
}

} // namespace

int SourceVolumeRow(const Console &console, int index)
{
    if (index < 1 || index > 9)
        return 0;
    const SourceButtonInfo &source = console.panel.SourceButtons[size_t(index)];
    // The teacher's and the two computers' sources have no volume here.
    if (source.SourceType >= 1 && source.SourceType <= 3)
        return 0;
    if (source.Channel <= 0)
        return 0;
    // The first source row whose SourceCode equals the button's channel wins; a button on channel
    // 5 whose match is row 3 returns 3.
    for (int row = FirstOtherSourceRow; row <= LastSourceRow; ++row) {
        if (console.settings.MusicCombTable[size_t(row)].SourceCode.toNumber() == source.Channel)
            return row;
    }
    return 0;
}

void MusicButton_MouseDown(Console &console, int index, int button)
{
    if (index < 1 || index > 9)
        return;
    if (button == VolumeMouseButton) {
        const SourceButtonInfo &source = console.panel.SourceButtons[size_t(index)];
        // The teacher's source has no volume here; with a recorder in the
        // teacher's box its right press opens that recorder.
        if (source.SourceType == TeacherSource && TeacherDigRecOffered(console)) {
            ShowTeacherDigRecForm(console);
            return;
        }
        // Types 2 and 3 are ignored, and so is type 1 when no teacher-box recorder is offered.
        if (source.SourceType >= 1 && source.SourceType <= 3)
            return;
        clearVolumeDialog(console);
        if (const int row = SourceVolumeRow(console, index))
            openVolumeDialog(console, row, console.panel.MusicButton[size_t(index)].ToolTip);
        return;
    }
    RestoreKeyFocus(console);
    PumpMessages();
    // RoutingBusy refuses a press that arrives while an earlier routing is still running, for
    // example one delivered by PumpMessages just above.
    if (console.core.RoutingBusy || refusedWhileRecording(console, index))
        return;
    // The console is marked not ready around the routing and ready again afterwards; each change
    // updates the busy pointer and the panels.
    SetBusyState(console, false);
    console.core.RoutingBusy = true;
    routeSource(console, index);
    console.core.RoutingBusy = false;
    SetBusyState(console, true);
    EndLogLine(console);
}

void SpeakerButton_MouseDown(Console &console, int button)
{
    if (button == VolumeMouseButton) {
        clearVolumeDialog(console);
        // The amplifier's dialog opens only when its row names a port above 0.
        if (console.settings.MusicCombTable[AmplifierVolumeRow].VolumeChannel.toNumber() > 0)
            openVolumeDialog(console, AmplifierVolumeRow, console.panel.SpeakerButton.ToolTip);
        return;
    }
    // A speaker channel of -1 means none is set, so only the message is shown and focus returns to
    // the main window's key box.
    if (console.options.OptSpeakerChannel == -1) {
        showInformation(console, "MStr_SpeakerChannelNoSet");
        if (MainForm *main = console.mainwin.MainWindow.get())
            main->TempText()->setFocus();
        return;
    }
    ConnectSub::ToggleSpeaker(console);
    EndLogLine(console);
}

void MOutButton_Click(Console &console)
{
    ConnectSub::ToggleMonitorOut(console);
    EndLogLine(console);
}

void RecButton_Click(Console &console)
{
    // The record button acts only in teaching, where it presses the teaching item "Recording
    // program".
    if (console.core.CurrentFunction == TeachingFunction)
        TuitionButton_Click(console, RecordingProgramItem);
}
