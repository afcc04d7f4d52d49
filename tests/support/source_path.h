#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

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
