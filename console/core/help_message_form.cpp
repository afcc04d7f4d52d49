/*
 * Shows the help text read-only in a fixed-pitch, unwrapped text view that fills a tool window,
 * and closes the window on Escape or on the key that opened it. Qt keys are first turned into the
 * console's key codes by ConsoleKeyCode. closesOn compares that code with Escape and HelpKeyCode.
 * Both the text view's event filter and the dialog's own key handler call closesOn, because the
 * text view holds the focus and would otherwise take the keys first.
 */
#include "core/help_message_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

int ConsoleKeyCode(int qtKey)
{
    // Qt numbers F1 to F24 in a row, so F1 gives 112 and F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    default:
        break;
    }
    // Qt's values for digit and letter keys are their ASCII upper-case codes, so they pass through
    // unchanged ("A" gives 65).
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return 0;
}

HelpMessageForm::HelpMessageForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    // Chinese (OptTextLang 1) gets a wider, lower window; the sizes are in twips.
    const bool chinese = console.options.OptTextLang == 1;
    resize(twipsToPixels(chinese ? 10602 : 9500), twipsToPixels(chinese ? 5136 : 7536));
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    setWindowTitle(console.texts.value("MStr_HelpMessage"));
    CenterForm(this);

    text_ = new QPlainTextEdit(this);
    QFont fixed(QStringLiteral("MingLiU"), 9);
    fixed.setStyleHint(QFont::Monospace);
    // Further families are tried in order where MingLiU is not installed.
    fixed.setFamilies({QStringLiteral("MingLiU"), QStringLiteral("Noto Sans Mono CJK TC"),
                       QStringLiteral("DejaVu Sans Mono")});
    text_->setFont(fixed);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setPlainText(console.runtime.dialogs.HelpText);
    // The filter sees the closing keys even though the text view holds the focus.
    text_->installEventFilter(this);
    text_->setGeometry(rect());
}

bool HelpMessageForm::closesOn(const QKeyEvent *event) const
{
    const int code = ConsoleKeyCode(event->key());
    // The check code != 0 keeps an unmapped key from matching a HelpKeyCode of 0.
    return code == 27 || (code != 0 && code == console_.runtime.dialogs.HelpKeyCode);
}

bool HelpMessageForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && closesOn(static_cast<QKeyEvent *>(event))) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HelpMessageForm::keyPressEvent(QKeyEvent *event)
{
    if (closesOn(event))
        accept();
    else
        event->accept();
}

void HelpMessageForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The check covers a resize that arrives before the text view is made.
    if (text_)
        text_->setGeometry(rect());
}
