/*
 * Implements the fake camera chain. A socket notifier on the master side calls readLine, which
 * buffers bytes, cuts a message at each FF and records it. Unless silent, each message then goes
 * to answer. answer sends the fixed replies, inquiry replies, or an acknowledgement and
 * completion, updating the shared position as it goes. Drive commands only store directions;
 * endDrive applies them when the stop arrives.
 */
#include "support/fake_camera.h"

#include "support/run_events.h"

#include <QSocketNotifier>

#include <algorithm>

namespace {

// The limits of the cameras' own units.
constexpr int PanMin = -1440, PanMax = 1440, TiltMin = -360, TiltMax = 360, ZoomMin = 0, ZoomMax = 0x7000;

// Each of the four bytes adds its low digit, most significant first. The 16-bit result is read as
// signed, so negative pan and tilt survive a round trip with digits().
qint16 readDigits(const QByteArray &message, qsizetype at)
{
    quint16 value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = quint16(value << 4 | (quint8(message.at(i)) & 0x0F));
    return qint16(value);
}

qint16 bounded(int value, int low, int high)
{
    return qint16(std::clamp(value, low, high));
}

QByteArray reply(quint8 header, std::initializer_list<quint8> body)
{
    QByteArray out(1, char(header));
    for (quint8 b : body)
        out.append(char(b));
    out.append(char(0xFF));
    return out;
}

} // namespace

FakeCamera::FakeCamera(int cameras) : cameras_(cameras)
{
    if (line_.isReady()) {
        // Without a ready pseudo-terminal no notifier exists, and the fake never reads or answers.
        notifier_ = new QSocketNotifier(line_.masterFd(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readLine(); });
    }
}

FakeCamera::~FakeCamera() = default;

QByteArray FakeCamera::digits(qint16 value)
{
    const quint16 bits = quint16(value);
    QByteArray out;
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(char((bits >> shift) & 0x0F));
    return out;
}

bool FakeCamera::waitForFrames(size_t count, int timeoutMs)
{
    return runEventsUntil([&] { return frames_.size() >= count; }, timeoutMs);
}

std::vector<QByteArray> FakeCamera::framesWithin(int ms)
{
    runEventsUntil([] { return false; }, ms);
    std::vector<QByteArray> out = frames_;
    frames_.clear();
    return out;
}

void FakeCamera::releaseCompletions()
{
    hold_ = false;
    for (const QByteArray &completion : heldCompletions_)
        line_.write(completion);
    heldCompletions_.clear();
}

void FakeCamera::readLine()
{
    pending_.append(line_.readAvailable());
    // A message split over reads waits in pending_ until its FF arrives; several messages in one
    // read are handled in turn.
    for (qsizetype end = pending_.indexOf(char(0xFF)); end >= 0; end = pending_.indexOf(char(0xFF))) {
        const QByteArray message = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        frames_.push_back(message);
        if (!silent_)
            answer(message);
    }
}

void FakeCamera::answer(const QByteArray &message)
{
    const auto byte = [&](qsizetype i) { return i < message.size() ? quint8(message.at(i)) : quint8(0); };
    if (message == QByteArray::fromHex("88010001ff")) {
        line_.write(message);
        return;
    }
    if (message == QByteArray::fromHex("883001ff")) {
        line_.write(reply(0x88, {0x30, quint8(cameras_ + 1)}));
        return;
    }
    // A message whose address is outside 1 to cameras_ gets no reply at all, not even an
    // acknowledgement.
    const int address = byte(0) - 0x80;
    if (address < 1 || address > cameras_)
        return;
    // Example: first byte 0x82 gives address 2 and header (2 + 8) << 4 = 0xA0.
    const quint8 header = quint8((address + 8) << 4);
    if (byte(1) == 0x09) {
        if (byte(2) == 0x06 && byte(3) == 0x12) {
            line_.write(QByteArray(1, char(header)) + char(0x50) + digits(position_.pan) + digits(position_.tilt)
                        + char(0xFF));
        } else if (byte(2) == 0x04 && byte(3) == 0x47) {
            line_.write(QByteArray(1, char(header)) + char(0x50) + digits(position_.zoom) + char(0xFF));
        }
        return;
    }
    if (byte(1) != 0x01)
        return;
    // The size checks only guard the position updates. Any 8x 01 message for a valid address still
    // gets its acknowledgement and completion below.
    if (byte(2) == 0x06 && byte(3) == 0x02 && message.size() == 15) {
        position_.pan = bounded(readDigits(message, 6), PanMin, PanMax);
        position_.tilt = bounded(readDigits(message, 10), TiltMin, TiltMax);
    } else if (byte(2) == 0x04 && byte(3) == 0x47 && message.size() == 9) {
        position_.zoom = bounded(readDigits(message, 4), ZoomMin, ZoomMax);
    } else if (byte(2) == 0x06 && byte(3) == 0x01 && message.size() == 9) {
        // Both bytes at 3 ends the drive and applies it. Otherwise, horizontal 1 gives pan -1 and
        // vertical 1 gives tilt +1, 2 gives the opposite, and any other value means no drive on
        // that axis.
        const quint8 horizontal = byte(6), vertical = byte(7);
        if (horizontal == 3 && vertical == 3) {
            endDrive();
        } else {
            panDrive_ = horizontal == 1 ? -1 : horizontal == 2 ? 1 : 0;
            tiltDrive_ = vertical == 1 ? 1 : vertical == 2 ? -1 : 0;
        }
    } else if (byte(2) == 0x04 && byte(3) == 0x07 && message.size() == 6) {
        const quint8 kind = byte(4) & 0xF0;
        // A zero byte ends the drive, applying any pan and tilt drive as well as zoom. Otherwise
        // the high digit picks the zoom direction.
        if (byte(4) == 0)
            endDrive();
        else
            zoomDrive_ = kind == 0x20 ? 1 : kind == 0x30 ? -1 : 0;
    }
    line_.write(reply(header, {0x41}));
    const QByteArray completion = reply(header, {0x51});
    if (hold_)
        heldCompletions_.push_back(completion);
    else
        line_.write(completion);
}

void FakeCamera::endDrive()
{
    // Example: pan 1400 driving +1 with step 100 gives 1500, clamped to 1440. All three directions
    // are cleared afterwards.
    position_.pan = bounded(position_.pan + panDrive_ * driveStep, PanMin, PanMax);
    position_.tilt = bounded(position_.tilt + tiltDrive_ * driveStep, TiltMin, TiltMax);
    position_.zoom = bounded(position_.zoom + zoomDrive_ * driveStep, ZoomMin, ZoomMax);
    panDrive_ = tiltDrive_ = zoomDrive_ = 0;
}
