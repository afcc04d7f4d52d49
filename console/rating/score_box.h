#pragma once

#include <QLineEdit>

// A score box of the rating windows: at most three digits. Esc, Enter,
// Tab, Up, Down and Space end the entry (entryEnded); any other key first
// tells keyDown, so that the window can empty a freshly focused box before
// the key is typed; characters other than digits and Backspace are dropped.
class ScoreBox : public QLineEdit {
    Q_OBJECT
public:
    ScoreBox(int index, QWidget *parent);
    int index() const { return index_; }

signals:
    void focusedIn(int index);
    void focusedOut(int index);
    void keyDown(int index);
    void entryEnded(int index);
    void edited(int index, const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int index_;
};
