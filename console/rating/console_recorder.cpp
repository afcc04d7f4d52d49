/*
 * Drives the console's WAV recorder through two pieces of state. The recorder state is Empty,
 * Loaded, Stopped, Playing or Recording, and the button mode decides which of four buttons
 * RefreshButtonImg enables. Each step updates the view the recorder window draws, with its
 * caption, length and position texts and slider. Record captures to a fixed temporary file in the
 * work temp folder. Stop saves and reloads that file as an unsaved, loaded take. Play, Pause and
 * the slider move the play position through the recorder object. A 100 ms timer updates the
 * position or the recorded size and seconds, and a 300 ms timer flashes the pause image. The
 * unsaved flag makes recording, opening, closing and a mode change ask before a take is given up.
 * LoadConsoleRecorder must run first because it creates the timers that the other functions use.
 */
#include "rating/console_recorder.h"

#include "boxcmd/recorder_run.h"
#include "boxcmd/source_table.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/program_folders.h"
#include "core/seat_tables_state.h"
#include "core/settings_file_names.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "platform/atomic_file.h"
#include "platform/file_dialog.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/rec_quality_form.h"
#include "rating/recorder_class.h"
#include "rating/recorder_windows.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace {

// RefreshButtonImg sets the enabled buttons only for the empty, loaded, playing and recording
// modes. The two paused modes keep whatever flags were set before.
enum ButtonMode : int {
    ModeEmpty = 15,
    ModeLoaded = 14,
    ModeRecording = 5,
    ModePlaying = 4,
    ModeRecordPaused = 7,
    ModePlayPaused = 8,
};

// These are the values stored in c.rating.RecorderState; ConfirmModeChange tests 5, which is
// Recording.
enum RecorderStateValue : int { Empty = 1, Loaded = 2, Stopped = 3, Playing = 4, Recording = 5 };

constexpr int ControlPcSource = 2;
constexpr int AfterDialogMs = 500;

const char *const WavFilter = "Wav Files (*.wav)";
const char *const AllFilter = "All Files (*.*)";

WavRecorderState &wav(Console &c) { return c.rating.Wav; }
RecorderView &view(Console &c) { return c.rating.Wav.View; }

QString temporaryRecording(const Console &c)
{
    return QDir(c.folders.WorkTempFolder).filePath(QLatin1String(NewRecordingFile));
}

// Uses the question style when asking and returns the button the message box reports.
int message(Console &c, const char *key, bool question = false)
{
    return ShowMessage(c, c.texts.value(key), question ? QuestionStyle : NoticeStyle, c.texts.value("MStr_Message"),
                       question);
}

// Returns "<recorder> - <name>" when a name is given, and the recorder's bare title otherwise.
QString caption(Console &c, const QString &name = QString())
{
    const QString recorder = c.texts.value("MStr_Recorder");
    return name.isEmpty() ? recorder : recorder + QStringLiteral(" - ") + name;
}

void setLabels(Console &c, qint64 length, qint64 position)
{
    view(c).LenText = FormatSecondsHms(length);
    view(c).PosText = FormatSecondsHms(position);
}

// The slider's value as a set from code: its change handler runs when the
// value changes.
void setSliderValue(Console &c, int value)
{
    RecorderSlider &s = view(c).Slider;
    // The value is clamped into [Min, max(Min, Max)]; for example, with a 0..12 range, 20 becomes
    // 12. An unchanged value calls nothing, so the position text and play position move only on a
    // real change.
    value = std::clamp(value, s.Min, std::max(s.Min, s.Max));
    if (value == s.Value)
        return;
    Recorder_SliderChange(c, value);
}

void setSliderRange(Console &c, int min, int max)
{
    RecorderSlider &s = view(c).Slider;
    s.Min = min;
    // Max is never below min. The current value is then re-clamped into the new range.
    s.Max = std::max(min, max);
    setSliderValue(c, s.Value);
}

// Loaded and ready to play: the length label, the slider from 0 to the
// length (a recording under a second counts one).
void showLoaded(Console &c)
{
    // setSliderValue(0) runs before the range grows, and in the Loaded state it also sets the play
    // position to 0.
    const qint64 length = std::max<qint64>(1, qint64(WaveRecorder(c).sPlayTime()));
    setLabels(c, length, 0);
    setSliderValue(c, 0);
    setSliderRange(c, 0, int(length));
}

