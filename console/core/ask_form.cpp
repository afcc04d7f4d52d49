/*
 * Builds the modal prompt that reads either a password or one line of text and returns the answer
 * through the shared dialog globals. The constructor reads AskKind to pick the caption, the
 * placeholder and the masking. It then presets DialogText to empty and DialogResult to 2, so any
 * way of closing other than OK or Enter counts as a cancel. acceptEntry is the only place that
 * stores the typed text with result 1.
 */
#include "core/ask_form.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPushButton>

AskForm::AskForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    DialogGlobals &g = console.runtime.dialogs;
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    setFixedSize(twipsToPixels(2916), twipsToPixels(1308));

    entry_ = new QLineEdit(this);
    entry_->setMaxLength(20);
    entry_->setGeometry(rectFromTwips(264, 240, 2412, 264));
    // The caption says what is asked; the empty entry says it too, where a
    // window manager shows no caption on a tool window.
    const QString asked = console.texts.value(g.AskKind == 1 ? "MStr_Password" : "MStr_Class");
    setWindowTitle(asked);
    entry_->setPlaceholderText(asked);
    if (g.AskKind == 1)
        entry_->setEchoMode(QLineEdit::Password);

    auto *ok = new QPushButton(console.texts.value("MStr_Ok"), this);
    ok->setGeometry(rectFromTwips(252, 720, 1095, 372));
    auto *cancel = new QPushButton(console.texts.value("MStr_Cancel"), this);
    cancel->setGeometry(rectFromTwips(1572, 720, 1095, 375));
    // Neither button becomes the default, so Enter in the entry ends the prompt only through
    // returnPressed and acceptEntry.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &AskForm::acceptEntry);
    connect(entry_, &QLineEdit::returnPressed, this, &AskForm::acceptEntry);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    g.DialogText.clear();
    g.DialogResult = 2;
    CenterOnMainForm(console, this);
}

void AskForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set after the base show so that typing goes straight into the entry.
    entry_->setFocus();
}

void AskForm::acceptEntry()
{
    DialogGlobals &g = console_.runtime.dialogs;
    g.DialogText = entry_->text();
    g.DialogResult = 1;
    accept();
}

std::optional<QString> AskForm::askPassword(Console &console, const QString &whose)
{
    DialogGlobals &g = console.runtime.dialogs;
    // Set before the form is built, because the constructor reads AskKind for the caption, the
    // placeholder and the password echo.
    g.AskKind = 1;
    AskForm ask(console);
    // A name replaces the constructor's placeholder with the password word, ": " and the name; an
    // empty name keeps the plain word.
    if (!whose.isEmpty())
        ask.entry_->setPlaceholderText(console.texts.value("MStr_Password") + QStringLiteral(": ") + whose);
    ask.exec();
    // Cancel, Escape or closing leave the preset 2 and give nullopt, while OK on an empty entry
    // still returns an empty string.
    if (g.DialogResult != 1)
        return std::nullopt;
    return g.DialogText;
}
