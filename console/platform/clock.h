#pragma once

#include <QDateTime>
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
    // Lets ms milliseconds pass without handling any event (a handler that
    // must not be entered again meanwhile).
    virtual void SleepMs(int ms) = 0;
    // The date and time of day, for the dates and names of written records.
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }
};

class RealClock : public Clock {
public:
    RealClock();
    qint64 tickCount() const override;
    void WaitMs(int ms) override;
    void SleepMs(int ms) override;

private:
    QElapsedTimer elapsed_; // monotonic: the tick count never jumps with the date
};

class TestClock : public Clock {
public:
    qint64 tickCount() const override { return now_; }
    // Advances the tick count by ms, records the wait and delivers the
    // events already posted, once.
    void WaitMs(int ms) override;
    // Advances the tick count by ms; no event is delivered.
    void SleepMs(int ms) override
    {
        if (ms > 0)
            now_ += ms;
    }
    void advance(qint64 ms) { now_ += ms; }
    // A fixed wall clock that moves with the tick count.
    QDateTime currentDateTime() const override { return dateTimeAtStart_.addMSecs(now_); }
    void setDateTime(const QDateTime &at) { dateTimeAtStart_ = at.addMSecs(-now_); }
    const std::vector<int> &waits() const { return waits_; }
    void clearWaits() { waits_.clear(); }

private:
    qint64 now_ = 0;
    std::vector<int> waits_;
    QDateTime dateTimeAtStart_{QDate(2024, 3, 5), QTime(9, 7, 30)};
};
