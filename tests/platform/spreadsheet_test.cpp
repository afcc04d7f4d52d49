// The spreadsheet writer: the palette, cells and their
// looks as a spreadsheet program reads them back, charts, and a save that
// never leaves half a file.
#include "platform/spreadsheet.h"
#include "support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The column letters by which the tests below address cells.
TEST(SheetColumns, LettersOfColumnNumbers)
{
    struct Case {
        int column;
        const char *letters;
    };
    // columnName maps 1-based column numbers to letters in base 26 with no zero digit, so 27 is
    // AA, 52 AZ, 53 BA and 702 ZZ; 0 and 703 give an empty string.
    for (const Case k : {Case{1, "A"}, Case{5, "E"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"}, Case{53, "BA"},
                         Case{702, "ZZ"}, Case{0, ""}, Case{703, ""}})
        EXPECT_EQ(XlsxReader::columnName(k.column), QString::fromLatin1(k.letters)) << k.column;
}

TEST(SheetPalette, TheDefaultColoursOfTheIndicesInUse)
{
    // SheetPaletteColor takes a palette index; index 57 gives an invalid QColor.
    EXPECT_EQ(SheetPaletteColor(3), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(SheetPaletteColor(15), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(SheetPaletteColor(20), QColor(0xCC, 0xFF, 0xFF));
    EXPECT_EQ(SheetPaletteColor(35), QColor(0xCC, 0xFF, 0xCC));
    EXPECT_EQ(SheetPaletteColor(54), QColor(0x99, 0x33, 0x66));
    EXPECT_FALSE(SheetPaletteColor(57).isValid());
}

TEST(SheetWorkbookTest, CellsValuesAndLooksReadBack)
{
    QTemporaryDir dir;
    SheetWorkbook book;
    // The name keeps its blanks, as sheetNames shows below.
    SheetWorksheet &ws = book.addWorksheet(QStringLiteral(" Transcript "));
    // setValue treats its text as a typed entry: " 4" becomes the number 4, "A" stays text, and a
    // blank-only text writes no cell; setText always stores text, so "1001" stays text.
    ws.setValue(1, 1, QStringLiteral(" 4"));
    ws.setValue(1, 2, QStringLiteral("A"));
    ws.setValue(1, 3, QStringLiteral("  "));
    ws.setText(1, 4, QStringLiteral("1001"));
    // Cells are addressed row first, then column, so (2, 1) is A2.
    ws.setNumber(2, 1, 0.5);
    ws.setNumberFormat(2, 1, QStringLiteral("0.0%"));
    // setFill, setAlign and setFontName take a block as first row, first column, last row, last
    // column; (3, 1, 3, 2) is A3:B3, so the empty B3 gets the fill too.
    ws.setFill(3, 1, 3, 2, SheetPaletteColor(20));
    ws.setAlign(1, 2, 1, 2, SheetAlign::Center);
    ws.setFontName(1, 4, 1, 4, QStringLiteral("Courier New"));
    // The width is checked within 1 either way after reading back.
    ws.setColumnWidth(2, 16);
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();

    const XlsxReader r(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.sheetNames(), QStringList{QStringLiteral(" Transcript ")});
    const QString s = QStringLiteral(" Transcript ");
    EXPECT_TRUE(r.cell(s, "A1").isNumber);
    EXPECT_EQ(r.cell(s, "A1").number, 4);
    EXPECT_FALSE(r.cell(s, "B1").isNumber);
    EXPECT_EQ(r.cell(s, "B1").text, QStringLiteral("A"));
    EXPECT_EQ(r.cell(s, "B1").align, QStringLiteral("center"));
    EXPECT_FALSE(r.cell(s, "C1").exists) << "blank text leaves no cell";
    EXPECT_EQ(r.cell(s, "D1").text, QStringLiteral("1001")) << "text stays text";
    EXPECT_FALSE(r.cell(s, "D1").isNumber);
    EXPECT_EQ(r.cell(s, "D1").font, QStringLiteral("Courier New"));
    EXPECT_EQ(r.cell(s, "A2").numberFormat, QStringLiteral("0.0%"));
    EXPECT_EQ(r.cell(s, "B3").fill, QColor(0xCC, 0xFF, 0xFF)) << "empty cells of a block take the fill";
    EXPECT_NEAR(r.columnWidth(s, 2), 16, 1);
}

TEST(SheetWorkbookTest, ColumnAndPieChartsOverTheDataBlock)
{
    QTemporaryDir dir;
    SheetWorkbook book;
    // The chart sheets are added first, so the book's order is Diagram, Pie, Data, and each chart
    // names its data sheet.
    SheetChart &bar = book.addChartSheet(QStringLiteral("Diagram")).chart.emplace();
    SheetChart &pie = book.addChartSheet(QStringLiteral("Pie")).chart.emplace();
    SheetWorksheet &ws = book.addWorksheet(QStringLiteral("Data"));
    // Rows 17 to 19 hold the labels x17 to x19 in column C and their numbers in column D.
    for (int r = 17; r <= 19; ++r) {
        ws.setText(r, 3, QStringLiteral("x%1").arg(r));
        ws.setNumber(r, 4, r);
    }
    bar.dataSheet = pie.dataSheet = QStringLiteral("Data");
    bar.firstRow = pie.firstRow = 17;
    bar.lastRow = pie.lastRow = 19;
    bar.labelColumn = pie.labelColumn = 3;
    bar.valueColumn = pie.valueColumn = 4;
    // Two fills for three series; the first appears in the chart as FF8E88.
    bar.fills = {QColor(255, 142, 136), QColor(192, 255, 192)};
    bar.valueMin = 0;
    bar.valueMax = 1;
    bar.valueMajorUnit = 0.1;
    bar.valueAxisNumberFormat = QStringLiteral("0%");
    bar.title = QStringLiteral("Title");
    bar.titleSize = 22;
    bar.categoryAxisOff = true;
    pie.kind = SheetChart::Kind::Pie;
    pie.fills = {QColor(64, 168, 255)};
    const QString path = dir.filePath(QStringLiteral("chart.xlsx"));
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();

    const XlsxReader r(path);
    EXPECT_EQ(r.sheetNames(), (QStringList{"Diagram", "Pie", "Data"}));
    const QByteArray column = r.chartOf(QStringLiteral("Diagram"));
    EXPECT_TRUE(column.contains("<c:barChart>"));
    // The column chart has one series per row, each value a single cell such as $D$18 named by its
    // label in $C$18; the pie has a single series over the range $D$17:$D$19.
    EXPECT_EQ(column.count("<c:ser>"), 3) << "one series per data row";
    EXPECT_TRUE(column.contains("<c:f>Data!$D$18</c:f>"));
    EXPECT_TRUE(column.contains("<c:f>Data!$C$18</c:f>")) << "named by its label";
    EXPECT_TRUE(column.contains("FF8E88"));
    EXPECT_TRUE(column.contains("<c:max val=\"1\"/>"));
    EXPECT_TRUE(column.contains("<c:majorUnit val=\"0.1\"/>"));
    EXPECT_TRUE(column.contains("formatCode=\"0%\""));
    const QByteArray slices = r.chartOf(QStringLiteral("Pie"));
    EXPECT_TRUE(slices.contains("<c:pieChart>"));
    EXPECT_EQ(slices.count("<c:ser>"), 1);
    EXPECT_TRUE(slices.contains("<c:f>Data!$D$17:$D$19</c:f>"));
    // The pie's one fill, 64, 168, 255, appears as 40A8FF.
    EXPECT_TRUE(slices.contains("40A8FF"));
}

TEST(SheetWorkbookTest, SheetNamesAreMadeValidAndUnique)
{
    QTemporaryDir dir;
    SheetWorkbook book;
    // Blank texts of a language give two blank names; a chart still finds
    // its data.
    SheetChartSheet &chartSheet = book.addChartSheet(QStringLiteral(" "));
    SheetWorksheet &ws = book.addWorksheet(QString());
    // A blank name becomes "Sheet", and the second blank one becomes "Sheet (2)".
    EXPECT_EQ(chartSheet.name, QStringLiteral("Sheet"));
    EXPECT_EQ(ws.name(), QStringLiteral("Sheet (2)"));
    ws.setNumber(1, 1, 5);
    SheetChart &chart = chartSheet.chart.emplace();
    // The chart takes the data sheet's name after that name was made unique.
    chart.dataSheet = ws.name();
    chart.firstRow = chart.lastRow = 1;
    chart.labelColumn = chart.valueColumn = 1;
    // Case does not tell names apart; a long name keeps 31 characters with
    // its number; refused characters become blanks.
    book.addWorksheet(QStringLiteral("SHEET"));
    book.addWorksheet(QString(40, QLatin1Char('n')));
    book.addWorksheet(QString(40, QLatin1Char('n')));
    book.addWorksheet(QStringLiteral("a/b:c"));
    // "SHEET" equals "Sheet" regardless of case, so it is numbered (3) but keeps its own case; the
    // first 40-character name is cut to 31; the second gets " (2)" after 27 characters, so it also
    // stays at 31; / and : become blanks.
    const QStringList names{"Sheet", "Sheet (2)", "SHEET (3)", QString(31, QLatin1Char('n')),
                            QString(27, QLatin1Char('n')) + " (2)", "a b c"};
    EXPECT_EQ(book.sheetNames(), names);

    const QString path = dir.filePath(QStringLiteral("names.xlsx"));
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
    const XlsxReader r(path);
    EXPECT_EQ(r.sheetNames(), names);
    // The reference is quoted because the sheet name holds blanks and brackets.
    EXPECT_TRUE(r.chartOf(QStringLiteral("Sheet")).contains("<c:f>'Sheet (2)'!$A$1</c:f>"));
}

TEST(SheetWorkbookTest, AFailedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QFile previous(path);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    previous.close();

    // A cell text longer than a cell holds cannot be.
    SheetWorkbook book;
    book.addWorksheet(QStringLiteral("Data")).setText(1, 1, QString(40000, QLatin1Char('x')));
    QString error;
    // The save fails with an error text, and the earlier file keeps its contents "previous".
    EXPECT_FALSE(book.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("previous"));

    // A folder that cannot be.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    // A regular file named plain stands where a folder would have to be, so saving to
    // plain/book.xlsx cannot succeed.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SheetWorkbook ok;
    ok.addWorksheet(QStringLiteral("Data"));
    EXPECT_FALSE(ok.save(dir.filePath(QStringLiteral("plain/book.xlsx"))));
}

// What a typed entry becomes: a plain decimal number with ASCII blanks
// around is a number; anything else with a character that is not blank is
// text as it stands.
TEST(SheetWorkbookTest, TypedEntriesBecomeNumbersOnlyWhenPlainDecimals)
{
    struct Case {
        const char16_t *entry;
        bool number;
        double value;
    };
    // From the cases: one sign is allowed; the digits before or after the point may be missing,
    // but not both; tab, CR and LF count as blanks; leading zeros are fine. An exponent, an inner
    // blank, two points, two signs, a non-ASCII digit, a no-break space or a percent sign leaves
    // the entry as text.
    const Case cases[] = {
        {u" 4", true, 4},       {u"+5", true, 5},        {u"-.5", true, -0.5},   {u"7.", true, 7},
        {u"\t12.25\r\n", true, 12.25}, {u"0012", true, 12}, {u".", false, 0},    {u"-", false, 0},
        {u"1e5", false, 0},     {u"1 2", false, 0},      {u"1.2.3", false, 0},   {u"+-1", false, 0},
        {u"\u0663", false, 0},  {u"\u00a05", false, 0},  {u"5%", false, 0},      {u"A", false, 0},
    };
    QTemporaryDir dir;
    SheetWorkbook book;
    SheetWorksheet &ws = book.addWorksheet(QStringLiteral("Data"));
    int column = 0;
    // Each entry goes into its own column of row 1, and the read-back walks the same columns.
    for (const Case &k : cases)
        ws.setValue(1, ++column, QString::fromUtf16(k.entry));
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(book.save(path));
    const XlsxReader r(path);
    column = 0;
    for (const Case &k : cases) {
        const XlsxReader::Cell cell = r.cell(QStringLiteral("Data"), XlsxReader::columnName(++column) + QLatin1Char('1'));
        EXPECT_EQ(cell.isNumber, k.number) << QString::fromUtf16(k.entry).toStdString();
        // A text cell must come back exactly as entered, blanks included.
        if (k.number)
            EXPECT_EQ(cell.number, k.value) << QString::fromUtf16(k.entry).toStdString();
        else
            EXPECT_EQ(cell.text, QString::fromUtf16(k.entry)) << QString::fromUtf16(k.entry).toStdString();
    }
}

// The book is written beside its target and put in place whole: nothing
// else stays in the folder, whether the save went through or failed.
TEST(SheetWorkbookTest, NothingButTheBookStaysBesideIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    SheetWorkbook good;
    good.addWorksheet(QStringLiteral("Data")).setNumber(1, 1, 1);
    ASSERT_TRUE(good.save(path));
    SheetWorkbook bad;
    bad.addWorksheet(QStringLiteral("Data")).setText(1, 1, QString(40000, QLatin1Char('x')));
    EXPECT_FALSE(bad.save(path));
    // Hidden files are listed too, so a temporary file left behind would show even if its name
    // began with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xlsx")});
    // After the failed save, the earlier book still reads with its 1 in A1.
    EXPECT_EQ(XlsxReader(path).cell(QStringLiteral("Data"), "A1").number, 1);

    SheetWorkbook outside;
    // Row 0 is above the first row, so save refuses the book with an error and again leaves only
    // the one book in the folder.
    outside.addWorksheet(QStringLiteral("Data")).setNumber(0, 1, 2);
    QString error;
    EXPECT_FALSE(outside.save(path, &error)) << "a cell above the first row";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xlsx")});
}
