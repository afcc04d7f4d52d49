/*
 * Each call installs one application-wide event filter that sees every Show event, runs the action
 * for windows only and never consumes the event.
 */
#include "platform/window_shown.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class WindowShownFilter : public QObject {
public:
    WindowShownFilter(std::function<void(QWidget &)> act, QObject *parent) : QObject(parent), act_(std::move(act)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Child widgets get Show events too; isWindow limits the action to windows.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                act_(*widget);
        }
        return false;
    }

private:
    std::function<void(QWidget &)> act_;
};

} // namespace

void OnEveryWindowShown(std::function<void(QWidget &)> act)
{
    // Parented to the application, so it lives as long as the application; with no application
    // nothing is installed.
    if (qApp)
        qApp->installEventFilter(new WindowShownFilter(std::move(act), qApp));
}
