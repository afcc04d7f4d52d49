#pragma once

#include "core/text_variables.h"

#include <QString>

#include <array>
#include <span>

// Where a text lives in a language file.
enum class TextSection {
    Font,    // SysFontName, SysCharSet, RefFontSize: section Option, set per language
    Option,  // labels of the options dialogs: section Option
    Message, // every other keyed text: section Message
    Keyless, // texts that only the built-in sets fill and no file carries
};

// One UI text: its key (also the name of its variable, or array name and
// element number as in "MStr_NullItem(3)") and its texts in the three
// built-in languages, UTF-8.
struct TextRow {
    const char *key;
    TextSection section;
    const char *english;
    const char *chinese;
    const char *italian;
};

// Every text in language-file order: the 3 font keys and the 120 option
// labels, the 778 message keys, then the keyless texts: the 10 of the
// built-in sets and the console's own.
std::span<const TextRow> TextTable();

// The text of a row in a built-in language (1 Chinese, 2 English,
// 3 Italian); other codes have no built-in text.
QString builtInText(const TextRow &row, int language);
bool isBuiltInLanguage(int language);

// A text array: its name and its 1-based bound. Elements are keyed
// "name(i)"; two elements have no key (element 8 of MStr_DataAdItem,
// element 10 of MStr_TuitionItem, which no set fills).
struct TextArray {
    const char *name;
    int count;
};

inline constexpr std::array<TextArray, 14> TextArrays = {{
    {"MStr_NullItem", 5},     {"MStr_SystemItem", 20},  {"MStr_DataAdItem", 8},
    {"MStr_TuitionItem", 18}, {"MStr_ExerciseItem", 7}, {"MStr_BroadcastItem", 3},
    {"MStr_FreeMusicItem", 3}, {"MStr_ExamItem", 14},   {"MStr_DigRecItem", 9},
    {"MStr_NetPhoneItem", 3}, {"MStr_StuffMakeItem", 10}, {"MStr_TranSysItem", 10},
    {"MStr_ConsoleItem", 5},  {"MStr_MusicSource", 12},
}};
