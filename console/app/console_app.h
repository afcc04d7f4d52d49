#pragma once

#include "app/startup.h"

#include <QString>

#include <functional>
#include <memory>

class Clock;
class Console;

// The console as the program runs it. Building it makes the Console on its
// program folder with the real windows that ask the teacher (the message
// box, the backup and copy windows, the colour dialogs); start() runs the
// start-up (Main). The program and every end-to-end test build and start
// it this way; a test replaces only what stands for hardware and the OS
// (ports, clock, responders, drives, the process launcher) in between.
class ConsoleApp {
public:
    explicit ConsoleApp(const QString &programFolder, std::unique_ptr<Clock> clock = nullptr);
    ~ConsoleApp();
    ConsoleApp(const ConsoleApp &) = delete;
    ConsoleApp &operator=(const ConsoleApp &) = delete;

    Console &console() { return *console_; }
    StartupResult start();

    // After each step (the handling of an event, a wait inside one), a
    // forced redraw of the console windows is to change nothing a teacher
    // sees; report is told of every widget it would change, with the
    // event handled last. The program does it with VOQ_STALE_WINDOWS
    // naming a file to append the lines to.
    void reportStaleWindows(std::function<void(const QString &finding)> report);

private:
    std::unique_ptr<Console> console_;
};
