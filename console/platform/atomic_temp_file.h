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
