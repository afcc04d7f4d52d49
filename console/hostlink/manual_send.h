#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class AnsiCodec;

// Entry types of a line of the manual send window (the type list's index).
enum ManualEntryType : int { ManualDecimal = 0, ManualHex = 1, ManualChar = 2 };

// The character a key adds to a line of that type, or nothing when the key
// is refused: decimal takes up to 3 digits, hexadecimal up to 2 of 0-9 and
// A-F (upper-cased), character anything.
std::optional<QChar> AcceptManualKey(int type, const QString &current, QChar key);
// The entry after its box is left: a single hexadecimal digit gets a
// leading 0; a decimal entry loses its leading zeros and blanks; a decimal
// above 255, which no byte can carry, is refused and the box emptied.
QString NormalizeManualEntry(int type, const QString &text);
// The byte a line sends, nothing when the entry is empty or no byte.
std::optional<quint8> ManualEntryByte(int type, const QString &text, const AnsiCodec &codec);
// The bytes of the lines (type, text) up to the first empty one; nothing
// when one of them is no byte, so a bad line never sends a wrong byte.
std::optional<QByteArray> ManualSendBytes(const std::vector<std::pair<int, QString>> &lines, const AnsiCodec &codec);

// The three receive columns, 4 characters a byte each.
struct ReceivedColumns {
    QString decimal;
    QString hex;
    QString chars;
};
void AppendReceivedBytes(ReceivedColumns &columns, const QByteArray &bytes);

// The line a navigation key moves to from line (1 to 20): Enter, Tab and
// Down go on, Up goes back, Left and Right switch columns in the same row.
int NextManualLine(int line, int qtKey);
