/*
 * Instantiates VOQ_DEFINE_STATE for ExamResultsState.
 */
#include "exam/results_state.h"

#include "core/state_owner.h"
#include "exam/results_state.h"

VOQ_DEFINE_STATE(ExamResultsState)
