#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class Clock;

// The teacher's typing seen as runs: each key pressed less than RunGapMs
// after the one before belongs to the same run; a mouse press ends it.
//
// Two things must not happen to keys typed ahead. A question that appears
// while a run goes on was not seen when those keys were typed, so they must
// not answer it; and a window that appears takes the keyboard from the
// window typed into, so the keys still on their way to the fields would be
// lost. Hence:
// - the checks of the fields the teacher types through (marked typed
//   fields: the boxes of the settings pages) do not ask in the middle of a
//   run: each waits, in order, until the run pauses or the teacher does
//   something else (a click, a key for another control), and the keys typed
//   meanwhile go on into the fields they were typed for;
// - any other question that appears while a run goes on takes none of its
//   keys until the teacher pauses, unless the teacher's own key asked for it
//   (a key a window's key preview handles, such as Ctrl+A's notice): that
//   one takes the next key.
class TypedAheadKeys : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 RunGapMs = 500;

    // Watches every key of the application on the clock's time; lives as
    // long as its parent. The latest one made serves `afterTyping`.
    TypedAheadKeys(const Clock &clock, QObject *parent = nullptr);
    ~TypedAheadKeys() override;

    // A field the teacher types through whose checks may ask.
    static void markTypedField(QWidget *field);

    // Runs `work` now when no run goes on and nothing waits; otherwise
    // after the work waiting, once the run pauses or before the next input
    // that is not typing into a marked field. Dropped when `context` has
    // gone by then.
    static void afterTyping(QObject *context, std::function<void()> work);

    // While one lives, the key being handled is the teacher's own: a window
    // it raises takes the next key.
    class OwnKey {
    public:
        OwnKey();
        ~OwnKey();
        OwnKey(const OwnKey &) = delete;
        OwnKey &operator=(const OwnKey &) = delete;
    };

    // A window appearing now takes no key of the run going on (if any)
    // until the run pauses, unless the teacher's own key raised it.
    void guard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    bool typing() const;
    void wait(QObject *context, std::function<void()> work);
    void runWaiting();
    void armPause();

    const Clock &clock_;
    qint64 lastKeyAt_ = -1;
    QPointer<QWidget> guarded_;
    std::deque<Waiting> waiting_;
    bool running_ = false;
    QTimer pause_;
};
