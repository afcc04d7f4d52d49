/*
 * Builds the USB link dialog: a label, a combo filled from UsbConnectEntries, and On, Off and
 * Close buttons, all laid out in twips. Choosing an entry, or pressing On or Off, asks
 * UsbConnectButtonsAfter which of On and Off to enable. It is told the step, whether a non-blank
 * entry is chosen, and the previous state. On and Off call SwitchUsbConnect with the entry; Close
 * only accepts the dialog.
 */
#include "usbxfer/usb_connect_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

UsbConnectForm::UsbConnectForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("UsbConnectForm"),
                                  t.value("MStr_SystemItem(11)").trimmed(), 4200, 1740);
    const int fontSize = RefFontSize(console);

    siteNoLabel_ = new QLabel(t.value("MStr_SiteNo"), this);
    siteNoLabel_->setObjectName(QStringLiteral("SiteNoLabel"));
    siteNoLabel_->setGeometry(rectFromTwips(240, 300, 1500, 300));
    SetControlFontSize(siteNoLabel_, fontSize);
    startNoCombo_ = new QComboBox(this);
    startNoCombo_->setObjectName(QStringLiteral("StartNoCombo"));
    startNoCombo_->setGeometry(rectFromTwips(1800, 270, 2100, 315));
    startNoCombo_->setMaxVisibleItems(12);

    onButton_ = MakeOptionButton(this, QStringLiteral("OnButton"), QStringLiteral("ON"),
                                 rectFromTwips(240, 960, 1140, 420), fontSize);
    offButton_ = MakeOptionButton(this, QStringLiteral("OffButton"), QStringLiteral("OFF"),
                                  rectFromTwips(1500, 960, 1140, 420), fontSize);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), t.value("MStr_Close"),
                                  rectFromTwips(2760, 960, 1140, 420), fontSize);

    const UsbConnectList list = UsbConnectEntries(console);
    startNoCombo_->addItems(list.entries);
    startNoCombo_->setEnabled(list.enabled);
    // A remembered entry beyond the list leaves it blank.
    const int from = console.usbxfer.UsbConnectFrom;
    // An index of -1 shows no entry, so showButtons then sees blank text.
    startNoCombo_->setCurrentIndex(from >= 0 && from < startNoCombo_->count() ? from : -1);
    showButtons(UsbConnectStep::Opened);

    // The signals are connected only after the items and index are set. chosen and switchLink also
    // return while loading_ is true, so setting up the window changes no buttons.
    connect(startNoCombo_, &QComboBox::currentIndexChanged, this, &UsbConnectForm::chosen);
    connect(onButton_, &QPushButton::clicked, this, [this] { switchLink(true); });
    connect(offButton_, &QPushButton::clicked, this, [this] { switchLink(false); });
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);
    CenterOnMainForm(console, this);
}

void UsbConnectForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // From here on, chosen and switchLink act. Focus goes to the text box that SetUpOptionWindow
    // returned, as it does after each action.
    loading_ = false;
    tempText_->setFocus();
}

void UsbConnectForm::showButtons(UsbConnectStep step)
{
    // The previous buttons_ is passed back in, so the result can depend on the earlier enable
    // state and not only on this step.
    buttons_ = UsbConnectButtonsAfter(step, !startNoCombo_->currentText().trimmed().isEmpty(), buttons_);
    onButton_->setEnabled(buttons_.on);
    offButton_->setEnabled(buttons_.off);
}

void UsbConnectForm::chosen()
{
    if (loading_)
        return;
    showButtons(UsbConnectStep::Chosen);
    tempText_->setFocus();
}

void UsbConnectForm::switchLink(bool on)
{
    if (loading_)
        return;
    // Both the entry's text and its index are passed; the index is -1 when no entry is chosen.
    SwitchUsbConnect(console_, startNoCombo_->currentText(), startNoCombo_->currentIndex(), on);
    showButtons(on ? UsbConnectStep::SwitchedOn : UsbConnectStep::SwitchedOff);
    tempText_->setFocus();
}

void ShowUsbConnectForm(Console &console)
{
    // The form lives on the stack and runs modally over the main window. It is destroyed when exec
    // returns.
    UsbConnectForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
