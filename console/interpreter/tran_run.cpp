/*
 * Runs the three recorder transfers (recorder to PC, room to PC, PC to recorder) as jobs of the
 * USB link cycle, and formats their result lines. RunTranTransfer picks the run's TranRunSpec,
 * fills UsbRunSettings and hands a TranRun to RunUsbTransfer, which calls TranRun's hooks for each
 * channel. admitBox decides whether a channel can be linked, workOnBox runs the spec's copy
 * function, and boxFinished adds the channel's result line. The rows of the spec's table carry
 * each channel's outcome (tried, drive, marker, files copied) from the hooks to TranResultLine and
 * TranResultLines.
 */
#include "interpreter/tran_transfer.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/tran_transfer_rules.h"
#include "interpreter/tran_transfer_view.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>

namespace {

constexpr int ResultWidth = 24;
constexpr int RoomResultWidth = 25;
// A room run considers only channels 1 to 10, whatever the list flags of higher channels say.
constexpr int RoomChannels = 10;

// What sets the three runs apart.
struct TranRunSpec {
    TranRunKind kind;
    TranChannelRows InterpreterState::*table;
    TranMarkTable InterpreterState::*marks; // null: the room's transfer list
    int resultWidth;
    // Whether the window selects the newest result line as it is added.
    bool selectLast;
    TranCopyEnd (*copy)(Console &, int, const QString &, bool);
};

constexpr TranRunSpec RunSpecs[] = {
    {TranRunKind::VoiceToPc, &InterpreterState::TranChannelTable, &InterpreterState::TranCopyMarks, ResultWidth,
     true, CopyRecorderChannelFiles},
    {TranRunKind::RoomToPc, &InterpreterState::TranChannelTable, nullptr, RoomResultWidth, false,
     CopyRoomChannelFiles},
    {TranRunKind::PcToVoice, &InterpreterState::TranLoadChannelTable, &InterpreterState::TranLoadMarks,
     ResultWidth, true, CopyChannelFilesToRecorder},
};

const TranRunSpec &specOf(TranRunKind kind)
{
    for (const TranRunSpec &spec : RunSpecs) {
        if (spec.kind == kind)
            return spec;
    }
    // A kind not found in RunSpecs falls back to the first spec.
    return RunSpecs[0];
}

// A room channel is linked through the box of a seat in its booth.
void sendBoothBoxUsbLink(Console &console, int mode, int channel)
{
    // admitBox refuses a room channel with no seat, so this is only reached for channels that have
    // one.
    SendSeatBoxUsbLink(console, mode, SeatOfRoomChannel(console, channel));
}

// A transfer as a job of the link cycle: the channels are its boxes, the
// copy its work, the transfer window its display.
class TranRun : public UsbRunClient {
public:
    TranRun(Console &console, const TranRunSpec &spec)
        : c_(console), spec_(spec), table_(console.interpreter.*spec.table), view_(console.interpreter.TranView)
    {
    }

    QList<int> passBoxes(int pass) override
    {
        QList<int> channels;
        // All channels are taken in the first pass; later passes have none.
        if (pass != 1)
            return channels;
        for (int channel = 1; channel <= TranChannelCount; ++channel) {
            // Example: a room run with list flags set for channels 3 and 12 takes only channel 3.
            const bool chosen = spec_.marks ? (c_.interpreter.*spec_.marks)[size_t(channel)][0]
                                            : channel <= RoomChannels && c_.settings.TranListFlags[size_t(channel)];
            if (chosen)
                channels << channel;
        }
        return channels;
    }

    void boxStarting(int channel) override
    {
        // The files bar restarts for each channel while the boxes bar advances.
        view_.FilesDone = 0;
        ++view_.BoxesDone;
        view_.BoxTip.clear();
        // Cleared again in boxFinished, and before the run starts.
        c_.interpreter.TranLinkedChannel = channel;
        RedrawTranWindow(c_);
    }

    // A channel that nothing can link (a booth without a recorder of its
    // own, a booth no seat sits in) is listed as not found.
    bool admitBox(int channel) override
    {
        // A room channel needs a seat; any other channel needs a nonzero recorder digit.
        const bool linkable = spec_.kind == TranRunKind::RoomToPc ? SeatOfRoomChannel(c_, channel) > 0
                                                                  : ChannelRecorderDigit(channel) != 0;
        if (!linkable)
            setDrive(channel, QStringLiteral("?"));
        return linkable;
    }

    void boxDriveFound(int channel, const QString &drive) override { setDrive(channel, drive); }

    BoxWork workOnBox(int channel, const QString &drive) override
    {
        const bool real = !c_.runtime.SimTransferRuns;
        const TranCopyEnd end = spec_.copy(c_, channel, drive, real);
        // Only a real stop stops the cycle. A stop in a simulated run, or a failure, returns Done,
        // so the cycle goes on to the next channel.
        if (end == TranCopyEnd::Stopped && real)
            return BoxWork::Stopped;
        // A failed copy shows as "?" in the channel's result line.
        if (end == TranCopyEnd::Failed)
            row(channel).Drive = QStringLiteral("?");
        return BoxWork::Done;
    }

    void boxTimedOut(int channel) override { setDrive(channel, QStringLiteral("?")); }

    void boxRefused(int channel, const QString &drive) override
    {
        setDrive(channel, drive);
        // Set after setDrive, which clears the flag.
        row(channel).NoMarker = true;
    }

    void boxFinished(int channel, int) override
    {
        c_.interpreter.TranLinkedChannel = 0;
        // The line is added as the channel finishes, so the list grows during the run.
        view_.Lines << TranResultLine(c_, row(channel), spec_.resultWidth);
        view_.SelectLast = spec_.selectLast;
        TranTransfer(c_).pump();
    }

