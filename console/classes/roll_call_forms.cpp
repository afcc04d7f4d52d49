/*
 * Builds the two roll-call windows on SmallDialog, with sizes and positions given in twips.
 * CallingExitForm shows the attendance counts on tabs and draws the seats' final roll-call
 * pictures while it is constructed; ShowCallingExitForm runs it modally. CallModifyForm lists the
 * seated students from AttendanceCorrectionList. Selecting a student loads that student's
 * attendance into four options, and clicking an option stores it through StoreAttendanceCorrection
 * and moves the blue mark. Handlers check loading() so that setup does not set off their side
 * effects.
 */
#include "classes/roll_call_forms.h"

#include "classes/attendance_tabs.h"
#include "classes/classes.h"
#include "classes/group_form_base.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// An option drawn in blue while it shows the stored attendance.
void markBlue(QRadioButton *option, bool blue)
{
    option->setStyleSheet(blue ? QStringLiteral("color: blue") : QString());
}

// Indexed by attendance value, 1 to 4. Entry 0 is never read, because the loops start at Present.
constexpr const char *AttendanceCaptions[] = {nullptr, "MStr_Attend", "MStr_Late", "MStr_NoAttend", "MStr_Escape"};

} // namespace

CallingExitForm::CallingExitForm(Console &console)
    : SmallDialog(console, console.texts.value("MStr_CallReport"), 3948, 3672)
{
    setObjectName(QStringLiteral("CallingExitForm"));
    tabs_ = new AttendanceTabs(console, this, 3708, 2820);
    tabs_->move(twipsToPixels(120), twipsToPixels(120));
    tabs_->setCurrentIndex(0);
    tabs_->showCounts(CountAttendance(console));
    // Outside loading, a tab click parks the focus.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this] {
        if (!loading())
            parkFocus();
    });
    setButton_ = makeButton("MStr_Close", "SetButton", 1426, 3100);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The seats' pictures change when the form is built, before exec shows it.
    ShowFinalRollCallPictures(console);
}

void CallingExitForm::keyPressEvent(QKeyEvent *event)
{
    // Only Esc, Return and Enter are handled, and other keys are not passed on to the base class.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    default: break;
    }
}

void ShowCallingExitForm(Console &console)
{
    CallingExitForm form(console);
    form.exec();
}

CallModifyForm::CallModifyForm(Console &console)
    : SmallDialog(console, console.texts.value("MStr_ModifyRollCall"), 3180, 4908)
{
    setObjectName(QStringLiteral("CallModifyForm"));
    nameList_ = new QListWidget(this);
    nameList_->setObjectName(QStringLiteral("NameList"));
    nameList_->setGeometry(rectFromTwips(120, 120, 2940, 2520));
    QGroupBox *options = makeFrame("ItemFrame", 120, 2700, 2940, 1380);
    // The options are stacked 290 twips apart from 180, so Present sits at 180, Late at 470,
    // Absent at 760 and LeftEarly at 1050.
    for (int state = Present; state <= LeftEarly; ++state) {
        itemOption_[size_t(state)] = makeOption(console.texts.value(AttendanceCaptions[state]),
                                                QStringLiteral("ItemOption%1").arg(state), 360,
                                                180 + (state - 1) * 290, 2400, options);
        connect(itemOption_[size_t(state)], &QRadioButton::clicked, this, [this, state] { optionClicked(state); });
    }
    // Each pick is stored at once: the store button is never shown.
    updateButton_ = makeButton("MStr_Update", "UpdateButton", 240, 4260);
    updateButton_->hide();
    setButton_ = makeButton("MStr_Close", "SetButton", 1104, 4260);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);

    entries_ = AttendanceCorrectionList(console);
    for (const CorrectionEntry &entry : entries_)
        nameList_->addItem(entry.text);
    // With no seated student the options stay disabled and no row is selected.
    const bool anyone = !entries_.isEmpty();
    for (int state = Present; state <= LeftEarly; ++state)
        itemOption_[size_t(state)]->setEnabled(anyone);
    // Connected before setCurrentRow(0), so the first student's attendance is shown at once.
    connect(nameList_, &QListWidget::currentRowChanged, this, &CallModifyForm::listClicked);
    if (anyone)
        nameList_->setCurrentRow(0);
}

int CallModifyForm::selectedStudent() const
{
    const int row = nameList_->currentRow();
    // 0 when no row is current, which StudentAttendance answers with -1.
    return row >= 0 && row < entries_.size() ? entries_[row].student : 0;
}

void CallModifyForm::listClicked()
{
    const int state = StudentAttendance(console_, selectedStudent());
    for (int option = Present; option <= LeftEarly; ++option) {
        QRadioButton *button = itemOption_[size_t(option)];
        // A student with no seat (-1) hides every option. State 0 shows them all, and none is
        // checked by this call.
        button->setVisible(state >= 0);
        markBlue(button, state == option);
    }
    if (state >= Present && state <= LeftEarly)
        itemOption_[size_t(state)]->setChecked(true);
    if (!loading())
        nameList_->setFocus();
}

void CallModifyForm::optionClicked(int state)
{
    if (loading())
        return;
    for (int option = Present; option <= LeftEarly; ++option)
        markBlue(itemOption_[size_t(option)], false);
    // Blue returns only to the stored option. A refused store leaves no option blue.
    if (StoreAttendanceCorrection(console_, selectedStudent(), state))
        markBlue(itemOption_[size_t(state)], true);
    nameList_->setFocus();
}
