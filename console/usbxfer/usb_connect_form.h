#pragma once

#include "usbxfer/usb_link_service.h"

#include <QDialog>

class Console;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The USB link window of the system settings (UsbConnectForm): the teacher
// picks the teacher box or a student and switches that box's storage onto
// the PC (On) or off it again (Off); Close leaves a link that is on as it
// is.
class UsbConnectForm : public QDialog {
    Q_OBJECT
public:
    explicit UsbConnectForm(Console &console, QWidget *parent = nullptr);

    QLabel *SiteNoLabel() const { return siteNoLabel_; }
    QComboBox *StartNoCombo() const { return startNoCombo_; }
    QPushButton *OnButton() const { return onButton_; }
    QPushButton *OffButton() const { return offButton_; }
    QPushButton *SetButton() const { return setButton_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chosen();
    void switchLink(bool on);
    void showButtons(UsbConnectStep step);

    Console &console_;
    // From the window's making until it is first shown.
    bool loading_ = true;
    UsbConnectButtons buttons_;
    QLineEdit *tempText_ = nullptr;
    QLabel *siteNoLabel_ = nullptr;
    QComboBox *startNoCombo_ = nullptr;
    QPushButton *onButton_ = nullptr;
    QPushButton *offButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
};