// Teaching: the recorder is heard through the control PC's source and the
// sound output, switched on when they are off.
void switchOnControlPc(Console &c)
{
    // Acts only while teaching, and does nothing when no button has the control PC's source type
    // (k <= 0).
    if (c.core.CurrentFunction != TuitionFunction)
        return;
    const int k = FindSourceButtonByType(c, ControlPcSource);
    if (k <= 0)
        return;
    if (!MusicButtonOn(c, k))
        SelectSourceTeaching(c, k);
    if (!c.panel.MOutButtonOn)
        c.requests.moutClick(c);
}

// The seats that can be recorded: someone hears the teacher or a source is
// on (teaching), someone is listened to or joined (group exercise, phone).
bool somethingToRecord(Console &c)
{
    // Any other function always has something to record. The seats checked run from 1 to
    // min(SeatCount, MaxSeats).
    const int function = c.core.CurrentFunction;
    if (function != TuitionFunction && function != ExerciseFunction && function != NetPhoneFunction)
        return true;
    for (int seat = 1; seat <= std::min(c.core.SeatCount, MaxSeats); ++seat) {
        const SeatInfoRow &row = c.seats.SeatInfo[size_t(seat)];
        if (function == TuitionFunction ? row.Talk : row.ListenIn || row.Joined)
            return true;
    }
    if (function == TuitionFunction) {
        // While teaching, a music button that is on among buttons 1 to 9 also counts as something
        // to record.
        for (int k = 1; k <= 9; ++k) {
            if (MusicButtonOn(c, k))
                return true;
        }
    }
    return false;
}

// The question before a recording is given up; OK clears the flag.
bool abandonUnsaved(Console &c)
{
    // With nothing unsaved it returns true without asking. Any answer other than OK keeps the take
    // and returns false.
    if (!c.rating.RecordingUnsaved)
        return true;
    if (message(c, "MStr_AbandonRecData", true) != MsgOk)
        return false;
    c.rating.RecordingUnsaved = false;
    c.WaitMs(AfterDialogMs);
    return true;
}

// Back to nothing loaded after a failed open.
void showEmpty(Console &c)
{
    // Closes the recorder and stops the timer, so nothing runs on while the state is Empty.
    setLabels(c, 0, 0);
    view(c).Caption = caption(c);
    WaveRecorder(c).sClose();
    c.rating.RecorderState = Empty;
    wav(c).ButtonMode = ModeEmpty;
    RefreshButtonImg(c);
    view(c).Slider.Enabled = false;
    wav(c).RecTimer->stop();
    view(c).SliderDragging = false;
}

// The teacher's last folders of recordings: columns 21 (save) and 22
// (open) of the teacher's row, when the option keeps them.
void rememberFolder(Console &c, int column, const QString &folder)
{
    // Does nothing unless the option is on and a teacher row above 0 is current; each change is
    // saved at once.
    const int row = c.core.CurrentTeacherRow;
    if (!c.options.OptRecLastPath || row <= 0)
        return;
    c.core.Teachers[size_t(row)][size_t(column)] = SettingsCell::text(folder);
    SaveTeacherInfo(c);
}

// The folder of a chosen path (with its separator) and the name in it.
void splitChosenPath(const QString &path, QString &folder, QString &name)
{
    // The last separator of either kind splits the path: "C:\rec\a.wav" gives "C:\rec\" and
    // "a.wav". A path without a separator gives an empty folder, since lastIndexOf returns -1.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    folder = path.left(slash + 1);
    name = path.mid(slash + 1);
}

void startRecording(Console &c)
{
    RatingState &r = c.rating;
    // The state is set to Recording before the slider is zeroed, so Recorder_SliderChange stores 0
    // without moving a play position. RecStartSecond anchors the timer's count of seconds.
    r.RecorderState = Recording;
    wav(c).RecTimer->start();
    setSliderValue(c, 0);
    view(c).Slider.Enabled = false;
    wav(c).FileMenuEnabled = false;
    wav(c).ButtonMode = ModeRecording;
    RefreshButtonImg(c);
    wav(c).RecStartSecond = c.clock().currentDateTime().time().second();
    wav(c).RecordedSeconds = 0;
    setLabels(c, 0, 0);
}

// A playback that the device will not start keeps saying "stopped": the
// file counts as played to its end.
void endOfPlayback(Console &c)
{
    // Stopping from Playing leaves the state Stopped, so the slider move to Max also sets the play
    // position to the end. The next Play sees Value == Max and rewinds to 0.
    Recorder_Stop(c);
    setSliderValue(c, view(c).Slider.Max);
    view(c).PosText = view(c).LenText;
}

} // namespace

