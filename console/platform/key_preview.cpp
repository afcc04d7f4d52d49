#include "platform/key_preview.h"

#include "platform/key_codes.h"

#include <QApplication>
#include <QKeyEvent>

KeyPreview::KeyPreview(QWidget *window, Handlers handlers)
    : QObject(window), window_(window), handlers_(std::move(handlers))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !window_ || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != window_)
        return false;
    // The same event handed on to the parent of its last receiver.
    const bool climbing = event == lastEvent_ && lastReceiver_ && lastReceiver_->isWidgetType()
                          && static_cast<QWidget *>(lastReceiver_.data())->parentWidget() == widget;
    lastEvent_ = event;
    lastReceiver_ = watched;
    if (climbing)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int code = ConsoleKeys::keyCode(*key);
    const int shift = ConsoleKeys::modifierMask(*key);
    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && handlers_.keyUp)
            handlers_.keyUp(code, shift);
        return false;
    }
    if (handlers_.keyDown)
        handlers_.keyDown(code, shift);
    if (const int character = ConsoleKeys::characterCode(*key); character != 0 && handlers_.keyPress)
        handlers_.keyPress(character);
    return false;
}
