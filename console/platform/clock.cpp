#include "clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

RealClock::RealClock() : start_(QDateTime::currentMSecsSinceEpoch()) {}

qint64 RealClock::tickCount() const
{
    return QDateTime::currentMSecsSinceEpoch() - start_;
}

void RealClock::WaitMs(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void TestClock::WaitMs(int ms)
{
    waits_.push_back(ms);
    if (ms > 0)
        now_ += ms;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
