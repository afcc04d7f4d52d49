#pragma once

#include <QString>

class Console;
class QDialog;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

// What the windows of the options dialogs share: a fixed tool window of a
// size in twips, named and titled, in the language's font and kept above
// the others, with a hidden text box that takes the focus after a click.
// Returns that text box (TempText).
QLineEdit *SetUpOptionWindow(QDialog *window, const Console &console, const QString &name, const QString &title,
                             int widthTwips, int heightTwips);

// A push button at its place in the language's font size (none: the design
// size), that Enter does not press.
QPushButton *MakeOptionButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                              int fontSize);

// The font size of a control, when the language gives one.
void SetControlFontSize(QWidget *control, int fontSize);
