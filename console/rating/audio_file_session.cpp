/*
 * Keeps one RatingPlayer and a play state that moves between NoFile, Stopped and Playing as files
 * are chosen and played, plus a resume flag for slider grabs and the position shown, in seconds.
 * open() and close() switch the control PC's source on and off around a window's life, and close()
 * stops playback first. tick() is called while playing to poll the player and notice the end of
 * the file.
 */
#include "rating/audio_file_session.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/runtime_state.h"
#include "hostlink/transmission_log.h"
#include "panel/button_panel.h"
#include "platform/media_player.h"
#include "rating/console_recording.h"

#include <QFileInfo>

namespace {

constexpr int ControlPcSource = 2;

} // namespace

AudioFileSession::AudioFileSession(Console &console)
    : console_(console), player_(MakeMediaPlayer(console.runtime.audio))
{
}

AudioFileSession::~AudioFileSession() { player_.stop(); }

void AudioFileSession::switchControlPc(bool on)
{
    // Acts only when such a source button exists (index above 0) and its on-state differs from the
    // one wanted.
    const int button = FindSourceButtonByType(console_, ControlPcSource);
    if (button > 0 && MusicButtonOn(console_, button) != on)
        SelectSourceExam(console_, button);
}

void AudioFileSession::open()
{
    switchControlPc(true);
    if (console_.options.OptSaleDemo)
        ConnectSub::StartRatingListen(console_, true);
    EndLogLine(console_);
}

void AudioFileSession::close()
{
    stop();
    switchControlPc(false);
    if (console_.options.OptSaleDemo)
        ConnectSub::StopRatingListen(console_);
    EndLogLine(console_);
}

AudioFileSession::FileChoice AudioFileSession::chooseFile(const QString &path)
{
    // Everything is reset before the checks, so even a refused choice leaves NoFile at position 0.
    // The extension is compared upper-cased, so "wav" passes.
    WaveRecorder(console_).sClose();
    player_.stop();
    player_.sliderMoved(0);
    state_ = NoFile;
    resume_ = false;
    position_ = 0;

    const QFileInfo info(path);
    QString base;
    QString extension;
    SplitFileNameAtDot(info.fileName(), base, extension);
    extension = extension.toUpper();
    if (extension != QLatin1String("WAV") && extension != QLatin1String("MP3"))
        return FileChoice::NotPlayable;
    if (!info.isFile())
        return FileChoice::NotPlayable;
    player_.loadItem(path);
    if (!player_.loaded())
        return FileChoice::Unreadable;
    WaveRecorder(console_).sOpen();
    if (player_.polling()) {
        state_ = Playing;
        return FileChoice::Playing;
    }
    state_ = Stopped;
    return FileChoice::OutputRefused;
}

bool AudioFileSession::play()
{
    if (state_ == NoFile)
        return false;
    // The state is set to Stopped first, so a refused play leaves Stopped instead of the earlier
    // state.
    state_ = Stopped;
    if (!player_.play())
        return false;
    state_ = Playing;
    return true;
}

void AudioFileSession::stop()
{
    resume_ = false;
    if (state_ == NoFile)
        return;
    WaveRecorder(console_).sStop();
    player_.stop();
    state_ = Stopped;
}

void AudioFileSession::sliderMoved(int second)
{
    // Seeks only when not playing; position_ then follows the player's slider second.
    if (state_ != Loaded && state_ != Stopped)
        return;
    player_.sliderMoved(second);
    position_ = player_.sliderSecond();
}

void AudioFileSession::sliderPressed()
{
    if (state_ != Playing)
        return;
    stop();
    resume_ = true;
}

bool AudioFileSession::sliderReleased()
{
    if (!resume_)
        return true;
    resume_ = false;
    return play();
}

void AudioFileSession::tick()
{
    if (state_ != Playing)
        return;
    player_.poll();
    position_ = player_.positionSecond();
    if (!player_.polling()) {
        // Played to the end: the slider stays at its maximum.
        stop();
        position_ = player_.lengthSeconds();
    }
}
