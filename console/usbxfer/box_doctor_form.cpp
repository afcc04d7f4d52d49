/*
 * Builds the box diagnosis dialog and drives the blocking check and repair runs. The constructor
 * lays out the controls in twips and fills both seat lists with the students who have a seat. It
 * resets the shared DoctorView and registers the window in console.download.DoctorWindow, so
 * RedrawDoctor can redraw it while RunBoxDiskCheck or RepairNgBoxes runs inside a button handler.
 * A run is under way exactly while the Stop button is enabled, and reject() relies on that. stop()
 * switches the link off when one is active, then returns the view and buttons to idle.
 */
#include "usbxfer/box_doctor_form.h"

#include "boxcmd/box_recorder_frames.h"
#include "classes/class_lists.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/option_window.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "platform/twips.h"
#include "usbxfer/box_doctor.h"
#include "usbxfer/box_doctor_view.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/transfer_bars.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

QString seatEntry(int n)
{
    // Pads the number to three characters, so 7 becomes "  7"; findText in select() only matches
    // entries built the same way.
    return QString::number(n).rightJustified(3, QLatin1Char(' '));
}

int listedNumber(const QComboBox *list)
{
    // A blank entry trims to "", which toInt turns into 0, the value this form uses for no
    // student.
    return list->currentText().trimmed().toInt();
}

void select(QComboBox *list, int number)
{
    // A number of 0 or less picks the blank entry; so does a number not in the list, since
    // findText's -1 is raised to index 0.
    list->setCurrentIndex(number > 0 ? qMax(0, list->findText(seatEntry(number))) : 0);
}

QString title(const Console &console)
{
    return console.texts.value("MStr_StuffMakeItem(4)").trimmed();
}

} // namespace

