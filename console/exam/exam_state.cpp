/*
 * Expands the state definition macros for ExamState and its AnswerCollection part.
 */
#include "exam/exam_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(ExamState)
VOQ_DEFINE_STATE_PART(ExamState, AnswerCollection)
