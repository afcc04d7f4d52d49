#include "exam/exam_state.h"

#include "core/state_owner.h"
#include "exam/exam_state.h"

VOQ_DEFINE_STATE(ExamState)
