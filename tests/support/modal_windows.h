#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs an action that may open modal windows; the teacher works in the
// first modal window of type Form once it is up (and must close it). True
// when such a window opened.
template <class Form>
bool workInModal(const std::function<void()> &action, const std::function<void(Form &)> &teacher)
{
    bool reached = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *form = qobject_cast<Form *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        watch.stop();
        reached = true;
        teacher(*form);
    });
    watch.start();
    action();
    return reached;
}

// The object name of the modal window the action opens, closed at once;
// empty when none opened.
inline QString modalOpenedBy(const std::function<void()> &action)
{
    QString name;
    workInModal<QWidget>(action, [&](QWidget &window) {
        name = window.objectName();
        window.close();
    });
    return name;
}
