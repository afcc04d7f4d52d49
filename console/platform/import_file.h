#pragma once

#include <QByteArray>
#include <QString>

class AnsiCodec;

// Files the teacher picks to import are read whole: only a regular file of
// a bounded size is taken, so that a FIFO, a device or a huge file never
// holds the console.
enum class ImportFileRead { Done, NotRegular, TooLarge, Unreadable };

struct ImportFile {
    ImportFileRead result = ImportFileRead::Unreadable;
    QByteArray bytes;
};

inline constexpr qint64 MaxImportFileBytes = 4 * 1024 * 1024;

ImportFile ReadImportFile(const QString &path, qint64 maxBytes = MaxImportFileBytes);

// The text of an imported file: UTF-8 or UTF-16 (either byte order) when it
// starts with that byte-order mark, the mark left out; else the code page.
QString DecodeImportText(const AnsiCodec &codec, const QByteArray &bytes);
