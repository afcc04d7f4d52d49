/*
 * Shows StdMultiAnswerModel as a dialog of five one-character boxes and a Set button. Key presses
 * go to the model as keyDown and then keyPress, and a click on a box makes it the current box.
 * After each change, refresh copies the model's boxes into the fields and enables Set only when
 * some box holds an answer.
 */
#include "exam/std_multi_answer_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/seat_answers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

StdMultiAnswerForm::StdMultiAnswerForm(Console &console, QWidget *parent) : QDialog(parent), model_(console)
{
    setObjectName(QStringLiteral("StdMultiAnswerForm"));
    PrepareExamDialog(console, this, console.texts.value("MStr_StdAnswer"));
    auto *row = new QHBoxLayout;
    for (int i = 1; i <= 5; ++i) {
        QLineEdit *box = MakeAnswerBox(this, 30);
        box->setObjectName(QStringLiteral("AnswerText%1").arg(i));
        box->setFixedSize(64, 64);
        box->installEventFilter(this);
        answerText_[size_t(i)] = box;
        row->addWidget(box);
    }
    setButton_ = MakeOkButton(console, this);
    connect(setButton_, &QPushButton::clicked, this, [this] {
        model_.pressOk();
        accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(setButton_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The boxes never take the focus, so the dialog itself must take it to receive the keys.
    setFocusPolicy(Qt::StrongFocus);
    refresh(true);
    adjustSize();
    CenterOnMainForm(console, this);
}

void StdMultiAnswerForm::refresh(bool recolour)
{
    for (int i = 1; i <= 5; ++i) {
        answerText_[size_t(i)]->setText(model_.boxes[size_t(i)]);
        if (recolour)
            SetBoxColor(answerText_[size_t(i)], i == model_.current ? RightAnswerColor : EmptyAnswerColor);
    }
    setButton_->setEnabled(model_.okEnabled());
}

void StdMultiAnswerForm::keyPressEvent(QKeyEvent *event)
{
    const StdAnswerKey key = StdAnswerKeyOf(event->key());
    // keyDown runs first, so text from the same event lands in the box keyDown selected.
    model_.keyDown(key);
    model_.keyPress(key, event->text());
    // Delete does not move the current box, so recolouring is skipped for it.
    refresh(key != StdAnswerKey::Delete);
    // The dialog closes as Accepted even for Escape; the caller reads the outcome from
    // DialogResult.
    if (model_.closeRequested)
        done(QDialog::Accepted);
}

bool StdMultiAnswerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= 5; ++i) {
            if (watched == answerText_[size_t(i)]) {
                model_.clickBox(i);
                refresh(true);
                // The press is consumed, so the read-only box does nothing with it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
