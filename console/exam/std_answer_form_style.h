#pragma once

#include <QColor>

class Console;
class QDialog;
class QLineEdit;

// What the small exam dialogs share: the language's font, topmost and
// centred, and the answer boxes' look.
void PrepareExamDialog(Console &console, QDialog *dialog, const char *captionKey);
// A read-only answer box that never takes the focus, centred text of the
// point size given.
QLineEdit *MakeAnswerBox(QDialog *dialog, int pointSize);
void SetBoxColor(QLineEdit *box, const QColor &color);
