#pragma once

class Console;

// The built-in text sets (1 Chinese, 2 English, 3 Italian). Each call
// assigns every text of its group from the text table, so no text of the
// previous language remains; any other code changes no text.

// The 120 labels of the options dialogs (section Option).
void ApplyOptionTexts(Console &console, int language);
// The keyboard help first (for every code), then the 778 texts of section
// Message and the keyless texts (MStr_DataAdItem(8), F1HelpPart1..9).
void ApplyMessageTexts(Console &console, int language);
