#include "platform/typed_ahead_keys.h"

#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

TypedAheadKeys::TypedAheadKeys(const Clock &clock, QObject *parent) : QObject(parent), clock_(clock)
{
    qApp->installEventFilter(this);
}

TypedAheadKeys::~TypedAheadKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TypedAheadKeys::typing() const
{
    return lastKeyAt_ >= 0 && clock_.tickCount() - lastKeyAt_ < RunGapMs;
}

void TypedAheadKeys::guard(QWidget *window)
{
    guarded_ = typing() ? window : nullptr;
}

bool TypedAheadKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A teacher who takes the mouse has stopped typing.
    if (type == QEvent::MouseButtonPress) {
        lastKeyAt_ = -1;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // A key reaches the window system's window first, then the focused
    // control and its parents: every step is the same key at the same time.
    const QWidget *target = nullptr;
    if (watched->isWidgetType())
        target = static_cast<QWidget *>(watched)->window();
    else if (auto *window = qobject_cast<QWindow *>(watched); window && guarded_)
        target = guarded_->windowHandle() == window ? guarded_.data() : nullptr;

    const bool inGuarded = guarded_ && target == guarded_;
    if (inGuarded && !typing())
        guarded_ = nullptr; // the teacher paused: the window takes keys from now on
    if (type == QEvent::KeyPress)
        lastKeyAt_ = clock_.tickCount();
    if (!guarded_ || !inGuarded)
        return false;
    // Typed ahead: no shortcut, no key, no release for the guarded window.
    event->accept();
    return true;
}
