/*
 * Keeps the tables behind the download window and their list lines. The script table has two rows
 * per segment, teacher then students, and the seat table has one row per student number, with 0
 * for the teacher box. Every access goes through ActiveLoad, which returns the job that
 * MaterialLoadState::Active points to, or else the built-in Material job. ActiveLoadKind likewise
 * falls back to a default LoadKind whose hooks are unset. Column widths are counted in ANSI bytes
 * through console.codec. The file also resets jobs, sends segment locks and deletes the staging
 * folders.
 */
#include "usbxfer/download_tables.h"

#include "boxcmd/box_recorder_frames.h"
#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/material_catalogue.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usb_transfer.h"

namespace {

// The box number written to seat row 0; LoadSeatLineStart recognizes the teacher row by it and
// labels it "T".
constexpr int TeacherBoxNo = 81;
// Display names longer than this many bytes are cut to one byte less and
// marked with "~"; the name column is as wide as the second figure.
constexpr int ScriptNameCutBytes = 10;
constexpr int ScriptNameColumnBytes = 14;
// Width in ANSI bytes of the student-name column on seat lines.
constexpr int SeatNameColumnBytes = 12;

QLatin1StringView trackTag(ScriptTrack track)
{
    // Both tags are three characters with blanks around the letter, so ScriptLineTrack can read
    // one back as the three characters before "]".
    return track == ScriptTrack::Teacher ? QLatin1StringView(" T ") : QLatin1StringView(" S ");
}

const LoadKind MaterialKind{};

} // namespace

LoadJob &ActiveLoad(Console &console)
{
    MaterialLoadState &d = console.download;
    return d.Active ? *d.Active : d.Material;
}

const LoadJob &ActiveLoad(const Console &console)
{
    const MaterialLoadState &d = console.download;
    return d.Active ? *d.Active : d.Material;
}

const LoadKind &ActiveLoadKind(const Console &console)
{
    const LoadJob &job = ActiveLoad(console);
    return job.Kind ? *job.Kind : MaterialKind;
}

QString PadToAnsiBytes(const Console &console, const QString &text, int width)
{
    const int bytes = console.codec.AnsiByteLength(text);
    // Example: with width 14, a 9-byte text gets 5 blanks, and a text of 14 bytes or more is
    // returned uncut.
    return bytes >= width ? text : text + QString(width - bytes, QLatin1Char(' '));
}

QString ScriptDisplayName(const Console &console, const QString &fileName)
{
    QString base;
    QString extension;
    SplitFileNameAtDot(fileName, base, extension);
    // A segment taken from the teacher's box shows its number.
    if (extension == QLatin1String("VOA"))
        return QStringLiteral("No. ") + base;
    // Example: a 12-byte base is cut by AnsiMid(base, 1, 9), loses a last character whose code is
    // 32 or below, and gets "~" added.
    if (console.codec.AnsiByteLength(base) > ScriptNameCutBytes) {
        base = console.codec.AnsiMid(base, 1, ScriptNameCutBytes - 1);
        // Blanks, control characters and double-byte characters (negative
        // codes) do not end a cut name.
        if (!base.isEmpty() && console.codec.AnsiCharCode(base.back()) <= 32)
            base.chop(1);
        base += QLatin1Char('~');
    }
    return base + QLatin1Char('.') + extension;
}

int ScriptRowOf(int segment, ScriptTrack track)
{
    // Example: segment 3 uses row 5 for the teacher and row 6 for the students, so row 0 is never
    // used for a track.
    return track == ScriptTrack::Teacher ? 2 * segment - 1 : 2 * segment;
}

bool ScriptTrackChosen(const Console &console, int segment, ScriptTrack track)
{
    // An out-of-range segment counts as not chosen, which also keeps the table index in bounds.
    if (segment < 1 || segment > MaterialSegments)
        return false;
    const LoadScriptRow &row = ActiveLoad(console).LoadScriptTable[size_t(ScriptRowOf(segment, track))];
    // A selected row counts only when it is also flagged for the asked track.
    return row.Selected && (track == ScriptTrack::Teacher ? row.ForTeacher : row.ForStudents);
}

