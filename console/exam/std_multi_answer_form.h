#pragma once

#include "exam/std_answer_dialogs.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

// Standard answer of a multiple-choice question: five option boxes in a
// row, the current one light green, and OK. Keys go to the form; a click
// makes a box current.
class StdMultiAnswerForm : public QDialog {
    Q_OBJECT
public:
    explicit StdMultiAnswerForm(Console &console, QWidget *parent = nullptr);

    QLineEdit *answerText(int i) const { return answerText_[size_t(i)]; }
    QPushButton *setButton() const { return setButton_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(bool recolour);

    StdMultiAnswerModel model_;
    std::array<QLineEdit *, 6> answerText_{};
    QPushButton *setButton_ = nullptr;
};
