/*
 * Runs a small modal window whose two buttons start and stop practice on every box through
 * StartAccPractice and StopAccPractice. The buttons' enabled state is the only record of whether
 * practice runs: starting swaps which button works, and stopping swaps it back. This lets reject
 * tell from the stop button alone whether practice must be ended before the window closes.
 */
#include "coursework/acc_practice_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/acc_practice.h"
#include "coursework/coursework_audio.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

AccPracticeForm::AccPracticeForm(Console &console) : QDialog(nullptr), console_(console)
{
    const TextVariables &t = console.texts;
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("AccPracticeForm"),
                                  t.item("MStr_StuffMakeItem", 8).trimmed(), 4080, 1500);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(rectFromTwips(120, 60, 3840, 1300));
    const int fontSize = RefFontSize(console);
    practiceButton_ = MakeOptionButton(frame, QStringLiteral("PracticeButton"), t.value("MStr_StartAcc"),
                                       rectFromTwips(240, 360, 1560, 660), fontSize);
    stopButton_ = MakeOptionButton(frame, QStringLiteral("StopButton"), t.value("MStr_StopAcc"),
                                   rectFromTwips(2040, 360, 1560, 660), fontSize);
    // Nothing runs when the window opens, so only the practice button starts enabled.
    stopButton_->setEnabled(false);
    connect(practiceButton_, &QPushButton::clicked, this, &AccPracticeForm::practice);
    connect(stopButton_, &QPushButton::clicked, this, &AccPracticeForm::stop);
    CenterOnMainForm(console, this);
}

void AccPracticeForm::practice()
{
    practiceButton_->setEnabled(false);
    stopButton_->setEnabled(true);
    // Focus moves to the line edit SetUpOptionWindow made, since the clicked button has just been
    // disabled.
    tempText_->setFocus();
    StartAccPractice(console_);
}

void AccPracticeForm::stop()
{
    practiceButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    tempText_->setFocus();
    StopAccPractice(console_);
}

void AccPracticeForm::reject()
{
    // The close box and Escape end practice before the window goes.
    if (stopButton_->isEnabled())
        stop();
    QDialog::reject();
}

void ShowAccPracticeForm(Console &console)
{
    AccPracticeForm form(console);
    form.exec();
}
