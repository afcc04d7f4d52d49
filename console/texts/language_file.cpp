/*
 * Reads and writes language files through ProfileFile by walking the text table and mapping each
 * row's section to an INI section name. Font and Option rows share the section Option, and Keyless
 * rows are skipped. Reading sets every keyed variable and counts the keys the file really holds.
 * Writing stores the current texts in the same order and returns the result of save().
 */
#include "texts/language_file.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "platform/profile_file.h"
#include "texts/text_table.h"

namespace {

const QString OptionSection = QStringLiteral("Option");
const QString MessageSection = QStringLiteral("Message");

// The file section of a keyed row; keyless rows have none.
const QString *sectionOf(const TextRow &row)
{
    switch (row.section) {
    case TextSection::Font:
    case TextSection::Option:
        return &OptionSection;
    case TextSection::Message:
        return &MessageSection;
    case TextSection::Keyless:
        break;
    }
    return nullptr;
}

} // namespace

LanguageFileRead ReadLanguageFile(Console &console, const QString &file)
{
    const ProfileFile profile(file, console.codec);
    LanguageFileRead read;
    read.result = profile.readResult();
    read.tooLargeSize = profile.tooLargeSize();
    for (const TextRow &row : TextTable()) {
        if (const QString *section = sectionOf(row)) {
            const QString key = QString::fromLatin1(row.key);
            console.texts.set(key, profile.readString(*section, key, key));
            // The count includes only keys present in the file, so a caller can treat 0 as an
            // unusable file.
            read.held += profile.contains(*section, key) ? 1 : 0;
        }
    }
    return read;
}

bool WriteLanguageFile(Console &console, const QString &file)
{
    ProfileFile profile(file, console.codec);
    for (const TextRow &row : TextTable()) {
        if (const QString *section = sectionOf(row)) {
            const QString key = QString::fromLatin1(row.key);
            profile.writeString(*section, key, console.texts.value(key));
        }
    }
    return profile.save();
}
