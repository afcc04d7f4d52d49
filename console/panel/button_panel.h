#pragma once

class Console;

// Operations of the console button panel that other subsystems call.

// Whether the boxes may use their call key in the current function and item.
bool IsBoxCallAllowed(Console &console);
