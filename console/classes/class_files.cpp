/*
 * Reads, writes and deletes class roster files. Each file is <class>.Class in a per-teacher folder
 * under ClassFolder, with Public used for a blank teacher. A roster row holds four text cells
 * (name, locate, note, extra) for one seat, written in seat order for SeatCount rows.
 * LoadClassList reads the roster into the class state and, when GetPcNoLimit is false, copies each
 * row's locate into PcNoSnapshot.
 */
#include "classes/class_state.h"
#include "classes/teacher_files.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_files_io.h"
#include "panel/button_panel.h"
#include "platform/program_folder.h"
#include "platform/text_trim.h"
#include "seatmap/seatmap_state.h"

QString CleanRosterName(QString name)
{
    const QChar tab(u'\t');
    // Each pass drops at most one leading and one trailing tab, and stops once the name no longer
    // ends in a tab. So "\tAnn\t" becomes "Ann".
    while (!TrimBlanks(name).isEmpty()) {
        if (name.front() == tab)
            name.remove(0, 1);
        if (name.isEmpty() || name.back() != tab)
            break;
        name.chop(1);
    }
    return name;
}

QString ClassListPath(const Console &console, const QString &teacher, const QString &className)
{
    QString folder = teacher.trimmed();
    if (folder.isEmpty())
        folder = QStringLiteral("Public");
    // A teacher or class name that is not a safe file-name part gives an empty path, which each
    // caller here treats as no file.
    if (!IsSafeFileNamePart(folder) || !IsSafeFileNamePart(className))
        return {};
    return joinPath(joinPath(console.folders.ClassFolder, folder), className + QLatin1String(".Class"));
}

void ReadClassFile(Console &console, const QString &teacher, const QString &className, Roster &roster)
{
    const int n = console.core.SeatCount;
    // Rows are cleared first, so a short or unreadable file leaves blanks rather than the previous
    // class.
    for (int row = 1; row <= n; ++row)
        roster[size_t(row)] = {};
    const QString path = ClassListPath(console, teacher, className);
    if (className.isEmpty() || path.isEmpty())
        return;
    // A class may have fewer students than the lab has seats (a 64-seat
    // class in an 80-seat lab): a file that ends early fills the rows it
    // holds. Only a file that cannot be read as a roster is damaged.
    ParLoad io(console, path);
    for (int row = 1; row <= n && io.ok() && !io.atEnd(); ++row) {
        StudentRow &student = roster[size_t(row)];
        QString *cells[4] = {&student.Name, &student.Locate, &student.Note, &student.Extra};
        // Cells are read in the same order WriteClassFile writes them.
        for (int i = 0; i < 4 && !io.atEnd(); ++i) {
            QString text;
            io(text);
            if (!io.ok())
                break;
            *cells[i] = TrimBlanks(i == 0 ? CleanRosterName(text) : text);
        }
    }
    if (!io.ok())
        NoteIncompleteRead(console, path);
}

void LoadClassList(Console &console, const QString &teacher, const QString &className, bool clearOnly)
{
    ClassState &c = console.classes;
    const int n = console.core.SeatCount;
    // With clearOnly, the empty class name makes ReadClassFile only clear the rows.
    ReadClassFile(console, teacher, clearOnly ? QString() : className, c.Students);
    if (!GetPcNoLimit(console)) {
        for (int row = 1; row <= n; ++row)
            console.seatmap.PcNoSnapshot[size_t(row)] = c.Students[size_t(row)].Locate;
    }
}

bool WriteClassFile(Console &console, const QString &teacher, const QString &className, const Roster &roster)
{
    const QString path = ClassListPath(console, teacher, className);
    if (path.isEmpty())
        return false;
    return savePar(console, path, [&](ParSave &io) {
        for (int row = 1; row <= console.core.SeatCount; ++row) {
            const StudentRow &s = roster[size_t(row)];
            io(s.Name);
            io(s.Locate);
            io(s.Note);
            io(s.Extra);
        }
    });
}

void DeleteClassFile(Console &console, const QString &teacher, const QString &className)
{
    const QString path = ClassListPath(console, teacher, className);
    if (!path.isEmpty())
        ShellDeleteFile(path);
}
