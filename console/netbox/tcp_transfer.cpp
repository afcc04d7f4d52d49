#include "netbox/tcp_transfer.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "netbox/box_links.h"
#include "netbox/frame_links.h"
#include "netbox/net_host_commands.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"
#include "netbox/tcp_transfer_state.h"
#include "platform/atomic_temp_file.h"
#include "usbxfer/usb_link_cycle.h"

#include <QFile>
#include <QFileInfo>

TcpTransferInHand::TcpTransferInHand() = default;
TcpTransferInHand::~TcpTransferInHand() = default;

namespace {

constexpr int TeacherBoxRow = 81;
// How often a wait looks at its answer, its stop flag and the box's link.
constexpr int PollMs = 1;
// The pause between opening an item's file and asking for its data.
constexpr int UploadOpenWaitMs = 200;
// The file link takes more blocks only while it holds less than this
// unsent (far below BoxLinks::SendQueueLimit, which would drop the link).
constexpr qint64 SendAheadBytes = 64 * 1024;

int percentOf(qint64 done, qint64 total)
{
    return total <= 0 ? 100 : int(qMin<qint64>(100, done * 100 / total));
}

// The item being received goes: its temporary file is removed, nothing
// stays that would pass for a work.
void dropReceivedItem(TcpTransferInHand &t)
{
    if (t.File) {
        const QString name = t.File->fileName();
        t.File->close();
        QFile::remove(name);
        t.File.reset();
    }
    t.Written = 0;
}

void showPercent(TcpTransferInHand &t, int percent)
{
    if (percent == t.LastPercent)
        return;
    t.LastPercent = percent;
    if (t.Client)
        t.Client->showPercent(percent);
}

class TcpRun {
public:
    TcpRun(Console &console, TcpTransferClient &client, const TcpTransferSettings &settings)
        : c_(console), t_(console.netbox.Transfer), client_(client), settings_(settings),
          stop_(console.usbxfer.*settings.stopFlag)
    {
    }

    void run();

private:
    // The box's link row (81 the teacher's box); 0 or less when it has none.
    int rowOf(int box) const { return box == 0 ? TeacherBoxRow : FindSeatOfStudent(c_, box); }
    bool online(int row) const { return row >= 1 && row <= TcpClientRows && c_.netbox.TcpClientTable[size_t(row)].Online; }
    TcpBoxEnd serveBox(int box, int row);
    TcpItemEnd upload(int box, const TcpItem &item);
    TcpItemEnd download(int box, const TcpItem &item);
    // Waits until done() holds: Done, or Stopped by the stop flag, or
    // LinkLost when the served box's link goes first.
    template <typename Done> TcpItemEnd waitFor(Done done);

