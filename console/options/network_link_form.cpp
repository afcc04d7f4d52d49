/*
 * A tool dialog edits the web-link button's address and tooltip text, pre-filled from
 * console.settings. OK hands both fields to StoreWebLink, which trims them, refuses either one
 * that CheckStorableText rejects, and otherwise sets the settings and saves them with SaveNetwork.
 * The dialog closes only when that store succeeds. An event filter on the address caption lets a
 * left click reset the address. ShowNetworkLinkForm runs the dialog modally.
 */
#include "options/network_link_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "options/options_dialogs.h"
#include "panel/panel_settings_files.h"
#include "platform/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

bool StoreWebLink(Console &console, const QString &address, const QString &title)
{
    // Trimming comes before the check, so the text that is checked is the same text that gets
    // stored.
    const QString url = address.trimmed();
    const QString tip = title.trimmed();
    // Network.Par holds each as a quoted line.
    if (!CheckStorableText(console, url) || !CheckStorableText(console, tip))
        return false;
    console.settings.WebLinkAddress = url;
    console.settings.SupplierTitle = tip;
    SaveNetwork(console); // a file that cannot be written leaves the run's values
    return true;
}

NetworkLinkForm::NetworkLinkForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    const TextVariables &texts = console.texts;
    SetUpOptionWindow(this, console, QStringLiteral("NetworkLinkForm"), texts.value("MStr_SystemItem(16)").trimmed(),
                      6216, 2520);
    // Centres the dialog on the primary screen. For example, a 1920-pixel-wide screen and a
    // 400-pixel dialog give a left edge of 760. Without a primary screen, the dialog stays where
    // SetUpOptionWindow placed it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    const int fontSize = RefFontSize(console);

    // Places inside the frame are the form's less the frame's own.
    constexpr int FrameLeft = 192, FrameTop = 168;
    // Controls are placed in form twips, but they are children of the frame. A label at 276,384
    // therefore lands at 84,216 inside the frame.
    auto inFrame = [](int left, int top, int width, int height) {
        return rectFromTwips(left - FrameLeft, top - FrameTop, width, height);
    };
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(rectFromTwips(FrameLeft, FrameTop, 5796, 1500));

    urlLabel_ = new QLabel(texts.value("MStr_URL"), frame);
    urlLabel_->setObjectName(QStringLiteral("UrlLabel"));
    urlLabel_->setGeometry(inFrame(276, 384, 1260, 216));
    // Without this filter, clicks on the caption never reach eventFilter.
    urlLabel_->installEventFilter(this);
    urlText_ = new QLineEdit(console.settings.WebLinkAddress, frame);
    urlText_->setObjectName(QStringLiteral("UrlText"));
    urlText_->setGeometry(inFrame(1500, 348, 3984, 264));
    tipLabel_ = new QLabel(texts.value("MStr_TipMessage"), frame);
    tipLabel_->setObjectName(QStringLiteral("TipLabel"));
    tipLabel_->setGeometry(inFrame(276, 972, 1164, 216));
    tipText_ = new QLineEdit(console.settings.SupplierTitle, frame);
    tipText_->setObjectName(QStringLiteral("TipText"));
    tipText_->setGeometry(inFrame(1500, 936, 3984, 264));
    SetControlFontSize(urlLabel_, fontSize);
    SetControlFontSize(tipLabel_, fontSize);

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), texts.value("MStr_Ok"),
                                  rectFromTwips(1932, 1908, 1095, 372), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), texts.value("MStr_Cancel"),
                                     rectFromTwips(3348, 1908, 1095, 375), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &NetworkLinkForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well
}

bool NetworkLinkForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts. Returning true consumes the event, and the typed address
    // is replaced by the prefix.
    if (watched == urlLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        urlText_->setText(QStringLiteral("http://www."));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NetworkLinkForm::confirm()
{
    // When the store is refused, the dialog stays open with the teacher's text, so it can be
    // corrected.
    if (StoreWebLink(console_, urlText_->text(), tipText_->text()))
        accept();
}

void ShowNetworkLinkForm(Console &console)
{
    // The exec result is ignored because confirm has already stored anything accepted.
    NetworkLinkForm form(console);
    form.exec();
}
