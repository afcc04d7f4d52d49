#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Runs every input of a committed fuzz corpus (tests/fuzz/corpus/<name>;
// VOQ_TESTS_DIR is the tests folder of the checkout)
// through a driver, as the libFuzzer target would; returns the names of
// the inputs the driver failed, or "(empty corpus)" when none was found.
template <typename Driver>
QStringList failedCorpusInputs(const QString &name, Driver run)
{
    const QDir corpus(QStringLiteral(VOQ_TESTS_DIR "/fuzz/corpus/") + name);
    const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
    if (inputs.isEmpty())
        return {QStringLiteral("(empty corpus) ") + corpus.path()};
    QStringList failed;
    for (const QString &input : inputs) {
        QFile file(corpus.filePath(input));
        const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!file.isOpen() || !run(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())))
            failed << input;
    }
    return failed;
}
