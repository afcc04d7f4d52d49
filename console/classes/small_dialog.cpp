/*
 * Builds the common shell of the small dialogs. The constructor fixes the window's size from
 * twips, its font, z-order and centre. makeButton, makeOption, makeLabel and makeFrame place
 * controls in twips. On the first show only, showEvent clears the loading flag and calls activated
 * for subclasses.
 */
#include "classes/small_dialog.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// No parent, so the dialog is its own top-level window; only a title bar and close button are
// added to the given kind.
SmallDialog::SmallDialog(Console &console, const QString &caption, int widthTwips, int heightTwips,
                         Qt::WindowFlags kind)
    : QDialog(nullptr, kind | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    setWindowTitle(caption);
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    // It only takes the focus: shown, so that it can, but of no size.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(0, 0, 0, 0);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    CenterOnMainForm(console, this);
}

QPushButton *SmallDialog::makeButton(const char *captionKey, const char *name, int left, int top, int width,
                                     int height, QWidget *parent)
{
    auto *button = new QPushButton(console_.texts.value(captionKey), parent ? parent : this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rectFromTwips(left, top, width, height));
    // Not auto-default, so a button that takes the focus does not become the dialog's Enter
    // button; subclasses map Enter in their key handlers.
    button->setAutoDefault(false);
    return button;
}

QRadioButton *SmallDialog::makeOption(const QString &caption, const QString &name, int left, int top, int width,
                                      QWidget *parent)
{
    // Unlike the other helpers it has no fallback to the window: parent is used as given, and the
    // height is fixed at 252 twips.
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(rectFromTwips(left, top, width, 252));
    return option;
}

QLabel *SmallDialog::makeLabel(const QString &caption, const char *name, int left, int top, int width, int height,
                               QWidget *parent)
{
    auto *label = new QLabel(caption, parent ? parent : this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rectFromTwips(left, top, width, height));
    return label;
}

QGroupBox *SmallDialog::makeFrame(const char *name, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rectFromTwips(left, top, width, height));
    return box;
}

void SmallDialog::parkFocus()
{
    tempText_->setFocus();
}

void SmallDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows return here, so the loading reset and activated happen once per dialog.
    if (shown_)
        return;
    shown_ = true;
    // Cleared before activated, so the subclass's work already sees loading() as false.
    loading_ = false;
    parkFocus();
    activated();
}
