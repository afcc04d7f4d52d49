/*
 * Wraps a MediaPlayer so the rating dialogs deal only in whole seconds. loadItem measures a file
 * and starts it, play seeks to the slider first, and poll, while polling_ holds, copies the
 * position onto the slider until the player stops.
 */
#include "rating/rating_player.h"

#include "platform/media_player.h"

#include <QFileInfo>

#include <cfenv>
#include <cmath>

// The rounding mode is set to nearest and then restored, so the caller's mode is left as found;
// 2.5 gives 2 and 3.5 gives 4.
int WholeSeconds(double seconds)
{
    // nearbyint rounds as the current mode says: to nearest, ties to even.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(seconds);
    std::fesetround(mode);
    return int(rounded);
}

RatingPlayer::RatingPlayer(std::unique_ptr<MediaPlayer> player) : player_(std::move(player)) {}

RatingPlayer::~RatingPlayer() = default;

void RatingPlayer::loadItem(const QString &path)
{
    player_->pause();
    polling_ = false;
    if (!QFileInfo(path).isFile())
        return;
    loaded_ = player_->load(path);
    // Read at once, without waiting for the file to be taken in.
    length_ = WholeSeconds(player_->lengthSeconds());
    // A slider second kept from the previous item is capped at the new item's length.
    slider_ = std::min(slider_, length_);
    position_ = 0;
    play();
}

bool RatingPlayer::play()
{
    player_->seek(slider_);
    if (slider_ >= length_) {
        slider_ = 0;
        player_->seek(0);
    }
    polling_ = player_->play();
    return polling_;
}

void RatingPlayer::sliderMoved(int second)
{
    slider_ = std::clamp(second, 0, length_);
    if (loaded_ && !polling_)
        player_->seek(slider_);
}

void RatingPlayer::poll()
{
    if (!polling_)
        return;
    position_ = WholeSeconds(player_->positionSeconds());
    slider_ = std::min(position_, length_);
    if (player_->isStopped()) {
        stop();
        slider_ = length_;
        position_ = length_;
    }
}

void RatingPlayer::stop()
{
    player_->pause();
    polling_ = false;
}
