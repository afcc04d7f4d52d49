#pragma once

#include "support/fake_host_unit.h"
#include "support/test_console_app.h"

#include <QImage>

#include <functional>

class SeatMapWidget;

// The console built and started as the program starts it (TestConsoleApp):
// a program folder with the options and a box code for every seat, the
// host port on the fake host unit, start-up run to the end. What the
// teacher sees is the seat map of its main window.
class RunningConsole {
public:
    explicit RunningConsole(int siteNumber = 64);
    // With options of its own, set before the option record is saved.
    RunningConsole(int siteNumber, const std::function<void(Console &)> &prepare);
    ~RunningConsole();
    RunningConsole(const RunningConsole &) = delete;
    RunningConsole &operator=(const RunningConsole &) = delete;

    bool started() const { return started_; }
    Console &console() { return t.console(); }
    // The host unit on the other end of the console's host port.
    FakeHostUnit &hostUnit() { return host; }
    SeatMapWidget &seatMap();

    // The seat map as it is painted once pending events have run.
    QImage shot();

private:
    FakeHostUnit host;
    TestConsoleApp t;
    bool started_ = false;
};

// How much of a face picture the seat map shows at a place: the share of
// the picture's opaque pixels that appear there unchanged (1 all, 0 none).
double PictureShown(const QImage &shot, const QRectF &bounds, const QString &pictureKey);
