/*
 * Drives the MP3 recorder window's state in console.rating.Mp3, and the window redraws from the
 * view after each call: clicks, slider moves, the two timers and the recording's events all come
 * here. One temporary file in the work temp folder is both what the recorder writes and what the
 * player loads, and Browse copies it to the chosen file. PlayerMode decides what Stop and Pause
 * act on. RecordedMs, set only by the length event, decides the slider's range after a recording.
 * LoadMp3Recorder must run first, since it makes the timers, the recorder and the player the other
 * functions use.
 */
#include "rating/mp3_recorder.h"

#include "boxcmd/recorder_run.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/atomic_file.h"
#include "platform/file_dialog.h"
#include "platform/media_player.h"
#include "platform/mp3_recording.h"
#include "rating/rating_state.h"
#include "rating/recorder_windows.h"

#include <QDir>
#include <QTimer>

#include <cmath>

namespace {

// The PlayerMode values stored in Mp3RecorderState; Stop treats both recording modes alike and
// Pause switches each mode to its paused or running partner.
enum PlayerModeValue : int { Stopped = 3, Playing = 4, Recording = 5, RecordPaused = 7, PlayPaused = 8 };

constexpr int BitRate = 128000;
constexpr const char *TemporaryMp3 = "TempMp3Rec.mp3";

Mp3RecorderState &mp3(Console &c) { return c.rating.Mp3; }
RecorderView &view(Console &c) { return c.rating.Mp3.View; }

QString temporaryRecording(const Console &c)
{
    return QDir(c.folders.WorkTempFolder).filePath(QLatin1String(TemporaryMp3));
}

// pauseAndStop enables the first two of the four buttons and disables the last two; false gives
// the reverse.
void setButtons(Console &c, bool pauseAndStop)
{
    view(c).ButtonEnabled = {pauseAndStop, pauseAndStop, !pauseAndStop, !pauseAndStop};
}

// Clamps to the slider's range, with a Max below Min counting as Min, so with Min 0 and Max 61 a
// value of 90 becomes 61. SliderChange runs only on a real change, so the position text is left as
// it is when the value already matches.
void setSliderValue(Console &c, int value)
{
    RecorderSlider &s = view(c).Slider;
    value = std::clamp(value, s.Min, std::max(s.Min, s.Max));
    if (value != s.Value)
        Mp3Recorder_SliderChange(c, value);
}

// Player method 12: plays the recording from the slider's position to its
// end.
void notice(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), NoticeStyle, c.texts.value("MStr_Message"));
}

// Reloads the temporary file on each call, so a newer recording is picked up, and seeks to the
// slider's second before playing.
void playFromSlider(Console &c)
{
    MediaPlayer &player = *mp3(c).Player;
    player.load(temporaryRecording(c));
    player.seek(view(c).Slider.Value);
    player.play();
}

} // namespace

// The timers are made once and kept across reloads, while the recorder and the player are made
// anew on each load; the status timer runs from here until Unload.
void LoadMp3Recorder(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    c.core.MessageBoxOpen = false;
    c.recorderRun.RecorderWindowOpen = true;
    view(c) = RecorderView{};
    view(c).Caption = c.texts.value("MStr_Recorder");
    if (!m.StatusTimer) {
        m.StatusTimer = std::make_unique<QTimer>();
        m.FlashTimer = std::make_unique<QTimer>();
    }
    m.FlashTimer->setInterval(300);
    m.FlashTimer->stop();
    setButtons(c, false);
    // Play is turned off after setButtons because nothing is recorded yet.
    view(c).ButtonEnabled[PlayButtonIndex] = false;
    m.PlayerMode = Stopped;
    view(c).Slider = RecorderSlider{0, 0, 100, false};
    view(c).LenText = FormatSecondsHms(0);
    view(c).PosText = FormatSecondsHms(0);
    m.RecordedMs = 0;
    m.HasRecording = false;
    m.SizeText.clear();
    m.PathText.clear();
    m.Mp3TargetFile.clear();
    m.Recorder = std::make_unique<Mp3Recording>(c.runtime.audio);
    m.Player = MakeMediaPlayer(c.runtime.audio);
    m.BrowseEnabled = false;
    m.StatusTimer->setInterval(500);
    m.StatusTimer->start();
}

