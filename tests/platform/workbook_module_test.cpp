// Workbooks are written by a module loaded with the first workbook saved:
// the console's library does not bring libxlsxwriter, nor the zip and
// crypto libraries it needs, into a start. A module of the console that is
// missing has no entries and says why.
#include "platform/console_module.h"
#include "platform/spreadsheet.h"
#include "platform/workbook_module.h"
#include "support/loaded_libraries.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WorkbookModule, TheLibraryLoadsNoWorkbookLibraryOfItsOwn)
{
    const QString library = ConsoleModulePath("libvoqlib.so");
    ASSERT_TRUE(QFile::exists(library)) << library.toStdString();
    const QByteArray loaded = LibrariesLoadedWith(library);
    ASSERT_TRUE(loaded.contains("libQt6Widgets")) << loaded.toStdString();
    for (const char *writer : {"libxlsxwriter", "libminizip", "libcrypto"})
        EXPECT_FALSE(loaded.contains(writer)) << writer << " is loaded with the console's library";
}

TEST(WorkbookModule, TheFirstWorkbookSavedLoadsTheWriterBesideTheLibrary)
{
    QTemporaryDir dir;
    SheetWorkbook book;
    book.addWorksheet(QStringLiteral("Scores")).setNumber(1, 1, 42);
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(2) == "PK"); // a zip archive, as every workbook
    EXPECT_TRUE(MappedHere("/libvoqsheet.so"));
    EXPECT_TRUE(MappedHere("libxlsxwriter"));
}

TEST(ConsoleModules, HaveTheirEntriesOrSayWhyNot)
{
    ConsoleModule missing("libvoq-no-such-module.so");
    EXPECT_EQ(missing.entry(WorkbookModuleWriteSymbol), nullptr);
    EXPECT_TRUE(missing.errorString().contains(QLatin1String("libvoq-no-such-module.so")))
        << missing.errorString().toStdString();
    // Asked again, the same answer, without a second try.
    EXPECT_EQ(missing.entry(WorkbookModuleWriteSymbol), nullptr);

    ConsoleModule writer(WorkbookModuleFile);
    EXPECT_NE(writer.entry(WorkbookModuleWriteSymbol), nullptr) << writer.errorString().toStdString();
    EXPECT_EQ(writer.entry("VoqNoSuchEntry"), nullptr);
    EXPECT_TRUE(writer.errorString().contains(QLatin1String("VoqNoSuchEntry"))) << writer.errorString().toStdString();
}

} // namespace
