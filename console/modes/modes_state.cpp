/*
 * Applies the state definition macros to ModeState, ModeFlags and ModeBoxTables.
 */
#include "modes/modes_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(ModeState)
VOQ_DEFINE_STATE_PART(ModeState, ModeFlags)
VOQ_DEFINE_STATE_PART(ModeState, ModeBoxTables)
