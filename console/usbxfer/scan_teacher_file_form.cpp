/*
 * The preparation window runs the staging once it is shown and closes itself when done. The
 * one-argument constructor takes the window name, the caption and the rules from the active
 * download kind. showEvent sets TeacherScanPending and queues either prepare, which stages the
 * script with this form as its progress sink, or demonstrate, which only fills the file lists when
 * the hardware is skipped. RunScanTeacherFileForm shows the form modally over the download window
 * and returns TeacherScanPending as the run left it.
 */
#include "usbxfer/scan_teacher_file_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/load_window.h"
#include "usbxfer/material_load_state.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

ScanTeacherFileForm::ScanTeacherFileForm(Console &console, QWidget *parent)
    : ScanTeacherFileForm(console, QString::fromLatin1(ActiveLoadKind(console).StagingWindow),
                          ActiveStagingRules(console), true, parent)
{
}

ScanTeacherFileForm::ScanTeacherFileForm(Console &console, const QString &name, const StagingRules &rules,
                                         bool demonstrates, QWidget *parent)
    : QDialog(parent), console_(console), rules_(rules), demonstrates_(demonstrates)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetUpOptionWindow(this, console, name, t.value(ActiveLoadKind(console).CaptionKey).trimmed(), 4368, 1164);
    const int fontSize = RefFontSize(console);
    messageLabel_ = new QLabel(t.value("MStr_ScriptAnalysis"), this);
    messageLabel_->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setGeometry(rectFromTwips(120, 120, 4128, 360));
    SetControlFontSize(messageLabel_, fontSize);
    auto *from = new QLabel(QStringLiteral("0 %"), this);
    from->setObjectName(QStringLiteral("Label1"));
    from->setGeometry(rectFromTwips(120, 600, 480, 300));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setTextVisible(false);
    // A demonstration counts DemoStagingSteps; a real staging sets the maximum again at each
    // stagingStep call.
    progress_->setRange(0, demonstrating() ? DemoStagingSteps : StagingSteps);
    progress_->setValue(0);
    progress_->setGeometry(rectFromTwips(600, 600, 2940, 300));
    auto *to = new QLabel(QStringLiteral("100 %"), this);
    to->setObjectName(QStringLiteral("Label2"));
    to->setGeometry(rectFromTwips(3600, 600, 660, 300));
    // Over the console, as its neighbour windows stand.
    CenterOnMainForm(console, this);
}

void ScanTeacherFileForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per showing, after the window is up.
    if (started_)
        return;
    started_ = true;
    // Set before the work starts; prepare clears it when the staging ends other than Done, and
    // demonstrate leaves it set.
    console_.download.TeacherScanPending = true;
    // Queued with a zero timer, so the work starts from the event loop after showEvent has
    // returned.
    QTimer::singleShot(0, this, demonstrating() ? &ScanTeacherFileForm::demonstrate : &ScanTeacherFileForm::prepare);
}

void ScanTeacherFileForm::stagingStep(int done, int steps)
{
    progress_->setMaximum(steps);
    progress_->setValue(done);
    PumpMessages();
}

void ScanTeacherFileForm::prepare()
{
    // Pauses StagingPauseMs before the staging and, only on Done, once more before the window
    // closes.
    console_.WaitMs(StagingPauseMs);
    const StagingEnd end = StageLoadScript(console_, rules_, this);
    console_.download.TeacherScanPending = end == StagingEnd::Done;
    if (end == StagingEnd::Done)
        console_.WaitMs(StagingPauseMs);
    done_ = true;
    accept();
}

void ScanTeacherFileForm::demonstrate()
{
    LoadJob &d = ActiveLoad(console_);
    for (int n = 1; n <= MaterialSegments; ++n) {
        // Each chosen track gets the path "?" and no title, so the later steps find something
        // staged for it, though no file is copied.
        d.TeacherFileList[size_t(n)] = {ScriptTrackChosen(console_, n, ScriptTrack::Teacher) ? QStringLiteral("?") : QString(), {}};
        d.StudentFileList[size_t(n)] = {ScriptTrackChosen(console_, n, ScriptTrack::Students) ? QStringLiteral("?") : QString(), {}};
    }
    // One millisecond per step until the bar reaches DemoStagingSteps.
    for (int step = 1; step <= DemoStagingSteps; ++step) {
        console_.WaitMs(1);
        progress_->setValue(step);
    }
    console_.WaitMs(1);
    done_ = true;
    accept();
}

bool ScanTeacherFileForm::demonstrating() const
{
    // Only a form built to demonstrate fakes the work, and only while OptSkipHardware is set;
    // otherwise prepare runs.
    return demonstrates_ && console_.options.OptSkipHardware;
}

void ScanTeacherFileForm::reject()
{
    // The preparation cannot be broken off: it closes itself.
    if (done_)
        QDialog::reject();
}

bool RunScanTeacherFileForm(Console &console)
{
    // Parented to the download window while it is open; with none, data() is null and the form has
    // no parent.
    ScanTeacherFileForm form(console, ActiveLoad(console).Window.data());
    form.exec();
    return console.download.TeacherScanPending;
}
