#pragma once

class Console;

// Run before the console leaves what the teacher is doing: saves (or drops)
// the settings page with unsaved edits, offers to abort a running exam and
// closes a running roll call. False when the user chose to stay.
bool ConfirmSettingsPage(Console &console);
