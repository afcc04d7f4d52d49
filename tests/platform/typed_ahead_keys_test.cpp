#include "platform/clock.h"
#include "platform/typed_ahead_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A key pressed in a widget; true when the widget took it.
bool press(QWidget &widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
    const qsizetype before = qobject_cast<QLineEdit *>(&widget)->text().size();
    QApplication::sendEvent(&widget, &event);
    return qobject_cast<QLineEdit *>(&widget)->text().size() > before;
}

void click(QWidget &widget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// What a window that appears takes of the keys: the field underneath had
// "1" typed at 0 ms; the window appears at `shownAt`, with a mouse press
// before it or not; the keys then come at the times given.
TEST(TypedAheadKeys, AWindowTakesNoKeyOfTheRunGoingOnWhenItAppears)
{
    struct Case {
        const char *what;
        qint64 shownAt;
        bool mouseBefore;
        std::vector<qint64> keysAt;
        std::vector<bool> taken;
    };
    const Case cases[] = {
        {"typing on: every key of the run is dropped", 10, false, {20, 140, 300, 700}, {false, false, false, false}},
        {"a pause ends the run", 10, false, {20, 600}, {false, true}},
        {"the keys after the pause are all taken", 10, false, {600, 620, 640}, {true, true, true}},
        {"not typing when it appeared", 600, false, {610, 620}, {true, true}},
        {"the teacher took the mouse", 10, true, {20, 30}, {true, true}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TestClock clock;
        TypedAheadKeys keys(clock);
        QLineEdit field, question;
        ASSERT_TRUE(press(field, Qt::Key_1));
        clock.advance(k.shownAt);
        if (k.mouseBefore)
            click(field);
        keys.guard(&question);
        std::vector<bool> taken;
        for (const qint64 at : k.keysAt) {
            clock.advance(at - clock.tickCount());
            taken.push_back(press(question, Qt::Key_2));
        }
        EXPECT_EQ(taken, k.taken);
    }
}
