/*
 * Keeps the open collection's per-student table and turns it into the lines of the collection
 * window's status list. SetSubmitSeatStatus fills a row, ResetSubmitJob empties the rows and,
 * unless asked to keep it, sets the choice back to its defaults. ShowSubmitRows walks rows 1 to
 * MaxSeats, skips rows with no student number, and either rebuilds the window's view or adds to
 * it, then redraws. The table is always reached through ActiveCollection, so every function here
 * works on whichever collection is open.
 */
#include "usbxfer/submit_table.h"

#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// Names are shown in a column of 20 bytes of the code page.
constexpr int NameColumnBytes = 20;

// Pads with blanks on the left up to width. A longer number is not cut: 123 at width 2 stays
// "123".
QString rightAligned(int number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char(' '));
}

} // namespace

// Works in bytes of the console's code page, not in characters, because the lists are laid out in
// byte columns. After a cut the padding is measured again, and qMax keeps it from going below
// zero.
QString NameColumn(const Console &console, const QString &name, int bytes)
{
    const AnsiCodec &codec = console.codec;
    QString shown = name;
    if (codec.AnsiByteLength(shown) > bytes)
        shown = codec.AnsiMid(shown, 1, bytes - 1) + QLatin1Char('_');
    const int padding = bytes - codec.AnsiByteLength(shown);
    return shown + QString(qMax(0, padding), QLatin1Char(' '));
}

QString MakeSubmitFolderName(const QString &className, const QDate &today)
{
    QString name = className.trimmed();
    // The name is trimmed first, so a name of blanks also becomes "Public".
    if (name.isEmpty())
        name = QStringLiteral("Public");
    return QStringLiteral("%1(%2-%3-%4)").arg(name).arg(today.year()).arg(today.month()).arg(today.day());
}

// The date comes from the console's clock and the class from the one in use.
QString MakeSubmitFolderName(Console &console)
{
    return MakeSubmitFolderName(console.core.CurrentClass, console.clock().currentDateTime().date());
}

void ResetSubmitState(Console &console, bool keep)
{
    ResetSubmitJob(console, ActiveCollection(console.usbxfer), keep);
}

void ResetSubmitJob(Console &console, SubmitJob &job, bool keep)
{
    job.SubmitSeatTable.fill(SubmitSeatRow{});
    for (auto &flags : job.SubmitItemFlags)
        flags.fill(false);
    job.SubmitScanOrder.fill(0);
    // With keep, only the run's rows are cleared; the students, segments and folder that were
    // chosen stay for the next start.
    if (keep)
        return;
    SubmitChoice &choice = job.Submit;
    choice.SeatFirst = 1;
    choice.SeatLast = console.options.OptOneBoxDemo ? 0 : LastSeatedStudentNo(console);
    choice.SegFirst = choice.SegLast = 0;
    choice.SegList.fill(0);
    choice.FolderName = MakeSubmitFolderName(console);
}

// A student outside 1 to MaxSeats is ignored without a word, so the index stays inside the table.
// FilesCollected goes back to 0, so setting a status again drops the row's count.
void SetSubmitSeatStatus(Console &console, int student, const QString &status)
{
    if (student < 1 || student > MaxSeats)
        return;
    SubmitSeatRow &row = ActiveCollection(console.usbxfer).SubmitSeatTable[size_t(student)];
    row.StudentNo = student;
    row.StudentName = console.classes.Students[size_t(student)].Name;
    // The seat is looked up now, so the row keeps the seat of the moment it was set.
    row.BoxNo = FindSeatOfStudent(console, student);
    row.DriveStatus = status;
    row.FilesCollected = 0;
}

// The test is on the console's current class, not on the row. With no class loaded there is no
// name column: student 3 gives just "  3.".
QString SubmitLineStart(const Console &console, const SubmitSeatRow &row)
{
    QString line = QLatin1Char(' ') + rightAligned(row.StudentNo, 2) + QLatin1Char('.');
    if (!console.core.CurrentClass.trimmed().isEmpty())
        line += QLatin1Char(' ') + NameColumn(console, row.StudentName, NameColumnBytes) + QLatin1Char(' ');
    return line;
}

QString SubmitStatusLine(const Console &console, const SubmitSeatRow &row, int pass, bool onlyDone)
{
    // Only a status of exactly "?" means unanswered. Any other status is taken as a drive letter:
    // "E" with 4 files gives the start, then " E:  4 OK".
    const bool unanswered = row.DriveStatus == QLatin1String("?");
    if (onlyDone && (unanswered || row.FilesCollected == 0))
        return QString();
    const QString line = SubmitLineStart(console, row);
    if (!unanswered)
        return line + QLatin1Char(' ') + row.DriveStatus + QStringLiteral(": ") + rightAligned(row.FilesCollected, 2)
            + QStringLiteral(" OK");
    // Passes count from 1. With 3 retry passes, pass 4 is past the last one and shows " ?" instead
    // of the busy text.
    const bool lastPassOver = pass > console.hostlink.Delays.UsbRetryPasses;
    return line + QStringLiteral("      ") + (lastPassOver ? QStringLiteral(" ?") : console.texts.value("MStr_VoqBoxBusy"));
}

void ShowSubmitStatusList(Console &console, int student, int pass, bool onlyDone)
{
    ShowSubmitRows(console, student,
                   [&](const SubmitSeatRow &row) { return SubmitStatusLine(console, row, pass, onlyDone); });
}

void ShowSubmitRows(Console &console, int student, const std::function<QString(const SubmitSeatRow &)> &line)
{
    UsbXferState &x = console.usbxfer;
    // Student 0 empties the list and lists every row. Any other number adds just that row's line
    // to the end, with no clearing.
    if (student == 0)
        ActiveCollection(x).SubmitView.Lines.clear();
    const int first = student == 0 ? 1 : student;
    const int last = student == 0 ? MaxSeats : student;
    // The bounds in the loop stop a student number out of range from indexing the table; then
    // nothing is listed, but the window is still redrawn.
    for (int n = first; n <= last && n >= 1 && n <= MaxSeats; ++n) {
        const SubmitSeatRow &row = ActiveCollection(x).SubmitSeatTable[size_t(n)];
        if (row.StudentNo == 0)
            continue;
        const QString text = line(row);
        if (!text.isEmpty())
            ActiveCollection(x).SubmitView.Lines << text;
    }
    RedrawSubmitWork(console);
}

void SetSubmitLastSeat(Console &console, int seat)
{
    ActiveCollection(console.usbxfer).Submit.SeatLast = seat;
}
