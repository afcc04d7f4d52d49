/*
 * Defines OptionsState and its ColorPick part as state through the state-owner macros.
 */
#include "options/options_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(OptionsState)
VOQ_DEFINE_STATE_PART(OptionsState, ColorPick)
