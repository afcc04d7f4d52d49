#include "platform/typed_ahead_keys.h"

#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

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

qint64 TypedAheadKeys::stampOf(const QKeyEvent *key) const
{
    return key->timestamp() != 0 ? qint64(key->timestamp()) : clock_.tickCount();
}

namespace {

constexpr const char *TypedFieldProperty = "voqTypedField";

} // namespace

void TypedAheadKeys::markTypedField(QWidget *field)
{
    field->setProperty(TypedFieldProperty, true);
}

void TypedAheadKeys::guard(QWidget *window)
{
    const QWidget *focus = QApplication::focusWidget();
    const bool unasked = focus && focus->property(TypedFieldProperty).toBool();
    guarded_ = unasked && (typing() || !kept_.empty()) ? window : nullptr;
    if (guarded_) {
        typedInto_ = focus->window();
        typedField_ = const_cast<QWidget *>(focus);
        holdTypedAhead();
    }
}

void TypedAheadKeys::holdTypedAhead()
{
    // Keys typed before the window appeared and not delivered yet (a busy
    // machine queues them) are kept too, ahead of any it will not take;
    // clicks meant for the window typed into are dropped, as its modality
    // would drop them.
    holding_ = true;
    QCoreApplication::processEvents();
    holding_ = false;
}

bool TypedAheadKeys::held(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    QWidget *into = typedInto_.data();
    if (!into)
        return false;
    bool firstSight = false;
    if (watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != into)
            return false;
        const QWidget *inWindow = into->focusWidget();
        firstSight = widget == inWindow || (widget == into && !inWindow);
    } else if (auto *window = qobject_cast<QWindow *>(watched); window && window == into->windowHandle()) {
        firstSight = true;
    } else {
        return false;
    }
    switch (type) {
    case QEvent::KeyPress:
        if (firstSight)
            keep(static_cast<const QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

void TypedAheadKeys::keep(const QKeyEvent *key)
{
    const qint64 stamp = stampOf(key);
    lastKeyAt_ = clock_.tickCount();
    lastKeyStamp_ = stamp;
    kept_.push_back({key->key(), key->modifiers(), key->text(), quint64(stamp)});
}

void TypedAheadKeys::handBack()
{
    guarded_ = nullptr;
    if (typedField_)
        QTimer::singleShot(0, this, &TypedAheadKeys::typeKept);
}

void TypedAheadKeys::backToTypedField()
{
    // The field the teacher was typing into when the question came (the one
    // after the field that raised it) takes the typing back, unless the
    // focus has gone on to another such field meanwhile.
    QWidget *field = std::exchange(typedField_, nullptr);
    const QWidget *focus = QApplication::focusWidget();
    if (!field || (focus && focus->property(TypedFieldProperty).toBool()))
        return;
    if (field->isVisible() && field->isEnabled() && field->window() == QApplication::activeWindow())
        field->setFocus(Qt::OtherFocusReason);
}

void TypedAheadKeys::typeKept()
{
    if (!guarded_ && !QApplication::activeModalWidget()) {
        if (typedInto_ && QApplication::activeWindow() != typedInto_)
            QApplication::setActiveWindow(typedInto_);
        backToTypedField();
    }
    // A kept key may raise another guarded question: the keys after it
    // stay kept for that one, and its own hand-back types them.
    while (!kept_.empty() && !guarded_ && !QApplication::activeModalWidget()) {
        // The window typed into takes them, active again (its focus comes
        // back to the field it had).
        if (typedInto_ && QApplication::activeWindow() != typedInto_)
            QApplication::setActiveWindow(typedInto_);
        backToTypedField();
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        const Key key = kept_.front();
        kept_.pop_front();
        QKeyEvent press(QEvent::KeyPress, key.code, key.modifiers, key.text);
        press.setTimestamp(key.timestamp);
        typing_ = &press;
        QApplication::sendEvent(focus, &press);
        if (QWidget *now = QApplication::focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, key.code, key.modifiers, key.text);
            release.setTimestamp(key.timestamp);
            typing_ = &release;
            QApplication::sendEvent(now, &release);
        }
        typing_ = nullptr;
    }
}

bool TypedAheadKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (holding_ && event != typing_ && held(watched, event))
        return true;
    // A teacher who takes the mouse has stopped typing.
    if (type == QEvent::MouseButtonPress) {
        lastKeyAt_ = -1;
        lastKeyStamp_ = -1;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (event == typing_)
        return false;
    // A key reaches the window system's window first, then the focused
    // control and its parents: it is counted where it is first seen.
    const QWidget *target = nullptr;
    bool firstSight = false;
    if (watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        target = widget->window();
        const QWidget *inWindow = target->focusWidget();
        firstSight = widget == QApplication::focusWidget() || widget == inWindow || (widget == target && !inWindow);
    } else if (auto *window = qobject_cast<QWindow *>(watched);
               window && guarded_ && guarded_->windowHandle() == window) {
        target = guarded_.data();
        firstSight = true;
    }
    const bool inGuarded = guarded_ && target == guarded_;
    if (type == QEvent::KeyPress && firstSight) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const qint64 stamp = stampOf(key);
        const bool runGoesOn = lastKeyStamp_ >= 0 && stamp - lastKeyStamp_ < RunGapMs;
        if (inGuarded && !runGoesOn)
            guarded_ = nullptr; // the teacher paused: the window takes keys from now on
        if (guarded_ && inGuarded) {
            keep(key);
        } else {
            lastKeyAt_ = clock_.tickCount();
            lastKeyStamp_ = stamp;
        }
    }
    if (!guarded_ || !inGuarded)
        return false;
    // Typed ahead: no shortcut, no key, no release for the guarded window.
    event->accept();
    return true;
}
