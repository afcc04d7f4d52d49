/*
 * Defines the storage of InterpreterState and its BoothMap part through the state macros.
 */
#include "interpreter/interpreter_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(InterpreterState)
VOQ_DEFINE_STATE_PART(InterpreterState, BoothMap)
