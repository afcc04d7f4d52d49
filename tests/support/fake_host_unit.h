#pragma once

#include "support/pseudo_terminal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// A simulated host unit on a pseudo-terminal. The console opens the slave
// side (deviceName(), e.g. through VOQ_COM1) as its host port; the fake host
// reads what the console writes, splits it into frames by the command
// letter's length (6 bytes, 15 or 16 with a channel bitmap by host version,
// 4 for a short frame, 3 for a ZYL frame starting 0xAA) -- never by CR
// alone, since bitmap bytes may be 13 -- records each frame with the time
// it arrived, and writes scripted reply frames back.
class FakeHostUnit {
public:
    struct Frame {
        QByteArray bytes;
        qint64 atMs = 0;
    };

    FakeHostUnit();
    // The device under a stable name of its own (a symbolic link to the
    // pseudo-terminal), as a udev name stays when an adapter is re-plugged.
    explicit FakeHostUnit(const QString &linkPath);
    ~FakeHostUnit();
    FakeHostUnit(const FakeHostUnit &) = delete;
    FakeHostUnit &operator=(const FakeHostUnit &) = delete;

    bool isReady() const { return line_.isReady(); }
    QString deviceName() const { return line_.deviceName(); }

    // Bitmap frames are 15 bytes for host versions 1 and 2, 16 for 3 and 4.
    void setHostVersion(int version) { hostVersion_ = version; }

    // Reads whatever the console wrote and splits the complete frames;
    // each new frame goes to onFrame, as the host's hardware acts on it.
    void collect();
    std::function<void(const QByteArray &frame)> onFrame;
    // Collects whenever the console writes, from the event loop (the
    // console's waits), so onFrame acts while the console waits.
    void watch();
    // Collects until at least count frames are recorded or timeoutMs passed.
    bool waitForFrames(size_t count, int timeoutMs = 2000);
    const std::vector<Frame> &frames() const { return frames_; }
    // Bytes received that do not form a complete frame yet.
    QByteArray pending() const { return pending_; }
    void clearFrames() { frames_.clear(); }

    // Writes reply bytes to the console.
    void send(const QByteArray &bytes);

    // The device goes away (the adapter pulled): the pseudo-terminal is
    // closed and its name leads nowhere.
    void hangUp();
    // The device comes back under the same name: a new pseudo-terminal,
    // the link pointed at it. False when no terminal could be opened.
    bool reopen();

    // The speed the console set on the line (from the terminal settings).
    int baudRate() const { return line_.baudRate(); }

    // Reply frames as the host sends them.
    static QByteArray keyFrame(int seat, char key);                      // box type 1: dd k CR
    static QByteArray replyFrame(int seat, const QByteArray &letterAndData); // types 2-6: AA dd ... CR
    static QByteArray zylReply(quint8 address);                          // ZYL V1: A5 00 address

    // Length of the host frame that starts `bytes`, 0 when more bytes are needed.
    qsizetype frameLength(const QByteArray &bytes) const;

private:
    PseudoTerminal line_;
    int hostVersion_ = 2;
    QByteArray pending_;
    std::vector<Frame> frames_;
    QElapsedTimer clock_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
