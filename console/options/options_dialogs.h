#pragma once

class Console;

// The options dialogs as the rest of the console calls them.

// The options item of the system settings with advanced rights: the
// options dialog with all pages, modal. OK applies it to the console.
void ShowAdvanceOptionForm(Console &console);
// System-parameter button 8: the reference colour editor, modal.
void ShowRefColorForm(Console &console);

// The colour picker is reached through ShowSelectColorForm
// (core/window_responders.h), which the program answers with
// SelectColorForm (options/select_color_form.h).

// Not built yet.
void ShowTeachTypeSelectForm(Console &console);
// The reduced options dialog and the web-link editor, modal.
void ShowPartOptionForm(Console &console);
void ShowNetworkLinkForm(Console &console);
