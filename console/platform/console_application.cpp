#include "platform/console_application.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The quiet timers: a handful, looked up at every tick of a timer, so a
// list of addresses rather than a property looked up by name.
std::vector<const QObject *> &quietTimers()
{
    static std::vector<const QObject *> timers;
    return timers;
}

bool quietTimer(const QObject *receiver)
{
    const std::vector<const QObject *> &timers = quietTimers();
    return std::find(timers.begin(), timers.end(), receiver) != timers.end();
}

// A wake posted to the application so that a change announced outside any
// event is followed at the next turn of the event loop.
const QEvent::Type WakeEvent = QEvent::Type(QEvent::registerEventType());

// Events of the windows' own drawing and bookkeeping (a widget made,
// parented, shown to its parent, restyled): their handlers draw what the
// model says and never change it.
constexpr QEvent::Type DrawingOnly[] = {
    QEvent::Paint, QEvent::UpdateRequest, QEvent::UpdateLater, QEvent::LayoutRequest, QEvent::Polish,
    QEvent::PolishRequest, QEvent::ChildAdded, QEvent::ChildPolished, QEvent::ChildRemoved, QEvent::DeferredDelete,
    QEvent::Create, QEvent::Destroy, QEvent::ParentChange, QEvent::ParentAboutToChange, QEvent::ThreadChange,
    QEvent::ShowToParent, QEvent::HideToParent, QEvent::ZOrderChange, QEvent::ContentsRectChange,
    QEvent::CursorChange, QEvent::MouseTrackingChange, QEvent::ToolTipChange, QEvent::WindowTitleChange,
    QEvent::WindowIconChange, QEvent::EnabledChange, QEvent::ReadOnlyChange, QEvent::ModifiedChange,
    QEvent::AcceptDropsChange, QEvent::StyleChange, QEvent::FontChange, QEvent::PaletteChange,
    QEvent::ApplicationPaletteChange, QEvent::ApplicationFontChange, QEvent::DynamicPropertyChange,
    QEvent::PlatformSurface, QEvent::Expose, QEvent::WinIdChange, QEvent::ScreenChangeInternal,
    QEvent::StyleAnimationUpdate,
};

bool drawingOnly(QEvent::Type type)
{
    return std::find(std::begin(DrawingOnly), std::end(DrawingOnly), type) != std::end(DrawingOnly);
}

// A timer whose tick runs the console's code: a QTimer, or the one-shot
// timer behind QTimer::singleShot. The other timers are Qt's own widgets'
// (a cursor's blink, a tooltip's delay).
bool consoleTimer(const QObject *receiver)
{
    if (qobject_cast<const QTimer *>(receiver))
        return true;
    return qstrcmp(receiver->metaObject()->className(), "QSingleShotTimer") == 0;
}

QString eventText(const QObject *receiver, const QEvent *event)
{
    const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    QString text = type ? QString::fromLatin1(type) : QStringLiteral("event %1").arg(int(event->type()));
    text += QStringLiteral(" to ") + QString::fromLatin1(receiver->metaObject()->className());
    if (!receiver->objectName().isEmpty())
        text += QStringLiteral(" \"") + receiver->objectName() + QLatin1Char('"');
    return text;
}

} // namespace

ConsoleApplication::ConsoleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Before a nested loop waits: a dialog opened by a handler, or a wait
    // inside one.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { beforeWait(); });
}

ConsoleApplication::~ConsoleApplication() = default;

ConsoleApplication *ConsoleApplication::instance()
{
    return dynamic_cast<ConsoleApplication *>(QCoreApplication::instance());
}

void ConsoleApplication::setSettle(std::function<void()> settle)
{
    settle_ = std::move(settle);
    fresh_ = owed_ = false;
}

void ConsoleApplication::setAfterSettle(std::function<void(const QString &)> check)
{
    check_ = std::move(check);
}

bool ConsoleApplication::quietTimerTick(const QObject *receiver, const QEvent *event) const
{
    return event->type() == QEvent::Timer && quietTimer(receiver);
}

bool ConsoleApplication::mayChangeWhatIsShown(const QObject *receiver, const QEvent *event) const
{
    if (event->type() == WakeEvent)
        return false;
    if (event->type() == QEvent::Timer)
        return consoleTimer(receiver) && !quietTimerTick(receiver, event);
    return !drawingOnly(event->type());
}

bool ConsoleApplication::notify(QObject *receiver, QEvent *event)
{
    // The windows live in the main thread; the events of other threads
    // (sound, the voice library) are theirs.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    if (!settling_ && receiver) {
        if (mayChangeWhatIsShown(receiver, event)) {
            fresh_ = true;
            if (check_)
                lastEvent_ = eventText(receiver, event);
        } else if (quietTimerTick(receiver, event)) {
            quietTicked_ = true;
        }
    }
    if (event->type() == WakeEvent && receiver == this)
        wakePosted_ = false;
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    if (depth_ > 0 || settling_)
        return handled;
    if (fresh_ || owed_) {
        owed_ = false;
        settle();
        check();
    } else if (quietTicked_) {
        check();
    }
    return handled;
}

void ConsoleApplication::windowsOutOfDate()
{
    if (QThread::currentThread() != thread())
        return;
    fresh_ = true;
    if (depth_ == 0 && !wakePosted_) {
        // Outside any event nothing else may come to end a delivery.
        wakePosted_ = true;
        postEvent(this, new QEvent(WakeEvent));
    }
}

void ConsoleApplication::settle()
{
    fresh_ = false;
    if (!settle_)
        return;
    settling_ = true;
    settle_();
    settling_ = false;
}

void ConsoleApplication::check()
{
    quietTicked_ = false;
    if (!check_)
        return;
    settling_ = true;
    check_(lastEvent_);
    settling_ = false;
}

void ConsoleApplication::beforeWait()
{
    if (settling_)
        return;
    if (fresh_) {
        settle();
        check();
        // A handler below waits: what it changes after the wait shows at
        // its end.
        if (depth_ > 0)
            owed_ = true;
    } else if (quietTicked_) {
        check();
    }
}

void MarkQuietTimer(QTimer &timer)
{
    if (quietTimer(&timer))
        return;
    quietTimers().push_back(&timer);
    QObject::connect(&timer, &QObject::destroyed, [gone = static_cast<const QObject *>(&timer)] {
        std::vector<const QObject *> &timers = quietTimers();
        timers.erase(std::remove(timers.begin(), timers.end(), gone), timers.end());
    });
}

void WindowsOutOfDate()
{
    if (ConsoleApplication *app = ConsoleApplication::instance())
        app->windowsOutOfDate();
}
