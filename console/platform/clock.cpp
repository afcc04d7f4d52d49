#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

RealClock::RealClock()
{
    elapsed_.start();
}

qint64 RealClock::tickCount() const
{
    return elapsed_.elapsed();
}

void RealClock::WaitMs(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A precise timer, and the wait goes on until the whole time has passed:
    // a long coarse timer may fire a few percent early.
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = ms; left > 0; left = ms - waited.elapsed()) {
        timer.start(int(left));
        loop.exec();
    }
}

void RealClock::SleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

void TestClock::WaitMs(int ms)
{
    waits_.push_back(ms);
    if (ms > 0)
        now_ += ms;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
