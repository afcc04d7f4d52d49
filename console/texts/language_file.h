#pragma once

#include "platform/import_file.h"

#include <QString>

class AnsiCodec;
class Console;

// Language files: INI files with the sections Option (the font keys and the
// option labels) and Message (every other keyed text), one key per text
// variable or text array element, in the code page of the language.

// What a language file gave: the number of keys it held (0 for a file that
// was not read), how it was read, and the size of one too large to read.
struct LanguageFileRead {
    int held = 0;
    ImportFileRead result = ImportFileRead::Unreadable;
    qint64 tooLargeSize = 0;
};

// Fills every keyed variable from file, in key-table order: the value of
// its key in its section, or the key's own name when the file, the section
// or the key is missing, never the text of the previous language. Only a
// regular file of at most ProfileFile::MaxFileBytes is read.
LanguageFileRead ReadLanguageFile(Console &console, const QString &file);
// Writes every keyed variable under its key, in key-table order: a new file
// comes out as a complete template for a translator. False when the file
// could not be written (nothing is reported to the user).
bool WriteLanguageFile(Console &console, const QString &file);
