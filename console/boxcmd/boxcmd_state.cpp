/*
 * Defines BoxCmdState's state entry through the core VOQ_DEFINE_STATE macro.
 */
#include "boxcmd/boxcmd_state.h"

#include "core/state_owner.h"
#include "boxcmd/boxcmd_state.h"

VOQ_DEFINE_STATE(BoxCmdState)
