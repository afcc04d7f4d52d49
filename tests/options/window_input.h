#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Console;

// A left click as the mouse gives it, near the left edge of the control
// (where a check box has its box).
inline void mouseClick(QWidget *widget)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible());
    const QPointF at(8, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline void pressKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Lets the teacher work in the next modal window once it is up (the
// window opened by what runs after this call); the flag tells whether it
// came up.
template <class Form>
std::shared_ptr<bool> whenModalIsUp(const std::function<void(Form &)> &teacher)
{
    auto reached = std::make_shared<bool>(false);
    QTimer::singleShot(0, [reached, teacher] {
        auto *form = qobject_cast<Form *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        *reached = true;
        teacher(*form);
    });
    return reached;
}

// Opens a modal window as its system button does and lets the teacher
// work in it once it is up.
template <class Form>
void withWindow(void (*open)(Console &), Console &console, const std::function<void(Form &)> &teacher)
{
    const std::shared_ptr<bool> reached = whenModalIsUp<Form>(teacher);
    open(console);
    EXPECT_TRUE(*reached);
}
