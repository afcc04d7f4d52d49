/*
 * An exam hook that takes the console and does nothing.
 */
#include "exam/exam_results.h"

void EmptyExamHook(Console &) {}
