#pragma once

#include <QString>

class QFile;

// A file filled piece by piece that must never stand half written under its
// name: it is written under the temporary name of an atomic write
// (atomic_file.h), so that removeAtomicTempFiles clears what an interrupted
// one leaves, and renamed over its target once complete.

// "<target>.<pid>.voq-tmp" beside target.
QString atomicTempName(const QString &target);
// Flushes the temporary file so filled to the disk, closes it and renames
// it over target; the temporary file is gone afterwards in every case.
bool commitAtomicTemp(QFile &temp, const QString &target, QString *error = nullptr);

// A whole file that other code writes under a name it is given (a library
// that takes a path): the temporary name beside target to give it, once the
// folder exists and the target may be replaced (not a folder; not read-only
// unless clearReadOnly); empty, with the reason in error, otherwise.
QString prepareAtomicTempFile(const QString &target, QString *error = nullptr, bool clearReadOnly = true);
// Puts that file, now complete, over target as writeFileAtomically puts its
// bytes (flushed to the disk; a replaced file keeps its permissions, made
// writable with clearReadOnly); the temporary file is gone afterwards in
// every case.
bool commitAtomicTempFile(const QString &target, QString *error = nullptr, bool clearReadOnly = true);
