/*
 * Checks and converts the entries of a manual send form with 20 lines, each holding one byte as a
 * character, a hex value or a decimal value. Keys are filtered as typed, and ManualSendBytes turns
 * the lines into one frame. Received bytes are shown in decimal, hex and character columns, and
 * the arrow keys move over two columns of ten lines.
 */
#include "hostlink/manual_send.h"

#include "platform/ansi_codec.h"

#include <Qt>

std::optional<QChar> AcceptManualKey(int type, const QString &current, QChar key)
{
    if (type == ManualChar)
        return key;
    if (type == ManualHex) {
        const QChar upper = key.toUpper();
        // isDigit also accepts non-ASCII digits, which the check against 127 turns away. A hex
        // entry takes at most two characters.
        const bool hexDigit = upper.isDigit() || (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'));
        if (!hexDigit || !upper.isLetterOrNumber() || upper.unicode() > 127 || current.size() >= 2)
            return std::nullopt;
        return upper;
    }
    // Any other type takes ASCII digits, at most three.
    if (key < QLatin1Char('0') || key > QLatin1Char('9') || current.size() >= 3)
        return std::nullopt;
    return key;
}

QString NormalizeManualEntry(int type, const QString &text)
{
    // A single hex digit gets a leading zero: "A" becomes "0A".
    if (type == ManualHex)
        return text.size() == 1 ? QLatin1Char('0') + text : text;
    if (type == ManualDecimal) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return QString();
        bool ok = false;
        const int value = trimmed.toInt(&ok);
        // " 007" gives "7", while "300" or "x" give an empty string.
        return (ok && value >= 0 && value <= 255) ? QString::number(value) : QString();
    }
    return text;
}

std::optional<quint8> ManualEntryByte(int type, const QString &text, const AnsiCodec &codec)
{
    const QString entry = text.trimmed();
    if (entry.isEmpty())
        return std::nullopt;
    bool ok = false;
    if (type == ManualDecimal) {
        const int value = entry.toInt(&ok);
        return (ok && value >= 0 && value <= 255) ? std::optional<quint8>(quint8(value)) : std::nullopt;
    }
    if (type == ManualHex) {
        const int value = entry.toInt(&ok, 16);
        return (ok && value >= 0 && value <= 255) ? std::optional<quint8>(quint8(value)) : std::nullopt;
    }
    const QByteArray bytes = codec.fromUnicode(text.left(1));
    return bytes.isEmpty() ? std::nullopt : std::optional<quint8>(quint8(bytes.at(0)));
}

std::optional<QByteArray> ManualSendBytes(const std::vector<std::pair<int, QString>> &lines, const AnsiCodec &codec)
{
    QByteArray bytes;
    for (const auto &[type, text] : lines) {
        // The first empty line ends the frame, and one bad entry before it fails the whole send.
        if (text.isEmpty())
            break;
        const auto byte = ManualEntryByte(type, text, codec);
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

void AppendReceivedBytes(ReceivedColumns &columns, const QByteArray &bytes)
{
    for (const char raw : bytes) {
        const int value = quint8(raw);
        // Byte 10 adds " 10 ", "0AH " and a blank to the three columns. Each entry is four
        // characters wide, so the columns stay aligned.
        columns.decimal += QStringLiteral("%1 ").arg(value, 3);
        columns.hex += QStringLiteral("%1H ").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        const QChar shown = (value >= 32 && value <= 126) ? QChar(value) : QLatin1Char(' ');
        columns.chars += QStringLiteral("  %1 ").arg(shown);
    }
}

int NextManualLine(int line, int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Tab: return line == 20 ? 1 : line + 1;
    case Qt::Key_Up: return line == 1 ? 20 : line - 1;
    // Right from 3 goes to 13, and from 15 back to 5. Left mirrors this.
    case Qt::Key_Right: return line + 10 <= 20 ? line + 10 : line - 10;
    case Qt::Key_Left: return line - 10 >= 1 ? line - 10 : line + 10;
    default: return line;
    }
}
