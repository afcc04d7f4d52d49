#pragma once

class Console;

// The options dialogs as the rest of the console calls them.

// Not built yet.
void ShowTeachTypeSelectForm(Console &console);
// The full and the reduced options dialog, the reference-colour editor
// and the web-link editor, all modal.
void ShowAdvanceOptionForm(Console &console);
void ShowPartOptionForm(Console &console);
void ShowRefColorForm(Console &console);
void ShowNetworkLinkForm(Console &console);
