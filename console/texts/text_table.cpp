/*
 * The static table lists the rows of text_table.inc first and then those of own_text_table.inc.
 * builtInText picks a row's UTF-8 text by code.
 */
#include "texts/text_table.h"

namespace {

// Generated from the text tables by tools/make_text_table.py.
constexpr TextRow Rows[] = {
#include "texts/text_table.inc"
#include "texts/own_text_table.inc"
};

} // namespace

std::span<const TextRow> TextTable()
{
    return Rows;
}

bool isBuiltInLanguage(int language)
{
    return language >= 1 && language <= 3;
}

QString builtInText(const TextRow &row, int language)
{
    switch (language) {
    case 1:
        return QString::fromUtf8(row.chinese);
    case 2:
        return QString::fromUtf8(row.english);
    case 3:
        return QString::fromUtf8(row.italian);
    // Codes other than 1, 2 and 3 give an empty text.
    default:
        return {};
    }
}
