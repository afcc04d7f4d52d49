#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <vector>

// Time as the console sees it: a millisecond tick count and waits that keep
// the window alive. The real clock waits in a nested event loop ended by a
// timer; the test clock advances at once, so tests never sleep.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 tickCount() const = 0;
    // Waits ms milliseconds while events (timers, ports, sockets) go on.
    virtual void WaitMs(int ms) = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    qint64 tickCount() const override;
    void WaitMs(int ms) override;

private:
    QElapsedTimer elapsed_; // monotonic: the tick count never jumps with the date
};

class TestClock : public Clock {
public:
    qint64 tickCount() const override { return now_; }
    // Advances the tick count by ms, records the wait and delivers the
    // events already posted, once.
    void WaitMs(int ms) override;
    void advance(qint64 ms) { now_ += ms; }
    const std::vector<int> &waits() const { return waits_; }
    void clearWaits() { waits_.clear(); }

private:
    qint64 now_ = 0;
    std::vector<int> waits_;
};
