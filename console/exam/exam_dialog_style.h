#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class Console;
class QDialog;
class QLineEdit;
class QPushButton;

// What the exam dialogs share: caption, the language's font, a fixed
// border, topmost; the answer boxes' look; the buttons' font size.
void PrepareExamDialog(Console &console, QDialog *dialog, const QString &caption);
// The font with the language's size for buttons, labels and options (the
// font as it is when the language names no size).
QFont RefSizedFont(const Console &console, QFont font);
// A read-only answer box that never takes the focus, centred text of the
// point size given.
QLineEdit *MakeAnswerBox(QDialog *dialog, int pointSize);
void SetBoxColor(QLineEdit *box, const QColor &color);
// The dialog's OK button (SetButton): the language's button font, never
// the focus, never the default.
QPushButton *MakeOkButton(Console &console, QDialog *dialog);
