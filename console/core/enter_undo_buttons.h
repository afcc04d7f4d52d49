#pragma once

class Console;

// Enter and Undo disabled on both consoles, the Enter flash stopped.
void DisableEnterUndo(Console &console);
