#pragma once

class Console;
class OptionDialogModel;

// The texts of an open options dialog, shared by both options dialogs.

// Puts the current texts on the dialog's lists: the nine language names
// into the language list (its selection stays), the four seat arrangements
// into the emptied arrangement list with the arrangement picked in the
// dialog selected again (its rule runs and stores the same pick); the
// window labels itself from the texts when textsRevision moves.
void ApplyOptionFormTexts(OptionDialogModel &model);

// The language picked in the dialog, shown at once: the language's font
// and texts become current and the dialog is labelled again. The option
// record keeps its language.
void PreviewLanguage(OptionDialogModel &model, int code);

// What closing an options dialog does to the texts: the stored language
// becomes current again, so a language only previewed is undone.
void RestoreStoredLanguage(Console &console);
