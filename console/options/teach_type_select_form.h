#pragma once

#include <QDialog>

class Console;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The start-up question of the teaching type: global-purpose teaching
// (TeachType 1) or general-purpose teaching (2). OK sets TeachType for the
// run; closing by the title bar keeps the 1 that the window set on load.
class TeachTypeSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TeachTypeSelectForm(Console &console);

    // index 1 global-purpose, 2 general-purpose.
    QRadioButton *TOption(int index) const;
    QPushButton *SetButton() const { return setButton_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void optionClicked();
    void confirm();

    Console &console_;
    QRadioButton *options_[2] = {};
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool loading_ = true;
};
