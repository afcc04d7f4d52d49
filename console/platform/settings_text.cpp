/*
 * Reads and writes settings text, one value per line in a code page: numbers as digits, flags as
 * #TRUE# or #FALSE#, strings in double quotes. The reader walks the bytes with a position and an
 * ok flag; the first missing or malformed line clears the flag and every later read then fails, so
 * a caller can read a whole record and test once. A cell holds a value whose kind its line
 * decides. The writer gathers CR LF lines in memory, and commit puts them down in one write, or
 * refuses when any string held a character the code page lacks.
 */
#include "platform/settings_text.h"

#include "platform/ansi_codec.h"
#include "platform/import_file.h"


#include <limits>

SettingsCell SettingsCell::number(qint64 value)
{
    SettingsCell cell;
    cell.kind_ = Kind::Number;
    cell.number_ = value;
    return cell;
}

SettingsCell SettingsCell::flag(bool value)
{
    SettingsCell cell;
    cell.kind_ = Kind::Flag;
    // True is stored as -1 and false as 0, so toNumber of a flag gives -1 or 0.
    cell.number_ = value ? -1 : 0;
    return cell;
}

SettingsCell SettingsCell::text(const QString &value)
{
    SettingsCell cell;
    cell.kind_ = Kind::Text;
    cell.text_ = value;
    return cell;
}

QString SettingsCell::toText() const
{
    switch (kind_) {
    case Kind::Number:
        return QString::number(number_);
    case Kind::Flag:
        return number_ ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text:
        return text_;
    case Kind::Empty:
        break;
    }
    // An empty cell reads as an empty text.
    return {};
}

qint64 SettingsCell::toNumber() const
{
    // Numbers and flags give their stored value as it is.
    if (kind_ != Kind::Text)
        return number_;
    // Text gives its leading sign and ASCII digits, the rest ignored: " 42kg" gives 42; "kg" gives
    // 0, as does a prefix too long for qint64, since the parse fails.
    const QString t = text_.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t.at(end).isDigit() && t.at(end).unicode() < 128)
        ++end;
    return t.left(end).toLongLong();
}

SettingsTextReader::SettingsTextReader(const QByteArray &content, const AnsiCodec &codec)
    : content_(content), codec_(codec)
{
}

SettingsTextReader SettingsTextReader::fromFile(const QString &path, const AnsiCodec &codec)
{
    // An unreadable file gives a reader that fails every read, not one that reads as empty.
    ImportFile file = ReadImportFile(path, MaxSettingsFileBytes);
    if (file.result != ImportFileRead::Done) {
        SettingsTextReader reader(QByteArray(), codec);
        reader.ok_ = false;
        return reader;
    }
    return SettingsTextReader(std::move(file.bytes), codec);
}

bool SettingsTextReader::atEnd() const
{
    return pos_ >= content_.size();
}

