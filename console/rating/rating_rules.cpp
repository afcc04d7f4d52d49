/*
 * Implements the playback and score-box rules the rating windows share; each window supplies its
 * boxes, view, owners and storage through the pure virtual members. A load picks one of two
 * sources, the console's wave recorder or a RatingPlayer. state_ then moves from Idle through
 * Loaded to Playing and Stopped. The 100 ms timer polls only while Playing and asks the window to
 * redraw.
 */
#include "rating/rating_rules.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "panel/button_panel.h"
#include "platform/media_player.h"
#include "rating/console_recording.h"
#include "rating/rating_player.h"
#include "rating/recorder_class.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ControlPcSource = 2;
constexpr int PollMs = 100;

} // namespace

RatingRules::RatingRules(Console &console, FocusMove focusTo)
    : console_(console), focusTo_(std::move(focusTo)),
      media_(std::make_unique<RatingPlayer>(MakeMediaPlayer(console.runtime.audio))),
      recTimer_(std::make_unique<QTimer>())
{
    recTimer_->setInterval(PollMs);
    // The timer's slot calls poll and then the redraw the window set, if one was set.
    QObject::connect(recTimer_.get(), &QTimer::timeout, [this] {
        poll();
        if (redraw_)
            redraw_();
    });
}

RatingRules::~RatingRules() = default;

void RatingRules::message(const QString &text)
{
    ShowMessage(console_, text, NoticeStyle, console_.texts.value("MStr_Message"));
}

void RatingRules::startListening()
{
    const int button = FindSourceButtonByType(console_, ControlPcSource);
    // The source button is selected here only when it is off; endListening calls the same function
    // only when it is on. Both end the log line.
    if (button > 0 && !MusicButtonOn(console_, button))
        SelectSourceTeaching(console_, button);
    if (console_.options.OptSaleDemo)
        ConnectSub::StartRatingListen(console_, true);
    EndLogLine(console_);
}

void RatingRules::endListening()
{
    const int button = FindSourceButtonByType(console_, ControlPcSource);
    if (button > 0 && MusicButtonOn(console_, button))
        SelectSourceTeaching(console_, button);
    if (console_.options.OptSaleDemo)
        ConnectSub::StopRatingListen(console_);
    EndLogLine(console_);
}

