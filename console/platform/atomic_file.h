#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that never leave a half file in place: the bytes go to
// a temporary file beside the target, are flushed to the disk and then
// renamed over it. A process killed in between leaves the old file and a
// temporary "<name>.<pid>.voq-tmp" beside it, which the next start removes.

inline constexpr const char *AtomicTempSuffix = ".voq-tmp";

// Writes bytes to path whole and atomically (the old file stays on
// failure). With clearReadOnly a read-only target is replaced anyway;
// without it a read-only target is left as it is and the write fails. The
// folder is created when missing.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         bool clearReadOnly = true);

// Copies source over dest the same way: dest is replaced only once the copy
// is complete.
bool copyFileAtomically(const QString &source, const QString &dest, QString *error = nullptr);

// True for the name of a temporary file that an atomic write left behind.
bool isAtomicTempName(const QString &fileName);

// Removes the temporary files of interrupted atomic writes directly in the
// folder; returns how many were removed.
int removeAtomicTempFiles(const QString &folder);
