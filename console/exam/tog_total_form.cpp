/*
 * Asks how many questions the unified collection fetches and writes the choice into
 * ExamQuestionsCollected. The combo lists 1 to the paper's question count, clamped to
 * 1..MaxExamQuestions, with the last entry preselected. OK and the close box both go through take,
 * so closing either way leaves a count.
 */
#include "exam/tog_total_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_state.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

QString TogTotalEntry(int n)
{
    return QString::number(n).rightJustified(7, u' ');
}

TogTotalForm::TogTotalForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    setObjectName(QStringLiteral("TogTotalForm"));
    PrepareExamDialog(console, this, console.texts.value("MStr_ExamTotalNo"));
    noCombo_ = new QComboBox(this);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    // A paper with no questions still lists entry 1, so index count - 1 is never -1.
    const int count = qBound(1, console.exam.ExamQuestionCount, MaxExamQuestions);
    for (int n = 1; n <= count; ++n)
        noCombo_->addItem(TogTotalEntry(n));
    noCombo_->setCurrentIndex(count - 1);
    noCombo_->setMinimumWidth(160);
    okButton_ = new QPushButton(console.texts.value("MStr_Ok"), this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    connect(okButton_, &QPushButton::clicked, this, [this] { take(noCombo_->currentIndex()); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(noCombo_);
    layout->addWidget(okButton_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainForm(console, this);
}

void TogTotalForm::take(int index)
{
    // The count is read back from the entry text, which must therefore stay a plain number. For
    // example, "      5" trims to 5.
    console_.exam.ExamQuestionsCollected = noCombo_->itemText(index).trimmed().toInt();
    accept();
}

void TogTotalForm::reject()
{
    // The close box takes the preselected entry, all questions: leaving the
    // count at 0 would fetch nothing and lose every keyed answer.
    take(noCombo_->count() - 1);
}

void ShowTogTotalForm(Console &console)
{
    TogTotalForm form(console);
    form.exec();
}