BoxDoctorForm::BoxDoctorForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window is 5760 by 5820 twips; the returned line edit is where each action hands focus
    // afterwards.
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("BoxDoctorForm"), title(console), 5760, 5820);
    const int fontSize = RefFontSize(console);
    // Clearing UsbRunActive here keeps stop() from sending a switch-off until a run sets it again.
    console.usbxfer.UsbRunActive = false;
    DoctorView &view = console.download.Doctor;
    view = DoctorView{};
    view.Caption = title(console);

    siteNoFrame_ = new QGroupBox(t.value("MStr_SiteNo"), this);
    siteNoFrame_->setObjectName(QStringLiteral("SiteNoFrame"));
    siteNoFrame_->setGeometry(rectFromTwips(120, 60, 5520, 780));
    startNoCombo_ = new QComboBox(siteNoFrame_);
    startNoCombo_->setObjectName(QStringLiteral("StartNoCombo"));
    startNoCombo_->setGeometry(rectFromTwips(480, 300, 1800, 330));
    auto *dash = new QLabel(QStringLiteral("-"), siteNoFrame_);
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(rectFromTwips(2280, 300, 960, 330));
    endNoCombo_ = new QComboBox(siteNoFrame_);
    endNoCombo_->setObjectName(QStringLiteral("EndNoCombo"));
    endNoCombo_->setGeometry(rectFromTwips(3240, 300, 1800, 330));
    SetControlFontSize(siteNoFrame_, fontSize);

    driverList_ = MakeTransferList(this, rectFromTwips(120, 960, 5520, 2700));

    auto *barFrame = new QGroupBox(this);
    barFrame->setObjectName(QStringLiteral("Frame2"));
    barFrame->setGeometry(rectFromTwips(120, 3720, 5520, 1260));
    const TransferBarPlace place{240, 540, 120, 600, 540, 1140, 3480, 4680};
    QLabel *delayImage = nullptr;
    mp3Bar_ = MakeTransferBar(barFrame, place, 0, QStringLiteral("Mp3Bar"), QStringLiteral("Mp3Image"),
                              QStyle::SP_DriveHDIcon, mp3Image_);
    delayBar_ = MakeTransferBar(barFrame, place, 1, QStringLiteral("DelayBar"), QStringLiteral("DelayImage"),
                                QStyle::SP_BrowserReload, delayImage);

    // All five buttons share the top of 5160 and steps of 1420 twips; the hidden student button
    // sits at the same place as the auto button.
    const auto button = [&](const char *name, const char *caption, int left) {
        return MakeOptionButton(this, QLatin1String(name), t.value(caption), rectFromTwips(left, 5160, 1260, 420),
                                fontSize);
    };
    autoButton_ = button("AutoButton", "MStr_AutoScan", 120);
    fixButton_ = button("FixButton", "MStr_Fix", 1540);
    stopButton_ = button("StopButton", "MStr_StopSubmit", 2960);
    setButton_ = button("SetButton", "MStr_Close", 4380);
    studentButton_ = button("StudentButton", "MStr_StudentEcho", 120);
    studentButton_->hide();

    // Each list starts with a blank entry, then lists every number from 1 to SeatCount for which
    // FindSeatOfStudent finds a seat.
    for (QComboBox *list : {startNoCombo_, endNoCombo_}) {
        list->addItem(QString());
        for (int n = 1; n <= console.core.SeatCount; ++n) {
            if (FindSeatOfStudent(console, n) > 0)
                list->addItem(seatEntry(n));
        }
    }
    // The default range runs from the first listed student (index 1 when there is one) to the last
    // entry; with a class loaded, the end moves to the last seated student.
    startNoCombo_->setCurrentIndex(startNoCombo_->count() > 1 ? 1 : 0);
    endNoCombo_->setCurrentIndex(endNoCombo_->count() - 1);
    if (!console.core.CurrentClass.trimmed().isEmpty())
        select(endNoCombo_, LastSeatedStudentNo(console));
    // The Stop button stays disabled until a run starts, so reject() allows closing; the repair
    // button waits for a run's lines.
    stopButton_->setEnabled(false);
    fixButton_->setEnabled(false);

    connect(autoButton_, &QPushButton::clicked, this, &BoxDoctorForm::detect);
    connect(fixButton_, &QPushButton::clicked, this, &BoxDoctorForm::repair);
    connect(stopButton_, &QPushButton::clicked, this, [this] {
        stop();
        tempText_->setFocus();
    });
    // During a run setIdle disables this button, so its stop() call only runs when the form is
    // idle; QDialog::reject is called directly, bypassing the override.
    connect(setButton_, &QPushButton::clicked, this, [this] {
        if (setButton_->isEnabled())
            stop();
        QDialog::reject();
    });
    for (QComboBox *list : {startNoCombo_, endNoCombo_}) {
        // loading_ stays true until showEvent, so picks made while the form is being built do not
        // move the focus.
        connect(list, &QComboBox::activated, this, [this] {
            if (!loading_)
                tempText_->setFocus();
        });
    }
    // RedrawDoctor reaches the window through this pointer while a run blocks inside detect() or
    // repair().
    console.download.DoctorWindow = this;
    redraw();
    CenterOnMainForm(console, this);
}

BoxDoctorForm::~BoxDoctorForm()
{
    // The pointer is cleared only while it still names this window, so a window registered later
    // is not cut off.
    if (console_.download.DoctorWindow == this)
        console_.download.DoctorWindow = nullptr;
}

void BoxDoctorForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    tempText_->setFocus();
}

void BoxDoctorForm::reject()
{
    // Not while a run goes on.
    if (stopButton_->isEnabled())
        return;
    QDialog::reject();
}

void BoxDoctorForm::setIdle(bool idle)
{
    for (QWidget *control : {static_cast<QWidget *>(autoButton_), static_cast<QWidget *>(studentButton_),
                             static_cast<QWidget *>(setButton_), static_cast<QWidget *>(siteNoFrame_)})
        control->setEnabled(idle);
    // Repair is offered only when idle and the list shows lines from a run.
    fixButton_->setEnabled(idle && driverList_->count() > 0);
}

