/*
 * Shared building blocks of the options dialogs. SetUpOptionWindow names, titles, fonts and sizes
 * a dialog from twips, then adds a focus text box. MakeOptionButton places a button and sizes its
 * font through SetControlFontSize.
 */
#include "core/option_window.h"

#include "core/console.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

QLineEdit *SetUpOptionWindow(QDialog *window, const Console &console, const QString &name, const QString &title,
                             int widthTwips, int heightTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setFont(LanguageFont(console));
    window->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    SetFormZOrder(window);
    // It only takes the focus: shown, so that it can, but of no size.
    auto *sink = new QLineEdit(window);
    sink->setObjectName(QStringLiteral("TempText"));
    // The box sits 120 twips in from the top left; a zero width and height keep it out of sight.
    sink->setGeometry(twipsToPixels(120), twipsToPixels(120), 0, 0);
    return sink;
}

QPushButton *MakeOptionButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                              int fontSize)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    // In a QDialog an auto-default button becomes the default while it has the focus, so Enter in
    // a field would press it.
    button->setAutoDefault(false);
    SetControlFontSize(button, fontSize);
    return button;
}

void SetControlFontSize(QWidget *control, int fontSize)
{
    // A size of zero or below leaves the control's inherited font untouched.
    if (fontSize <= 0)
        return;
    QFont font = control->font();
    font.setPointSize(fontSize);
    control->setFont(font);
}
