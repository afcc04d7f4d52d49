#pragma once

#include "support/pseudo_terminal.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <vector>

class QSocketNotifier;

// A chain of movable cameras on a pseudo-terminal. The console opens the
// slave side (deviceName(), e.g. through VOQ_COM<n>) as its camera port; the
// fake reads what the console writes, splits it into messages at FF,
// records each, and answers as the cameras do, from the event loop (so the
// console's waits for a completion end as they do on the line):
// - interface clear 88 01 00 01 FF: echoed;
// - address set 88 30 01 FF: 88 30 0w FF, w = cameras + 1;
// - a command 8x 01 ...: acknowledged (y0 41 FF), then completed (y0 51 FF);
// - the position inquiries 8x 09 06 12 FF and 8x 09 04 47 FF: y0 50 and the
//   four hexadecimal digits of pan and tilt, or of zoom, then FF;
// y0 being the camera's address plus 8 in the high digit (90 for camera 1).
// Absolute moves set the camera's position; a drive moves it by driveStep
// units in its direction when it is stopped, within the camera's limits.
class FakeCamera : public QObject {
public:
    explicit FakeCamera(int cameras = 1);
    ~FakeCamera() override;

    QString deviceName() const { return line_.deviceName(); }

    // Messages received, in order, each up to and including its FF.
    const std::vector<QByteArray> &frames() const { return frames_; }
    void clearFrames() { frames_.clear(); }
    // Runs the event loop until count messages were received or timeoutMs
    // passed.
    bool waitForFrames(size_t count, int timeoutMs = 3000);
    // Runs the event loop for ms and returns what arrived meanwhile.
    std::vector<QByteArray> framesWithin(int ms);

    // Completions (y0 51 FF) are kept back while held, and sent in order by
    // releaseCompletions(); acknowledgements and inquiry replies still go.
    void holdCompletions(bool hold) { hold_ = hold; }
    bool holdsCompletions() const { return !heldCompletions_.empty(); }
    void releaseCompletions();
    // No answer at all while silent.
    void setSilent(bool silent) { silent_ = silent; }
    // Bytes for the console as they are (a reply cut in two, line noise).
    void send(const QByteArray &bytes) { line_.write(bytes); }

    struct Position {
        qint16 pan = 0, tilt = 0, zoom = 0;
    };
    Position position() const { return position_; }
    void setPosition(Position p) { position_ = p; }
    int driveStep = 100;

    // The four digit bytes of a 16-bit value, most significant first.
    static QByteArray digits(qint16 value);

private:
    void readLine();
    void answer(const QByteArray &message);
    void endDrive();

    PseudoTerminal line_;
    QSocketNotifier *notifier_ = nullptr;
    int cameras_;
    QByteArray pending_;
    std::vector<QByteArray> frames_;
    std::vector<QByteArray> heldCompletions_;
    bool hold_ = false;
    bool silent_ = false;
    Position position_;
    // The drive under way: pan -1/+1, tilt +1 (up)/-1, zoom +1 (tele)/-1.
    int panDrive_ = 0, tiltDrive_ = 0, zoomDrive_ = 0;
};
