#pragma once

#include "exam/answer_grid.h"

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QString>

#include <vector>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Where a grid's boxes and labels stand inside its frame, in twips: the
// first column of the left and right group of a row, the labels' lefts
// (odd and even groups) and the top of each row.
struct AnswerGridPlaces {
    int leftGroup = 552;
    int rightGroup = 2436;
    int oddLabel = 216;
    int evenLabel = 2100;
    std::vector<int> rowTops;
};

// The answer boxes (AnswerText), group labels (NoLabel) and page buttons
// (PageButton) of a setup dialog, drawn from an AnswerGridModel.
class AnswerGridWidgets {
public:
    AnswerGridWidgets(QWidget *frame, QWidget *pageParent, const AnswerGridModel &grid, const AnswerGridPlaces &places);

    QLineEdit *box(int i) const { return boxes_[size_t(i)]; }
    QLabel *label(int i) const { return labels_[size_t(i)]; }
    QPushButton *pageButton(int p) const { return pages_[size_t(p)]; }
    // The box number of a widget, 0 when it is none of the boxes.
    int boxOf(const QObject *widget) const;

    void render(const AnswerGridModel &grid);
    // Selects the box's whole text, so a key replaces it.
    void selectText(int box);
    // Places page button p (1 to 5), 324 x 460 twips.
    void placePageButton(int p, int left, int top);

private:
    std::vector<QLineEdit *> boxes_;
    std::vector<QLabel *> labels_;
    std::vector<QPushButton *> pages_;
};

// Colours of the answer boxes and the setup dialogs' fields.
QColor AnswerBoxQColor(AnswerBoxColor color);
inline const QColor RangeValueColor(192, 255, 192);
inline const QColor MarkedFieldColor(255, 128, 128);
// The back colour of a line edit.
void SetFieldColor(QLineEdit *field, const QColor &color);

// The grid key of a navigation key of the keyboard; false for other keys.
bool GridKeyOf(int qtKey, GridKey &key);

// A box taking or losing the focus: the dialog's model remembers its text
// and gives a changed box its normal colour again.
template <typename Model>
bool AnswerBoxFocusEvent(Model &model, AnswerGridWidgets &widgets, int box, const QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        model.answerFocusIn(box);
        widgets.selectText(box);
    } else if (event->type() == QEvent::FocusOut) {
        model.answerFocusOut(box);
        widgets.render(model.grid);
    }
    return false;
}

// The file the teacher picks for an import of standard answers: text files
// first, opening in the default export folder; empty when cancelled.
QString ChooseStdAnswerFile(Console &console, QWidget *parent);
