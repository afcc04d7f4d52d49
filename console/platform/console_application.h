#pragma once

#include <QApplication>

#include <functional>

class QTimer;

// The console's application object. Besides delivering the events, it tells
// when the handling of an event that may have changed what the windows show
// is over, so that the windows are brought up to date once per change, in
// one place, and never on a clock:
// - after the outermost delivery of such an event (the handler and all it
//   did, its dialogs and waits included, has returned);
// - and before a nested event loop waits (a dialog or a wait inside a
//   handler), so that what the handler changed so far shows while it waits;
//   the handler's end brings them up to date once more.
// The events of the windows' own drawing (paint, layout, polish) and the
// ticks of quiet timers change nothing; the timers of Qt's own widgets
// (a cursor's blink) neither.
class ConsoleApplication : public QApplication {
public:
    ConsoleApplication(int &argc, char **argv);
    ~ConsoleApplication() override;

    // The running one, or null under another application object.
    static ConsoleApplication *instance();

    bool notify(QObject *receiver, QEvent *event) override;

    // What brings the windows up to date (one at a time; empty: none).
    void setSettle(std::function<void()> settle);
    // Run where the windows have been brought up to date and after the
    // ticks of quiet timers: the check that nothing was left stale (tests,
    // and the program with VOQ_STALE_WINDOWS). It is given the event handled
    // last that may have changed something, as a line of text.
    void setAfterSettle(std::function<void(const QString &lastEvent)> check);

    // A change the windows must show that no event's handling announces: a
    // quiet timer's tick that did more than look, or a change made outside
    // any event (the start). The windows follow once the event being
    // handled is over, or at the next turn of the event loop.
    void windowsOutOfDate();

private:
    bool quietTimerTick(const QObject *receiver, const QEvent *event) const;
    bool mayChangeWhatIsShown(const QObject *receiver, const QEvent *event) const;
    void settle();
    void check();
    void beforeWait();

    std::function<void()> settle_;
    std::function<void(const QString &)> check_;
    // Nested deliveries under way.
    int depth_ = 0;
    // An event that may have changed something was delivered since the
    // windows last followed.
    bool fresh_ = false;
    // The windows followed during a wait inside a handler: once more at its
    // end.
    bool owed_ = false;
    // A quiet timer ticked since the last check.
    bool quietTicked_ = false;
    bool settling_ = false;
    bool wakePosted_ = false;
    QString lastEvent_;
};

// The ticks of this timer change nothing the windows show unless its
// handler says so (ConsoleApplication::windowsOutOfDate): the clock, the
// poll of the host port, the replay of a deferred click, the help blink.
void MarkQuietTimer(QTimer &timer);

// windowsOutOfDate on the running ConsoleApplication, if there is one.
void WindowsOutOfDate();
