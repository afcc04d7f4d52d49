#pragma once

class Console;

// The options dialogs as the rest of the console calls them.

// Not built yet.
void ShowTeachTypeSelectForm(Console &console);
