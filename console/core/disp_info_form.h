#pragma once

#include <QDialog>

class Console;
class QLabel;

// Names what the display lacks (120 dpi fonts, 1024 x 768 pixels, more
// than 256 colours) and marks the failing rows; either button closes it,
// and the start-up then ends.
class DispInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit DispInfoForm(Console &console);

    // The mark of each row: 0 font, 1 pixel, 2 colour.
    QLabel *markImage(int row) const { return marks_[row]; }

private:
    QLabel *marks_[3] = {};
};
