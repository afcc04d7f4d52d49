/*
 * A small always-on-top dialog offers two radio options and stores the pick in
 * console.options.OptTextLang when it closes. The constructor lays the controls out in twips,
 * checks the option that matches the current OptTextLang, and centres the dialog on the main
 * window. done() copies the checked option back, and ShowLangSelectForm runs the dialog modally.
 * Once the dialog has been shown, each click on an option moves the keyboard focus to a line edit
 * hidden behind the group box.
 */
#include "texts/lang_select_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/language_font.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

LangSelectForm::LangSelectForm(Console &console, QWidget *mainForm)
    : QDialog(mainForm, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                            | Qt::WindowStaysOnTopHint),
      console_(console)
{
    setObjectName(QStringLiteral("LangSelectForm"));
    setFont(UiFont(console.texts));
    // The size is fixed, so the twips layout below always fits.
    setFixedSize(twipsToPixels(3468), twipsToPixels(2376));

    // Lies under the frame: it only takes the keyboard focus.
    tempText_ = new QLineEdit(QStringLiteral("Text1"), this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(rectFromTwips(300, 360, 300, 264));

    // The group box is created after the line edit, so as a later sibling it stacks above the
    // edit's rectangle and hides it.
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(rectFromTwips(264, 168, 2928, 1344));
    langOption_[0] = new QRadioButton(QStringLiteral("中文 /  Chinese"), frame);
    langOption_[0]->setGeometry(rectFromTwips(516, 348, 2160, 252));
    langOption_[1] = new QRadioButton(QStringLiteral("英文 /  English"), frame);
    langOption_[1]->setGeometry(rectFromTwips(516, 840, 2124, 252));
    // The object names LangOption1 and LangOption2 follow the 1-based language codes that
    // LangOption() and done() use.
    for (int i = 0; i < 2; ++i) {
        langOption_[i]->setObjectName(QStringLiteral("LangOption%1").arg(i + 1));
        connect(langOption_[i], &QRadioButton::clicked, this, &LangSelectForm::optionClicked);
    }

    setButton_ = new QPushButton(QStringLiteral("確定  /  OK"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    setButton_->setGeometry(rectFromTwips(924, 1752, 1620, 375));
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Only codes 1 and 2 preselect an option. Any other value, such as 3, leaves both unchecked,
    // and done() then keeps OptTextLang as it was unless the user picks one.
    const int language = console.options.OptTextLang;
    if (language == 1 || language == 2)
        langOption_[language - 1]->setChecked(true);

    // This centres the dialog on the main window's frame. For example, a frame at 100,50 of
    // 800x600 and a 240x160 dialog give a position of 380,270.
    if (mainForm) {
        const QRect main = mainForm->frameGeometry();
        move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
    }
}

// The index is 1-based like OptTextLang, so 0 or 3 gives nullptr.
QRadioButton *LangSelectForm::LangOption(int index) const
{
    return index == 1 || index == 2 ? langOption_[index - 1] : nullptr;
}

void LangSelectForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Until the first show, optionClicked leaves the focus alone.
    loading_ = false;
}

void LangSelectForm::optionClicked()
{
    if (!loading_)
        tempText_->setFocus();
}

// QDialog routes both accept and reject (the close button, Escape) through done(), so the checked
// language is stored on every exit.
void LangSelectForm::done(int result)
{
    if (langOption_[0]->isChecked())
        console_.options.OptTextLang = 1;
    else if (langOption_[1]->isChecked())
        console_.options.OptTextLang = 2;
    QDialog::done(result);
}

void ShowLangSelectForm(Console &console, QWidget *mainForm)
{
    LangSelectForm form(console, mainForm);
    form.exec();
}
