#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Clock;

// The teacher's typing seen as runs: each key pressed less than RunGapMs
// after the one before belongs to the same run; a mouse press ends it. A question that appears
// while a run goes on was not seen when those keys were typed: guarded, it
// takes none of them until the teacher pauses, so keys typed for the field
// underneath never answer it.
class TypedAheadKeys : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 RunGapMs = 500;

    // Watches every key of the application on the clock's time; lives as
    // long as its parent.
    TypedAheadKeys(const Clock &clock, QObject *parent = nullptr);
    ~TypedAheadKeys() override;

    // The window takes no key of the run going on now (if any) until the
    // run pauses.
    void guard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool typing() const;

    const Clock &clock_;
    qint64 lastKeyAt_ = -1;
    QPointer<QWidget> guarded_;
};
