#include "modes/modes_state.h"

#include "core/state_owner.h"
#include "modes/modes_state.h"

VOQ_DEFINE_STATE(ModeState)
