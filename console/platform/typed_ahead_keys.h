#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>

class Clock;
class QKeyEvent;

// The teacher's typing seen as runs: each key pressed less than RunGapMs
// after the one before belongs to the same run; a mouse press ends it. The
// gaps are taken from the keys' own times where the window system stamps
// them (on a loaded machine keys wait in the queue and arrive together),
// else from the clock.
//
// A question that a check of a typed field raises while a run goes on was
// not seen when those keys were typed: guarded, it takes none of them until
// the teacher pauses. Its keys are kept instead (with those typed before it
// and still waiting to be delivered on a busy machine) and, once it has
// gone, typed in their order into the field the teacher was typing into
// (the one after the field that raised it), which takes the focus back; so
// nothing typed is lost and a key typed for the fields never answers it. A question the teacher's own key asked for (Ctrl+A's
// notice) is not guarded: it takes the next key.
class TypedAheadKeys : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 RunGapMs = 500;

    // Watches every key of the application on the clock's time; lives as
    // long as its parent.
    TypedAheadKeys(const Clock &clock, QObject *parent = nullptr);
    ~TypedAheadKeys() override;

    // A field whose checks ask while the teacher types on (the boxes of
    // the settings pages): a window that appears while it has the focus
    // came unasked.
    static void markTypedField(QWidget *field);

    // An unasked window (one that appears while a marked field has the
    // focus) takes no key of the run going on now (if any, or while keys of
    // a run are still kept) until the run pauses; the run's keys are kept.
    // Any other window takes the next key.
    void guard(QWidget *window);
    // The guarded window has gone: the kept keys go, in order, to the
    // control that has the focus once the events waiting now have run.
    void handBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Key {
        int code;
        Qt::KeyboardModifiers modifiers;
        QString text;
        quint64 timestamp;
    };
    bool typing() const;
    qint64 stampOf(const QKeyEvent *key) const;
    void typeKept();
    void holdTypedAhead();
    void backToTypedField();
    bool held(QObject *watched, QEvent *event);
    void keep(const QKeyEvent *key);

    const Clock &clock_;
    qint64 lastKeyAt_ = -1;    // on the clock, when the last key came in
    qint64 lastKeyStamp_ = -1; // the last key's own time
    QPointer<QWidget> guarded_;
    QPointer<QWidget> typedInto_;  // the window the kept keys were typed into
    QPointer<QWidget> typedField_; // the field that had the focus when the window was guarded
    std::deque<Key> kept_;
    const QEvent *typing_ = nullptr; // the kept key being typed now
    bool holding_ = false;           // the keys waiting when a window is guarded are being kept
};
