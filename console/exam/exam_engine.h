#pragma once

// The exam engine: exam settings and answer tables, answer keys and
// alphabets, standard answers typed, imported or confirmed, the seats'
// answer boxes, the question-by-question and the unified collection, the
// exam setup and listening exam dialogs.

#include "boxcmd/poll_round_time.h"
#include "exam/answer_keys.h"
#include "exam/exam_settings.h"
#include "exam/exam_windows.h"
#include "exam/seat_answers.h"
#include "exam/std_answer_dialogs.h"
#include "exam/unified_collection.h"
