/*
 * Builds and parses the DC1/DC2/DC3-framed text messages and their [KEY=value] fields. A reader
 * narrows a link's bytes with singleByteCharacters and finds a span with findMessage. cutMessage
 * then takes out the tag and data and consumes the buffer up to the end of the span. Writers build
 * fields with field and wrap them with writeMessage, which takes the tag texts from TagTable.
 */
#include "netbox/text_tags.h"

#include "platform/ansi_codec.h"
#include "seatmap/seat_code_value.h"

#include <algorithm>

namespace texttag {

namespace {

// A whole number with blanks around it and nothing else.
std::optional<int> wholeNumber(const QByteArray &text)
{
    // Nine digits at most, so toInt cannot overflow an int. Signs and inner blanks are refused: "
    // 12 " gives 12, while "-3" and "1234567890" give none.
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 9
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toInt();
}

QByteArray nulsAsBlanks(QByteArray value)
{
    // trimmed strips blanks but not NULs, so this stops NUL padding from spoiling the number.
    return value.replace('\0', ' ');
}

} // namespace

const TagRow &tagRow(Tag tag)
{
    // Dereferences without a check. It relies on every Tag having a row, and TagTable holds all 24
    // of them.
    return *std::find_if(TagTable.begin(), TagTable.end(), [tag](const TagRow &row) { return row.tag == tag; });
}

const TagRow *findTag(const QByteArray &text)
{
    const auto row =
        std::find_if(TagTable.begin(), TagTable.end(), [&](const TagRow &r) { return text == r.text; });
    return row == TagTable.end() ? nullptr : &*row;
}

std::optional<Span> findMessage(const QByteArray &buffer)
{
    std::optional<qsizetype> opening;
    for (qsizetype i = 0; i < buffer.size(); ++i) {
        // Each DC1 starts the candidate over. In DC1 A DC1 B DC3 the span is 2 to 4, and the stray
        // opening leaves with the cut. A DC3 before any DC1 is passed over.
        if (buffer[i] == DC1)
            opening = i;
        else if (buffer[i] == DC3 && opening)
            return Span{*opening, i};
    }
    return std::nullopt;
}

Message cutMessage(QByteArray &buffer, Span span)
{
    enum class Part { None, Tag, Data, End } part = Part::None;
    Message message;
    for (qsizetype i = span.first; i <= span.last && i < buffer.size(); ++i) {
        const char byte = buffer[i];
        if (byte == DC1)
            part = Part::Tag;
        else if (byte == DC2)
            part = Part::Data;
        else if (byte == DC3)
            part = Part::End;
        else if (part == Part::Tag)
            message.tag += byte;
        else if (part == Part::Data)
            message.data += byte;
    }
    // Also drops every byte before the span's DC1.
    buffer.remove(0, span.last + 1);
    return message;
}

std::optional<QByteArray> keyValue(const QByteArray &data, const char *key)
{
    const QByteArray opening = QByteArray(key) + '=';
    const qsizetype at = data.indexOf(opening);
    if (at < 0)
        return std::nullopt;
    // The value ends at the first "]" after the key: in [INDEX=3][FIX=0], FIX gives 0.
    const qsizetype closing = data.indexOf(']', at);
    if (closing < 0)
        return std::nullopt;
    const qsizetype from = at + opening.size();
    return data.mid(from, closing - from);
}

std::optional<int> keyNumber(const QByteArray &data, const char *key)
{
    const std::optional<QByteArray> value = keyValue(data, key);
    if (!value)
        return std::nullopt;
    return LeadingWholeNumber(QString::fromLatin1(nulsAsBlanks(*value)));
}

std::optional<LocateCode> keyLocateCode(const QByteArray &data)
{
    const std::optional<QByteArray> value = keyValue(data, "ZYL");
    if (!value)
        return std::nullopt;
    const QByteArray code = nulsAsBlanks(*value);
    // Splits at the first dash, so 3-4-5 is refused because 4-5 is not a whole number, and -1 is
    // refused because its row is empty.
    const qsizetype dash = code.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const std::optional<int> row = wholeNumber(code.left(dash));
    const std::optional<int> col = wholeNumber(code.mid(dash + 1));
    if (!row || !col)
        return std::nullopt;
    return LocateCode{*row, *col};
}

QByteArray writtenLocateCode(int row, int col)
{
    QByteArray code = QByteArray::number(row) + '-' + QByteArray::number(col);
    // 3-4 becomes "3-4 "; 12-34 stays five characters.
    if (code.size() < 4)
        code.append(4 - code.size(), ' ');
    return code;
}

QByteArray field(const char *key, const QByteArray &value)
{
    return '[' + QByteArray(key) + '=' + value + ']';
}

QByteArray field(const char *key, qint64 number)
{
    return field(key, QByteArray::number(number));
}

QByteArray writeMessage(Tag tag, const QByteArray &data)
{
    QByteArray message;
    message += DC1;
    message += tagRow(tag).text;
    // Empty data leaves out DC2, so a keep-alive is just DC1, "!", DC3.
    if (!data.isEmpty()) {
        message += DC2;
        message += data;
    }
    message += DC3;
    return message;
}

QByteArray singleByteCharacters(const AnsiCodec &codec, const QByteArray &bytes)
{
    const QString text = codec.toUnicode(bytes);
    QByteArray kept;
    kept.reserve(bytes.size());
    for (const QChar c : text) {
        // ASCII passes through unchanged. Any other character goes back to its ANSI code and is
        // kept only if that code is single-byte.
        if (c.unicode() < 0x80) {
            kept += char(c.unicode());
            continue;
        }
        const qint16 code = codec.AnsiCharCode(c);
        if (!AnsiCodec::IsDoubleByteCode(int(code)))
            kept += char(code);
    }
    return kept;
}

} // namespace texttag
