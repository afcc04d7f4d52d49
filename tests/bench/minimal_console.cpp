// The floor of the start-up and idle benchmarks: the least a Qt program
// does to reach the console's first frame and then to idle as the console
// idles. In the console's order: the application object, a window of the
// console's size shown and painted (the console's start paints its window
// while it waits to be ready), and only then the host port opened and one
// frame written to it. Idle, it keeps the console's duties: the port open,
// a status-bar clock looked at each second and set only when what it shows
// turns, and a 100 ms timer. It runs until it is ended.
//
// It never outlives the process that started it: once the benchmark's end
// of the terminal is gone, the port reads end-of-file at every wake and the
// floor would spin on it without end.
#include "texts/clock_format.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QSerialPort>
#include <QStatusBar>
#include <QTimer>

#include <sys/prctl.h>

#include <csignal>

int main(int argc, char **argv)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QApplication app(argc, argv);
    // The console's main window at 120 dpi, its status bar with the clock.
    QMainWindow window;
    window.resize(1032, 776);
    // The date and the time as the console writes them in English: the
    // system's short formats, the time in hours and minutes.
    auto *date = new QLabel(window.statusBar());
    auto *time = new QLabel(window.statusBar());
    window.statusBar()->addPermanentWidget(date);
    window.statusBar()->addPermanentWidget(time);
    const QLocale locale;
    const QString timeFormat = clockTimeFormat(locale.timeFormat(QLocale::ShortFormat));
    const auto showTime = [date, time, &locale, &timeFormat] {
        const QDateTime now = QDateTime::currentDateTime();
        const QString dateText = locale.toString(now.date(), QLocale::ShortFormat);
        const QString timeText = locale.toString(now.time(), timeFormat);
        if (date->text() != dateText)
            date->setText(dateText);
        if (time->text() != timeText)
            time->setText(timeText);
    };
    showTime();
    window.show();
    QApplication::processEvents();
    QSerialPort port(qEnvironmentVariable("VOQ_COM1"));
    if (!port.open(QIODevice::ReadWrite))
        return 1;
    port.write(QByteArray("l0000\r"));
    port.waitForBytesWritten(1000);
    QTimer clockTimer;
    QObject::connect(&clockTimer, &QTimer::timeout, showTime);
    clockTimer.start(1000);
    int ticks = 0;
    QTimer replay;
    QObject::connect(&replay, &QTimer::timeout, [&ticks] { ++ticks; });
    replay.start(100);
    return app.exec();
}