// The timers are created on the first load only and reused afterwards. Their intervals are set and
// they are stopped on every load, and the view goes back to its defaults.
void LoadConsoleRecorder(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    r.RecordingUnsaved = false;
    c.recorderRun.RecorderWindowOpen = true;
    view(c) = RecorderView{};
    view(c).Caption = caption(c);
    w.SaveMenuEnabled = false;
    w.FileMenuEnabled = true;
    w.RecorderSourceFile.clear();
    w.LenTip.clear();
    EnsureFolderPath(c, c.folders.WorkTempFolder);
    setLabels(c, 0, 0);
    r.RecorderState = Empty;
    if (!w.RecTimer) {
        w.RecTimer = std::make_unique<QTimer>();
        w.FlashTimer = std::make_unique<QTimer>();
    }
    w.RecTimer->setInterval(100);
    w.RecTimer->stop();
    w.FlashTimer->setInterval(300);
    w.FlashTimer->stop();
    w.ButtonMode = ModeEmpty;
    RefreshButtonImg(c);
}

// With four flags: empty enables only the fourth, loaded the third and fourth, and playing or
// recording the first two. Empty and loaded also stop the flash and leave the pause image shown.
void RefreshButtonImg(Console &c)
{
    WavRecorderState &w = wav(c);
    std::array<bool, 4> &enabled = view(c).ButtonEnabled;
    switch (w.ButtonMode) {
    case ModeEmpty:
    case ModeLoaded:
        enabled = {false, false, w.ButtonMode == ModeLoaded, true};
        w.FlashTimer->stop();
        view(c).PauseImageShown = true;
        break;
    case ModePlaying:
    case ModeRecording: enabled = {true, true, false, false}; break;
    default: break;
    }
}

// Before opening the recorder the window is reset to an empty state with only the fourth button
// enabled. If either opening step fails, it stays that way after the message and startRecording
// never runs.
void Recorder_Record(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    if (!somethingToRecord(c)) {
        message(c, "MStr_TeacherEarNoMusic");
        RestoreKeyFocus(c);
        return;
    }
    if (!abandonUnsaved(c))
        return;
    view(c).Caption = caption(c, QLatin1String(NewRecordingFile));
    w.SaveMenuEnabled = false;
    setLabels(c, 0, 0);
    r.RecorderState = Empty;
    view(c).ButtonEnabled = {false, false, false, true};
    setSliderValue(c, 0);
    view(c).Slider.Enabled = false;
    w.RecTimer->stop();
    view(c).SliderDragging = false;

    RecorderClass &recorder = WaveRecorder(c);
    recorder.sClose();
    // Every take goes to the same temporary path in WorkTempFolder.
    if (!recorder.sRecInit(temporaryRecording(c), r.RecSampleRate, r.RecBitsPerSample, r.RecChannels)) {
        message(c, "MStr_OpenFileFail");
        return;
    }
    if (!recorder.sRecord(r.RecSampleRate, r.RecBitsPerSample, r.RecChannels)) {
        message(c, "MStr_OpenRecProcedureFail");
        return;
    }
    startRecording(c);
}

// Other states return after stopping the timer, without touching the buttons. The Recording branch
// saves the take, reloads it and marks it unsaved. A load code of 3 switches to the external
// recorder option and closes the form before the common steps at the end.
void Recorder_Stop(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    view(c).SliderDragging = false;
    w.RecTimer->stop();
    RecorderClass &recorder = WaveRecorder(c);
    if (r.RecorderState == Playing) {
        recorder.sStop();
        r.RecorderState = Stopped;
    } else if (r.RecorderState == Recording) {
        w.LenTip.clear();
        view(c).Slider.Enabled = false;
        r.RecordingUnsaved = true;
        recorder.sStop();
        recorder.sSave();
        const int code = recorder.sLoadWavFile(temporaryRecording(c));
        if (code == 3) {
            message(c, "MStr_CloseRecProcedureFail");
            // From now on the recorder items start the external recorder.
            c.options.OptWinRecorder = true;
            UnloadRecorderForm(c);
            return;
        }
        recorder.sOpen();
        r.RecorderState = Loaded;
        w.SaveMenuEnabled = true;
        w.RecorderSourceFile = temporaryRecording(c);
        showLoaded(c);
    } else {
        return;
    }
    view(c).Slider.Enabled = true;
    w.FileMenuEnabled = true;
    w.ButtonMode = ModeLoaded;
    RefreshButtonImg(c);
}

