#pragma once

#include <QDialog>

class Console;
class QLineEdit;
class QPushButton;

// Practice on all boxes, started and stopped by two buttons; which one
// works shows whether practice runs. Closing the window while practice
// runs stops it first.
class AccPracticeForm : public QDialog {
    Q_OBJECT
public:
    explicit AccPracticeForm(Console &console);

    QPushButton *PracticeButton() const { return practiceButton_; }
    QPushButton *StopButton() const { return stopButton_; }

    void reject() override;

private:
    void practice();
    void stop();

    Console &console_;
    QPushButton *practiceButton_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};