    Console &c_;
    TcpTransferInHand &t_;
    TcpTransferClient &client_;
    const TcpTransferSettings &settings_;
    const bool &stop_;
};

bool ServedLinkAlive(const Console &console)
{
    const TcpTransferInHand &t = console.netbox.Transfer;
    if (t.Row < 1 || t.Row > TcpClientRows || !console.netbox.Links)
        return false;
    const TcpClientRow &row = console.netbox.TcpClientTable[size_t(t.Row)];
    return row.Online && row.CmdSlot == t.CmdSlot && row.FileSlot == t.FileSlot
        && console.netbox.Links->isConnected(LinkKind::Command, t.CmdSlot)
        && console.netbox.Links->isConnected(LinkKind::File, t.FileSlot);
}

template <typename Done> TcpItemEnd TcpRun::waitFor(Done done)
{
    for (;;) {
        if (done())
            return TcpItemEnd::Done;
        if (stop_)
            return TcpItemEnd::Stopped;
        if (!ServedLinkAlive(c_))
            return TcpItemEnd::LinkLost;
        c_.WaitMs(PollMs);
    }
}

void TcpRun::run()
{
    NetBoxState &net = c_.netbox;
    const bool upload = settings_.direction == TcpDirection::Upload;
    if (upload)
        BeginTcpUpload(c_);
    else
        BeginTcpDownload(c_);
    dropReceivedItem(t_);
    t_.Client = &client_;
    SendBoxModeM(c_, false);
    for (const int box : client_.boxes()) {
        if (stop_)
            break;
        client_.boxStarting(box);
        const int row = rowOf(box);
        // A box that cannot be reached, or a student without a seat (and so
        // without a link row), is passed over.
        if (!online(row)) {
            c_.WaitMs(OfflinePassMs);
            continue;
        }
        const TcpBoxEnd end = serveBox(box, row);
        client_.boxEnded(box, end);
        if (end == TcpBoxEnd::Stopped)
            break;
    }
    t_.Row = 0;
    t_.CmdSlot = t_.FileSlot = -1;
    for (const QString &folder : settings_.tempFolders) {
        if (!DeleteRunFolder(c_, folder))
            ShowMessage(c_, c_.texts.value("MStr_DeleteTempFolderFail"), 64, c_.texts.value("MStr_Message"));
    }
    client_.runEnding();
    SendBoxModeM(c_, true);
    client_.runEnded();
    if (upload)
        EndTcpUpload(c_);
    else
        EndTcpDownload(c_);
    net.TcpUploadFileBusy = false;
    t_.Client = nullptr;
}

TcpBoxEnd TcpRun::serveBox(int box, int row)
{
    const TcpClientRow &link = c_.netbox.TcpClientTable[size_t(row)];
    t_.Row = row;
    t_.CmdSlot = link.CmdSlot;
    t_.FileSlot = link.FileSlot;
    if (!client_.boxOnline(box))
        return TcpBoxEnd::Failed;
    bool failed = false;
    for (const TcpItem &item : client_.items(box)) {
        c_.WaitMs(0);
        if (stop_)
            return TcpBoxEnd::Stopped;
        client_.itemStarting(box, item);
        t_.LastPercent = -1;
        const TcpItemEnd end =
            settings_.direction == TcpDirection::Upload ? upload(box, item) : download(box, item);
        client_.itemEnded(box, item, end);
        if (end == TcpItemEnd::Stopped)
            return TcpBoxEnd::Stopped;
        if (end == TcpItemEnd::LinkLost)
            return TcpBoxEnd::Failed;
        failed = failed || end == TcpItemEnd::Failed;
    }
    return failed ? TcpBoxEnd::Failed : TcpBoxEnd::Done;
}

TcpItemEnd TcpRun::upload(int box, const TcpItem &item)
{
    NetBoxState &net = c_.netbox;
    t_.UploadReplied = false;
    SendUploadRequest(c_, box, item.item);
    const TcpItemEnd asked = waitFor([&] { return t_.UploadReplied; });
    if (asked != TcpItemEnd::Done)
        return asked;
    if (t_.UploadFileSize == 0)
        return TcpItemEnd::Empty;
    const QString target = client_.uploadTarget(box, item.item, t_.UploadFileType);
    const QString folder = QFileInfo(target).absolutePath();
    // A size with the top bit set, or one the work drive cannot hold, would
    // be waited for forever.
    if (t_.UploadFileSize < 0 || target.isEmpty() || t_.UploadFileSize > c_.folders.drives.freeBytes(folder))
        return TcpItemEnd::Failed;
    auto file = std::make_unique<QFile>(atomicTempName(target));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return TcpItemEnd::Failed;
    t_.File = std::move(file);
    t_.Target = target;
    t_.Written = 0;
    t_.ItemComplete = false;
    c_.WaitMs(UploadOpenWaitMs);
    SendUploadStart(c_, box);
    TcpItemEnd end = waitFor([&] { return !net.TcpUploadFileBusy; });
    if (end == TcpItemEnd::Stopped)
        SendUploadCancel(c_, box);
    else if (end == TcpItemEnd::Done && !t_.ItemComplete)
        end = TcpItemEnd::Failed; // the data could not be written
    net.TcpUploadFileBusy = false;
    dropReceivedItem(t_);
    return end;
}

TcpItemEnd TcpRun::download(int box, const TcpItem &item)
{
    const QFileInfo info(item.path);
    // A file of no bytes has no block to send; a type without a code
    // cannot be announced. The name splits at its first dot.
    if (!info.isFile() || info.size() == 0)
        return TcpItemEnd::Failed;
    if (!SendDownloadAnnounce(c_, box, item.path, info.baseName(), info.completeSuffix(), item.item))
        return TcpItemEnd::Failed;
    t_.BoxReadyForData = false;
    SendDownloadStart(c_, box);
    const TcpItemEnd ready = waitFor([&] { return t_.BoxReadyForData; });
    if (ready != TcpItemEnd::Done)
        return ready;
    t_.BoxFileReceived = false;
    switch (SendFileData(c_, box, item.path)) {
    case FileSendEnd::Stopped:
        return TcpItemEnd::Stopped;
    case FileSendEnd::Failed:
        return ServedLinkAlive(c_) ? TcpItemEnd::Failed : TcpItemEnd::LinkLost;
    case FileSendEnd::Sent:
        break;
    }
    return waitFor([&] { return t_.BoxFileReceived; });
}

} // namespace

