/*
 * Reads an xlsx package back for tests. The constructor reads the whole file and unpacks every zip
 * entry into memory. It then parses the shared-string table and the cell styles once. Every later
 * query parses its part's XML again on each call. A sheet is found by name in workbook.xml and
 * then through the workbook relationships to its part path. Cells resolve their type and style
 * index against the tables gathered at construction. When the file cannot be opened, ok() stays
 * false and every part is empty, so queries return empty results.
 */
#include "support/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

// Little-endian value of 1 to 4 bytes, built from the highest byte down. For example, the bytes
// "PK\x05\x06" read as 4 bytes give 0x06054B50.
quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Negative window bits select a raw deflate stream with no zlib header, which is how zip entries
// store data. With Z_FINISH in a single call, the output must fit exactly the size given by the
// directory; otherwise the result is empty.
QByteArray inflateRaw(const QByteArray &in, qsizetype expected)
{
    QByteArray out(expected, '\0');
    z_stream zs{};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int result = inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The zip's entries by name: the central directory, then each local entry.
QMap<QString, QByteArray> unzip(const QByteArray &zip, bool &ok)
{
    QMap<QString, QByteArray> parts;
    ok = false;
    // The end-of-central-directory record is searched from the back. Offset 10 holds the entry
    // count and offset 16 holds where the central directory starts.
    qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return parts;
    const int entries = int(le(zip, end + 10, 2));
    qsizetype at = qsizetype(le(zip, end + 16, 4));
    for (int i = 0; i < entries; ++i) {
        // Each central entry must begin with the central-header signature. If one does not, the
        // parts read so far are returned and ok stays false.
        if (le(zip, at, 4) != 0x02014b50)
            return parts;
        const int method = int(le(zip, at + 10, 2));
        const qsizetype packed = le(zip, at + 20, 4);
        const qsizetype size = le(zip, at + 24, 4);
        const int nameLength = int(le(zip, at + 28, 2));
        const int extra = int(le(zip, at + 30, 2));
        const int comment = int(le(zip, at + 32, 2));
        const qsizetype local = le(zip, at + 42, 4);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        // The local header's own name and extra lengths, at offsets 26 and 28 after its 30 fixed
        // bytes, place the data. For example, with local offset 0 and a 19-byte name and no extra
        // field, the data starts at 49.
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        // Method 0 means stored. Every other method is inflated as deflate.
        parts.insert(name, method == 0 ? raw : inflateRaw(raw, size));
        // The next central entry follows the 46 fixed bytes plus the name, extra and comment
        // fields.
        at += 46 + nameLength + extra + comment;
    }
    ok = true;
    return parts;
}

QColor argb(const QString &value)
{
    // ARGB text such as "FF00B050" drops its alpha pair and parses as #00B050. Any other length
    // gives an invalid colour, the same as no fill.
    return value.size() == 8 ? QColor(QStringLiteral("#") + value.mid(2)) : QColor();
}

} // namespace

XlsxReader::XlsxReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    parts_ = unzip(file.readAll(), ok_);
    QXmlStreamReader xml(part(QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    bool inString = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") {
            inString = true;
            current.clear();
        } else if (xml.isStartElement() && xml.name() == u"t" && inString) {
            // Every t run inside one si is joined, so rich text with several runs becomes one
            // string. Its position in sharedStrings_ is the index a cell's v refers to.
            current += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"si") {
            sharedStrings_ << current;
            inString = false;
        }
    }
    readStyles();
}

void XlsxReader::readStyles()
{
    // styles_ is filled in cellXfs order, so entry i matches a cell's s="i". Fonts and fills are
    // kept in document order, and a name or fgColor applies to the most recent font or fill.
    // Format ids with no numFmt element give "".
    QXmlStreamReader xml(part(QStringLiteral("xl/styles.xml")));
    QMap<int, QString> formats;
    QStringList fonts;
    QList<QColor> fills;
    bool inXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"cellXfs")
                inXfs = false;
            continue;
        }
        const auto a = xml.attributes();
        if (xml.name() == u"numFmt") {
            formats.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (xml.name() == u"font") {
            fonts << QString();
        } else if (xml.name() == u"name" && !fonts.isEmpty()) {
            fonts.last() = a.value(QLatin1String("val")).toString();
        } else if (xml.name() == u"fill") {
            fills << QColor();
        } else if (xml.name() == u"fgColor" && !fills.isEmpty()) {
            fills.last() = argb(a.value(QLatin1String("rgb")).toString());
        } else if (xml.name() == u"cellXfs") {
            inXfs = true;
        } else if (xml.name() == u"xf" && inXfs) {
            Style s;
            s.fill = fills.value(a.value(QLatin1String("fillId")).toInt());
            s.font = fonts.value(a.value(QLatin1String("fontId")).toInt());
            s.numberFormat = formats.value(a.value(QLatin1String("numFmtId")).toInt());
            styles_ << s;
        } else if (xml.name() == u"alignment" && inXfs && !styles_.isEmpty()) {
            styles_.last().align = a.value(QLatin1String("horizontal")).toString();
        }
    }
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    QXmlStreamReader xml(part(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
            names << xml.attributes().value(QLatin1String("name")).toString();
    return names;
}

// Returns the Target of the first Relationship whose Id matches, or empty when none does.
QString XlsxReader::relationTarget(const QString &relsPart, const QString &id) const
{
    QXmlStreamReader xml(part(relsPart));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship"
            && xml.attributes().value(QLatin1String("Id")) == id)
            return xml.attributes().value(QLatin1String("Target")).toString();
    return QString();
}

