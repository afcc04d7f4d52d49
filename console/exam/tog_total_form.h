#pragma once

#include <QDialog>

class Console;
class QComboBox;
class QPushButton;

// How many questions the unified collection fetches: 1 to the paper's count,
// all preselected.
class TogTotalForm : public QDialog {
    Q_OBJECT
public:
    explicit TogTotalForm(Console &console, QWidget *parent = nullptr);

    QComboBox *noCombo() const { return noCombo_; }
    QPushButton *okButton() const { return okButton_; }

protected:
    void reject() override;

private:
    void take(int index);

    Console &console_;
    QComboBox *noCombo_ = nullptr;
    QPushButton *okButton_ = nullptr;
};

// The entry of question count n: the number right-aligned in 7 characters.
QString TogTotalEntry(int n);
// Shows the dialog modally; ExamQuestionsCollected takes the count chosen.
void ShowTogTotalForm(Console &console);
