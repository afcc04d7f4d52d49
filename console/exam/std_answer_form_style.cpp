/*
 * Shared setup for the small exam dialogs: caption, font, window flags and stacking, plus the
 * one-character answer boxes and their background colour.
 */
#include "exam/std_answer_form_style.h"

#include "core/console.h"
#include "core/utilities.h"

#include <QDialog>
#include <QLineEdit>

void PrepareExamDialog(Console &console, QDialog *dialog, const char *captionKey)
{
    dialog->setWindowTitle(console.texts.value(captionKey).trimmed());
    dialog->setFont(LanguageFont(console));
    // A fixed-size dialog with only a title and a close button.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    SetFormZOrder(dialog);
}

QLineEdit *MakeAnswerBox(QDialog *dialog, int pointSize)
{
    auto *box = new QLineEdit(dialog);
    box->setReadOnly(true);
    // The box never takes the focus, so key presses reach the dialog instead.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(1);
    QFont font = box->font();
    font.setPointSize(pointSize);
    box->setFont(font);
    return box;
}

void SetBoxColor(QLineEdit *box, const QColor &color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}
