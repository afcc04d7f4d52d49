/*
 * Defaults the rating state's constructor and destructor here, where the types held by its
 * unique_ptr members are complete, and applies VOQ_DEFINE_STATE to it.
 */
#include "rating/rating_state.h"

#include "core/state_owner.h"
#include "platform/media_player.h"
#include "platform/mp3_recording.h"
#include "rating/recorder_class.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"

#include <QTimer>

RatingState::RatingState() = default;
RatingState::~RatingState() = default;

VOQ_DEFINE_STATE(RatingState)
