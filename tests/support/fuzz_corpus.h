#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// A path below the source checkout, for test data kept beside the tests
// (the fuzz corpora). __FILE__ is relative to the build folder when the
// compiler is run from there (ccache rewrites the paths so), and the test
// programs live in <build>/tests, so a relative one is taken from there.
inline QString sourcePath(const QString &relative)
{
    const QString here = QDir::cleanPath(QStringLiteral(__FILE__) + QStringLiteral("/../../.."));
    const QString checkout = QDir::isAbsolutePath(here)
        ? here
        : QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + here);
    return QDir(checkout).filePath(relative);
}

// Runs every input of a committed fuzz corpus (tests/fuzz/corpus/<name>)
// through a driver, as the libFuzzer target would; returns the names of
// the inputs the driver failed, or "(empty corpus)" when none was found.
template <typename Driver>
QStringList failedCorpusInputs(const QString &name, Driver run)
{
    const QDir corpus(sourcePath(QStringLiteral("tests/fuzz/corpus/") + name));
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
