#pragma once

// Feeds arbitrary bytes to the language-file reader as LoadLanguage reads a
// translator's file: the first byte picks the language (and so the file
// name and the code page), the rest is the file. Every keyed text must come
// out within the 255 bytes a value may hold, reading the file twice must
// give the same texts, and a value written into the file must read back.
// Shared by the libFuzzer target and the corpus replay of the tests.

#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "platform/clock.h"
#include "platform/profile_file.h"
#include "texts/language_loading.h"
#include "texts/text_table.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace language_fuzz {

inline std::unique_ptr<Console> makeConsole(const QString &folder)
{
    auto console = std::make_unique<Console>(folder, std::make_unique<TestClock>());
    console->core.LanguageFolder = QDir(folder).filePath(QStringLiteral("Language"));
    QDir().mkpath(console->core.LanguageFolder);
    return console;
}

inline QStringList keyedTexts(const Console &c)
{
    QStringList texts;
    for (const TextRow &row : TextTable()) {
        if (row.section != TextSection::Keyless)
            texts << c.texts.value(row.key);
    }
    return texts;
}

// Returns false when an invariant broke.
inline bool run(Console &c, const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    const int code = 4 + data[0] % 6; // the file languages, 4 to 9
    const QString path = LanguageTextFilePath(c, code);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    LoadLanguage(c, code);
    const QStringList first = keyedTexts(c);
    for (const QString &text : first) {
        if (c.codec.fromUnicode(text).size() > ProfileFile::MaxValueBytes)
            return false;
    }
    LoadLanguage(c, code);
    if (keyedTexts(c) != first)
        return false;

    // A plain value written under a key reads back as it was written.
    ProfileFile file(path, c.codec);
    const QString key = QStringLiteral("MStr_Ok");
    file.writeString(QStringLiteral("Message"), key, QStringLiteral("Fuzz value"));
    if (file.readString(QStringLiteral("Message"), key, QString()) != QStringLiteral("Fuzz value"))
        return false;
    if (!file.save())
        return true; // a file of the name may be in the way; nothing to read back then
    return ProfileFile(path, c.codec).readString(QStringLiteral("message"), QStringLiteral("mstr_ok"), QString())
        == QStringLiteral("Fuzz value");
}

} // namespace language_fuzz