QString XlsxReader::sheetPart(const QString &sheet) const
{
    QXmlStreamReader xml(part(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet"
            || xml.attributes().value(QLatin1String("name")) != sheet)
            continue;
        const QString target = relationTarget(QStringLiteral("xl/_rels/workbook.xml.rels"),
                                              xml.attributes().value(QLatin1String("r:id")).toString());
        // Workbook relationship targets are relative to xl/. For example, "worksheets/sheet1.xml"
        // becomes "xl/worksheets/sheet1.xml".
        return target.isEmpty() ? QString() : QStringLiteral("xl/") + target;
    }
    return QString();
}

// References are compared exactly, so "c14" does not find "C14". A cell with no r match returns
// exists false.
XlsxReader::Cell XlsxReader::cell(const QString &sheet, const QString &reference) const
{
    Cell result;
    QXmlStreamReader xml(part(sheetPart(sheet)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"c"
            || xml.attributes().value(QLatin1String("r")) != reference)
            continue;
        result.exists = true;
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        // A missing s attribute reads as 0, which gives the first style. A style index outside
        // styles_ gives a default Style.
        const Style style = styles_.value(xml.attributes().value(QLatin1String("s")).toInt());
        result.fill = style.fill;
        result.align = style.align;
        result.font = style.font;
        result.numberFormat = style.numberFormat;
        // The children are read up to the cell's end. Type "s" looks up the shared string: v "3"
        // gives sharedStrings_[3], and an index out of range gives empty text. No type or "n"
        // gives a number. Other types keep the raw v text.
        while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"c") && !xml.atEnd()) {
            if (!xml.isStartElement() || xml.name() != u"v")
                continue;
            const QString v = xml.readElementText();
            if (type == u"s") {
                result.text = sharedStrings_.value(v.toInt());
            } else if (type.isEmpty() || type == u"n") {
                result.isNumber = true;
                result.number = v.toDouble();
            } else {
                result.text = v;
            }
        }
        return result;
    }
    return result;
}

// Only cells with a v element are listed, in document order. Cells that carry only a style are
// left out.
QStringList XlsxReader::valueCells(const QString &sheet) const
{
    QStringList cells;
    QXmlStreamReader xml(part(sheetPart(sheet)));
    QString reference;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c")
            reference = xml.attributes().value(QLatin1String("r")).toString();
        else if (xml.isStartElement() && xml.name() == u"v")
            cells << reference;
    }
    return cells;
}

QStringList XlsxReader::cellsFromRow(const QString &sheet, int firstRow) const
{
    QStringList out;
    for (const QString &reference : valueCells(sheet)) {
        // The letters are skipped to reach the row number. For example, "C19" gives row 19.
        qsizetype digits = 0;
        while (digits < reference.size() && !reference.at(digits).isDigit())
            ++digits;
        if (reference.mid(digits).toInt() < firstRow)
            continue;
        const Cell c = cell(sheet, reference);
        // QString::number uses its default format, so 85 prints as "85" and 0.125 as "0.125".
        out << reference + (c.isNumber ? QStringLiteral(" number:") + QString::number(c.number)
                                       : QStringLiteral(" text:") + c.text);
    }
    return out;
}

QString XlsxReader::columnName(int column)
{
    if (column < 1 || column > 702)
        return QString();
    const auto letter = [](int k) { return QChar(u'A' + k - 1); };
    // Worked cases: 26 gives c=1 and d=0, so "Z". 27 gives c=1 and d=1, so "AA". 52 gives c=2 and
    // d=0, so "AZ". 702 gives c=27 and d=0, so "ZZ".
    const int c = column / 26;
    const int d = column % 26;
    if (c == 0)
        return letter(d);
    if (d != 0)
        return QString(letter(c)) + letter(d);
    return c == 1 ? QStringLiteral("Z") : QString(letter(c - 1)) + QLatin1Char('Z');
}

double XlsxReader::columnWidth(const QString &sheet, int column) const
{
    QXmlStreamReader xml(part(sheetPart(sheet)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"col")
            continue;
        const auto a = xml.attributes();
        // A col element covers its whole min..max range with one width. The first range that holds
        // the column wins.
        if (a.value(QLatin1String("min")).toInt() <= column && column <= a.value(QLatin1String("max")).toInt())
            return a.value(QLatin1String("width")).toDouble();
    }
    return 0;
}

QByteArray XlsxReader::chartOf(const QString &sheet) const
{
    // Chart sheet -> its drawing -> the chart, each through its rels part.
    const QString sheetPath = sheetPart(sheet);
    const QFileInfo sheetInfo(sheetPath);
    // The rels part sits beside the sheet. For example, "xl/worksheets/sheet1.xml" becomes
    // "xl/worksheets/_rels/sheet1.xml.rels".
    const QString sheetRels = sheetInfo.path() + QStringLiteral("/_rels/") + sheetInfo.fileName() + QStringLiteral(".rels");
    QXmlStreamReader xml(part(sheetRels));
    QString drawing;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship")
            drawing = xml.attributes().value(QLatin1String("Target")).toString();
    // The drawing is the last Relationship listed in the sheet's rels, because the loop keeps
    // overwriting it.
    if (drawing.isEmpty())
        return {};
    const QString drawingPath = QStringLiteral("xl/") + drawing.mid(3); // "../drawings/drawing1.xml"
    const QFileInfo drawingInfo(drawingPath);
    QXmlStreamReader rels(part(drawingInfo.path() + QStringLiteral("/_rels/") + drawingInfo.fileName() + QStringLiteral(".rels")));
    while (!rels.atEnd())
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == u"Relationship")
            return part(QStringLiteral("xl/") + rels.attributes().value(QLatin1String("Target")).toString().mid(3));
    return {};
}
