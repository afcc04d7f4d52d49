/*
 * Builds the text form of a roster and writes it to a file. Every line goes through the console's
 * codec, so the column widths count encoded bytes, and every line ends in CRLF. ExportClassText
 * takes the moment from the console's clock and hands the whole text to writeFileAtomically.
 */
#include "classes/roster_text.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "platform/settings_text.h"

#include <QFileInfo>

namespace {

constexpr int NameBytes = 12;
constexpr int NoteBytes = 8;

// The text followed by blanks up to width bytes; a longer text stays whole.
QByteArray padded(const QByteArray &text, int width)
{
    // For example "Ann" at width 12 gets nine blanks; a 14-byte name comes back unchanged and
    // pushes the later columns right.
    return text.size() >= width ? text : text + QByteArray(width - text.size(), ' ');
}

} // namespace

QByteArray FormatRosterText(Console &console, const Roster &roster, const QString &fileName,
                            const QString &className, const QDateTime &now)
{
    const AnsiCodec &codec = console.codec;
    const auto entry = [&](const char *key, const QString &value) {
        return codec.fromUnicode(console.texts.value(key).trimmed() + QStringLiteral(" : ") + value);
    };
    const QString teacher = console.core.CurrentTeacher.trimmed();
    // The empty entries become blank lines once the loop below appends CRLF.
    const QByteArray lines[] = {
        {},
        entry("MStr_FileName", QFileInfo(fileName).fileName()),
        {},
        entry("MStr_Date", now.date().toString(QStringLiteral("yyyy/MM/dd"))),
        entry("MStr_Time", now.time().toString(QStringLiteral("HH:mm:ss"))),
        entry("MStr_Teacher", teacher.isEmpty() ? QStringLiteral("Public") : teacher),
        entry("MStr_Class", className),
        {},
    };
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    for (int s = 1; s <= qBound(0, console.core.SeatCount, MaxSeats); ++s) {
        const StudentRow &student = roster[s];
        const QString name = student.Name.trimmed();
        const QString code = student.Locate.trimmed();
        // The leading "'" marks a nameless row; the import skips lines whose first field is not
        // all digits and does not count those starting with "'".
        QByteArray line = name.isEmpty() ? QByteArray("'") : QByteArray();
        line += QByteArray::number(s).rightJustified(2, ' ') + " , " + padded(codec.fromUnicode(name), NameBytes)
            + " , " + padded(codec.fromUnicode(student.Note.trimmed()), NoteBytes);
        // The separator and seat code are written only when there is a code, so other lines end in
        // the padded note.
        if (!code.isEmpty())
            line += " , " + codec.fromUnicode(code);
        text += line + "\r\n";
    }
    return text;
}

bool ExportClassText(Console &console, const Roster &roster, const QString &path, const QString &className)
{
    const QByteArray text = FormatRosterText(console, roster, path, className, console.clock().currentDateTime());
    return writeFileAtomically(path, text);
}
