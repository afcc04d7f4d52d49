#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// The shared libraries a library or program loads with it, as ldd lists
// them (empty when ldd did not answer).
inline QByteArray LibrariesLoadedWith(const QString &file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30000))
        return {};
    return ldd.readAllStandardOutput();
}

// Whether a file whose path contains name is mapped into this process.
inline bool MappedHere(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