// All four buttons stay off until the Started event turns pause and stop on. The player is stopped
// first because the recording writes the same file the player loads.
void Mp3Recorder_Record(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    view(c).ButtonEnabled = {false, false, false, false};
    setSliderValue(c, 0);
    view(c).Slider.Enabled = false;
    view(c).LenText = FormatSecondsHms(0);
    view(c).PosText = FormatSecondsHms(0);
    view(c).SliderDragging = false;
    m.PlayerMode = Recording;
    m.BrowseEnabled = false;
    m.SizeText = QStringLiteral("Size in bytes: 0");
    m.Player->stop();
    m.Recorder->start(temporaryRecording(c), BitRate);
}

// Ends whatever PlayerMode says is running: the recorder in either recording mode, otherwise the
// player. The flash stops and the pause picture is left shown.
void Mp3Recorder_Stop(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    view(c).SliderDragging = false;
    m.FlashTimer->stop();
    setButtons(c, false);
    if (m.PlayerMode == Recording || m.PlayerMode == RecordPaused) {
        m.Recorder->stop();
        // RecordedMs holds whole seconds, so the slider opens only for two seconds or more: 61000
        // ms gives Max 61, while 1999 ms, kept as 1000, leaves it disabled.
        if (m.RecordedMs > 1000) {
            RecorderSlider &s = view(c).Slider;
            s.Min = 0;
            s.Max = int(std::lround(m.RecordedMs / 1000.0));
            setSliderValue(c, 0);
            s.Enabled = true;
        } else {
            view(c).Slider.Enabled = false;
        }
    } else {
        m.Player->stop();
    }
    m.PlayerMode = Stopped;
    m.BrowseEnabled = true;
    view(c).PauseImageShown = true;
}

void Mp3Recorder_Play(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    setButtons(c, true);
    // At or past the end, including an empty range with Max 0, playback restarts from 0. PosText
    // is set here as well because setSliderValue skips SliderChange when the value is already 0.
    if (view(c).Slider.Value >= view(c).Slider.Max) {
        setSliderValue(c, 0);
        view(c).PosText = FormatSecondsHms(0);
    }
    playFromSlider(c);
    m.PlayerMode = Playing;
    m.BrowseEnabled = false;
}

void Mp3Recorder_Pause(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    switch (m.PlayerMode) {
    case Playing:
        m.PlayerMode = PlayPaused;
        m.FlashTimer->start();
        m.Player->pause();
        break;
    case Recording:
        m.PlayerMode = RecordPaused;
        m.FlashTimer->start();
        m.Recorder->pause();
        break;
    case RecordPaused:
        m.PlayerMode = Recording;
        m.FlashTimer->stop();
        m.Recorder->resume();
        break;
    case PlayPaused:
        // Playback starts again where the slider stands.
        m.PlayerMode = Playing;
        m.FlashTimer->stop();
        // Resuming reloads from the slider's last polled second rather than the paused position,
        // so playback can restart somewhat earlier than where it paused.
        m.Player->stop();
        playFromSlider(c);
        break;
    default: break;
    }
    view(c).PauseImageShown = true;
}

// Runs every 500 ms but acts only while playing; the position is truncated to whole seconds, so
// 12.9 s shows as 12.
void Mp3Recorder_StatusTimer(Console &c)
{
    if (mp3(c).PlayerMode != Playing)
        return;
    const int seconds = int(mp3(c).Player->positionSeconds());
    setSliderValue(c, seconds);
    view(c).PosText = FormatSecondsHms(view(c).Slider.Value);
}

void Mp3Recorder_FlashTimer(Console &c)
{
    view(c).PauseImageShown = !view(c).PauseImageShown;
}

void Mp3Recorder_SliderChange(Console &c, int value)
{
    view(c).Slider.Value = value;
    view(c).PosText = FormatSecondsHms(value);
}

