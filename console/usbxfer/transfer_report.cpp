/*
 * Writes the plain-text logs of USB transfer runs and keeps the index that names each kind's
 * current log file and counts its runs. Both kinds share every path: LogKind holds member pointers
 * into UsbXferState, and kindOf picks the Turnin or Download set. WriteTransferReport turns an
 * event into lines with eventLines, appends them through appendLines, switches to a fresh file
 * name once the run count reaches ReportRunsPerFile, and then calls SaveUsbReportIndex.
 * LoadUsbReportIndex sets the names, the counts and UsbReportIndexOnDisk, which SaveUsbReportIndex
 * compares against to skip writes that change nothing.
 */
#include "usbxfer/transfer_report.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_caption.h"
#include "core/settings_file_names.h"
#include "core/settings_files_io.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "platform/program_folder.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// For each log kind: its subfolder, its file-name prefix, and member pointers to that kind's base
// name, run count, failure counts and refusal flags in UsbXferState, so one code path reaches
// either set through s.*kind.member.
struct LogKind {
    const char *folder;
    const char *baseName;
    QString UsbXferState::*base;
    qint16 UsbXferState::*count;
    std::array<qint16, 81> UsbXferState::*failures;
    std::array<bool, 81> UsbXferState::*refusals;
};

constexpr LogKind TurninKind{"Turnin", "TurninReport", &UsbXferState::TurninReportBase,
                             &UsbXferState::TurninReportCount, &UsbXferState::TurninSeatStatus,
                             &UsbXferState::TurninSeatRefused};
constexpr LogKind DownloadKind{"Download", "DownloadReport", &UsbXferState::DownloadReportBase,
                               &UsbXferState::DownloadReportCount, &UsbXferState::DownloadSeatStatus,
                               &UsbXferState::DownloadSeatRefused};

const LogKind &kindOf(TransferLog log)
{
    return log == TransferLog::Turnin ? TurninKind : DownloadKind;
}

// The kind's prefix followed by MakeTimestampSuffix, so a new name differs only when the console's
// clock has moved on by at least a second.
QString freshBase(Console &console, const LogKind &kind)
{
    return QLatin1String(kind.baseName) + MakeTimestampSuffix(console);
}

QString reportFolder(const Console &console, const LogKind &kind)
{
    return joinPath(console.folders.ReportFolder, QLatin1String(kind.folder));
}

QString dateText(Console &console)
{
    return console.clock().currentDateTime().date().toString(QStringLiteral("yyyy/M/d"));
}

QString timeText(Console &console)
{
    return console.clock().currentDateTime().time().toString(QStringLiteral("HH:mm:ss"));
}

QString labelled(const Console &console, const char *key, qint64 value)
{
    return console.texts.value(key) + QStringLiteral(" = ") + QString::number(value);
}

// Download logs only firstSegment. A turn-in range other than (0, 0) gives "a - b". Otherwise the
// non-blank single texts are joined: " 3 ", "" and "5 " give "3 , 5 , ", which is trimmed to "3 ,
// 5 ," and chopped to "3 , 5 ".
QString segmentLine(const Console &console, TransferLog log, const TransferRunRange &range)
{
    const QString label = console.texts.value("MStr_SegNo") + QStringLiteral(": ");
    if (log == TransferLog::Download)
        return label + QString::number(range.firstSegment);
    if (range.firstSegment != 0 || range.lastSegment != 0)
        return label + QString::number(range.firstSegment) + QStringLiteral(" - ")
               + QString::number(range.lastSegment);
    QString list;
    for (const QString &text : range.singleSegments) {
        // The boxes' texts are padded; the log names the bare numbers.
        if (!text.trimmed().isEmpty())
            list += text.trimmed() + QStringLiteral(" , ");
    }
    list = list.trimmed();
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    return label + list;
}

