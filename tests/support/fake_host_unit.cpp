/*
 * Plays the host unit's side of a pseudo-terminal for tests. Bytes the console writes are read
 * from the master end and buffered in pending_ until frameLength reports a whole frame. Each whole
 * frame is then recorded with the milliseconds since construction and handed to onFrame.
 * Collection runs from the event loop once watch() is called, or by polling in waitForFrames.
 * hangUp drops the notifier and any partial bytes, and reopen also starts from an empty buffer.
 */
#include "fake_host_unit.h"

#include <QSocketNotifier>

FakeHostUnit::FakeHostUnit()
{
    // Started at construction, so each frame's atMs counts from when the fake host was made.
    clock_.start();
}

FakeHostUnit::FakeHostUnit(const QString &linkPath) : line_(linkPath)
{
    clock_.start();
}

FakeHostUnit::~FakeHostUnit() = default;

void FakeHostUnit::watch()
{
    // A later call replaces the previous notifier. After hangUp the notifier is gone, so frames
    // are collected from the event loop again only once watch is called again.
    notifier_ = std::make_unique<QSocketNotifier>(line_.masterFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { collect(); });
}

void FakeHostUnit::hangUp()
{
    // Dropped before the line closes, so no notifier is left on a closed descriptor.
    notifier_.reset();
    line_.hangUp();
    // Half a frame from the old line must not be joined to bytes from the next one.
    pending_.clear();
}

bool FakeHostUnit::reopen()
{
    pending_.clear();
    return line_.reopen();
}

void FakeHostUnit::collect()
{
    pending_.append(line_.readAvailable());
    for (qsizetype length = frameLength(pending_); length > 0; length = frameLength(pending_)) {
        // The frame is recorded before onFrame runs, so the callback already sees it in frames().
        frames_.push_back({pending_.left(length), clock_.elapsed()});
        pending_.remove(0, length);
        if (onFrame) {
            // Copied, because onFrame may add to or clear frames_, which would leave a reference
            // into the vector dangling.
            const QByteArray frame = frames_.back().bytes;
            onFrame(frame);
        }
    }
}

bool FakeHostUnit::waitForFrames(size_t count, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Collecting before the count check lets frames that already arrived succeed even with a
        // timeout of 0.
        collect();
        if (frames_.size() >= count)
            return true;
        // A line that is not ready ends the wait at once, without using up the timeout.
        if (waited.elapsed() >= timeoutMs || !line_.isReady())
            return false;
        line_.waitReadable(10);
    }
}

void FakeHostUnit::send(const QByteArray &bytes)
{
    line_.write(bytes);
}

qsizetype FakeHostUnit::frameLength(const QByteArray &bytes) const
{
    if (bytes.isEmpty())
        return 0;
    const auto byte = [&](qsizetype i) { return quint8(bytes.at(i)); };
    qsizetype length = 0;
    // Worked cases: a first byte 0xAA gives 3; "W81\r" has 13 at index 3 and gives 4; "P0J00\r"
    // gives 6; "S8173" plus the bitmap gives 15 at version 2 and 16 at version 3. Fewer bytes than
    // needed, such as "S81", give 0.
    if (byte(0) == 0xAA) {
        length = 3;
    } else if (bytes.size() < 4) {
        return 0;
    } else if (byte(3) == 13) {
        length = 4;
    } else {
        const char letter = bytes.at(0);
        const bool bitmap = letter == 'R' || letter == 'S' || letter == 'F' || (letter == 'N' && bytes.at(1) == 'A');
        length = bitmap ? (hostVersion_ < 3 ? 15 : 16) : 6;
    }
    return bytes.size() >= length ? length : 0;
}

QByteArray FakeHostUnit::keyFrame(int seat, char key)
{
    // Seat 5 and key 'A' give "05A\r". A seat of three digits stays whole, since rightJustified
    // does not cut.
    return QByteArray::number(seat).rightJustified(2, '0') + key + '\r';
}

QByteArray FakeHostUnit::replyFrame(int seat, const QByteArray &letterAndData)
{
    // Seat 7 with "B1" gives 0xAA, "07", "B1", CR.
    return QByteArray(1, char(0xAA)) + QByteArray::number(seat).rightJustified(2, '0') + letterAndData + '\r';
}

QByteArray FakeHostUnit::zylReply(quint8 address)
{
    QByteArray frame;
    frame.append(char(0xA5)).append(char(0)).append(char(address));
    return frame;
}
