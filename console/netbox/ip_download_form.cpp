/*
 * Builds the modal IP publish window and runs one publish from it. The constructor lays out the
 * type and area radio groups, a combo of the students from PublishStudentList, a progress bar and
 * two buttons. It picks the first choices from the recorder options and puts the boxes into
 * address setup. The radio handlers keep the combo and the Run button in step through
 * applyAreaRule. start hands the run to RunIpPublish with a progress callback, and while the run
 * is busy the same button only sets run_.Cancel. done takes the boxes out of setup once, however
 * the window closes.
 */
#include "netbox/ip_download_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "netbox/net_host_commands.h"
#include "netbox/network_boxes.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Window size in twips, passed to IpDialog.
constexpr int Width = 4620;
constexpr int Height = 3780;

} // namespace

IpDownloadForm::IpDownloadForm(Console &console)
    : IpDialog(console, 20, QStringLiteral("IpDownloadForm"), Width, Height)
{
    const TextVariables &t = console.texts;

    typeFrame_ = new QGroupBox(this);
    typeFrame_->setObjectName(QStringLiteral("TypeFrame"));
    typeFrame_->setGeometry(rectFromTwips(120, 60, 2100, 1080));
    typeOption_[0] = makeOption(t.value("MStr_Teacher"), QStringLiteral("TypeOption1"), 180, 300, 1800, typeFrame_);
    typeOption_[1] = makeOption(t.value("MStr_Student"), QStringLiteral("TypeOption2"), 180, 660, 1800, typeFrame_);
    areaFrame_ = new QGroupBox(this);
    areaFrame_->setObjectName(QStringLiteral("AreaFrame"));
    areaFrame_->setGeometry(rectFromTwips(2400, 60, 2100, 1080));
    areaOption_[0] = makeOption(t.value("MStr_All"), QStringLiteral("AreaOption1"), 180, 300, 1800, areaFrame_);
    areaOption_[1] = makeOption(t.value("MStr_Assign"), QStringLiteral("AreaOption2"), 180, 660, 1800, areaFrame_);
    siteFrame_ = new QGroupBox(this);
    siteFrame_->setObjectName(QStringLiteral("SiteFrame"));
    siteFrame_->setGeometry(rectFromTwips(120, 1200, 4380, 720));
    noLabel_ = makeLabel(t.value("MStr_SiteNo"), "NoLabel", 180, 330, 2000, 270, siteFrame_);
    segmentNoCombo_ = new QComboBox(siteFrame_);
    segmentNoCombo_->setObjectName(QStringLiteral("SegmentNoCombo"));
    segmentNoCombo_->setGeometry(rectFromTwips(2400, 270, 1800, 330));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setGeometry(rectFromTwips(120, 2040, 4380, 300));
    progressBar_->setTextVisible(false);
    setButton_ = makeButton("MStr_Run", "SetButton", 1860, 2940, 1200, 420);
    cancelButton_ = makeButton("MStr_Close", "CancelButton", 3240, 2940, 1200, 420);

    // Sorted as text, so "10" comes before "2".
    QStringList list = PublishStudentList(console);
    list.sort();
    segmentNoCombo_->addItems(list);
    // Nothing is selected until a specified area picks the first entry.
    segmentNoCombo_->setCurrentIndex(-1);
    const AdvanceOptions &o = console.options;
    // With a student recorder, or without a teacher recorder, the window opens on all students.
    if (o.OptStudentDigRecorder || !o.OptTeacherDigRecorder) {
        typeOption_[1]->setChecked(true);
        areaOption_[0]->setChecked(true);
        segmentNoCombo_->setEnabled(false);
    } else {
        // Only the teacher's box can be chosen.
        typeOption_[0]->setChecked(true);
        typeOption_[1]->setEnabled(false);
        for (QRadioButton *area : areaOption_)
            area->setEnabled(false);
        segmentNoCombo_->setEnabled(false);
    }
    // The range starts at the list size; the progress callback can replace the maximum during the
    // run.
    progressBar_->setRange(0, int(list.size()));
    progressBar_->setValue(0);

    for (QRadioButton *type : typeOption_)
        connect(type, &QRadioButton::clicked, this, &IpDownloadForm::typeChosen);
    for (QRadioButton *area : areaOption_)
        connect(area, &QRadioButton::clicked, this, &IpDownloadForm::areaChosen);
    connect(setButton_, &QPushButton::clicked, this, &IpDownloadForm::start);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Address setup begins with the window; done ends it.
    SendIpSetupMode(console, true);
}

