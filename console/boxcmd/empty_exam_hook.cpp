/*
 * Defines the exam procedure as a no-op that ignores its console.
 */
#include "boxcmd/empty_exam_hook.h"

void EmptyExamHook(Console &) {}