void Recorder_Play(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    RecorderClass &recorder = WaveRecorder(c);
    switchOnControlPc(c);
    // Setting Stopped first lets Recorder_SliderChange apply the slider's value as the play
    // position; a slider at Max rewinds to 0.
    r.RecorderState = Stopped;
    Recorder_SliderChange(c, view(c).Slider.Value);
    if (view(c).Slider.Value == view(c).Slider.Max)
        recorder.sSetPlayPos(0);
    switch (recorder.sPlayStarted()) {
    case WavePlayStart::Refused:
        message(c, "MStr_OpenPlayProcedureFail");
        return;
    // The state is set to Playing so that endOfPlayback's call to Recorder_Stop takes its playing
    // branch. A Refused start leaves the state at Stopped.
    case WavePlayStart::Ended:
        // Ended as a playback that reached its end ends.
        r.RecorderState = Playing;
        endOfPlayback(c);
        return;
    case WavePlayStart::Playing:
        break;
    }
    r.RecorderState = Playing;
    view(c).Slider.Enabled = true;
    w.RecTimer->start();
    w.FileMenuEnabled = false;
    w.ButtonMode = ModePlaying;
    RefreshButtonImg(c);
}

// Toggles between each running mode and its paused mode. Pausing starts the flash timer, and
// resuming stops it and shows the pause image.
void Recorder_Pause(Console &c)
{
    WavRecorderState &w = wav(c);
    RecorderClass &recorder = WaveRecorder(c);
    switch (w.ButtonMode) {
    case ModePlaying:
    case ModeRecording:
        w.ButtonMode = w.ButtonMode == ModePlaying ? ModePlayPaused : ModeRecordPaused;
        w.FlashTimer->start();
        view(c).PauseImageShown = true;
        recorder.sPause();
        break;
    case ModePlayPaused:
    case ModeRecordPaused:
        // Moving the start second to now on resume keeps the paused time out of RecordedSeconds.
        if (w.ButtonMode == ModeRecordPaused)
            w.RecStartSecond = c.clock().currentDateTime().time().second();
        w.ButtonMode = w.ButtonMode == ModePlayPaused ? ModePlaying : ModeRecording;
        w.FlashTimer->stop();
        view(c).PauseImageShown = true;
        recorder.sResume();
        break;
    default: break;
    }
    RefreshButtonImg(c);
}

// During playback, sGetPos is in milliseconds: 12345 gives 12 seconds for the text and the slider,
// and a play status of 3 ends the playback. During recording it updates the size tip and the
// recorded seconds.
void Recorder_RecTimer(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    RecorderClass &recorder = WaveRecorder(c);
    if (r.RecorderState == Playing) {
        const qint32 seconds = recorder.sGetPos() / 1000;
        view(c).PosText = FormatSecondsHms(seconds);
        setSliderValue(c, seconds);
        if (recorder.sGetPlayStatus() == 3)
            endOfPlayback(c);
    } else if (r.RecorderState == Recording) {
        // The size in kilobytes is rounded to one decimal: 1536 bytes gives 1.5.
        const double kilobytes = std::round(recorder.sGetRecSize() / 1024.0 * 10) / 10;
        w.LenTip = QStringLiteral("  ") + QString::number(kilobytes, 'g', 15) + QStringLiteral(" K bytes ");
        if (w.ButtonMode == ModeRecording) {
            const int second = c.clock().currentDateTime().time().second();
            // Seconds are counted from the wall clock's second field, wrapping at the minute: a
            // start of 58 and a now of 2 give -56 + 60 = 4 seconds. They are counted only while
            // the mode is ModeRecording, not while paused.
            int passed = second - w.RecStartSecond;
            if (passed < 0)
                passed += 60;
            w.RecordedSeconds += passed;
            w.RecStartSecond = second;
            view(c).LenText = FormatSecondsHms(w.RecordedSeconds);
        }
    }
}

void Recorder_FlashTimer(Console &c)
{
    view(c).PauseImageShown = !view(c).PauseImageShown;
}

// The value is always stored. Only the Loaded and Stopped states turn it into a play position, in
// milliseconds (7 gives 7000) plus the position text.
void Recorder_SliderChange(Console &c, int value)
{
    view(c).Slider.Value = value;
    const int state = c.rating.RecorderState;
    if (state != Loaded && state != Stopped)
        return;
    WaveRecorder(c).sSetPlayPos(value * 1000);
    view(c).PosText = FormatSecondsHms(value);
}

// Grabbing the slider stops a running playback and remembers that, so Recorder_SliderUp resumes
// from the dropped position. A grab while not playing leaves nothing to resume.
void Recorder_SliderDown(Console &c)
{
    if (c.rating.RecorderState != Playing)
        return;
    Recorder_Stop(c);
    view(c).SliderDragging = true;
}

void Recorder_SliderUp(Console &c)
{
    if (!view(c).SliderDragging)
        return;
    view(c).SliderDragging = false;
    Recorder_Play(c);
}

