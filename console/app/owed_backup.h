#pragma once

class Console;

// The start-up step: when a backup is owed and boxes are set up, offers the
// backup window and runs the copy.
void RunSettingsBackup(Console &console);
