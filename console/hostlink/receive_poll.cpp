#include "hostlink/receive_poll.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/reply_interpreter.h"
#include "platform/console_application.h"

#include <cstring>
#include <optional>

namespace {

constexpr char CR = 13;
constexpr char FrameStart = char(0xAA);
constexpr char ZylReplyStart = char(0xA5);

// First position (0-based) at or after `from` where a frame of the current
// link mode may begin, or -1.
qsizetype nextFrameBoundary(const Console &console, const QByteArray &bytes, qsizetype from)
{
    const int boxType = console.options.OptBoxType;
    if (console.hostlink.LinkMode == VoqLinkMode && boxType == 1) {
        // A type-1 frame begins right after a CR.
        const qsizetype cr = bytes.indexOf(CR, from > 0 ? from - 1 : 0);
        return cr < 0 ? -1 : cr + 1;
    }
    if (console.hostlink.LinkMode == ZylLinkMode && console.options.OptZylVer == 1)
        return bytes.indexOf(ZylReplyStart, from);
    return bytes.indexOf(FrameStart, from);
}

void removeFront(HostLinkState &h, qsizetype count)
{
    count = qBound<qsizetype>(0, count, qsizetype(h.HostReceiveCount));
    const qsizetype rest = h.HostReceiveCount - count;
    if (rest > 0)
        std::memmove(h.HostReceiveBuffer.data(), h.HostReceiveBuffer.constData() + count, size_t(rest));
    h.HostReceiveCount = qint32(rest);
}

void keepFrom(HostLinkState &h, const QByteArray &held, qsizetype from)
{
    const QByteArray rest = held.mid(from);
    std::memcpy(h.HostReceiveBuffer.data(), rest.constData(), size_t(rest.size()));
    h.HostReceiveCount = qint32(rest.size());
}

void splitTypeOne(Console &console)
{
    HostLinkState &h = console.hostlink;
    const QByteArray held = h.HostReceiveBuffer.left(h.HostReceiveCount);
    const quint32 flushes = h.ReceiveFlushes;
    qsizetype begin = 0;
    for (qsizetype cr = held.indexOf(CR); cr >= 0; cr = held.indexOf(CR, begin)) {
        // A CR-ended piece of any other length than 4 is dropped unhandled.
        if (cr - begin == 3)
            HandleHostFrame(console, held.mid(begin, 4));
        begin = cr + 1;
        if (h.ReceiveFlushes != flushes) {
            h.HostReceiveCount = 0;
            return;
        }
    }
    keepFrom(h, held, begin);
}

void splitStartedFrames(Console &console)
{
    HostLinkState &h = console.hostlink;
    // The scan runs over the bytes held when it began; a handler that
    // flushes the receive side drops what is left of them.
    const QByteArray held = h.HostReceiveBuffer.left(h.HostReceiveCount);
    const quint32 flushes = h.ReceiveFlushes;
    qsizetype start = -1;
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held.at(i) == FrameStart) {
            start = i;
        } else if (held.at(i) == CR && start >= 0) {
            HandleHostFrame(console, held.mid(start, i - start + 1));
            start = -1;
        }
    }
    if (h.ReceiveFlushes != flushes) {
        h.HostReceiveCount = 0;
        return;
    }
    if (start >= 0)
        keepFrom(h, held, start);
    else
        h.HostReceiveCount = 0;
}

// A box operation waiting between its frames (a send delay, a wait for
// answers) keeps what it builds its next frame in: the command buffer, the
// channel marks and the switch lists. The replies handled meanwhile may
// send frames of their own; the operation's are put back after them.
class OperationFrameKept {
public:
    explicit OperationFrameKept(HostLinkState &h) : h_(h), buffer_(h.CommandBuffer), marks_(h.Marks),
                                                    on_(h.SwitchOnList), off_(h.SwitchOffList)
    {
    }
    ~OperationFrameKept()
    {
        h_.CommandBuffer = buffer_;
        h_.Marks = marks_;
        h_.SwitchOnList = std::move(on_);
        h_.SwitchOffList = std::move(off_);
    }
    OperationFrameKept(const OperationFrameKept &) = delete;
    OperationFrameKept &operator=(const OperationFrameKept &) = delete;

private:
    HostLinkState &h_;
    BoxCommandBuffer buffer_;
    ChannelMarks marks_;
    SwitchList on_;
    SwitchList off_;
};

} // namespace

void AppendHostReceiveBytes(Console &console, const QByteArray &bytes)
{
    HostLinkState &h = console.hostlink;
    QByteArray incoming = bytes;
    if (incoming.size() > HostReceiveCapacity) {
        // More than the buffer holds in one read: keep the newest bytes,
        // from the first frame boundary among them.
        incoming = incoming.right(HostReceiveCapacity);
        h.HostReceiveCount = 0;
        const qsizetype boundary = nextFrameBoundary(console, incoming, 1);
        incoming = boundary < 0 ? QByteArray() : incoming.mid(boundary);
    }
    const qsizetype excess = h.HostReceiveCount + incoming.size() - HostReceiveCapacity;
    if (excess > 0) {
        const QByteArray held = h.HostReceiveBuffer.left(h.HostReceiveCount);
        const qsizetype boundary = nextFrameBoundary(console, held, excess);
        removeFront(h, boundary < 0 ? h.HostReceiveCount : boundary);
    }
    std::memcpy(h.HostReceiveBuffer.data() + h.HostReceiveCount, incoming.constData(), size_t(incoming.size()));
    h.HostReceiveCount += qint32(incoming.size());
}

void SplitHostReceiveBuffer(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (h.LinkMode == VoqLinkMode) {
        const int boxType = console.options.OptBoxType;
        if (boxType == 1)
            splitTypeOne(console);
        else if (boxType >= 2 && boxType <= 6)
            splitStartedFrames(console);
        return;
    }
    if (h.LinkMode == ZylLinkMode && console.options.OptZylVer == 1) {
        if (h.HostReceiveCount < 3)
            return;
        // One reply per poll; anything after its three bytes is dropped.
        const QByteArray frame = h.HostReceiveBuffer.left(3);
        h.HostReceiveCount = 0;
        HandleHostFrame(console, frame);
    }
}

void PollHostPort(Console &console)
{
    HostLinkState &h = console.hostlink;
    // One poll at a time: a reply handler that waits lets the timer fire
    // again, and that poll waits for the next tick.
    if (console.options.OptSkipHardware || h.PollActive)
        return;
    // A port that went away is not read until it opens again.
    if (!ReopenLostHostPort(console))
        return;
    const QByteArray bytes = h.ControlPcCom->readAll();
    if (bytes.isEmpty())
        return;
    h.PollActive = true;
    {
        std::optional<OperationFrameKept> kept;
        if (CommandSequenceActive(console))
            kept.emplace(h);
        AppendHostReceiveBytes(console, bytes);
        SplitHostReceiveBuffer(console);
    }
    h.PollActive = false;
    h.replies.pollEnd(console);
    WindowsOutOfDate();
}
