/*
 * Shows the standard answer of a single-choice question in one large box with OK. The model holds
 * the text, the OK state and the close request, and the widgets only mirror it through refresh,
 * which runs after construction and after each key. done unloads the model at most once, however
 * the form closes.
 */
#include "exam/std_single_answer_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/seat_answers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

StdSingleAnswerForm::StdSingleAnswerForm(Console &console, QWidget *parent) : QDialog(parent), model_(console)
{
    setObjectName(QStringLiteral("StdSingleAnswerForm"));
    PrepareExamDialog(console, this, console.texts.value("MStr_StdAnswer"));
    answerText_ = MakeAnswerBox(this, 45);
    answerText_->setObjectName(QStringLiteral("AnswerText"));
    answerText_->setFixedSize(96, 96);
    SetBoxColor(answerText_, RightAnswerColor);
    setButton_ = MakeOkButton(console, this);
    connect(setButton_, &QPushButton::clicked, this, [this] {
        model_.pressOk();
        accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(answerText_, 0, Qt::AlignHCenter);
    layout->addWidget(setButton_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
    adjustSize();
    CenterOnMainForm(console, this);
}

void StdSingleAnswerForm::refresh()
{
    answerText_->setText(model_.text);
    setButton_->setEnabled(model_.okEnabled());
}

void StdSingleAnswerForm::keyPressEvent(QKeyEvent *event)
{
    const StdAnswerKey key = StdAnswerKeyOf(event->key());
    // Each key reaches the model as a key-down and then a key-press with its text. The close
    // request is checked only after refresh has shown the new state.
    model_.keyDown(key);
    model_.keyPress(key, event->text());
    refresh();
    if (model_.closeRequested)
        done(QDialog::Accepted);
}

void StdSingleAnswerForm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        model_.unload();
    }
    QDialog::done(result);
}
