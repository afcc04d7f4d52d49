/*
 * Defines ClassState and its ClassRoster part through the state-owner macros.
 */
#include "classes/class_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(ClassState)
VOQ_DEFINE_STATE_PART(ClassState, ClassRoster)
