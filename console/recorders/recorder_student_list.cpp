#include "recorders/recorder_student_list.h"

#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/console.h"

QStringList RecorderStudentItems(Console &console)
{
    QStringList items;
    const bool classLoaded = !console.core.CurrentClass.trimmed().isEmpty();
    for (int student = 1; student <= console.core.SeatCount; ++student) {
        if (FindSeatOfStudent(console, student) == 0)
            continue;
        QString item = QString::number(student).rightJustified(3, u' ');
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
    return (dot < 0 ? entry : entry.left(dot)).trimmed().toInt();
}
