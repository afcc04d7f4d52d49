#pragma once

#include <QString>

class Console;
struct AdvanceOptions;

// The keyboard help of a built-in language (1 to 3): how the PC keyboard
// stands in for the boxes' keys. The answer range follows OptMaxAnswer;
// the telephone and call-centre items follow OptNetPhone and OptCallCenter.
// A null string for any other code.
QString KeyHelpTextFor(const AdvanceOptions &options, int language);

// Resets the help keyword table (row 1 "Key", "K" stands for the keyboard
// help) and, for codes 1 to 3, rebuilds KeyHelpText; other codes keep the
// text as it was. Returns KeyHelpText.
QString BuildKeyHelpText(Console &console, int language);

// The F1 help for the keys usable right now (seat count, options, the
// active function). For a language from a file whose help file exists, the
// result is "?" and the file's path: the caller opens that file instead.
// Otherwise, for such a language, the help file is created from the built
// text so that a translator can edit it; a failed write is not reported.
QString BuildF1HelpText(Console &console, int currentFunction);

// The English ordinal ending put after a number ("st", "nd", "rd", "th");
// empty in any other language.
QString OrdinalSuffix(int language, int n);
