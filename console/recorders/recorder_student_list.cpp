/*
 * Builds and reads back the entries of the recorder windows' student and booth lists. Entries are
 * sorted as plain text, and the three-character right alignment makes that order numeric for
 * numbers up to 999. The two parse functions turn a chosen entry back into a student number or a
 * seat.
 */
#include "recorders/recorder_student_list.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"

QStringList RecorderStudentItems(Console &console)
{
    QStringList items;
    const bool classLoaded = !console.core.CurrentClass.trimmed().isEmpty();
    for (int student = 1; student <= console.core.SeatCount; ++student) {
        // A student with no seat is left out, so gaps in the numbering are possible.
        if (FindSeatOfStudent(console, student) == 0)
            continue;
        QString item = QString::number(student).rightJustified(3, u' ');
        // Without a class the entry is the number alone, which RecorderStudentNumber reads back
        // whole because it has no dot.
        if (classLoaded)
            item += QStringLiteral(". ") + console.classes.Students[size_t(student)].Name.trimmed();
        items << item;
    }
    items.sort();
    return items;
}

int RecorderStudentNumber(const QString &entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    // For example, " 12. X" gives 12. Text that is not a number gives 0.
    return (dot < 0 ? entry : entry.left(dot)).trimmed().toInt();
}

QStringList RecorderBoothItems(Console &console)
{
    QStringList items;
    const auto &booths = console.settings.SeatBoothTable;
    // The bound on booths.size() keeps a SeatCount larger than the table from reading past its
    // end.
    for (int seat = 1; seat <= console.core.SeatCount && seat < int(booths.size()); ++seat) {
        if (booths[size_t(seat)] >= 1)
            items << QString::number(booths[size_t(seat)] - 1).rightJustified(3, u' ');
    }
    items.sort();
    return items;
}

int RecorderBoothSeat(Console &console, const QString &entry)
{
    bool number = false;
    // For example, the entry "  3" is booth 3 and matches the table value 4.
    const int booth = entry.trimmed().toInt(&number);
    if (!number || booth < 0)
        return 0;
    const auto &booths = console.settings.SeatBoothTable;
    for (int seat = 1; seat <= console.core.SeatCount && seat < int(booths.size()); ++seat) {
        if (booths[size_t(seat)] == booth + 1)
            return seat;
    }
    return 0;
}
