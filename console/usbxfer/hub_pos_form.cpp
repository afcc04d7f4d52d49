/*
 * A modal dialog edits the hub place text of one seat. The constructor fills the text box from
 * HubPosTable, the OK button hands the typed text to AcceptHubPos and then closes, and Cancel
 * closes without passing anything on. The loading_ flag stays set until the first show, so a click
 * that arrives before then does nothing. ShowHubPosForm builds the dialog over the main window and
 * runs it modally.
 */
#include "usbxfer/hub_pos_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "usbxfer/usb_link_service.h"
#include "usbxfer/usb_transfer.h"

#include <QPlainTextEdit>
#include <QPushButton>

HubPosForm::HubPosForm(Console &console, int seat, QWidget *parent) : QDialog(parent), console_(console), seat_(seat)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetUpOptionWindow(this, console, QStringLiteral("HubPosForm"), t.value("MStr_SystemItem(17)").trimmed(), 4800,
                      3300);
    const int fontSize = RefFontSize(console);

    posText_ = new QPlainTextEdit(this);
    posText_->setObjectName(QStringLiteral("PosText"));
    posText_->setGeometry(rectFromTwips(180, 180, 4440, 2220));
    posText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    posText_->setTabChangesFocus(true);
    // Outside 1..MaxSeats the box starts empty; the seat number is the table index, so row 0 is
    // never read here.
    if (seat >= 1 && seat <= MaxSeats)
        posText_->setPlainText(console.settings.HubPosTable[size_t(seat)].Edit);

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), t.value("MStr_Ok"),
                                  rectFromTwips(960, 2610, 1215, 420), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), t.value("MStr_Cancel"),
                                     rectFromTwips(2640, 2610, 1215, 420), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &HubPosForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    CenterOnMainForm(console, this);
}

void HubPosForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    posText_->setFocus();
}

void HubPosForm::confirm()
{
    if (loading_)
        return;
    // The text goes as typed, line breaks included; Cancel goes through reject and never reaches
    // this call.
    AcceptHubPos(console_, seat_, posText_->toPlainText());
    accept();
}

void ShowHubPosForm(Console &console, int seat)
{
    HubPosForm form(console, seat, console.core.MainWindowWidget.data());
    form.exec();
}
