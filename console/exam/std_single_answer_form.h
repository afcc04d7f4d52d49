#pragma once

#include "exam/std_answer_dialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Standard answer of a single-choice question: one large answer box and OK.
// Keys go to the form, never to the box.
class StdSingleAnswerForm : public QDialog {
    Q_OBJECT
public:
    explicit StdSingleAnswerForm(Console &console, QWidget *parent = nullptr);

    QLineEdit *answerText() const { return answerText_; }
    QPushButton *setButton() const { return setButton_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void done(int result) override;

private:
    void refresh();

    StdSingleAnswerModel model_;
    QLineEdit *answerText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    bool unloaded_ = false;
};