void BoxDoctorForm::detect()
{
    DoctorView &view = console_.download.Doctor;
    view.Lines.clear();
    setIdle(false);
    fixButton_->setEnabled(false);
    // With both lists blank, the default first-to-last range is restored before the range is read.
    if (startNoCombo_->currentText().trimmed().isEmpty() && endNoCombo_->currentText().trimmed().isEmpty()) {
        startNoCombo_->setCurrentIndex(startNoCombo_->count() > 1 ? 1 : 0);
        endNoCombo_->setCurrentIndex(endNoCombo_->count() - 1);
    }
    // The lists are set back to the normalized range, so the form shows the range actually
    // checked.
    const SeatRange range = NormalizeSeatRange({listedNumber(startNoCombo_), listedNumber(endNoCombo_)});
    select(startNoCombo_, range.start);
    select(endNoCombo_, range.end);
    // With no start number nothing runs, but stop() below still returns the form to idle.
    if (range.start > 0) {
        // The table and BoxesMax are set before StopRequested is cleared and the view drawn.
        // RunBoxDiskCheck returns only when the run ends or Stop sets StopRequested.
        FillDoctorTable(console_, range.start, range.end);
        view.BoxesMax = DoctorRows(console_);
        view.BoxesDone = 0;
        stopButton_->setEnabled(true);
        console_.usbxfer.StopRequested = false;
        redraw();
        RunBoxDiskCheck(console_);
    }
    // Runs after every check, so an active link is switched off and the controls are enabled
    // again.
    stop();
    tempText_->setFocus();
}

void BoxDoctorForm::repair()
{
    if (CountNgBoxes(console_) == 0) {
        ShowMessage(console_, console_.texts.value("MStr_BoxDetectOk"), 64, console_.texts.value("MStr_Message"));
        tempText_->setFocus();
        return;
    }
    // RepairNgBoxes blocks like the check, with the controls disabled until stop().
    setIdle(false);
    fixButton_->setEnabled(false);
    RepairNgBoxes(console_);
    stop();
    tempText_->setFocus();
}

void BoxDoctorForm::stop()
{
    stopButton_->setEnabled(false);
    UsbXferState &x = console_.usbxfer;
    DoctorView &view = console_.download.Doctor;
    const LinkDelays &delays = console_.hostlink.Delays;
    // Only while a link is active: the progress is cleared and the switch-off (2, 0, 0) is sent
    // unless OptSkipHardwareCopy is set. The form then waits the unlink delay (half of it without
    // hardware), passing a flag that stays false, and clears UsbRunActive.
    if (x.UsbRunActive) {
        view.BoxTip.clear();
        view.BoxesDone = view.DelayDone = 0;
        if (delays.UsbStepTips == 1)
            view.Caption = console_.texts.value("MStr_DigRecItem(2)") + QStringLiteral("   ->   ")
                           + console_.texts.value("MStr_UsbOffLine");
        redraw();
        const bool demo = console_.options.OptSkipHardwareCopy;
        if (!demo)
            SendBoxUsbLink(console_, 2, 0, 0);
        const bool never = false;
        WaitWithDelayBar(console_, demo ? HalfWaitMs(delays.UsbUnlinkDelay) : delays.UsbUnlinkDelay, never,
                         nullptr, false);
        x.UsbRunActive = false;
    }
    // Set on every call, so a check still running sees the request, and the next run must clear it
    // first.
    x.StopRequested = true;
    view.BoxTip.clear();
    view.BoxesDone = view.DelayDone = 0;
    view.Caption = title(console_);
    redraw();
    setIdle(true);
}

void BoxDoctorForm::redraw()
{
    const DoctorView &view = console_.download.Doctor;
    DrawTransferProgress(this, view, {mp3Bar_, mp3Image_, nullptr, nullptr, delayBar_, driverList_}, drawnLines_);
}

void RedrawDoctor(Console &console)
{
    // Does nothing when no diagnosis window is open.
    if (BoxDoctorForm *window = console.download.DoctorWindow)
        window->redraw();
}

TransferWindow DoctorTransfer(Console &console)
{
    // The run's waits end on StopRequested, the flag stop() sets.
    return TransferWindow(console, console.download.Doctor, RedrawDoctor, console.usbxfer.StopRequested);
}

void ShowBoxDoctorForm(Console &console)
{
    // The form lives on the stack, so its destructor unregisters it once exec() returns.
    BoxDoctorForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
