#include "classes/roster_text.h"

#include "classes/teacher_files.h"
#include "core/console.h"
#include "core/core_state.h"
#include "platform/import_file.h"
#include "platform/text_trim.h"
#include "seatmap/check_seat_code.h"

#include <QRegularExpression>

namespace {

constexpr int NameBytes = 12;
constexpr int NoteCharacters = 8;

bool onlyDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The decimal value of a field of digits; any value above the seat range
// stays above it however many digits it has.
int studentNumber(const QString &digits)
{
    int value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > 1000)
            return 1000;
    }
    return value;
}

// The field after the comma at `after`, up to the next comma or the end of
// the line; `next` becomes that comma's place (-1 at the end).
QString fieldAfter(const QString &line, qsizetype after, qsizetype &next)
{
    next = line.indexOf(u',', after + 1);
    return line.mid(after + 1, next < 0 ? -1 : next - after - 1);
}

// Seat codes keep their digits and hyphens; in the letter form also the
// letters, so that PC numbers such as "B5" come through.
QString seatCodeCharacters(const QString &field, bool letters)
{
    QString code;
    for (const QChar c : field) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if ((c >= u'0' && c <= u'9') || c == u'-' || (letters && letter))
            code += c;
    }
    return code;
}

} // namespace

RosterImport ParseRosterText(Console &console, const QByteArray &bytes)
{
    RosterImport import;
    const int seats = qBound(0, console.core.SeatCount, MaxSeats);
    QStringList lines = DecodeImportText(console.codec, bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    int lineNo = 0;
    for (const QString &line : lines) {
        ++lineNo;
        const qsizetype first = line.indexOf(u',');
        if (TrimBlanks(line).isEmpty() || first <= 0 || !onlyDigits(TrimBlanks(line.left(first)))) {
            if (first >= 0 && !TrimBlanks(line).startsWith(u'\''))
                ++import.skipped;
            continue;
        }
        if (first == line.size() - 1)
            return {ImportNoName, lineNo, import.rows, import.skipped, {}};
        const int number = studentNumber(TrimBlanks(line.left(first)));
        if (number < 1 || number > seats)
            return {ImportNumberRange, lineNo, import.rows, import.skipped, {}};
        qsizetype second = -1;
        const QString name = CleanRosterName(fieldAfter(line, first, second));
        if (TrimBlanks(name).isEmpty())
            return {ImportBlankName, number, import.rows, import.skipped, {}};
        StudentRow &student = import.rows[number];
        if (!TrimBlanks(student.Name).isEmpty())
            return {ImportNumberTwice, number, import.rows, import.skipped, {}};
        // A name the class file could not store would come back as
        // substitutes: the teacher is told which characters, nothing is read.
        const QString unheld = console.codec.UnheldCharacters(line);
        if (!unheld.isEmpty())
            return {ImportUnheldName, number, import.rows, import.skipped, unheld};
        student.Name = TrimBlanks(console.codec.AnsiMid(name, 1, NameBytes));
        if (second < 0)
            continue;
        qsizetype third = -1;
        const QString note = fieldAfter(line, second, third);
        if (third != second + 1)
            student.Note = TrimBlanks(CleanRosterName(note)).left(NoteCharacters);
        if (third < 0)
            continue;
        student.Locate.clear();
        if (third == line.size() - 1)
            continue;
        qsizetype fourth = -1;
        QString code = seatCodeCharacters(fieldAfter(line, third, fourth), SeatCodesUseLetterForm(console));
        if (!code.isEmpty() && CheckSeatCode(console, code, false) == SeatCodeFound)
            student.Locate = code;
    }
    return import;
}

RosterImport ImportClassText(Console &console, const QString &path)
{
    const ImportFile file = ReadImportFile(path);
    switch (file.result) {
    case ImportFileRead::Done: return ParseRosterText(console, file.bytes);
    case ImportFileRead::NotRegular:
    case ImportFileRead::TooLarge: return {ImportNotAFile, 0, {}, 0, {}};
    case ImportFileRead::Unreadable: break;
    }
    return {ImportUnreadable, 0, {}, 0, {}};
}