// The status timer is stopped so it cannot move the slider during the drag. SliderDragging is set
// after Stop because Stop clears it.
void Mp3Recorder_SliderDown(Console &c)
{
    if (mp3(c).PlayerMode != Playing)
        return;
    mp3(c).StatusTimer->stop();
    Mp3Recorder_Stop(c);
    view(c).SliderDragging = true;
}

// Only a press that interrupted a playback resumes it, from wherever the drag left the slider; the
// status timer then runs again.
void Mp3Recorder_SliderUp(Console &c)
{
    if (!view(c).SliderDragging)
        return;
    Mp3Recorder_Play(c);
    view(c).SliderDragging = false;
    mp3(c).StatusTimer->start();
}

void Mp3Recorder_Browse(Console &c)
{
    Mp3RecorderState &m = mp3(c);
    view(c).SliderDragging = false;
    const QString chosen = ChooseSaveFile(c.saveFileResponder, c.folders.RecSaveFolder,
                                          QStringLiteral("MP3 format (*.mp3);;All files (*.*)"), QString(),
                                          ReplaceQuestion::DoNotAsk);
    if (!chosen.isEmpty()) {
        // The extension test ignores case: "talk" becomes "talk.mp3", and "Talk.MP3" is kept as it
        // is.
        m.Mp3TargetFile = chosen.right(4).toLower() == QLatin1String(".mp3") ? chosen : chosen + QStringLiteral(".mp3");
        QString base, extension;
        SplitPathFileName(m.Mp3TargetFile, base, extension);
        m.PathText = base + QLatin1Char('.') + extension;
        // The save folder becomes the path up to and including the last slash or backslash; with
        // neither, slash is -1 and the folder becomes empty.
        const qsizetype slash =
            std::max(m.Mp3TargetFile.lastIndexOf(QLatin1Char('/')), m.Mp3TargetFile.lastIndexOf(QLatin1Char('\\')));
        c.folders.RecSaveFolder = m.Mp3TargetFile.left(slash + 1);
        view(c).ButtonEnabled[RecordButtonIndex] = true;
    }
    // Naming the file before the first recording copies nothing; a copy
    // that fails is said.
    if (!m.Mp3TargetFile.trimmed().isEmpty() && m.HasRecording
        && !copyFileAtomically(temporaryRecording(c), m.Mp3TargetFile))
        notice(c, "MStr_OpenFileFail");
}

// Only this event marks a recording as present, which Browse requires before it copies anything.
void Mp3Recorder_Started(Console &c)
{
    mp3(c).HasRecording = true;
    setButtons(c, true);
}

void Mp3Recorder_Size(Console &c, qint64 bytes)
{
    mp3(c).SizeText = QStringLiteral("Size in bytes: ") + QString::number(bytes);
}

void Mp3Recorder_Length(Console &c, qint64 ms)
{
    Mp3RecorderState &m = mp3(c);
    // Integer division cuts the length down to whole seconds: 61480 ms is kept as 61000.
    m.RecordedMs = qint32(ms / 1000 * 1000);
    view(c).LenText = FormatSecondsHms(m.RecordedMs / 1000);
}

void Mp3Recorder_Failed(Console &c, Mp3Recording::Failure failure)
{
    // What was recorded before a failed write is incomplete: it is not
    // offered for playing or saving.
    mp3(c).HasRecording = false;
    mp3(c).RecordedMs = 0;
    // With RecordedMs now 0, Stop ends the recorder and leaves the slider disabled; Play is then
    // turned off again after Stop's button reset.
    Mp3Recorder_Stop(c);
    view(c).ButtonEnabled[PlayButtonIndex] = false;
    notice(c, failure == Mp3Recording::Failure::NoSoundInput ? "MStr_OpenRecProcedureFail" : "MStr_OpenFileFail");
}

void Mp3Recorder_Unload(Console &c)
{
    // Stop runs first so a recording in progress is ended and kept in the temporary file; only
    // then is the timer stopped, RecorderState set to 1 and the recorder item released.
    Mp3Recorder_Stop(c);
    view(c).Closing = true;
    Mp3RecorderState &m = mp3(c);
    m.StatusTimer->stop();
    c.recorderRun.RecorderWindowOpen = false;
    c.rating.RecorderState = 1;
    ReleaseRecorderItem(c);
}
