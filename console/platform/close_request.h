#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (a log-off, a service stop, Ctrl+C) into a close
// request on the event loop, so the console ends through its normal close
// and ordered shutdown rather than being cut off.
class CloseRequestWatcher : public QObject {
    Q_OBJECT
public:
    explicit CloseRequestWatcher(std::function<void()> onCloseRequest, QObject *parent = nullptr);
    ~CloseRequestWatcher() override;

private:
    void readSignal();

    std::function<void()> onCloseRequest_;
    QSocketNotifier *notifier_ = nullptr;
};

// From now on every modal window of the program closes as soon as it shows,
// and those open now close at once, each as if its close box were pressed:
// the program was asked to end, and nobody is there to answer.
void CloseModalWindowsFromNowOn();
