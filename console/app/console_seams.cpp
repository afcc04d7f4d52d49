#include "core/console_seams.h"

#include "core/console.h"

// Each seam's entries, from the folders that answer them.
void FillConsoleSeams(Console &console)
{
    (void)console;
}
