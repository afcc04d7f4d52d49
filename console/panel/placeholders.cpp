// Operations of the console button panel, not built yet: each records its
// call and returns the neutral value.
#include "core/placeholder_log.h"
#include "panel/button_panel.h"

// True: the callers switch the call keys off and back on by this answer, and
// on is how the boxes were before.
bool IsBoxCallAllowed(Console &c)
{
    RecordPlaceholder(c, 8, "IsBoxCallAllowed");
    return true;
}