QString FormatScriptLine(const Console &console, int segment, ScriptTrack track)
{
    if (!ScriptTrackChosen(console, segment, track))
        return {};
    const LoadScriptRow &row = ActiveLoad(console).LoadScriptTable[size_t(ScriptRowOf(segment, track))];
    // Example: segment 3, Students gives " [03  S ]  ", then the name padded to 14 bytes, two
    // blanks and the title.
    const QString head = QStringLiteral(" [%1 %2]  ").arg(segment, 2, 10, QLatin1Char('0')).arg(trackTag(track));
    return head + PadToAnsiBytes(console, ScriptDisplayName(console, row.FileName), ScriptNameColumnBytes)
           + QStringLiteral("  ") + row.Title;
}

QStringList ScriptLines(const Console &console)
{
    QStringList lines;
    for (int segment = 1; segment <= MaterialSegments; ++segment) {
        for (ScriptTrack track : {ScriptTrack::Teacher, ScriptTrack::Students}) {
            const QString line = FormatScriptLine(console, segment, track);
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

int ScriptLineSegment(const QString &line)
{
    return SegmentOfListLine(line);
}

std::optional<ScriptTrack> ScriptLineTrack(const QString &line)
{
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    // At least three characters must come before "]" to hold a tag; otherwise there is no track.
    if (close < 3)
        return std::nullopt;
    const QStringView tag = QStringView(line).mid(close - 3, 3);
    for (ScriptTrack track : {ScriptTrack::Teacher, ScriptTrack::Students}) {
        if (tag == trackTag(track))
            return track;
    }
    return std::nullopt;
}

bool SelectionHasWav(const Console &console)
{
    // Every row from 1 to ScriptRows is checked, teacher rows and student rows alike. Only
    // Selected matters here, and the extension is upper-cased, so "wav" counts.
    for (int i = 1; i <= ScriptRows; ++i) {
        const LoadScriptRow &row = ActiveLoad(console).LoadScriptTable[size_t(i)];
        if (!row.Selected)
            continue;
        QString base;
        QString extension;
        SplitFileNameAtDot(row.FileName, base, extension);
        if (extension.toUpper() == QLatin1String("WAV"))
            return true;
    }
    return false;
}

void ClearScriptSelection(Console &console, int segment, bool teacher, bool students)
{
    auto &script = ActiveLoad(console).LoadScriptTable;
    // Segment 0 clears the whole table, row 0 included; any other out-of-range segment changes
    // nothing.
    if (segment == 0) {
        script.fill({});
        return;
    }
    if (segment < 1 || segment > MaterialSegments)
        return;
    if (teacher)
        script[size_t(ScriptRowOf(segment, ScriptTrack::Teacher))] = {};
    if (students)
        script[size_t(ScriptRowOf(segment, ScriptTrack::Students))] = {};
}

void CountScriptSelection(Console &console, int &teacherCount, int &studentCount)
{
    teacherCount = 0;
    studentCount = 0;
    for (int segment = 1; segment <= MaterialSegments; ++segment) {
        if (ScriptTrackChosen(console, segment, ScriptTrack::Teacher))
            ++teacherCount;
        if (ScriptTrackChosen(console, segment, ScriptTrack::Students)) {
            ++studentCount;
            // Counting also resets the lock entry of each segment the students will receive.
            // SegAdm is then saved even when nothing changed.
            console.settings.SegmentLockTable[size_t(segment)] = SegmentLock{};
        }
    }
    SaveSegAdm(console);
}

void SetLoadSeatStatus(Console &console, int studentNo, const QString &status)
{
    // Student numbers outside 0..LoadSeatRows-1 are ignored.
    if (studentNo < 0 || studentNo >= LoadSeatRows)
        return;
    LoadSeatRow &row = ActiveLoad(console).LoadSeatTable[size_t(studentNo)];
    // The whole row is reset, so counts and flags from an earlier status do not carry over.
    row = {};
    row.StudentNo = qint16(studentNo);
    if (studentNo == 0) {
        row.StudentName = console.core.CurrentTeacher.trimmed();
        row.BoxNo = TeacherBoxNo;
    } else {
        row.StudentName = console.classes.Students[size_t(studentNo)].Name;
        row.BoxNo = qint16(FindSeatOfStudent(console, studentNo));
    }
    row.DriveStatus = status;
}

QString LoadSeatLineStart(const Console &console, const LoadSeatRow &row)
{
    const QString label = row.BoxNo == TeacherBoxNo ? QStringLiteral("T") : QString::number(row.StudentNo);
    QString line = QStringLiteral("  ") + label.rightJustified(2) + QLatin1Char('.');
    // The name column appears only when a class is current.
    if (!console.core.CurrentClass.trimmed().isEmpty())
        line += QStringLiteral("  ") + PadToAnsiBytes(console, row.StudentName, SeatNameColumnBytes);
    return line;
}

QString LoadSeatRefusal(const Console &console, const LoadSeatRow &row)
{
    return QStringLiteral("  ") + row.DriveStatus + QStringLiteral(":  ") + NoBoxMarkerText(console);
}

std::optional<QString> LoadSeatLine(const Console &console, int studentNo, int pass, bool skipUnanswered)
{
    // A kind's SeatLine hook replaces this formatting completely.
    if (const auto kindLine = ActiveLoadKind(console).SeatLine)
        return kindLine(console, studentNo, pass, skipUnanswered);
    if (studentNo < 0 || studentNo >= LoadSeatRows)
        return std::nullopt;
    const LoadSeatRow &row = ActiveLoad(console).LoadSeatTable[size_t(studentNo)];
    const bool unanswered = row.DriveStatus == QLatin1String("?");
    // A BoxNo of 0 marks a row that was never set. An unanswered row, whose status is "?", is
    // dropped when skipUnanswered is set. Otherwise it shows the busy text while pass is at most
    // UsbRetryPasses, and " ?" after that.
    if (row.BoxNo == 0 || (unanswered && skipUnanswered))
        return std::nullopt;
    QString line = LoadSeatLineStart(console, row);
    if (row.NoMarker)
        return line + LoadSeatRefusal(console, row);
    const TextVariables &t = console.texts;
    if (!unanswered) {
        line += QStringLiteral("  ") + row.DriveStatus + QLatin1Char(':');
        if (row.CopyError)
            line += QStringLiteral("     ") + t.value(QStringLiteral("MStr_DiskFull")).toUpper();
        else
            line += QStringLiteral("  ") + QString::number(row.FilesCopied).leftJustified(2) + QLatin1Char(' ')
                    + (row.TracksFailed > 0 ? t.value(QStringLiteral("MStr_ConversionFailed")).toUpper()
                                            : QStringLiteral("OK"));
    } else {
        line += QString(8, QLatin1Char(' '))
                + (pass <= console.hostlink.Delays.UsbRetryPasses ? t.value(QStringLiteral("MStr_VoqBoxBusy"))
                                                                   : QStringLiteral(" ?"));
    }
    return line;
}

QStringList LoadSeatLines(const Console &console, int pass, bool skipUnanswered)
{
    QStringList lines;
    for (int studentNo = 0; studentNo < LoadSeatRows; ++studentNo) {
        if (const auto line = LoadSeatLine(console, studentNo, pass, skipUnanswered))
            lines << *line;
    }
    return lines;
}

void LockLoadedSegments(Console &console)
{
    MaterialLoadState &d = console.download;
    for (int k = 1; k <= MaterialSegments; ++k) {
        if (d.LoadedSegments[size_t(k)]) {
            // The flag is cleared before the lock is sent, so a second call sends nothing for that
            // segment.
            d.LoadedSegments[size_t(k)] = false;
            SendSegmentLock(console, k);
        }
    }
}

bool DeleteStagingFolders(Console &console)
{
    // Both deletions run before the results are combined, so a failure of the first does not skip
    // the second.
    const bool teacher = DeleteFolderTree(console.folders.TeacherLoadFolder);
    const bool students = DeleteFolderTree(console.folders.StudentLoadFolder);
    return teacher && students;
}

void ResetLoadJob(Console &console, LoadJob &job, bool keep)
{
    MaterialLoadState &d = console.download;
    job.LoadSeatTable.fill({});
    // With keep set, only the seats are cleared; the script and the student range stay.
    if (keep)
        return;
    job.LoadScriptTable.fill({});
    d.LoadSeatFrom = 1;
    // With OptOneBoxDemo the end is left blank, so the range is student 1 alone.
    d.LoadSeatTo = console.options.OptOneBoxDemo ? 0 : LastSeatedStudentNo(console);
    // A folder that stays is emptied at the next reset or run end; nothing
    // reads it meanwhile.
    DeleteStagingFolders(console);
}

void ResetLoadTables(Console &console, bool keep)
{
    // Always resets the Material job, not the one Active points to.
    ResetLoadJob(console, console.download.Material, keep);
}

void ClearLoadSeats(Console &console)
{
    ActiveLoad(console).LoadSeatTable.fill({});
}

void SetLoadSeatTo(Console &console, int seat)
{
    // Stored exactly as given; NormalizeSeatRange is not applied here.
    console.download.LoadSeatTo = seat;
}
