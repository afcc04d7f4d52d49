/*
 * Instantiates the recorders' state and its RecorderRun part through the state-owner macros, and
 * defines both window states' constructors and destructors out of line.
 */
#include "recorders/recorders_state.h"

#include "core/state_owner.h"
#include "recorders/box_recorder_window.h"
#include "recorders/stuff_make_record_form.h"
#include "recorders/tape_rec_form.h"

VOQ_DEFINE_STATE(RecordersState)
VOQ_DEFINE_STATE_PART(RecordersState, RecorderRun)

BoxRecorderState::BoxRecorderState() = default;
BoxRecorderState::~BoxRecorderState() = default;

StuffMakeRecordState::StuffMakeRecordState() = default;
StuffMakeRecordState::~StuffMakeRecordState() = default;
