#pragma once

class Console;

// Operations of the main console window that other subsystems call.

// Undoes the pending seat selection: Enter and Undo off on both consoles,
// marked seats back to their colour, the pending copies from the seat table.
void UndoButton_Click(Console &console);
