#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Key preview of a window: every key meant for the window or any control
// in it reaches the handlers first (then the control as usual), as key
// down, typed character and key up with the console's codes.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(int keyCode, int shift)> keyDown;
        std::function<void(int character)> keyPress;
        std::function<void(int keyCode, int shift)> keyUp;
    };

    // Lives as long as the window.
    KeyPreview(QWidget *window, Handlers handlers);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
    Handlers handlers_;
    // A key event climbs from the focused control to its parents; it is
    // previewed once, by the first of them. A handler may run events while
    // it works (the key's release among them), so several key events can
    // be on their way at once: each is known by its address and what it
    // carries, and by the control it reached last.
    struct InFlight {
        const QEvent *event = nullptr;
        int type = 0;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<QObject> receiver;
    };
    std::vector<InFlight> inFlight_;
};