void Recorder_OpenFile(Console &c)
{
    RatingState &r = c.rating;
    WavRecorderState &w = wav(c);
    // Only Cancel keeps the recording: a busy message box counts as OK.
    if (r.RecordingUnsaved && message(c, "MStr_AbandonRecData", true) == MsgCancel)
        return;
    OpenFileRequest request;
    request.folder = c.folders.RecOpenFolder;
    request.filters = {QLatin1String(WavFilter), QLatin1String(AllFilter)};
    const QString chosen = ChooseOpenFile(RecorderWindowWidget(c), c.openFileResponder, request);
    c.WaitMs(AfterDialogMs);
    if (chosen.trimmed().isEmpty())
        return;
    QString folder, name;
    splitChosenPath(chosen, folder, name);
    // The name as the folder spells it, whatever the case typed.
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder).entryList(QDir::Files);
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
        return e.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (entry == entries.end()) {
        message(c, "MStr_FileNoFind");
        return;
    }
    const QString path = folder + *entry;
    RecorderClass &recorder = WaveRecorder(c);
    // Code 0 loads the file, 2 is a format error and anything else is a load failure. Both
    // failures reset the window to empty before the message.
    const int code = recorder.sLoadWavFile(path);
    if (code != 0) {
        showEmpty(c);
        message(c, code == 2 ? "MStr_FileFormatErr" : "MStr_LoadFileFail");
        return;
    }
    // Only a successful open updates the open folder and the teacher's column 22.
    c.folders.RecOpenFolder = folder;
    rememberFolder(c, 22, folder);
    r.RecordingUnsaved = false;
    recorder.sOpen();
    r.RecorderState = Loaded;
    w.ButtonMode = ModeLoaded;
    RefreshButtonImg(c);
    view(c).Caption = caption(c, recorder.sFileName());
    w.SaveMenuEnabled = true;
    w.RecorderSourceFile = path;
    showLoaded(c);
    view(c).Slider.Enabled = true;
}

void Recorder_SaveFile(Console &c)
{
    WavRecorderState &w = wav(c);
    // The default name comes from MakeReportFileName with kind 5 and the current time. The copy's
    // source is RecorderSourceFile, which is either the temporary take or the opened file.
    const QString chosen =
        ChooseSaveFile(c.saveFileResponder, c.folders.RecSaveFolder,
                       QLatin1String(WavFilter) + QStringLiteral(";;") + QLatin1String(AllFilter),
                       MakeReportFileName(c, 5, c.clock().currentDateTime()));
    c.WaitMs(AfterDialogMs);
    if (chosen.trimmed().isEmpty())
        return;
    QString folder, name;
    splitChosenPath(chosen, folder, name);
    // The take stays unsaved, and closing still asks, until the copy is
    // really there.
    if (w.RecorderSourceFile.isEmpty() || !copyFileAtomically(w.RecorderSourceFile, chosen)) {
        message(c, "MStr_OpenFileFail");
        return;
    }
    // A successful copy clears the unsaved flag, names the caption after the saved file and
    // remembers the folder in column 21.
    c.rating.RecordingUnsaved = false;
    view(c).Caption = caption(c, name);
    c.folders.RecSaveFolder = folder;
    rememberFolder(c, 21, folder);
}

void Recorder_Quality(Console &c)
{
    ShowRecQualityForm(c);
}

// Returns false to keep the window open. Closing from the close box while recording asks first,
// and an unsaved take asks too. Only after both answers does it close the recorder, mark the state
// Empty and release the recorder item.
bool Recorder_QueryUnload(Console &c, bool fromCloseBox)
{
    RatingState &r = c.rating;
    if (fromCloseBox && r.RecorderState == Recording && message(c, "MStr_NowRecording", true) != MsgOk)
        return false;
    if (!abandonUnsaved(c))
        return false;
    view(c).Closing = true;
    WaveRecorder(c).sClose();
    c.recorderRun.RecorderWindowOpen = false;
    r.RecorderState = Empty;
    ReleaseRecorderItem(c);
    return true;
}

// Stops both timers and the recorder; the timers are kept for the next load.
void Recorder_Unload(Console &c)
{
    WavRecorderState &w = wav(c);
    w.RecTimer->stop();
    w.FlashTimer->stop();
    RecorderClass &recorder = WaveRecorder(c);
    recorder.sStop();
    recorder.sClose();
}

// The function argument is not used. The recording question is asked only while the built-in
// recorder is in use (OptWinRecorder off), and otherwise an unsaved take is asked about and its
// flag cleared on OK. The key focus is restored after the dialogs either way.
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