// The record is a blank line, "[ count ]", the date with the program version, a blank, the seven
// labelled link delays, a blank, the students and the segment line. The students read "a - b", or
// just "a" when lastStudent is 0.
QStringList runStartLines(Console &console, TransferLog log, qint16 count, const TransferRunRange &range)
{
    const LinkDelays &d = console.hostlink.Delays;
    QString students = console.texts.value("MStr_SiteNo") + QStringLiteral(": ") + QString::number(range.firstStudent);
    if (range.lastStudent > 0)
        students += QStringLiteral(" - ") + QString::number(range.lastStudent);
    return {
        QString(),
        QStringLiteral("[ ") + QString::number(count) + QStringLiteral(" ]  "),
        dateText(console) + QStringLiteral("   V") + GetProgramVersion(),
        QString(),
        labelled(console, "MStr_UsbTryConnectTimeOut", d.UsbDriveWait),
        labelled(console, "MStr_UsbOnLine", d.UsbSettleDelay),
        labelled(console, "MStr_OneFileCopyOk", d.UsbFileDelay),
        labelled(console, "MStr_OneFileConvertOk", d.UsbConvertDelay),
        labelled(console, "MStr_OneStudentExportOk", d.UsbCollectDelay),
        labelled(console, "MStr_OneStudentImportOk", d.UsbCopyDelay),
        labelled(console, "MStr_UsbOffLine", d.UsbUnlinkDelay),
        QString(),
        students,
        segmentLine(console, log, range),
    };
}

QStringList eventLines(Console &console, TransferLog log, int event, const TransferRunRange &range)
{
    UsbXferState &s = console.usbxfer;
    const LogKind &kind = kindOf(log);
    switch (event) {
    case RunStartEvent: {
        // The count is a reference into UsbXferState, so 41 becomes 42 there and the record reads
        // "[ 42 ]". SaveUsbReportIndex then sees the change.
        qint16 &count = s.*kind.count;
        count = qint16(count + 1);
        return runStartLines(console, log, count, range);
    }
    case RepeatStartEvent: {
        // The round shows as SubmitRound + 1 of SubmitRepeatCount, so round 0 of 3 reads "[ 1/3
        // ]". The failure counts and refusal flags are then cleared, so RepeatEndEvent reports
        // only this repeat.
        const QStringList lines{QString(),
                                QStringLiteral("[ ") + QString::number(s.SubmitRound + 1) + QLatin1Char('/')
                                    + QString::number(s.SubmitRepeatCount) + QStringLiteral(" ]     ")
                                    + timeText(console),
                                QString()};
        (s.*kind.failures).fill(0);
        (s.*kind.refusals).fill(false);
        return lines;
    }
    case RepeatEndEvent: {
        QStringList lines{QString()};
        const auto &failures = s.*kind.failures;
        // Only student numbers 1 to 80 are listed; entry 0 never is. For example, failures[7] = 2
        // with refusals[7] set gives "7.   ", then NoBoxMarkerText, then " ( 2 ) ". Without the
        // flag the marker is "?".
        for (int i = 1; i <= 80; ++i) {
            if (failures[size_t(i)] > 0)
                lines << QString::number(i) + QStringLiteral(".   ")
                             + ((s.*kind.refusals)[size_t(i)] ? NoBoxMarkerText(console) : QStringLiteral("?"))
                             + QStringLiteral(" ( ") + QString::number(failures[size_t(i)]) + QStringLiteral(" ) ");
        }
        return lines;
    }
    case HubResetEvent:
        return {QStringLiteral("HUB POWER RESET")};
    case RunEndEvent:
        return {QString(), QString(58, QLatin1Char('-'))};
    default:
        return {};
    }
}

