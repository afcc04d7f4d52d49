#include "coursework/acc_setup_session.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "coursework/acc_segments.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "hostlink/transmission_log.h"
#include "modes/function_modes.h"
#include "panel/button_panel.h"
#include "platform/media_player.h"
#include "rating/console_recording.h"

#include <QFileInfo>

namespace {

constexpr int ControlPcSource = 2;

} // namespace

AccSetupSession::AccSetupSession(Console &console)
    : console_(console), player_(MakeMediaPlayer(console.runtime.audio))
{
}

AccSetupSession::~AccSetupSession() { player_.stop(); }

void AccSetupSession::switchControlPc(bool on)
{
    const int button = FindSourceButtonByType(console_, ControlPcSource);
    if (button > 0 && MusicButtonOn(console_, button) != on)
        SelectSourceExam(console_, button);
}

void AccSetupSession::open()
{
    switchControlPc(true);
    if (console_.options.OptSaleDemo)
        ConnectSub::StartRatingListen(console_, true);
    EndLogLine(console_);
}

void AccSetupSession::close(const QString &drive, const QString &folder, const QString &fileFolder)
{
    stop();
    CourseworkState &cw = console_.coursework;
    cw.AccSetupDrive = drive;
    cw.AccSetupFolder = folder;
    cw.AccSetupFileFolder = fileFolder;
    switchControlPc(false);
    if (console_.options.OptSaleDemo)
        ConnectSub::StopRatingListen(console_);
    EndLogLine(console_);
    // Opened only to listen, a file keeps the segment file it has; with no
    // file chosen there is nothing to write beside.
    if (edited_ && !segmentFileBase_.isEmpty())
        SaveAccSegmentFile(console_, segmentFilePath());
}

AccSetupSession::FileChoice AccSetupSession::chooseFile(const QString &path)
{
    WaveRecorder(console_).sClose();
    player_.stop();
    player_.sliderMoved(0);
    state_ = NoFile;
    resume_ = false;
    position_ = 0;
    edited_ = false;
    segmentFileBase_.clear();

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
        return FileChoice::NotPlayable;
    segmentFileBase_ = info.path() + u'/' + base;
    WaveRecorder(console_).sOpen();
    if (player_.polling()) {
        state_ = Playing;
        return FileChoice::Playing;
    }
    state_ = Stopped;
    return FileChoice::OutputRefused;
}

bool AccSetupSession::play()
{
    if (state_ == NoFile)
        return false;
    state_ = Stopped;
    if (!player_.play())
        return false;
    state_ = Playing;
    return true;
}

void AccSetupSession::stop()
{
    resume_ = false;
    if (state_ == NoFile)
        return;
    WaveRecorder(console_).sStop();
    player_.stop();
    state_ = Stopped;
}

void AccSetupSession::sliderMoved(int second)
{
    if (state_ != Loaded && state_ != Stopped)
        return;
    player_.sliderMoved(second);
    position_ = player_.sliderSecond();
}

void AccSetupSession::sliderPressed()
{
    if (state_ != Playing)
        return;
    stop();
    resume_ = true;
}

bool AccSetupSession::sliderReleased()
{
    if (!resume_)
        return true;
    resume_ = false;
    return play();
}

void AccSetupSession::tick()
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

bool AccSetupSession::setPoint(int segment, bool pointA)
{
    if (segment < 1 || segment > AccSegmentCount || state_ == NoFile)
        return false;
    const int second = player_.sliderSecond();
    if (!AccPointFits(second, pointA))
        return false;
    AccSegment &s = console_.coursework.AccSegments[size_t(segment - 1)];
    AccPoint &point = pointA ? s.A : s.B;
    point = {qint16(second / 60), qint16(second % 60)};
    edited_ = true;
    return true;
}

int AccSetupSession::selectionAfterPoint(int segment, bool pointA)
{
    if (pointA)
        return segment;
    return segment % AccSegmentCount + 1;
}

void AccSetupSession::clearSegments()
{
    ResetAccSegments(console_);
    edited_ = true;
}

QString AccSetupSession::segmentFilePath() const
{
    return segmentFileBase_.isEmpty() ? QString() : segmentFileBase_ + QStringLiteral(".MAT");
}
