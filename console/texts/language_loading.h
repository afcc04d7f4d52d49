#pragma once

#include <QString>

class Console;

// Makes a language current as far as the font variables, the language
// names, the code page and (for the languages from files) the texts go.
// Codes 1 to 3 set no text: the caller follows with ApplyOptionTexts and
// ApplyMessageTexts. For codes 4 to 9 the language file fills the texts and
// the fonts; a missing file is written as a template from the English set,
// which stays current. A code outside 1 to 9 (only a damaged option record
// holds one) takes the English font and code page and touches no file.
void LoadLanguage(Console &console, int code);

// The path of a language's text file (codes 4 to 9), empty for the
// built-in languages.
QString LanguageTextFilePath(const Console &console, int code);
