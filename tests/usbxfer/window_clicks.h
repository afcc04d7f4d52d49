#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The teacher's mouse and keys on the USB windows.

// A press and release of the mouse button at a point of the widget (its
// middle when none is given).
inline void clickAt(QWidget *widget, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_TRUE(widget);
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// A click on the widget's box or face, as on a check box (near its left
// edge) or a button.
inline void clickControl(QWidget *widget)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    clickAt(widget, QPoint(8, widget->height() / 2));
}

inline void keyClick(QWidget *widget, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar ch : text)
        keyClick(widget, 0, QString(ch));
}

// A click on the list's line showing that text.
inline void clickLine(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    clickAt(list->viewport(), list->visualItemRect(found.first()).center());
}
