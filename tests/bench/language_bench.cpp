// Loading a language file: a translator's file may carry many keys the
// console does not ask for (notes, old texts, a merged glossary). Loading
// must take time in proportion to the file's size, not to the product of
// its keys and the console's 900 look-ups. The floor is a one-pass reader:
// the file decoded at once, each line split at its "=" into a table of its
// section by the folded key, then the console's keys looked up.

#include "bench_floors.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "texts/language_loading.h"
#include "texts/text_table.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// German1.Lng as the console writes its template, with extra keys in front
// of the console's own in its Message section.
QString prepareLanguageFile(const QTemporaryDir &dir, int extraKeys)
{
    Console console(dir.path(), std::make_unique<TestClock>());
    console.core.LanguageFolder = dir.filePath(QStringLiteral("Language"));
    QDir().mkpath(console.core.LanguageFolder);
    LoadLanguage(console, 4); // no file yet: the template is written
    const QString path = LanguageTextFilePath(console, 4);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    QByteArray extra;
    extra.reserve(qsizetype(extraKeys) * 32);
    for (int i = 0; i < extraKeys; ++i)
        extra += "MStr_Glossary" + QByteArray::number(i) + "=Entry " + QByteArray::number(i) + "\r\n";
    const qsizetype message = bytes.indexOf("[Message]\r\n") + qsizetype(sizeof("[Message]\r\n") - 1);
    bytes.insert(message, extra);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

void LoadLanguageFile(benchmark::State &state)
{
    const int extraKeys = int(state.range(0));
    QTemporaryDir dir;
    const QString path = prepareLanguageFile(dir, extraKeys);
    Console console(dir.path(), std::make_unique<TestClock>());
    console.core.LanguageFolder = dir.filePath(QStringLiteral("Language"));
    for (auto _ : state)
        LoadLanguage(console, 4);
    if (console.texts.value("MStr_Ok").isEmpty())
        state.SkipWithError("the texts were not read");
    state.counters["keys"] = double(extraKeys + 901);
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}
BENCHMARK(LoadLanguageFile)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond);

void LoadLanguageFileFloor(benchmark::State &state)
{
    const int extraKeys = int(state.range(0));
    QTemporaryDir dir;
    const QString path = prepareLanguageFile(dir, extraKeys);
    QHash<QString, QString> texts;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no file");
            break;
        }
        QStringDecoder decoder("windows-1252");
        const QString content = decoder(file.readAll());
        QHash<QString, QHash<QString, QString>> sections;
        QHash<QString, QString> *section = nullptr;
        for (QStringView line : QStringTokenizer(content, u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            line = line.trimmed();
            if (line.startsWith(u'[')) {
                section = &sections[line.mid(1, line.indexOf(u']') - 1).trimmed().toString().toCaseFolded()];
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (section && eq > 0) {
                const QString key = line.left(eq).trimmed().toString().toCaseFolded();
                if (!section->contains(key))
                    section->insert(key, line.mid(eq + 1).trimmed().toString());
            }
        }
        const QHash<QString, QString> &option = sections[QStringLiteral("option")];
        const QHash<QString, QString> &message = sections[QStringLiteral("message")];
        for (const TextRow &row : TextTable()) {
            if (row.section == TextSection::Keyless)
                continue;
            const QString key = QString::fromLatin1(row.key);
            const QHash<QString, QString> &in = row.section == TextSection::Message ? message : option;
            texts.insert(key, in.value(key.toCaseFolded(), key));
        }
    }
    if (texts.value(QStringLiteral("MStr_Ok")).isEmpty())
        state.SkipWithError("the texts were not read");
}
BENCHMARK(LoadLanguageFileFloor)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("LoadLanguageFile/0", "LoadLanguageFileFloor/0");
VOQ_BENCH_FLOOR("LoadLanguageFile/200000", "LoadLanguageFileFloor/200000");

} // namespace
