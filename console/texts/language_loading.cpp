#include "texts/language_loading.h"

#include "core/console.h"
#include "platform/program_folder.h"
#include "texts/key_help.h"
#include "texts/language_codes.h"
#include "texts/language_file.h"
#include "texts/text_sets.h"

#include <QFileInfo>

QString LanguageTextFilePath(const Console &console, int code)
{
    const LanguageCode *language = languageCode(code);
    if (!language || !language->textFile)
        return {};
    return joinPath(console.core.LanguageFolder, QString::fromLatin1(language->textFile));
}

void LoadLanguage(Console &console, int code)
{
    TextVariables &texts = console.texts;
    for (const LanguageCode &language : LanguageCodes)
        texts.set(QStringLiteral("LangName") + QString::number(language.code),
                  QString::fromLatin1(language.name));
    console.codec.setName(AnsiCodec::nameForLanguage(code));

    const LanguageCode *language = languageCode(code);
    if (!language)
        language = languageCode(2);
    if (language->fontFace)
        texts.set(QStringLiteral("SysFontName"), QString::fromUtf8(language->fontFace));
    texts.set(QStringLiteral("SysCharSet"), QString::fromLatin1(language->charSet));
    texts.set(QStringLiteral("RefFontSize"), QString::fromLatin1(language->fontSize));

    const QString path = LanguageTextFilePath(console, code);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        ReadLanguageFile(console, path);
        return;
    }
    ApplyOptionTexts(console, 2);
    ApplyMessageTexts(console, 2);
    BuildKeyHelpText(console, 2);
    WriteLanguageFile(console, path);
}
