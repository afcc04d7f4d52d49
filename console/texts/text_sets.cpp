/*
 * Both entry points run one filter over the text table and overwrite each matching variable with
 * its built-in text, so a text is replaced and never merged. Codes outside 1 to 3 return before
 * any text is set. ApplyMessageTexts builds the key help first, for every code.
 */
#include "texts/text_sets.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "texts/key_help.h"
#include "texts/text_table.h"

namespace {

void applySection(Console &console, int language, bool (*inGroup)(TextSection))
{
    if (!isBuiltInLanguage(language))
        return;
    for (const TextRow &row : TextTable())
        if (inGroup(row.section))
            console.texts.set(QString::fromLatin1(row.key), builtInText(row, language));
}

bool isOptionLabel(TextSection section)
{
    return section == TextSection::Option;
}

bool isMessageText(TextSection section)
{
    return section == TextSection::Message || section == TextSection::Keyless;
}

} // namespace

void ApplyOptionTexts(Console &console, int language)
{
    applySection(console, language, isOptionLabel);
}

void ApplyMessageTexts(Console &console, int language)
{
    BuildKeyHelpText(console, language);
    applySection(console, language, isMessageText);
}
