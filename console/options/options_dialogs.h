#pragma once

class Console;

// The options dialogs as the rest of the console calls them.

// The options item of the system settings with advanced rights: the
// options dialog with all pages, modal. OK applies it to the console.
void ShowAdvanceOptionForm(Console &console);
// System-parameter button 8: the reference colour editor, modal.
void ShowRefColorForm(Console &console);

// The colour picker of the seat-map menus and pages is
// SelectColorForm::pick (seatmap/select_color_form.h).

// Start-up with the ask option on: the teaching type of the run, modal.
void ShowTeachTypeSelectForm(Console &console);

// System button 16: the web-link editor, modal.
void ShowNetworkLinkForm(Console &console);

// The options item without advanced rights: the options dialog of the
// room's hardware and main modules, modal. OK applies it to the console.
void ShowPartOptionForm(Console &console);
