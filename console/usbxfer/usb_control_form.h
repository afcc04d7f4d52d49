#pragma once

#include <QDialog>

class Console;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The USB lock window of data management (UsbControlForm): the boxes' USB
// flash-drive access opened or closed with one command to every box. Enter
// is OK, Escape Cancel.
class UsbControlForm : public QDialog {
    Q_OBJECT
public:
    explicit UsbControlForm(Console &console, QWidget *parent = nullptr);

    // 1 Open, 2 Close.
    QRadioButton *TypeOption(int index) const { return index == 1 ? openOption_ : closeOption_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void confirm();

    Console &console_;
    bool loading_ = true;
    QLineEdit *tempText_ = nullptr;
    QRadioButton *openOption_ = nullptr;
    QRadioButton *closeOption_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};
