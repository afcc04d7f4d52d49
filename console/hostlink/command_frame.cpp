/*
 * Builds and sends host-link frames from CommandBuffer, whose slots hold byte values with -1 as
 * the end mark. The header helpers write a letter and two-digit arguments, and PackChannelBitmap
 * packs the channel marks eight per byte from slot 6. The senders cut the buffer at their slot and
 * set the expected reply mode. writeFrame then writes the frame inside a CommandSequence, which
 * only counts nesting depth.
 */
#include "hostlink/command_frame.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"

namespace {

constexpr qint16 EndMark = -1;
constexpr char CR = 13;

qint16 letterCode(Console &console, const QString &letter)
{
    // Only the first character is encoded, by the console's codec. An empty letter, or one the
    // codec gives no bytes for, yields code 0.
    const QByteArray bytes = console.codec.fromUnicode(letter.left(1));
    return bytes.isEmpty() ? qint16(0) : qint16(quint8(bytes.at(0)));
}

void writeTwoDigits(BoxCommandBuffer &buffer, int firstSlot, int value)
{
    // Callers keep to 0..99; a value outside is brought into range rather
    // than written as something other than two digits.
    value = qBound(0, value, 99);
    // Example: 7 becomes '0','7', and 123 is first brought down to 99.
    buffer[firstSlot] = qint16('0' + value / 10);
    buffer[firstSlot + 1] = qint16('0' + value % 10);
}

// Expected reply mode of a full send by the current function.
int replyModeFor(const Console &console, int replyMode, int current)
{
    const AdvanceOptions &o = console.options;
    // The current function overrides the caller's mode: function 5 gives 4, function 10 gives 12,
    // and function 6 picks by box type. Box type 5 keeps the mode already expected.
    switch (console.core.CurrentFunction) {
    case 5: return 4;
    case 10: return 12;
    case 6:
        switch (o.OptBoxType) {
        case 1: return 5;
        case 2:
        case 3: return 7;
        case 4:
        case 6:
            // Box types 4 and 6 give 15 only when OptStudentLcdDisp or OptStudentDigRecorder is on
            // and OptForceExamOneGet is off; otherwise they give 7.
            return (!(o.OptStudentLcdDisp || o.OptStudentDigRecorder) || o.OptForceExamOneGet) ? 7 : 15;
        case 5: return current;
        default: return replyMode;
        }
    default: return replyMode;
    }
}

QByteArray writeFrame(Console &console, const QByteArray &frame)
{
    HostLinkState &h = console.hostlink;
    // The buffer may be refilled by a handler that runs during the send
    // delay; the frame and its log line are taken before the wait.
    CommandSequence sequence(console);
    h.ControlPcCom->write(frame);
    WaitLinkDelay(console, VoqSendDelayKind);
    if (console.options.OptHistory)
        LogFrame(console, QStringLiteral("VOQ> "), frame);
    return frame;
}

} // namespace

bool HostPortOpen(const Console &console)
{
    return console.hostlink.ControlPcCom && console.hostlink.ControlPcCom->isOpen();
}

bool CommandSequenceActive(const Console &console)
{
    return console.hostlink.CommandSequenceDepth > 0;
}

void ClearCommandBuffer(Console &console)
{
    console.hostlink.CommandBuffer.fill(EndMark);
}

void SetCommandHeader(Console &console, const QString &letter, int arg1, int arg2, bool clearFirst)
{
    if (clearFirst)
        ClearCommandBuffer(console);
    BoxCommandBuffer &b = console.hostlink.CommandBuffer;
    b[1] = letterCode(console, letter);
    writeTwoDigits(b, 2, arg1);
    writeTwoDigits(b, 4, arg2);
}

void SetBoxCommandBytes(Console &console, const QString &letter, quint8 byte1, quint8 byte2, int number,
                        bool clearFirst)
{
    if (clearFirst)
        ClearCommandBuffer(console);
    BoxCommandBuffer &b = console.hostlink.CommandBuffer;
    b[1] = letterCode(console, letter);
    b[2] = byte1;
    b[3] = byte2;
    writeTwoDigits(b, 4, number);
}

