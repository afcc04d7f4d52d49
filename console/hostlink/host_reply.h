#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Console;

// One reply frame with every field read at its offset from the first byte; an
// offset past the end reads -1, so a short frame can never be read beyond.
class ReplyFrame {
public:
    static constexpr int CR = 13;

    explicit ReplyFrame(const QByteArray &bytes) : bytes_(bytes) {}

    int at(int offset) const { return offset >= 0 && offset < bytes_.size() ? quint8(bytes_.at(offset)) : -1; }
    // Two ASCII digits at offset and offset + 1 as a number, -1 when either
    // is not a digit.
    int twoDigits(int offset) const
    {
        const int tens = at(offset);
        const int units = at(offset + 1);
        if (tens < '0' || tens > '9' || units < '0' || units > '9')
            return -1;
        return (tens - '0') * 10 + (units - '0');
    }
    int upperAt(int offset) const
    {
        const int v = at(offset);
        return (v >= 'a' && v <= 'z') ? v - 32 : v;
    }
    // Data bytes end before the closing CR.
    int dataEnd() const { return bytes_.endsWith(char(CR)) ? int(bytes_.size()) - 1 : int(bytes_.size()); }
    // A recorder's time in seconds from offsets 4 to 7 (minutes tens and
    // units, seconds tens and units), or -1 when a digit is missing, marks
    // "no time" (10) or is out of range.
    int recorderSeconds() const
    {
        int digits[4];
        for (int i = 0; i < 4; ++i) {
            if (4 + i >= dataEnd())
                return -1;
            digits[i] = at(4 + i);
            if (digits[i] < 0 || digits[i] > 9)
                return -1;
        }
        return 600 * digits[0] + 60 * digits[1] + 10 * digits[2] + digits[3];
    }

private:
    const QByteArray &bytes_;
};

// What the host link read from one frame, handed with the frame to the
// handler of its reply mode.
struct HostReply {
    const ReplyFrame &frame;
    int mode = 0;
    // The seat that sent it (81 the teacher's box), where the frame names one.
    int seat = 0;
    // The key byte less its base: the third byte less '@' (box type 1), the
    // letter less '0' (box types 2 to 6).
    int key = 0;
    // A key frame of box types 2 to 6 that passed every check of the link:
    // its data bytes from the letter on (offsets 3 to 7), which a multiple
    // answer is read from. Empty for every other frame.
    QByteArray keys;
};

// The tooltip a reply leaves on a seat's picture: the text between blanks.
inline QString ReplyTip(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// A seat of the layout a reply may name: 1 to the seat count, at most 80.
bool ReplySeatInRange(const Console &console, int seat);
