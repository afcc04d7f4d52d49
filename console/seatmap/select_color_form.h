#pragma once

#include "seatmap/color_picker.h"

#include <QDialog>

#include <array>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The colour picker: the enabled group colours as options beside their
// swatches, and "Define" for a colour of the teacher's own. It mirrors
// ColorPicker; the answer is ColorPick::PickedColor.
class SelectColorForm : public QDialog {
    Q_OBJECT
public:
    explicit SelectColorForm(Console &console);

    // What the seat-map menus and pages call: sets the kind, shows the
    // picker modally and returns the colour picked, -1 for none.
    static qint32 pick(Console &console, int kind);

    ColorPicker &model() { return model_; }
    QRadioButton *SelectOption(int row) const { return options_[std::size_t(row)]; }
    QLabel *ColorPicture(int row) const { return pictures_[std::size_t(row)]; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QPushButton *SelfButton() const { return selfButton_; }

    void mirror();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Console &console_;
    ColorPicker model_;
    QLineEdit *tempText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *selfButton_ = nullptr;
    std::array<QRadioButton *, 21> options_{};
    std::array<QLabel *, 21> pictures_{};
};
