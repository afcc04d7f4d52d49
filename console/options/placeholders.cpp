#include "options/options_dialogs.h"

#include "core/placeholder_log.h"

void ShowPartOptionForm(Console &c) { RecordPlaceholder(c, 12, "ShowPartOptionForm"); }
