#pragma once

#include <QDialog>

class Console;
class QLabel;

// A one-line notice (WaitFormText) while the console initialises something;
// shown modeless, the main window takes no input while it exists.
class WaitAdmForm : public QDialog {
    Q_OBJECT
public:
    explicit WaitAdmForm(Console &console);
    ~WaitAdmForm() override;

    QLabel *MemoLabel() const { return memo_; }

private:
    Console &console_;
    QLabel *memo_ = nullptr;
};
