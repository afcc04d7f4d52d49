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
    // Unreadable: the system's error number (ENOENT for a missing file).
    int error = 0;
    // TooLarge: the size the file has.
    qint64 size = 0;
};

inline constexpr qint64 MaxImportFileBytes = 4 * 1024 * 1024;

ImportFile ReadImportFile(const QString &path, qint64 maxBytes = MaxImportFileBytes);
// What ReadImportFile would find before it reads, without reading: Done for
// a regular file within the bound, the bytes left empty.
ImportFile CheckImportFile(const QString &path, qint64 maxBytes = MaxImportFileBytes);

// The system's error number of opening path for reading (0 when it opens),
// and that number said in words.
int FileOpenError(const QString &path);
QString FileErrorText(int error);

// The text of an imported file: UTF-8 or UTF-16 (either byte order) when it
// starts with that byte-order mark, the mark left out; else the code page.
QString DecodeImportText(const AnsiCodec &codec, const QByteArray &bytes);
