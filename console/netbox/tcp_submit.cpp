/*
 * Runs the work collection over the network. StartSubmitWorkTcp asks for the class folder, empties
 * the temporary folder, fills the scan order, and hands a TcpSubmitJob to RunTcpTransfer. For each
 * student's box, the job flags the chosen segments as items, clears and recreates the student's
 * folder, names each upload after its item number and type, and keeps the seat row and the
 * window's counters current. The folder and status-line helpers also serve the window's list
 * between runs.
 */
#include "netbox/tcp_submit.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/text_variables.h"
#include "netbox/network_boxes.h"
#include "netbox/tcp_transfer.h"
#include "platform/program_folder.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/submit_start.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// Items run from 1 to 99; chosen segments outside that range are never flagged.
constexpr int Items = 99;
constexpr int Percent = 100;

QString threeDigits(int number)
{
    return QString::number(number).rightJustified(3, QLatin1Char('0'));
}

// The student's name as a folder name: what no folder name may hold, and
// dots that would hide it or climb out of the class folder, become "_".
QString folderSafeName(const QString &name)
{
    QString safe = name.trimmed();
    for (QChar &c : safe) {
        if (IsRefusedFolderNameChar(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    // Only leading dots are replaced, e.g. " ..Ann. " trims to "..Ann." and becomes "__Ann."; the
    // trailing dot stays.
    for (QChar &c : safe) {
        if (c != QLatin1Char('.'))
            break;
        c = QLatin1Char('_');
    }
    return safe;
}

// The collection as a job of the engine: its students, their flagged
// items, their folders and the window.
class TcpSubmitJob : public TcpTransferClient {
public:
    explicit TcpSubmitJob(Console &console) : c_(console), x_(console.usbxfer), view_(console.usbxfer.Collection.SubmitView) {}

    QList<int> boxes() override { return SubmitScanList(c_); }

    void boxStarting(int n) override { SubmitTransfer(c_).showBoxStarting(n); }

    // Only seats 1 to MaxSeats are served; any other box fails. Items are flagged first because
    // items() reads those flags. The student's folder is then deleted and recreated, and
    // TruncateFile is called on a file named after the student. Any failure marks the row "?" and
    // fails the box before any item is asked for.
    bool boxOnline(int n) override
    {
        if (n < 1 || n > MaxSeats)
            return false;
        markItems(n);
        SetSubmitSeatStatus(c_, n, QStringLiteral("C"));
        view_.DelayDone = 0;
        const QString folder = TcpStudentWorkFolder(c_, n);
        const QString name = folderSafeName(c_.classes.Students[size_t(n)].Name);
        // A student without a name gets no name file, and the box still goes ahead.
        if (!DeleteFolderTree(folder) || !EnsureFolderPath(c_, folder)
            || !(name.isEmpty() || TruncateFile(c_, joinPath(folder, name)))) {
            SetSubmitSeatStatus(c_, n, QStringLiteral("?"));
            return false;
        }
        RedrawSubmitWork(c_);
        return true;
    }

    // The items are the flagged segments in ascending order. Their paths stay empty because
    // uploadTarget names the file.
    QList<TcpItem> items(int n) override
    {
        QList<TcpItem> flagged;
        for (int item = 1; item <= Items; ++item) {
            if (x_.Collection.SubmitItemFlags[size_t(n)][size_t(item)])
                flagged << TcpItem{item, {}};
        }
        return flagged;
    }

    void itemStarting(int, const TcpItem &item) override
    {
        ++view_.FilesDone;
        // The tip is padded with spaces, e.g. item 12 shows " 012 ".
        view_.FileTip = QLatin1Char(' ') + threeDigits(item.item) + QLatin1Char(' ');
        view_.DelayMax = Percent;
        view_.DelayDone = 0;
        RedrawSubmitWork(c_);
    }

    QString uploadTarget(int n, int item, quint8 type) override
    {
        // Type 1 is stored as .MP3 and any other type as .WAV, e.g. item 3 of type 1 for student 4
        // lands in "04(name)/003.MP3".
        return joinPath(TcpStudentWorkFolder(c_, n),
                        threeDigits(item) + (type == 1 ? QStringLiteral(".MP3") : QStringLiteral(".WAV")));
    }

    void itemEnded(int n, const TcpItem &, TcpItemEnd end) override
    {
        // Done counts a file, while Failed or LinkLost marks the row "?". Stopped and Empty change
        // nothing.
        if (end == TcpItemEnd::Done)
            ++x_.Collection.SubmitSeatTable[size_t(n)].FilesCollected;
        else if (end == TcpItemEnd::Failed || end == TcpItemEnd::LinkLost)
            SetSubmitSeatStatus(c_, n, QStringLiteral("?"));
        view_.FileTip.clear();
        RedrawSubmitWork(c_);
    }

    void boxEnded(int n, TcpBoxEnd end) override
    {
        // A stopped box ends without a line. Otherwise a failed box is marked "?", its line is
        // appended and selected, and the transfer is pumped.
        if (end == TcpBoxEnd::Stopped)
            return;
        if (end == TcpBoxEnd::Failed)
            x_.Collection.SubmitSeatTable[size_t(n)].DriveStatus = QStringLiteral("?");
        ShowTcpSubmitList(c_, n);
        view_.SelectLast = true;
        SubmitTransfer(c_).pump();
    }

    void showPercent(int percent) override
    {
        view_.DelayMax = Percent;
        view_.DelayDone = percent;
        RedrawSubmitWork(c_);
    }

    void runEnding() override
    {
        // Stop is disabled and the delay bar zeroed before StopScanSub winds the window down;
        // runEnded then lists every row again.
        view_.StopEnabled = false;
        view_.DelayDone = 0;
        StopScanSub(c_);
    }

    void runEnded() override { ShowTcpSubmitList(c_, 0); }

private:
    // The chosen items of student n: the segment range, else the single
    // segments.
    void markItems(int n)
    {
        for (int segment : ChosenSegments(x_.Collection.Submit)) {
            if (segment >= 1 && segment <= Items)
                x_.Collection.SubmitItemFlags[size_t(n)][size_t(segment)] = true;
        }
    }

    Console &c_;
    UsbXferState &x_;
    SubmitWorkView &view_;
};

} // namespace

void ResetTcpTransferTable(Console &console, bool keep)
{
    // The table is always emptied. Without keep, the choice returns to its defaults, with
    // SeatFirst 0 and a fresh folder name from MakeSubmitFolderName.
    ResetSubmitState(console, true);
    if (keep)
        return;
    SubmitChoice &choice = console.usbxfer.Collection.Submit;
    choice = SubmitChoice{};
    choice.SeatFirst = 0;
    choice.FolderName = MakeSubmitFolderName(console);
}

QString TcpStudentWorkFolder(const Console &console, int student)
{
    // Student 7 named "Ann" gives "07(Ann)" under ClassWorkFolder, and just "07" with a blank
    // name. Numbers above 99 keep all their digits, e.g. "105".
    QString folder = QString::number(student).rightJustified(2, QLatin1Char('0'));
    const QString name = folderSafeName(console.classes.Students[size_t(student)].Name);
    if (!name.isEmpty())
        folder += QLatin1Char('(') + name + QLatin1Char(')');
    return joinPath(ClassWorkFolder(console), folder);
}

QString TcpSubmitStatusLine(const Console &console, const SubmitSeatRow &row)
{
    const QString start = SubmitLineStart(console, row);
    // A failed row drops the count and ends " ?". Otherwise the count is padded to two places,
    // e.g. 4 collected gives "  4 OK".
    if (row.DriveStatus == QLatin1String("?"))
        return start + QStringLiteral(" ?");
    return start + QLatin1Char(' ') + QString::number(row.FilesCollected).rightJustified(2, QLatin1Char(' '))
        + QStringLiteral(" OK");
}

void ShowTcpSubmitList(Console &console, int student)
{
    // The shared ShowSubmitRows picks the rows for the student given and formats each with the
    // network status line.
    ShowSubmitRows(console, student, [&](const SubmitSeatRow &row) { return TcpSubmitStatusLine(console, row); });
}

void StartSubmitWorkTcp(Console &console)
{
    // Any result but 1 from the folder window returns before anything has changed.
    if (ShowUsbFolderForm(console) != 1)
        return;
    EnsureFolderPath(console, ClassWorkFolder(console));
    EnterSubmitRepeat(console);
    UsbXferState &x = console.usbxfer;
    const QString temp = console.folders.ExImTempFolder;
    // If the temporary folder cannot be emptied, the run never starts and StopScanSub unwinds the
    // window.
    if (!DeleteFolderTree(temp)) {
        ShowMessage(console, console.texts.value("MStr_DeleteTempFolderFail"), 64, console.texts.value("MStr_Message"));
        StopScanSub(console);
        return;
    }
    EnsureFolderPath(console, temp);
    FillSubmitScanOrder(console);
    // FilesMax is the number of chosen segments.
    x.Collection.SubmitView.FilesMax = ChosenSegmentCount(console);
    x.Collection.SubmitView.DelayMax = Percent;
    RedrawSubmitWork(console);

    TcpTransferSettings settings;
    settings.direction = TcpDirection::Upload;
    settings.stopFlag = &UsbXferState::StopRequested;
    // The engine deletes this folder again after the box loop and reports it if that fails.
    settings.tempFolders = QStringList{temp};
    TcpSubmitJob job(console);
    RunTcpTransfer(console, job, settings);
    // A Stop kept the window locked until the run had unwound.
    x.Collection.SubmitView.ChoiceEnabled = true;
    x.Collection.SubmitView.CloseEnabled = true;
    RedrawSubmitWork(console);
}