bool SettingsTextReader::restIsBlank() const
{
    // Only blanks, tabs, CR and LF count, so a caller can check that nothing follows the last
    // value.
    for (qsizetype i = pos_; i < content_.size(); ++i) {
        const char c = content_.at(i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

bool SettingsTextReader::nextLine(QByteArray &line)
{
    // Reading past the end also clears ok_, so a short file fails like a malformed one.
    if (!ok_ || atEnd()) {
        ok_ = false;
        return false;
    }
    // A last line without a line end runs to the end; dropping a CR before the LF lets CR LF and
    // LF files read alike.
    qsizetype end = content_.indexOf('\n', pos_);
    if (end < 0)
        end = content_.size();
    line = content_.mid(pos_, end - pos_);
    if (line.endsWith('\r'))
        line.chop(1);
    pos_ = end + 1;
    return true;
}

bool SettingsTextReader::readLine(QByteArray &line)
{
    return nextLine(line);
}

bool SettingsTextReader::readNumber(qint64 &value, qint64 min, qint64 max)
{
    QByteArray line;
    if (!nextLine(line))
        return false;
    bool parsed = false;
    const qint64 v = line.trimmed().toLongLong(&parsed);
    // The whole trimmed line must be a number: "12 " reads, "12a" fails. A value out of range
    // fails the reader rather than being clamped, so readByte fails on "256".
    if (!parsed || v < min || v > max) {
        ok_ = false;
        return false;
    }
    value = v;
    return true;
}

bool SettingsTextReader::readByte(quint8 &value)
{
    qint64 v = 0;
    if (!readNumber(v, 0, 255))
        return false;
    value = quint8(v);
    return true;
}

bool SettingsTextReader::readInteger(qint16 &value)
{
    qint64 v = 0;
    if (!readNumber(v, -32768, 32767))
        return false;
    value = qint16(v);
    return true;
}

bool SettingsTextReader::readLong(qint32 &value)
{
    qint64 v = 0;
    if (!readNumber(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        return false;
    value = qint32(v);
    return true;
}

// A byte the code page cannot read decodes to a replacement character that
// no save could write; it is left out, so what was read stays savable.
QString SettingsTextReader::decode(const QByteArray &bytes)
{
    QString text = codec_.toUnicode(bytes);
    const QString unheld = codec_.UnheldCharacters(text);
    if (unheld.isEmpty())
        return text;
    lossy_ = true;
    // A surrogate pair counts as one character; each is removed wherever it occurs, and lossy_
    // tells the caller something was dropped.
    for (qsizetype i = 0; i < unheld.size();) {
        const qsizetype width = (unheld.at(i).isHighSurrogate() && i + 1 < unheld.size()) ? 2 : 1;
        text.remove(unheld.mid(i, width));
        i += width;
    }
    return text;
}

bool SettingsTextReader::readFlag(bool &value)
{
    QByteArray line;
    if (!nextLine(line))
        return false;
    line = line.trimmed();
    // The markers must match exactly after trimming, in capitals.
    if (line == "#TRUE#") {
        value = true;
        return true;
    }
    if (line == "#FALSE#") {
        value = false;
        return true;
    }
    ok_ = false;
    return false;
}

bool SettingsTextReader::readString(QString &value)
{
    QByteArray line;
    if (!nextLine(line))
        return false;
    // The quotes must be the first and last bytes of the line as read; quotes inside are kept as
    // they stand, so "a"b" reads as a"b.
    if (line.size() < 2 || !line.startsWith('"') || !line.endsWith('"')) {
        ok_ = false;
        return false;
    }
    value = decode(line.mid(1, line.size() - 2));
    return true;
}

bool SettingsTextReader::readCell(SettingsCell &value)
{
    QByteArray line;
    if (!nextLine(line))
        return false;
    const QByteArray trimmed = line.trimmed();
    // Tried in order: blank gives an empty cell, then a flag, then a quoted text, then a number;
    // any other line fails the reader.
    if (trimmed.isEmpty()) {
        value = SettingsCell();
        return true;
    }
    if (trimmed == "#TRUE#" || trimmed == "#FALSE#") {
        value = SettingsCell::flag(trimmed == "#TRUE#");
        return true;
    }
    if (line.size() >= 2 && line.startsWith('"') && line.endsWith('"')) {
        value = SettingsCell::text(decode(line.mid(1, line.size() - 2)));
        return true;
    }
    bool parsed = false;
    const qint64 number = trimmed.toLongLong(&parsed);
    if (!parsed) {
        ok_ = false;
        return false;
    }
    value = SettingsCell::number(number);
    return true;
}

SettingsTextWriter::SettingsTextWriter(const AnsiCodec &codec) : codec_(codec) {}

void SettingsTextWriter::writeNumber(qint64 value)
{
    writeLine(QByteArray::number(value));
}

void SettingsTextWriter::writeFlag(bool value)
{
    writeLine(value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"));
}

void SettingsTextWriter::writeString(const QString &value)
{
    // Characters the code page lacks are gathered here and not reported until commit.
    unheld_ += codec_.UnheldCharacters(value);
    writeLine('"' + codec_.fromUnicode(value) + '"');
}

void SettingsTextWriter::writeCell(const SettingsCell &value)
{
    switch (value.kind()) {
    case SettingsCell::Kind::Empty:
        // An empty line, which readCell reads back as an empty cell.
        writeLine(QByteArray());
        break;
    case SettingsCell::Kind::Number:
        writeNumber(value.toNumber());
        break;
    case SettingsCell::Kind::Flag:
        writeFlag(value.toFlag());
        break;
    case SettingsCell::Kind::Text:
        writeString(value.toText());
        break;
    }
}

void SettingsTextWriter::writeLine(const QByteArray &line)
{
    // CR LF after every line, the last one included.
    bytes_ += line;
    bytes_ += "\r\n";
}

bool SettingsTextWriter::commit(const QString &path, bool clearReadOnly)
{
    // A single missing character refuses the whole file, so no half-converted text is written;
    // error_ names the code page and the characters.
    if (!unheld_.isEmpty()) {
        error_ = QStringLiteral("the code page %1 has no byte for \"%2\"")
                     .arg(QString::fromLatin1(codec_.name()), unheld_);
        return false;
    }
    return writeFileAtomically(path, bytes_, &error_, clearReadOnly);
}
