#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class Console;
class QTimer;

// The timers of the main window, by name ("BoxHelpTimer", ...). They live
// with the console's state, so the logic starts and stops them whether or
// not the window is shown; the main window connects each to its handler.
// A timer's tag (the seat of a blink, the phase of a flash) is its "tag"
// property.
class WindowTimers {
public:
    WindowTimers();
    ~WindowTimers();
    WindowTimers(const WindowTimers &) = delete;
    WindowTimers &operator=(const WindowTimers &) = delete;

    static QStringList names();

    // Null for a name that is not a timer of the window.
    QTimer *find(const QString &name) const;
    QTimer &operator[](const QString &name) const;

    static QString tag(const QTimer &timer);
    static void setTag(QTimer &timer, const QString &tag);

private:
    std::map<QString, std::unique_ptr<QTimer>> timers_;
};

// A timer of the main window by name ("CallFlashTimer", ...): started with
// an interval, or stopped.
void SetWindowTimer(Console &console, const QString &name, bool enabled, int interval = 0);
