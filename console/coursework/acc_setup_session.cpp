#include "coursework/acc_setup_session.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "coursework/acc_segments.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"

#include <QFileInfo>

AccSetupSession::AccSetupSession(Console &console) : AudioFileSession(console), console_(console) {}

void AccSetupSession::close(const QString &drive, const QString &folder, const QString &fileFolder)
{
    CourseworkState &cw = console_.coursework;
    cw.AccSetupDrive = drive;
    cw.AccSetupFolder = folder;
    cw.AccSetupFileFolder = fileFolder;
    AudioFileSession::close();
    // The segments that stand go beside the chosen file; with no file
    // chosen there is nothing to write beside.
    if (!segmentFile_.isEmpty())
        SaveAccSegmentFile(console_, segmentFilePath());
}

AccSetupSession::FileChoice AccSetupSession::chooseFile(const QString &path)
{
    // Points set on the file in hand are kept beside it before another is
    // taken up; the table stays as it is for the next.
    if (edited_ && !segmentFile_.isEmpty())
        SaveAccSegmentFile(console_, segmentFilePath());
    edited_ = false;
    segmentFile_.clear();
    const FileChoice choice = AudioFileSession::chooseFile(path);
    if (choice == FileChoice::NotPlayable || choice == FileChoice::Unreadable)
        return FileChoice::NotPlayable;
    segmentFile_ = AccSegmentFilePath(path);
    return choice;
}

bool AccSetupSession::setPoint(int segment, bool pointA)
{
    if (segment < 1 || segment > AccSegmentCount || playState() == NoFile)
        return false;
    const int second = sliderSecond();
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
    return segmentFile_;
}
