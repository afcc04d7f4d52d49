/*
 * Course-work audio entry points that only record their call through RecordPlaceholder, with the
 * area code below and, for the reset, the keep flag.
 */
#include "coursework/coursework_audio.h"

#include "core/placeholder_log.h"

namespace {
constexpr int CourseworkAudio = 21;
}

void ResetAccTurnInTable(Console &c, bool keep) { RecordPlaceholder(c, CourseworkAudio, "ResetAccTurnInTable", keep); }
void ShowAccTurnInForm(Console &c) { RecordPlaceholder(c, CourseworkAudio, "ShowAccTurnInForm"); }
