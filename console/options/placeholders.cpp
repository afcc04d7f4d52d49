#include "options/options_dialogs.h"

#include "core/placeholder_log.h"

void ShowTeachTypeSelectForm(Console &c) { RecordPlaceholder(c, 12, "ShowTeachTypeSelectForm"); }
void ShowAdvanceOptionForm(Console &c) { RecordPlaceholder(c, 12, "ShowAdvanceOptionForm"); }
void ShowPartOptionForm(Console &c) { RecordPlaceholder(c, 12, "ShowPartOptionForm"); }
void ShowRefColorForm(Console &c) { RecordPlaceholder(c, 12, "ShowRefColorForm"); }
void ShowNetworkLinkForm(Console &c) { RecordPlaceholder(c, 12, "ShowNetworkLinkForm"); }
