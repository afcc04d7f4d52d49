#include "texts/language_loading.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "platform/program_folder.h"
#include "texts/key_help.h"
#include "texts/language_codes.h"
#include "texts/language_file.h"
#include "texts/text_sets.h"
#include "texts/text_table.h"

#include <QDir>
#include <QFileInfo>

QString LanguageTextFilePath(const Console &console, int code)
{
    const LanguageCode *language = languageCode(code);
    if (!language || !language->textFile)
        return {};
    return joinPath(console.core.LanguageFolder, QString::fromLatin1(language->textFile));
}

namespace {

// The console's own texts, which no language file carries, stay as they
// were; in English where they were never set.
void keepOwnTexts(Console &console)
{
    for (const TextRow &row : TextTable()) {
        const QString key = QString::fromLatin1(row.key);
        if (row.section == TextSection::Keyless && !console.texts.contains(key))
            console.texts.set(key, builtInText(row, 2));
    }
}

// A file that gives none of its texts (no regular file, far too large,
// unreadable, or nothing of a language file in it): every caption shows its
// key's name, as a missing key does; one line on the status bar and on
// stderr names the file and what is wrong with it. The file stays as it is.
void tellLanguageFileUnusable(Console &console, const QString &path, const LanguageFileRead &read)
{
    const QString file = QDir::toNativeSeparators(path);
    const TextVariables &t = console.texts;
    QString notice;
    const char *reason = "";
    switch (read.result) {
    case ImportFileRead::NotRegular:
        notice = t.value("MStr_LanguageFileNotRegular").arg(file);
        reason = " (no regular file)";
        break;
    case ImportFileRead::TooLarge:
        notice = t.value("MStr_LanguageFileTooLarge").arg(file).arg(read.tooLargeSize);
        reason = " (far too large)";
        break;
    case ImportFileRead::Done:
    case ImportFileRead::Unreadable:
        notice = t.value("MStr_LanguageFileUnusable").arg(file);
        break;
    }
    qWarning("No text could be read from the language file %s%s: the captions show their key names",
             qPrintable(file), reason);
    console.texts.LanguageNotice = notice;
    console.requests.statusText(console, notice);
}

} // namespace

void LoadLanguage(Console &console, int code)
{
    TextVariables &texts = console.texts;
    for (const LanguageCode &language : LanguageCodes)
        texts.set(QStringLiteral("LangName") + QString::number(language.code),
                  QString::fromLatin1(language.name));
    console.codec.setName(AnsiCodec::nameForLanguage(code));

    const LanguageCode *language = languageCode(code);
    if (!language)
        language = languageCode(GetDefaultLanguage());
    if (language->fontFace)
        texts.set(QStringLiteral("SysFontName"), QString::fromUtf8(language->fontFace));
    texts.set(QStringLiteral("SysCharSet"), QString::fromLatin1(language->charSet));
    texts.set(QStringLiteral("RefFontSize"), QString::fromLatin1(language->fontSize));

    const QString path = LanguageTextFilePath(console, code);
    if (!texts.LanguageNotice.isEmpty()) {
        texts.LanguageNotice.clear();
        console.requests.statusText(console, QString());
    }
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        keepOwnTexts(console);
        if (const LanguageFileRead read = ReadLanguageFile(console, path); read.held == 0)
            tellLanguageFileUnusable(console, path, read);
        return;
    }
    ApplyOptionTexts(console, 2);
    ApplyMessageTexts(console, 2);
    BuildKeyHelpText(console, 2);
    WriteLanguageFile(console, path);
}
