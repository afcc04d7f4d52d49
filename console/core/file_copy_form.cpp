/*
 * Shows a modal copy window whose Cancel button, close button and Escape only set CopyCancelFlag
 * in the shared CopyRequest. The copy itself runs through RunCopyWindowCopy with this form as its
 * progress view, and the form closes itself when that call returns. run builds the form and execs
 * it. The first showEvent queues runCopy, so copying begins only once the window is on screen, and
 * the dialog's result mirrors CopyResult.
 */
#include "core/file_copy_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

FileCopyForm::FileCopyForm(Console &console, CopyRequest &request, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      console_(console), request_(request)
{
    const TextVariables &t = console.texts;
    setWindowTitle(request.CopyWindowCaption);
    setFixedSize(twipsToPixels(6576), twipsToPixels(2376));

    // A busy bar stands where the animation clip played.
    auto *busy = new QProgressBar(this);
    busy->setGeometry(rectFromTwips(288, 204, 2232, 492));
    // A range of 0 to 0 turns the bar into an indeterminate busy indicator.
    busy->setRange(0, 0);
    busy->setTextVisible(false);

    auto *pathCaption = new QLabel(t.value("MStr_CopyPath"), this);
    pathCaption->setGeometry(rectFromTwips(288, 1020, 624, 240));
    pathLabel_ = new QLabel(this);
    pathLabel_->setGeometry(rectFromTwips(996, 1040, 4000, 276));
    auto *fileCaption = new QLabel(t.value("MStr_CopyFile"), this);
    fileCaption->setGeometry(rectFromTwips(276, 1332, 624, 240));
    fileLabel_ = new QLabel(this);
    fileLabel_->setGeometry(rectFromTwips(996, 1332, 4000, 276));

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("FolderProgress"));
    progressBar_->setGeometry(rectFromTwips(288, 1836, 4716, 192));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);

    auto *cancelButton = new QPushButton(t.value("MStr_Cancel"), this);
    cancelButton->setGeometry(rectFromTwips(5232, 1752, 1095, 375));
    // Cancel only raises the flag; the window stays open until runCopy ends it.
    connect(cancelButton, &QPushButton::clicked, this, [this] { request_.CopyCancelFlag = true; });
}

bool FileCopyForm::run(Console &console, CopyRequest &request)
{
    FileCopyForm form(console, request);
    form.exec();
    return request.CopyResult;
}

void FileCopyForm::setProgress(int percent)
{
    progressBar_->setValue(percent);
}

void FileCopyForm::setPathText(const QString &text)
{
    pathLabel_->setText(text);
}

void FileCopyForm::setFileText(const QString &text)
{
    fileLabel_->setText(text);
}

void FileCopyForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    QTimer::singleShot(0, this, &FileCopyForm::runCopy);
}

void FileCopyForm::copyEnded()
{
    hide();
}

void FileCopyForm::runCopy()
{
    RunCopyWindowCopy(console_, request_, this);
    // This is set before done() so that closeEvent and reject let the program's own close through
    // instead of turning it into another cancel request.
    closingByProgram_ = true;
    done(request_.CopyResult ? Accepted : Rejected);
}

void FileCopyForm::closeEvent(QCloseEvent *event)
{
    if (closingByProgram_) {
        event->accept();
        return;
    }
    request_.CopyCancelFlag = true;
    event->ignore();
}

void FileCopyForm::reject()
{
    // Escape and the close button ask the copy to stop; the copy closes
    // the window itself.
    if (closingByProgram_)
        QDialog::reject();
    else
        request_.CopyCancelFlag = true;
}
