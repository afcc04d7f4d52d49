#pragma once

#include <QDialog>

class Console;
class QPlainTextEdit;

// A long help text (HelpText) in a fixed-pitch font. Escape, or the key
// that opened it (HelpKeyCode, so F1 opens and closes the help), closes it.
class HelpMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpMessageForm(Console &console);

    QPlainTextEdit *FileText() const { return text_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool closesOn(const QKeyEvent *event) const;

    Console &console_;
    QPlainTextEdit *text_ = nullptr;
};

// The key code the console's key handlers speak of (F1 is 112, Escape 27,
// letters their upper-case character) for a Qt key; 0 for keys without one.
int ConsoleKeyCode(int qtKey);
