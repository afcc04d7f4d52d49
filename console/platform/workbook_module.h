#pragma once

#include <QString>

class SheetWorkbook;

// The module that writes workbooks (libvoqsheet.so, beside the console's
// library): libxlsxwriter and the zip and crypto libraries it brings are
// loaded with it, at the first workbook saved, not at each start. Its one
// entry writes the book's sheets to a new file at path; false with the
// reason in error when it could not.
inline constexpr char WorkbookModuleFile[] = "libvoqsheet.so";
inline constexpr char WorkbookModuleWriteSymbol[] = "VoqWriteWorkbook";
using WorkbookModuleWriteFunction = bool (*)(const SheetWorkbook &book, const QString &path, QString *error);
