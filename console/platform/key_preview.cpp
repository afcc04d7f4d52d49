#include "platform/key_preview.h"

#include "platform/key_codes.h"
#include "platform/typed_ahead_keys.h"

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
    const auto *key = static_cast<QKeyEvent *>(event);
    // The same event handed on to the parent of its last receiver.
    for (InFlight &known : inFlight_) {
        if (known.event == event && known.type == int(type) && known.key == key->key()
            && known.timestamp == key->timestamp() && known.receiver && known.receiver->isWidgetType()
            && static_cast<QWidget *>(known.receiver.data())->parentWidget() == widget) {
            known.receiver = watched;
            return false;
        }
    }
    // A few keys are on their way at most; the oldest are long delivered.
    constexpr size_t Kept = 8;
    if (inFlight_.size() >= Kept)
        inFlight_.erase(inFlight_.begin());
    inFlight_.push_back({event, int(type), key->key(), key->timestamp(), watched});
    // What the handlers ask is the teacher's own question: the next key
    // answers it.
    const TypedAheadKeys::OwnKey own;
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
