#include "recorders/recorders_state.h"

#include "core/state_owner.h"
#include "recorders/tape_rec_form.h"

VOQ_DEFINE_STATE(RecordersState)
