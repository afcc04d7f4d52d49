#include "platform/typed_ahead_keys.h"

#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace {

constexpr const char *TypedFieldProperty = "voqTypedField";

TypedAheadKeys *latest = nullptr;
int ownKeys = 0;

bool isTypedField(const QWidget *widget)
{
    return widget && widget->property(TypedFieldProperty).toBool();
}

} // namespace

TypedAheadKeys::TypedAheadKeys(const Clock &clock, QObject *parent) : QObject(parent), clock_(clock)
{
    qApp->installEventFilter(this);
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] {
        if (typing())
            armPause();
        else
            runWaiting();
    });
    latest = this;
}

TypedAheadKeys::~TypedAheadKeys()
{
    if (latest == this)
        latest = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
}

TypedAheadKeys::OwnKey::OwnKey()
{
    ++ownKeys;
}

TypedAheadKeys::OwnKey::~OwnKey()
{
    --ownKeys;
}

void TypedAheadKeys::markTypedField(QWidget *field)
{
    field->setProperty(TypedFieldProperty, true);
}

void TypedAheadKeys::afterTyping(QObject *context, std::function<void()> work)
{
    if (latest)
        latest->wait(context, std::move(work));
    else
        work();
}

bool TypedAheadKeys::typing() const
{
    return lastKeyAt_ >= 0 && clock_.tickCount() - lastKeyAt_ < RunGapMs;
}

void TypedAheadKeys::wait(QObject *context, std::function<void()> work)
{
    if (!typing() && waiting_.empty() && !running_) {
        work();
        return;
    }
    waiting_.push_back({context, std::move(work)});
    if (!running_)
        armPause();
}

void TypedAheadKeys::armPause()
{
    const qint64 quiet = lastKeyAt_ < 0 ? RunGapMs : clock_.tickCount() - lastKeyAt_;
    pause_.start(int(qBound<qint64>(1, RunGapMs - quiet, RunGapMs)));
}

void TypedAheadKeys::runWaiting()
{
    // A question asked here runs events: what they add waits its turn.
    if (running_)
        return;
    pause_.stop();
    running_ = true;
    while (!waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.context)
            next.work();
    }
    running_ = false;
}

void TypedAheadKeys::guard(QWidget *window)
{
    guarded_ = typing() && ownKeys == 0 ? window : nullptr;
}

bool TypedAheadKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A teacher who takes the mouse has stopped typing: the checks waiting
    // run before the click does.
    if (type == QEvent::MouseButtonPress) {
        lastKeyAt_ = -1;
        runWaiting();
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
    if (type == QEvent::KeyPress) {
        // A key for anything but the fields typed through ends the wait of
        // their checks first.
        if (!waiting_.empty() && !isTypedField(QApplication::focusWidget()))
            runWaiting();
        lastKeyAt_ = clock_.tickCount();
    }
    if (!guarded_ || !inGuarded)
        return false;
    // Typed ahead: no shortcut, no key, no release for the guarded window.
    event->accept();
    return true;
}
