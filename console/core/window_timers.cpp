/*
 * Owns one QTimer for each name in names(). The timers are created in the constructor and
 * destroyed with the object, and the list is fixed, so any other name finds nothing. Callers reach
 * the timers by name. A timer's tag is stored in its "tag" dynamic property, so it travels with
 * the timer itself.
 */
#include "core/window_timers.h"

#include "core/console.h"
#include "core/console_window_state.h"

#include <QTimer>
#include <QVariant>

WindowTimers::WindowTimers()
{
    for (const QString &name : names()) {
        auto timer = std::make_unique<QTimer>();
        timer->setObjectName(name);
        timers_.emplace(name, std::move(timer));
    }
}

WindowTimers::~WindowTimers() = default;

QStringList WindowTimers::names()
{
    return {QStringLiteral("BoxCallTimer"),     QStringLiteral("SetAreaTimer"),
            QStringLiteral("EnterFlashTimer"), QStringLiteral("StudOperTimer"),    QStringLiteral("WaitRecCloseTimer"),
            QStringLiteral("BoxHelpTimer"),    QStringLiteral("DispHandBoxTimer"), QStringLiteral("ForceGetTimer"),
            QStringLiteral("WaitFunModeTimer"), QStringLiteral("RandomGetTimer"),  QStringLiteral("TapeOperTimer"),
            QStringLiteral("ZylSpyTimer"),     QStringLiteral("CallFlashTimer"),   QStringLiteral("NetPhoneTimer")};
}

QTimer *WindowTimers::find(const QString &name) const
{
    const auto it = timers_.find(name);
    return it == timers_.end() ? nullptr : it->second.get();
}

QTimer &WindowTimers::operator[](const QString &name) const
{
    QTimer *timer = find(name);
    // Unlike find, this is only for names the caller knows are in names().
    Q_ASSERT_X(timer, "WindowTimers", "not a timer of the main window");
    return *timer;
}

QString WindowTimers::tag(const QTimer &timer)
{
    // A timer that was never tagged gives an empty string, because an unset property converts to
    // an empty string.
    return timer.property("tag").toString();
}

void WindowTimers::setTag(QTimer &timer, const QString &tag)
{
    timer.setProperty("tag", tag);
}

void SetWindowTimer(Console &console, const QString &name, bool enabled, int interval)
{
    QTimer *found = console.windowState.timers.find(name);
    if (!found)
        return;
    // Unknown names were ignored above. start restarts a timer that is already running, with the
    // new interval.
    if (enabled)
        found->start(interval);
    else
        found->stop();
}