void IpDownloadForm::typeChosen()
{
    if (loading())
        return;
    // The area choice, the number label and the combo are shown only for students.
    const bool student = typeOption_[1]->isChecked();
    areaFrame_->setVisible(student);
    noLabel_->setVisible(student);
    segmentNoCombo_->setVisible(student);
    applyAreaRule();
    parkFocus();
}

void IpDownloadForm::areaChosen()
{
    if (loading())
        return;
    applyAreaRule();
    parkFocus();
}

// All: the list without a choice; specified: its first entry, or, with an
// empty list, nothing to run.
void IpDownloadForm::applyAreaRule()
{
    const bool specified = typeOption_[1]->isChecked() && areaOption_[1]->isChecked();
    const bool empty = segmentNoCombo_->count() == 0;
    segmentNoCombo_->setCurrentIndex(specified && !empty ? 0 : -1);
    segmentNoCombo_->setEnabled(specified && !empty);
    // For example, Student with Assign and an empty list leaves Run disabled; every other choice
    // keeps it enabled.
    setButton_->setEnabled(!(specified && empty));
}

void IpDownloadForm::start()
{
    parkFocus();
    // A second press while busy only asks the run to stop and returns at once.
    if (run_.Busy) {
        run_.Cancel = true;
        return;
    }
    setButton_->setText(console_.texts.value("MStr_StopSubmit"));
    for (QGroupBox *frame : {typeFrame_, areaFrame_, siteFrame_})
        frame->setEnabled(false);
    PublishTarget target = PublishTarget::TeacherBox;
    if (typeOption_[1]->isChecked())
        target = areaOption_[0]->isChecked() ? PublishTarget::AllStudents : PublishTarget::OneStudent;
    // With no selection the text is empty and toInt gives 0, the student number used for the
    // teacher box and all-students targets.
    const int student = segmentNoCombo_->currentText().trimmed().toInt();
    // A maximum below 0 leaves the bar's range as it is, and only the value moves.
    RunIpPublish(console_, run_, target, student, [this](int maximum, int value) {
        if (maximum >= 0)
            progressBar_->setMaximum(maximum);
        progressBar_->setValue(value);
    });
    setButton_->setText(console_.texts.value("MStr_Run"));
    for (QGroupBox *frame : {typeFrame_, areaFrame_, siteFrame_})
        frame->setEnabled(true);
}

void IpDownloadForm::keyPressEvent(QKeyEvent *event)
{
    // Enter runs only when Run is enabled, and it never reaches the dialog's default handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (setButton_->isEnabled())
            start();
        return;
    }
    SmallDialog::keyPressEvent(event);
}

// However it closes: a run over all students stops after its box, and the
// boxes leave address setup.
void IpDownloadForm::done(int result)
{
    // closed_ makes the cancel and the exit from setup happen once, even if done is called again.
    if (!closed_) {
        closed_ = true;
        run_.Cancel = true;
        // Records whether the window closed while a run was still busy.
        run_.ClosedDuringRun = run_.Busy;
        SendIpSetupMode(console_, false);
    }
    SmallDialog::done(result);
}

// Modal and on the stack; exec returns after done has run.
void ShowIpDownloadForm(Console &console)
{
    IpDownloadForm form(console);
    form.exec();
}
