#pragma once

#include "exam/answer_grid.h"

#include <QColor>
#include <QObject>

#include <vector>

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
