#include "classes/classes.h"

#include "core/console.h"

void ShowCallingExitForm(Console &console) { RecordPlaceholder(console, 10, "ShowCallingExitForm"); }