void RatingRules::focusTemp()
{
    // The focused box gives up its score first, so a score typed before a button click is stored
    // before the keys move away.
    if (focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    focusTo_(TempText);
}

void RatingRules::focusBox(int box)
{
    if (focusedBox_ != box && focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    scoreFocusIn(box);
    focusTo_(box);
}

void RatingRules::focusBoxAfterListening()
{
    if (currentItem_ < 1)
        return;
    const RatingScoreBox *box = scoreBox(currentItem_);
    if (box && !box->Invalid && box->Enabled)
        focusBox(currentItem_);
}

// Both sources are stopped whichever was in use, and Slider.Max is set to 0 after the view is
// cleared.
void RatingRules::resetPlayer()
{
    source_ = NoSource;
    dragResume_ = false;
    ClearRatingPlayer(player());
    player().Slider.Max = 0;
    recTimer_->stop();
    WaveRecorder(console_).sClose();
    media_->stop();
    state_ = Idle;
}

RatingRules::LoadResult RatingRules::loadAndPlay(const QString &path, bool waveThroughRecorder)
{
    int length = 0;
    if (waveThroughRecorder && path.endsWith(QLatin1String(".WAV"), Qt::CaseInsensitive)) {
        RecorderClass &recorder = WaveRecorder(console_);
        if (recorder.sLoadWavFile(path) != 0)
            return LoadResult::WaveRefused;
        // Wave lengths are floored with a one-second minimum: 61.9 s gives 61, and 0.4 s gives 1.
        length = std::max(1, int(std::floor(recorder.sPlayTime())));
        source_ = WaveSource;
        recorder.sOpen();
    } else {
        // loadItem starts playing by itself, so it is stopped at once; the play call below
        // restarts it from the slider.
        media_->loadItem(path);
        media_->stop();
        if (!media_->loaded())
            return LoadResult::MediaRefused;
        length = media_->lengthSeconds();
        source_ = MediaSource;
    }
    RatingPlayerView &view = player();
    view.LenText = FormatSecondsHms(length);
    view.Slider = {0, 0, length, true};
    view.PlayEnabled = true;
    state_ = Loaded;
    play();
    return LoadResult::Playing;
}

void RatingRules::play()
{
    focusTemp();
    if (source_ == NoSource)
        return;
    RatingPlayerView &view = player();
    RecorderSlider &slider = view.Slider;
    // state_ becomes Stopped before sliderChanged because only Loaded and Stopped let it seek, so
    // each play starts from the slider's second.
    state_ = Stopped;
    sliderChanged(slider.Value);
    if (source_ == WaveSource) {
        RecorderClass &recorder = WaveRecorder(console_);
        if (slider.Value == slider.Max)
            recorder.sSetPlayPos(0);
        switch (recorder.sPlayStarted()) {
        case WavePlayStart::Refused:
            message(console_.texts.value("MStr_OpenPlayProcedureFail"));
            return;
        case WavePlayStart::Ended:
            // Over before the device ever said so: as a work played to
            // its end.
            state_ = Playing;
            poll();
            return;
        case WavePlayStart::Playing:
            break;
        }
    } else {
        if (!media_->play()) {
            message(console_.texts.value("MStr_OpenPlayProcedureFail"));
            return;
        }
        // The slider takes the second the media player started from, which is 0 when it restarted
        // from the end.
        slider.Value = media_->sliderSecond();
    }
    state_ = Playing;
    view.StopEnabled = true;
    view.PlayEnabled = false;
    recTimer_->start();
}

void RatingRules::stop()
{
    // Both sources are stopped even with nothing loaded, but the buttons and the score focus
    // change only when a source is set.
    dragResume_ = false;
    recTimer_->stop();
    WaveRecorder(console_).sStop();
    media_->stop();
    if (source_ == NoSource)
        return;
    state_ = Stopped;
    player().StopEnabled = false;
    player().PlayEnabled = true;
    focusBoxAfterListening();
}

void RatingRules::showPosition(int second)
{
    player().PosText = FormatSecondsHms(second);
}

void RatingRules::poll()
{
    if (state_ != Playing)
        return;
    bool ended = false;
    int second = 0;
    if (source_ == WaveSource) {
        RecorderClass &recorder = WaveRecorder(console_);
        // The wave position comes in milliseconds, so 61500 gives second 61; a play status of 3 is
        // taken as the end.
        second = recorder.sGetPos() / 1000;
        ended = recorder.sGetPlayStatus() == 3;
    } else {
        media_->poll();
        second = media_->positionSecond();
        ended = !media_->polling();
    }
    RatingPlayerView &view = player();
    showPosition(second);
    view.Slider.Value = std::min(second, view.Slider.Max);
    if (!ended)
        return;
    stop();
    // At the end the slider and position text are pinned to the full length, since the last
    // position read may fall short of it.
    view.Slider.Value = view.Slider.Max;
    view.PosText = view.LenText;
}

void RatingRules::sliderChanged(int value)
{
    RecorderSlider &slider = player().Slider;
    slider.Value = std::clamp(value, 0, slider.Max);
    if (state_ != Loaded && state_ != Stopped)
        return;
    if (source_ == WaveSource)
        WaveRecorder(console_).sSetPlayPos(slider.Value * 1000);
    else if (source_ == MediaSource)
        media_->sliderMoved(slider.Value);
    showPosition(slider.Value);
}

void RatingRules::sliderPressed()
{
    // A press during playback stops it and marks it for resuming on release; a press while stopped
    // leaves it stopped.
    if (state_ != Playing)
        return;
    stop();
    dragResume_ = true;
}

void RatingRules::sliderReleased()
{
    if (dragResume_) {
        dragResume_ = false;
        play();
    }
    focusTemp();
}

void RatingRules::scoreFocusIn(int box)
{
    if (!scoreBox(box) || focusedBox_ == box)
        return;
    // Moving straight to another box stores the old box's score first. The text and owner recorded
    // here decide later whether anything is stored.
    if (focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    focusedBox_ = box;
    firstKey_ = true;
    textAtFocus_ = scoreBox(box)->Text;
    ownerAtFocus_ = scoreOwner();
}

void RatingRules::scoreEdited(int box, const QString &text)
{
    if (RatingScoreBox *b = scoreBox(box))
        b->Text = text;
}

bool RatingRules::takeFirstKey(int box)
{
    // Only the first key after a focus in clears the box, and only for the box that has the focus.
    if (box != focusedBox_ || !firstKey_)
        return false;
    firstKey_ = false;
    scoreBox(box)->Text.clear();
    return true;
}

void RatingRules::scoreFocusOut(int box)
{
    if (box != focusedBox_ || box < 1)
        return;
    // focusedBox_ is cleared first, so a call back into focus out for this box during storeScore
    // returns at once. The text ReadScoreEntry returns replaces what was typed. Nothing is stored
    // when that text equals the text at focus time or when no owner was set.
    focusedBox_ = 0;
    RatingScoreBox &scoreText = *scoreBox(box);
    const ScoreEntry entry = ReadScoreEntry(scoreText.Text);
    scoreText.Text = entry.text;
    if (scoreText.Text == textAtFocus_ || ownerAtFocus_ == 0)
        return;
    // The score belongs to the owner it was typed for, whichever key or
    // click ended the entry.
    storeScore(box, ownerAtFocus_, entry.score);
}
