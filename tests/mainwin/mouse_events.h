#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Real mouse events sent to a window's widget, as the teacher's mouse gives
// them (the widget need not be on screen).
inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void mouseMove(QWidget *widget, const QPoint &at, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void mousePress(QWidget *widget, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

inline void mouseRelease(QWidget *widget, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// A left click in the middle of a widget (a button): press and release.
inline void mouseClick(QWidget *widget)
{
    const QPoint middle = widget->rect().center();
    mousePress(widget, middle);
    mouseRelease(widget, middle);
}

// A left click on an option or check box where its mark is drawn (the
// middle of a wide one may lie beyond its text, where it takes no click).
inline void mouseClickMark(QWidget *widget)
{
    const QPoint mark(widget->height() / 2, widget->height() / 2);
    mousePress(widget, mark);
    mouseRelease(widget, mark);
}