void RunTcpTransfer(Console &console, TcpTransferClient &client, const TcpTransferSettings &settings)
{
    TcpRun(console, client, settings).run();
}

bool TcpTransferRunning(const Console &console)
{
    return console.netbox.Transfer.Client != nullptr;
}

FileSendEnd SendFileData(Console &console, int student, const QString &path)
{
    NetBoxState &net = console.netbox;
    TcpTransferInHand &t = net.Transfer;
    const int row = student == 0 ? TeacherBoxRow : FindSeatOfStudent(console, student);
    if (row < 1 || row > TcpClientRows || !net.Links)
        return FileSendEnd::Failed;
    const int slot = net.TcpClientTable[size_t(row)].FileSlot;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileSendEnd::Failed;
    const qint64 length = file.size();
    const bool &stop = console.usbxfer.LoadStopRequested;
    qint64 sent = 0;
    while (sent < length) {
        if (stop)
            return FileSendEnd::Stopped;
        console.WaitMs(0);
        // The box reads at its own pace: the next block waits while the
        // link still holds enough unsent.
        while (net.Links && net.Links->queuedBytes(LinkKind::File, slot) > SendAheadBytes) {
            if (stop)
                return FileSendEnd::Stopped;
            console.WaitMs(PollMs);
        }
        if (!net.Links || !net.Links->isConnected(LinkKind::File, slot)
            || net.TcpClientTable[size_t(row)].FileSlot != slot)
            return FileSendEnd::Failed;
        const qint64 block = NextFileBlock(length - sent);
        const QByteArray bytes = file.read(block);
        if (bytes.size() != block)
            return FileSendEnd::Failed;
        net.Links->send(LinkKind::File, slot, bytes);
        sent += block;
        showPercent(t, percentOf(sent, length));
    }
    return FileSendEnd::Sent;
}

void ReceiveTcpFileData(Console &console, int slot, const QByteArray &bytes)
{
    NetBoxState &net = console.netbox;
    TcpTransferInHand &t = net.Transfer;
    // Only the served box's own file link feeds the item in hand.
    if (!net.TcpUploadSession || !net.TcpUploadFileBusy || !t.File || slot != t.FileSlot)
        return;
    const qint64 size = t.UploadFileSize;
    const qint64 wanted = qMin<qint64>(bytes.size(), size - t.Written);
    if (wanted > 0 && t.File->write(bytes.constData(), wanted) != wanted) {
        // The disk took no more: the item fails, no half file stays.
        dropReceivedItem(t);
        net.TcpUploadFileBusy = false;
        return;
    }
    t.Written += qMax<qint64>(0, wanted);
    showPercent(t, percentOf(t.Written, size));
    if (t.Written < size)
        return;
    // Complete: the item takes its own name and the file is closed at once.
    t.ItemComplete = commitAtomicTemp(*t.File, t.Target);
    t.File.reset();
    net.TcpUploadFileBusy = false;
}