// Each line is encoded with the console's codec and ended with CR LF, and all bytes go out in one
// write. The result is true only when the file opened, every byte was written and the flush
// succeeded.
bool appendLines(const Console &console, const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += console.codec.fromUnicode(line) + "\r\n";
    MakeFileWritable(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

QString MakeTimestampSuffix(Console &console)
{
    const QDateTime now = console.clock().currentDateTime();
    return QLatin1Char('(') + now.date().toString(QStringLiteral("yyyy-M-d")) + QLatin1Char(' ')
           + now.time().toString(QStringLiteral("HHmmss")) + QStringLiteral(").txt");
}

// Fresh names and zero counts come first, so anything the index file lacks keeps them. The counts
// are read straight into the state; the names go into locals that are checked afterwards.
void LoadUsbReportIndex(Console &console)
{
    UsbXferState &s = console.usbxfer;
    s.TurninReportBase = freshBase(console, TurninKind);
    s.TurninReportCount = 0;
    s.DownloadReportBase = freshBase(console, DownloadKind);
    s.DownloadReportCount = 0;
    // The names become file names below the Report folder: one that is
    // not a plain file name keeps the fresh one.
    QString turnin = s.TurninReportBase;
    QString download = s.DownloadReportBase;
    ParLoad io(console, console.parPath(QLatin1String(UsbReportIndexFile)));
    io(turnin);
    io(s.TurninReportCount);
    io(download);
    io(s.DownloadReportCount);
    // UsbReportIndexOnDisk is set only when the whole file read intact, and it holds the names as
    // read. A rejected name therefore differs from the state's fresh one, and the next
    // SaveUsbReportIndex rewrites the file.
    s.UsbReportIndexOnDisk.reset();
    if (io.intact())
        s.UsbReportIndexOnDisk = UsbReportIndexValues{turnin, s.TurninReportCount, download, s.DownloadReportCount};
    if (IsSafeFileNamePart(turnin))
        s.TurninReportBase = turnin;
    if (IsSafeFileNamePart(download))
        s.DownloadReportBase = download;
}

bool SaveUsbReportIndex(Console &console)
{
    UsbXferState &s = console.usbxfer;
    const UsbReportIndexValues now{s.TurninReportBase, s.TurninReportCount, s.DownloadReportBase,
                                   s.DownloadReportCount};
    // Nothing is written when the values match the last ones read or written.
    if (s.UsbReportIndexOnDisk == now)
        return true;
    ParSave io(console);
    io(s.TurninReportBase);
    io(s.TurninReportCount);
    io(s.DownloadReportBase);
    io(s.DownloadReportCount);
    if (!io.commit(console.parPath(QLatin1String(UsbReportIndexFile))))
        return false;
    // This is recorded only after a successful commit, so a failed write is tried again on the
    // next call.
    s.UsbReportIndexOnDisk = now;
    return true;
}

QString TransferReportPath(const Console &console, TransferLog log)
{
    const LogKind &kind = kindOf(log);
    return joinPath(reportFolder(console, kind), console.usbxfer.*kind.base);
}

std::array<qint16, 81> &TransferFailureCounts(Console &console, TransferLog log)
{
    return console.usbxfer.*kindOf(log).failures;
}

std::array<bool, 81> &TransferRefusals(Console &console, TransferLog log)
{
    return console.usbxfer.*kindOf(log).refusals;
}

void WriteTransferReport(Console &console, TransferLog log, int event, const TransferRunRange &range)
{
    UsbXferState &s = console.usbxfer;
    const LogKind &kind = kindOf(log);
    QDir().mkpath(reportFolder(console, kind));
    const QString path = TransferReportPath(console, log);
    // When the log no longer exists, the count restarts, so the next run-start record in the new
    // file reads "[ 1 ]".
    if (!QFileInfo::exists(path))
        s.*kind.count = 0;
    appendLines(console, path, eventLines(console, log, event, range));
    // Only a run start raises the count, so the switch follows that record. With the count at 999,
    // the start is written as "[ 1000 ]" into the old file. Then a fresh base name and a count of
    // 0 are set, and the run's later events go to the new file.
    if (s.*kind.count >= ReportRunsPerFile) {
        s.*kind.base = freshBase(console, kind);
        s.*kind.count = 0;
    }
    SaveUsbReportIndex(console);
}
