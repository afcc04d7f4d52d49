/*
 * Builds the USB lock dialog: two radio options, one of them checked from UsbStickControlOn, and
 * OK and Cancel buttons. OK or Enter calls confirm, which passes the Open option's state to
 * ChooseUsbStickControl and accepts. Cancel or Escape rejects and leaves the setting unchanged. A
 * click on either option sends focus back to the text box from SetUpOptionWindow.
 */
#include "usbxfer/usb_control_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "usbxfer/usb_link_service.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

UsbControlForm::UsbControlForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("UsbControlForm"),
                                  t.value("MStr_DataAdItem(8)").trimmed(), 3960, 1740);
    const int fontSize = RefFontSize(console);

    // Both options sit on the same row at their own left edge, each 1500 by 315 twips.
    const auto option = [&](const QString &name, const QString &caption, int left) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(rectFromTwips(left, 300, 1500, 315));
        SetControlFontSize(button, fontSize);
        return button;
    };
    openOption_ = option(QStringLiteral("TypeOption1"), t.value("MStr_Act"), 480);
    closeOption_ = option(QStringLiteral("TypeOption2"), t.value("MStr_Close"), 2160);
    (console.usbxfer.UsbStickControlOn ? openOption_ : closeOption_)->setChecked(true);

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), t.value("MStr_Ok"),
                                  rectFromTwips(600, 960, 1215, 420), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), t.value("MStr_Close"),
                                     rectFromTwips(2160, 960, 1215, 420), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &UsbControlForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(openOption_, &QRadioButton::clicked, tempText_, [this] { tempText_->setFocus(); });
    connect(closeOption_, &QRadioButton::clicked, tempText_, [this] { tempText_->setFocus(); });
    CenterOnMainForm(console, this);
}

void UsbControlForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    tempText_->setFocus();
}

void UsbControlForm::keyPressEvent(QKeyEvent *event)
{
    // Enter and Return confirm wherever the focus is; the dialog's default handling never sees
    // them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event); // Escape: Cancel
}

void UsbControlForm::confirm()
{
    // Ignored until the window has been shown.
    if (loading_)
        return;
    ChooseUsbStickControl(console_, openOption_->isChecked());
    accept();
}

void ShowUsbControlForm(Console &console)
{
    // Modal over the main window. By the time exec returns, confirm has already applied any
    // choice.
    UsbControlForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
