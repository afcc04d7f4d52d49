/*
 * Builds the course-work download's text lines and checks from the AccDownload job tables, and
 * sends the segment marks to the boxes. Script lines are listed in segment order, with the
 * teacher's line before the student's for each segment. Each line starts "[ nn ]" so that
 * AccFileLineNumber can recover the segment. AccLoadKind hooks AccJobLine and the mark sending
 * into the generic load job.
 */
#include "coursework/acc_download_job.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "coursework/acc_segments.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/load_staging.h"
#include "usbxfer/material_load_state.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The width in ANSI bytes that a file name is right-aligned to in a script line.
constexpr int NameColumnBytes = 14;
// A file n is marked on the boxes as this byte plus n.
constexpr int SegmentMarkBase = 100;

const LoadJob &accJob(const Console &console)
{
    return console.coursework.AccDownload;
}

ScriptTrack trackOf(AccEntryKind kind)
{
    return kind == AccEntryKind::Teacher ? ScriptTrack::Teacher : ScriptTrack::Students;
}

void sendSegmentMarks(Console &console)
{
    SendAccSegmentMarks(console);
}

} // namespace

const LoadKind AccLoadKind{"MStr_StuffMakeItem(7)", "AccScanTeacherFileForm", true, AccJobLine, sendSegmentMarks};

QString FormatAccFileLine(const Console &console, int n, AccEntryKind kind)
{
    if (n < 1 || n > MaterialSegments)
        return {};
    const ScriptTrack track = trackOf(kind);
    const LoadScriptRow &row = accJob(console).LoadScriptTable[size_t(ScriptRowOf(n, track))];
    if (!row.Selected || !(track == ScriptTrack::Teacher ? row.ForTeacher : row.ForStudents))
        return {};
    const QString name = ScriptDisplayName(console, row.FileName);
    const int bytes = console.codec.AnsiByteLength(name);
    // Padding counts ANSI bytes, not characters. A 10-byte name gets 4 spaces, and a name of 14
    // bytes or more is neither padded nor cut.
    const QString filled = bytes >= NameColumnBytes ? name : QString(NameColumnBytes - bytes, QLatin1Char(' ')) + name;
    // Segment 3 prints as "[ 03 ]   ".
    return QStringLiteral("[ %1 ]   ").arg(n, 2, 10, QLatin1Char('0')) + filled + QStringLiteral("  ") + row.Title;
}

QStringList AccFileLines(const Console &console)
{
    QStringList lines;
    for (int n = 1; n <= MaterialSegments; ++n) {
        for (AccEntryKind kind : {AccEntryKind::Teacher, AccEntryKind::Student}) {
            const QString line = FormatAccFileLine(console, n, kind);
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

int AccFileLineNumber(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    if (open < 0 || close <= open)
        return 0;
    // Spaces inside the brackets are dropped before the number is read, so "[ 07 ]   x" gives 7. A
    // line with no brackets, or with "]" not after "[", gives 0.
    return line.mid(open + 1, close - open - 1).remove(QLatin1Char(' ')).toInt();
}

std::optional<QString> AccJobLine(const Console &console, int rowNo, int pass, bool skipUnanswered)
{
    if (rowNo < 0 || rowNo >= LoadSeatRows)
        return std::nullopt;
    const LoadSeatRow &row = accJob(console).LoadSeatTable[size_t(rowNo)];
    const bool unanswered = row.DriveStatus == QLatin1String("?");
    if (row.BoxNo == 0 || (unanswered && skipUnanswered))
        return std::nullopt;
    QString line = LoadSeatLineStart(console, row);
    if (row.NoMarker)
        return line + LoadSeatRefusal(console, row);
    const TextVariables &t = console.texts;
    // An unanswered box shows the busy text until pass exceeds UsbRetryPasses. With UsbRetryPasses
    // 3, passes 1 to 3 show the busy text and pass 4 shows " ?".
    if (unanswered)
        return line + QString(8, QLatin1Char(' '))
               + (pass > console.hostlink.Delays.UsbRetryPasses ? QStringLiteral(" ?") : t.value("MStr_VoqBoxBusy"));
    line += QStringLiteral("  ") + row.DriveStatus + QLatin1Char(':');
    if (row.CopyError)
        return line + QStringLiteral("   ") + t.value("MStr_DiskFull").toUpper();
    // The copy count is right-justified to two places, so 5 shows as " 5 OK".
    return line + QStringLiteral("  ") + QString::number(row.FilesCopied).rightJustified(2) + QStringLiteral(" OK");
}

QString AccAdditionRefusal(const Console &console, const ScriptAddition &addition)
{
    if (addition.segment < 1 || addition.segment > MaterialSegments)
        return QStringLiteral("MStr_SegmentNoSelect");
    QString base;
    QString extension;
    SplitFileNameAtDot(QFileInfo(addition.sourcePath).fileName(), base, extension);
    // Only the case-folded extension is checked: "a.mp3" passes and "a.ogg" is refused. Refusals
    // are text keys, and an empty result means the addition is accepted.
    extension = extension.toUpper();
    if (extension != QLatin1String("MP3") && extension != QLatin1String("WAV"))
        return QStringLiteral("MStr_AcceptWavMp3Kind");
    // The segment file is derived from the local path of the source, and it must exist as a
    // regular file.
    if (!QFileInfo(AccSegmentFilePath(console.folders.drives.toLocalPath(addition.sourcePath))).isFile())
        return QStringLiteral("MStr_AB_MarkerFileNoFound");
    return {};
}

void SendAccSegmentMarks(Console &console)
{
    const LoadJob &job = accJob(console);
    {
        // The braces close the command sequence around every mark before EndLogLine runs.
        CommandSequence sequence(console);
        for (int n = 1; n <= MaterialSegments; ++n) {
            if (job.StudentFileList[size_t(n)].Path.trimmed().isEmpty())
                continue;
            ClearCommandBuffer(console);
            // File n is marked SegmentMarkBase + n, so file 5 is marked 105. A segment with a
            // blank student path sends nothing.
            SetBoxCommandBytes(console, QStringLiteral("e"), quint8('A'), quint8(SegmentMarkBase + n), 0, false);
            SendBoxCommand(console, 0);
        }
    }
    EndLogLine(console);
}

void ResetAccJobTable(Console &console, bool keep)
{
    ResetLoadJob(console, console.coursework.AccDownload, keep);
}
