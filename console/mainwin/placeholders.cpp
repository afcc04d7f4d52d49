#include "mainwin/main_window.h"

#include "core/console.h"

void UndoButton_Click(Console &console) { RecordPlaceholder(console, 7, "UndoButton_Click"); }