void ClearChannelMarks(Console &console)
{
    console.hostlink.Marks.fill(false);
}

void MarkChannel(Console &console, int channel)
{
    if (channel >= 0 && channel < ChannelMarkCount)
        console.hostlink.Marks[channel] = true;
}

int ChannelBitmapLength(int hostVersion)
{
    // Nine bytes pack 72 marks and ten pack 80.
    return hostVersion < 3 ? 9 : 10;
}

void PackChannelBitmap(Console &console)
{
    HostLinkState &h = console.hostlink;
    const int n = ChannelBitmapLength(console.options.OptVoqHostVer);
    for (int k = 1; k <= n; ++k) {
        int value = 0;
        for (int i = 0; i < 8; ++i)
            if (h.Marks[8 * (k - 1) + i])
                value |= 1 << i;
        h.CommandBuffer[5 + k] = qint16(value);
    }
}

void ClearChannelMarkCopy(Console &console)
{
    console.hostlink.SavedMarks.fill(false);
}

bool CarriesChannelBitmap(const BoxCommandBuffer &b)
{
    return b[1] == 'R' || b[1] == 'S' || b[1] == 'F' || (b[1] == 'N' && b[2] == 'A');
}

QByteArray BuildHostCommandFrame(const BoxCommandBuffer &buffer)
{
    QByteArray frame;
    frame.reserve(CommandSlotCount + 1);
    // A buffer with no end mark sends every slot and no CR. An end mark in slot 1 sends only CR.
    for (int slot = 1; slot <= CommandSlotCount; ++slot) {
        if (buffer[slot] == EndMark) {
            frame.append(CR);
            break;
        }
        frame.append(char(quint8(buffer[slot])));
    }
    return frame;
}

QByteArray SendBoxCommand(Console &console, int replyMode)
{
    HostLinkState &h = console.hostlink;
    if (!HostPortOpen(console) || console.options.OptSkipHardware)
        return {};
    h.HostFrameSent = true;
    // The mode is set before the write, so a reply handled during the send delay is read in the
    // new mode.
    h.ExpectedReplyMode = quint8(ReplyModeOfSend(console, replyMode));
    if (!CarriesChannelBitmap(h.CommandBuffer))
        h.CommandBuffer[6] = EndMark;
    return writeFrame(console, BuildHostCommandFrame(h.CommandBuffer));
}

int ReplyModeOfSend(const Console &console, int replyMode)
{
    return replyModeFor(console, replyMode, console.hostlink.ExpectedReplyMode);
}

QByteArray SendShortBoxCommand(Console &console, int replyMode)
{
    HostLinkState &h = console.hostlink;
    if (!HostPortOpen(console))
        return {};
    h.HostFrameSent = true;
    h.ExpectedReplyMode = quint8(replyMode);
    // An end mark in slot 4 keeps only the letter and the first argument's two digits.
    h.CommandBuffer[4] = EndMark;
    return writeFrame(console, BuildHostCommandFrame(h.CommandBuffer));
}

int GetTeacherChannel(Console &console)
{
    // Channel 0 is searched only from host version 3 on. ChannelCount + 1 means no channel has
    // both Enabled and Type equal to 1.
    const int first = console.options.OptVoqHostVer < 3 ? 1 : 0;
    for (int c = first; c <= ChannelCount; ++c) {
        const ChannelSetupEntry &row = console.settings.ChannelSetup[size_t(c)];
        if (row.Enabled == 1 && row.Type == 1)
            return c;
    }
    return ChannelCount + 1;
}

int GetControlPcChannel(Console &console)
{
    for (int c = 1; c <= ChannelCount; ++c)
        if (console.settings.ChannelSetup[size_t(c)].Type == 2)
            return c;
    return 0;
}

CommandSequence::CommandSequence(Console &console) : console_(console)
{
    // A depth rather than a flag keeps CommandSequenceActive true under nesting until the
    // outermost sequence ends.
    ++console_.hostlink.CommandSequenceDepth;
}

CommandSequence::~CommandSequence()
{
    --console_.hostlink.CommandSequenceDepth;
}
