#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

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
    // previewed once, by the first of them.
    const QEvent *lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
};