    int retryCount() override { return 0; }
    // Stop counts as pressed once the view's StopEnabled is false, which runEnded also sets.
    bool stopPressed() override { return !view_.StopEnabled; }

    // The temporary folder goes (bounded: one still held is reported and
    // left), then the window is idle again.
    void runEnded() override
    {
        view_.StopEnabled = false;
        RedrawTranWindow(c_);
        // A PC-to-recorder run leaves the temporary folder alone. The other runs delete it and
        // report it when it can't be deleted.
        if (spec_.kind != TranRunKind::PcToVoice && !DeleteRunFolder(c_, c_.folders.ExImTempFolder))
            ShowMessage(c_, c_.texts.value("MStr_DeleteTempFolderFail"), 64, c_.texts.value("MStr_Message"));
        // Called last, so the window turns idle only after the folder is dealt with.
        StopTranTransfer(c_);
    }

    void setCaption(const QString &caption) override
    {
        view_.Caption = caption;
        RedrawTranWindow(c_);
    }

    void setDelayBar(int value, int maximum) override { TranTransfer(c_).setDelayBar(value, maximum); }

private:
    TranChannelRow &row(int channel) { return table_[size_t(channel)]; }
    // Marks the row as tried, which TranResultLines then lists, and clears the marker flag.
    void setDrive(int channel, const QString &drive)
    {
        row(channel).Tried = true;
        row(channel).Drive = drive;
        row(channel).NoMarker = false;
    }

    Console &c_;
    const TranRunSpec &spec_;
    TranChannelRows &table_;
    TranTransferView &view_;
};

} // namespace

QString TranChannelTitle(const Console &console, int channel)
{
    if (channel == AudioSourceChannel)
        return console.texts.value("MStr_MSource");
    if (channel == TeacherChannel)
        return console.texts.value("MStr_Teacher");
    // Any channel outside 1 to TranChannelCount other than these two gets no title.
    if (channel < 1 || channel > TranChannelCount)
        return {};
    return console.texts.value("MStr_SimpleIK") + QLatin1Char(' ') + QString::number(channel);
}

QString TranStepCaption(const Console &console, int channel, const char *stepTextKey)
{
    return TranChannelTitle(console, channel) + QStringLiteral("   ->   ")
           + console.texts.value(QLatin1String(stepTextKey));
}

QString TranResultLine(const Console &console, const TranChannelRow &row, int width)
{
    // Example: drive "E" with 7 files gives "  <name>  E:   7 OK", because the count is
    // right-aligned in two places.
    QString line = QStringLiteral("  ") + NameColumn(console, row.Name.trimmed(), width) + QStringLiteral("  ");
    // A channel that was not reached or that failed shows eight blanks and " ?" in place of the
    // drive and count.
    if (row.Drive == QLatin1String("?"))
        return line + QString(8, QLatin1Char(' ')) + QStringLiteral(" ?");
    if (row.NoMarker)
        return line + row.Drive + QStringLiteral(":  ") + NoBoxMarkerText(console);
    return line + row.Drive + QStringLiteral(":  ") + QString::number(row.FilesCopied).rightJustified(2, QLatin1Char(' '))
           + QStringLiteral(" OK");
}

// Rebuilds the lines from the rows marked as tried, in channel order.
QStringList TranResultLines(const Console &console, TranRunKind kind)
{
    const TranRunSpec &spec = specOf(kind);
    QStringList lines;
    const TranChannelRows &table = console.interpreter.*spec.table;
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        if (table[size_t(channel)].Tried)
            lines << TranResultLine(console, table[size_t(channel)], spec.resultWidth);
    }
    return lines;
}

QString TranRunFolder(const Console &console)
{
    // The date folder comes from InitTranChannels, so each fresh init gives a new run folder.
    return QDir(console.folders.VoiceFolder).filePath(console.interpreter.TranDateFolder);
}

void RunTranTransfer(Console &console, TranRunKind kind)
{
    const TranRunSpec &spec = specOf(kind);
    const LinkDelays &delays = console.hostlink.Delays;
    UsbRunSettings settings;
    settings.repeated = false;
    settings.logged = false;
    settings.modeFrames = false;
    settings.retries = false;
    settings.demo = console.runtime.SimTransferRuns;
    settings.driveSearch = BoxDriveSearch::ExpectedLetters;
    // Only the load writes to the recorders' drives; the other runs read them.
    settings.driveUse = kind == TranRunKind::PcToVoice ? BoxDriveUse::Write : BoxDriveUse::Read;
    settings.captionLetters = true;
    settings.workPauseMs = delays.UsbCollectDelay;
    settings.workDoneText = "MStr_BackupOk";
    settings.stopFlag = &UsbXferState::StopRequested;
    // Only the room run unlinks every box.
    settings.unlinkAllBoxes = kind == TranRunKind::RoomToPc;
    settings.unlinkWaitOnBar = true;
    settings.demoUnlinkWaitMs = HalfWaitMs(delays.UsbUnlinkDelay);
    // Room channels link through the box of a seat in their booth; the others link by channel.
    settings.linkSender = kind == TranRunKind::RoomToPc ? sendBoothBoxUsbLink : SendChannelUsbLink;
    settings.stepCaption = TranStepCaption;
    console.interpreter.TranLinkedChannel = 0;
    // The run lives on the stack only while RunUsbTransfer runs.
    TranRun run(console, spec);
    RunUsbTransfer(console, run, settings);
}
