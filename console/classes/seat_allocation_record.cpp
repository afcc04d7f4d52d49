/*
 * Builds and writes the seat allocation record of the loaded class. It holds a heading of file
 * name, date, time, teacher and class, then a column heading underlined with dashes, then one line
 * per student with number, name, note and, when found, seat position. Text is encoded by the
 * console's codec before widths are measured, so columns line up in bytes.
 * WriteSeatAllocationRecord writes only with a class loaded and OptSchoolNoCall set, and returns
 * the file name or an empty string.
 */
#include "classes/class_lists.h"
#include "classes/roll_call.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/text_variables.h"

#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"

#include <QList>

namespace {

// A column of the record: its text followed by blanks up to width bytes; a
// text that fills it or more is written whole and keeps one blank.
QByteArray column(const QByteArray &text, int width)
{
    // Example: "Ann" at width 8 gets five blanks; a 10-byte text at width 8 gets one.
    if (text.size() > width)
        return text + ' ';
    return text + QByteArray(width - text.size(), ' ');
}

QString orPublic(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Public") : trimmed;
}

} // namespace

QByteArray FormatSeatAllocationRecord(Console &console, const QString &fileName, const QDateTime &now)
{
    const AnsiCodec &codec = console.codec;
    const auto label = [&](const char *key) { return console.texts.value(key).trimmed(); };
    const auto bytes = [&](const QString &text) { return codec.fromUnicode(text); };
    const ClassState &c = console.classes;
    const int seats = qBound(0, console.core.SeatCount, MaxSeats);

    const QByteArray heads[4] = {bytes(label("MStr_SiteNo")), bytes(label("MStr_Name")),
                                 bytes(label("MStr_StudentNo")), bytes(label("MStr_Locate"))};
    // The name column is as wide as the widest encoded name or its heading, plus three blanks; the
    // student-number column is at least 8 bytes plus three.
    int nameWidth = int(heads[1].size());
    for (int s = 1; s <= seats; ++s)
        nameWidth = qMax(nameWidth, int(bytes(c.Students[s].Name.trimmed()).size()));
    const int widths[4] = {int(heads[0].size()) + 3, nameWidth + 3, qMax(int(heads[2].size()), 8) + 3,
                           int(heads[3].size()) + 3};

    QList<QByteArray> lines;
    const auto entry = [&](const char *key, const QString &value) {
        lines.append(bytes(QStringLiteral("* ") + label(key) + QStringLiteral(" : ") + value));
    };
    lines.append(QByteArray());
    entry("MStr_FileName", fileName);
    lines.append(QByteArray());
    entry("MStr_Date", now.date().toString(QStringLiteral("yyyy/MM/dd")));
    entry("MStr_Time", now.time().toString(QStringLiteral("HH:mm:ss")));
    lines.append(QByteArray());
    entry("MStr_Teacher", orPublic(console.core.CurrentTeacher));
    entry("MStr_Class", orPublic(console.core.CurrentClass));
    lines.append(QByteArray());
    lines.append(QByteArray());
    lines.append(QByteArray());
    QByteArray headLine;
    for (int i = 0; i < 4; ++i)
        headLine += column(heads[i], widths[i]);
    lines.append(headLine);
    // The dash line is exactly as long as the heading line.
    lines.append(QByteArray(headLine.size(), '-'));

    // The lines run to LastStudentNoInClass, not to the seat count.
    const int last = LastStudentNoInClass(console);
    for (int s = 1; s <= last; ++s) {
        const StudentRow &student = c.Students[s];
        const QString note = student.Note.trimmed();
        QByteArray line = column(bytes(QStringLiteral("%1").arg(s, 3)), widths[0])
            + column(bytes(student.Name.trimmed()), widths[1]) + column(bytes(note), widths[2]);
        // The note serves as login id; the seat column is written only when it names a student who
        // has a seat.
        const int loginStudent = note.isEmpty() ? 0 : FindStudentByLoginId(console, note);
        const int seat = loginStudent > 0 ? FindSeatOfStudent(console, loginStudent) : 0;
        if (seat > 0) {
            const SeatLocateRow &locate = console.seats.SeatLocate[seat];
            // The row right-aligned in two places, a hyphen, then the column: row "3", column "5"
            // give " 3-5".
            line += bytes(QStringLiteral("%1-%2").arg(locate.Row.trimmed(), 2).arg(locate.Col.trimmed()));
        }
        lines.append(line);
    }
    QByteArray record;
    for (const QByteArray &line : lines)
        record += line + "\r\n";
    return record;
}

QString WriteSeatAllocationRecord(Console &console)
{
    // Empty is returned both when nothing is written and when writing fails.
    if (console.core.CurrentClass.trimmed().isEmpty() || !console.options.OptSchoolNoCall)
        return {};
    // One moment names the file and dates its heading.
    const QDateTime now = console.clock().currentDateTime();
    const QString fileName = MakeReportFileName(console, 2, now) + QStringLiteral(".txt");
    const QByteArray record = FormatSeatAllocationRecord(console, fileName, now);
    // The file goes into SiteInfoFolder; only its name is returned.
    if (!writeFileAtomically(joinPath(console.folders.SiteInfoFolder, fileName), record))
        return {};
    return fileName;
}
