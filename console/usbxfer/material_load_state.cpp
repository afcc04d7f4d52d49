/*
 * Gives MaterialLoadState its definition through VOQ_DEFINE_STATE from core/state_owner.h.
 */
#include "usbxfer/material_load_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(MaterialLoadState)
