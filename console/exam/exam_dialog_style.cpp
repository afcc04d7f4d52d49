/*
 * Helpers that give the exam dialogs one look: caption, language font, fixed window flags and
 * z-order, read-only answer boxes, a box's background colour, and the OK button. Each helper
 * either changes the widget it is given or creates a new widget parented to the dialog. The dialog
 * then owns and deletes that widget.
 */
#include "exam/exam_dialog_style.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

void PrepareExamDialog(Console &console, QDialog *dialog, const QString &caption)
{
    dialog->setWindowTitle(caption.trimmed());
    dialog->setFont(LanguageFont(console));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    SetFormZOrder(dialog);
}

QLineEdit *MakeAnswerBox(QDialog *dialog, int pointSize)
{
    auto *box = new QLineEdit(dialog);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    // Each box holds one character, so the model's text for a box is at most a single letter.
    box->setMaxLength(1);
    QFont font = box->font();
    font.setPointSize(pointSize);
    box->setFont(font);
    return box;
}

void SetBoxColor(QLineEdit *box, const QColor &color)
{
    // The palette is copied, only its Base colour changes, and it is set back, so the box's other
    // colours stay as they were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

QPushButton *MakeOkButton(Console &console, QDialog *dialog)
{
    auto *button = new QPushButton(console.texts.value("MStr_Ok"), dialog);
    button->setObjectName(QStringLiteral("SetButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setFont(RefSizedFont(console, button->font()));
    return button;
}

QFont RefSizedFont(const Console &console, QFont font)
{
    // A size of zero or less leaves the font's own point size unchanged.
    if (const int size = RefFontSize(console); size > 0)
        font.setPointSize(size);
    return font;
}
