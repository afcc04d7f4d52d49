/*
 * Runs the unified fetch behind a modal progress dialog whose bar spans the seats to fetch. A
 * one-shot timer starts the fetch and its first step 100 ms after construction; the step timer
 * then calls step every StepIntervalMs until the fetch reports finished. done is the one exit
 * path. Only on its first call it stops both timers, cancels the fetch, sets ExpectedReplyMode to
 * 8 and re-enables the main window, whether the fetch ended, Cancel was pressed or there was no
 * seat.
 */
#include "exam/tog_prog_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "hostlink/hostlink_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TogProgForm::TogProgForm(Console &console, QWidget *parent) : QDialog(parent), console_(console), fetch_(console)
{
    setObjectName(QStringLiteral("TogProgForm"));
    PrepareExamDialog(console, this, console.texts.value("MStr_GetAnswer"));
    progBar_ = new QProgressBar(this);
    progBar_->setObjectName(QStringLiteral("ProgBar"));
    progBar_->setTextVisible(false);
    // A maximum of at least 1 keeps an empty seat list from turning the bar into a busy indicator.
    progBar_->setRange(0, std::max(1, fetch_.seatCount()));
    progBar_->setValue(0);
    progBar_->setMinimumWidth(320);
    cancelButton_ = new QPushButton(console.texts.value("MStr_Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto *labels = new QHBoxLayout;
    labels->addWidget(new QLabel(QStringLiteral("0 %"), this));
    labels->addStretch();
    labels->addWidget(new QLabel(QStringLiteral("100 %"), this));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(progBar_);
    layout->addLayout(labels);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainForm(console, this);

    getTimer_ = new QTimer(this);
    getTimer_->setSingleShot(true);
    getTimer_->setInterval(100);
    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(StepIntervalMs);
    connect(getTimer_, &QTimer::timeout, this, [this] {
        fetch_.start();
        step();
        stepTimer_->start();
    });
    connect(stepTimer_, &QTimer::timeout, this, &TogProgForm::step);
    if (fetch_.seatCount() > 0)
        getTimer_->start();
}

void TogProgForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (fetch_.seatCount() == 0)
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
}

void TogProgForm::step()
{
    fetch_.step();
    progBar_->setValue(fetch_.progress());
    if (fetch_.finished())
        done(QDialog::Accepted);
}

void TogProgForm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        getTimer_->stop();
        stepTimer_->stop();
        fetch_.cancel();
        console_.hostlink.ExpectedReplyMode = 8;
        if (console_.core.MainWindowWidget)
            console_.core.MainWindowWidget->setEnabled(true);
    }
    QDialog::done(result);
}

void ShowTogProgForm(Console &console)
{
    TogProgForm form(console);
    form.exec();
}
