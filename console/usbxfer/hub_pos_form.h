#pragma once

#include <QDialog>

class Console;
class QPlainTextEdit;
class QPushButton;

// The hub place of one seat's box (HubPosForm), a free text the teacher
// types on the hub page of the system settings; the page stores the texts
// when it is left.
class HubPosForm : public QDialog {
    Q_OBJECT
public:
    HubPosForm(Console &console, int seat, QWidget *parent = nullptr);

    QPlainTextEdit *PosText() const { return posText_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirm();

    Console &console_;
    int seat_;
    bool loading_ = true;
    QPlainTextEdit *posText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};
