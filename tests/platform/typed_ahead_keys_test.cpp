#include "platform/clock.h"
#include "platform/typed_ahead_keys.h"
#include "support/run_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// A window the teacher's own key raised (a key a key preview handles) takes
// the next key, however soon it comes.
TEST(TypedAheadKeys, AWindowTheTeachersOwnKeyRaisedTakesTheNextKey)
{
    TestClock clock;
    TypedAheadKeys keys(clock);
    QLineEdit field, question;
    ASSERT_TRUE(press(field, Qt::Key_1));
    clock.advance(10);
    {
        const TypedAheadKeys::OwnKey own;
        keys.guard(&question);
    }
    clock.advance(30);
    EXPECT_TRUE(press(question, Qt::Key_2));
}

// The checks of the fields typed through wait while the teacher types on:
// in order, until the run pauses or until the teacher does something else.
TEST(TypedAheadKeys, WorkAfterTypingWaitsForThePauseOrTheNextOtherInput)
{
    enum class Then { Nothing, Pause, TypeIntoField, Click, KeyElsewhere, ContextGone };
    struct Case {
        const char *what;
        bool typing;
        Then then;
        std::vector<int> ran; // after the first work was asked for and after what came then
    };
    const Case cases[] = {
        {"no run going on: at once", false, Then::Nothing, {2, 2}},
        {"typing: it waits", true, Then::Nothing, {0, 0}},
        {"the run pauses", true, Then::Pause, {0, 2}},
        {"keys go on into the fields: still waiting", true, Then::TypeIntoField, {0, 0}},
        {"a click: before it", true, Then::Click, {0, 2}},
        {"a key for another control: before it", true, Then::KeyElsewhere, {0, 2}},
        {"the field has gone: dropped", true, Then::ContextGone, {0, 1}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TestClock clock;
        TypedAheadKeys keys(clock);
        QLineEdit field, other;
        TypedAheadKeys::markTypedField(&field);
        field.show();
        QApplication::setActiveWindow(&field);
        field.setFocus();
        if (k.typing)
            ASSERT_TRUE(press(field, Qt::Key_1));
        else
            clock.advance(1000);
        std::vector<int> order;
        auto context = std::make_unique<QObject>();
        TypedAheadKeys::afterTyping(context.get(), [&] { order.push_back(1); });
        TypedAheadKeys::afterTyping(&field, [&] { order.push_back(2); });
        std::vector<int> ran{int(order.size())};
        switch (k.then) {
        case Then::Nothing: break;
        case Then::Pause:
            clock.advance(TypedAheadKeys::RunGapMs);
            runEventsUntil([] { return false; }, TypedAheadKeys::RunGapMs + 100);
            break;
        case Then::TypeIntoField:
            clock.advance(100);
            press(field, Qt::Key_2);
            runEventsUntil([] { return false; }, 50);
            break;
        case Then::Click: click(other); break;
        case Then::KeyElsewhere:
            other.show();
            QApplication::setActiveWindow(&other);
            other.setFocus();
            press(other, Qt::Key_2);
            break;
        case Then::ContextGone:
            context.reset();
            clock.advance(TypedAheadKeys::RunGapMs);
            runEventsUntil([] { return false; }, TypedAheadKeys::RunGapMs + 100);
            break;
        }
        ran.push_back(int(order.size()));
        EXPECT_EQ(ran, k.ran);
        if (order.size() == 2) {
            EXPECT_EQ(order, (std::vector<int>{1, 2})) << "in the order asked";
        }
    }
}
