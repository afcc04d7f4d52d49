/*
 * Three dialog entry points whose bodies only pass the console, the number 12 and their own name
 * to RecordPlaceholder.
 */
#include "options/options_dialogs.h"

#include "core/placeholder_log.h"

void ShowTeachTypeSelectForm(Console &c) { RecordPlaceholder(c, 12, "ShowTeachTypeSelectForm"); }
void ShowPartOptionForm(Console &c) { RecordPlaceholder(c, 12, "ShowPartOptionForm"); }
void ShowNetworkLinkForm(Console &c) { RecordPlaceholder(c, 12, "ShowNetworkLinkForm"); }
