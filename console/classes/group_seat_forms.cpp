/*
 * Builds two modal tool dialogs for grouping. The group-size dialog offers "  0" and the sizes 2
 * to 20, keeps OK disabled until the teacher picks an entry, and returns its answer through
 * console.runtime.dialogs: DialogResult 1 and the entry's text on OK, 2 and empty text otherwise.
 * The seat dialog works on its own copy of a GroupModifyDialog. A click on an attendance option
 * goes through ClickGroupModifyOption, and showModel then repaints the options and the team list
 * from the copy. The list writes teamIndex, and OK passes the copy to ConfirmGroupModifyDialog.
 */
#include "classes/group_seat_forms.h"

#include "classes/classes.h"
#include "classes/group_form_base.h"
#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// Slot 0 is empty so that an attendance state from 1 to 4 indexes its caption directly; only slots
// 1 to 4 are read.
constexpr const char *AttendanceCaptions[] = {nullptr, "MStr_Attend", "MStr_Late", "MStr_NoAttend", "MStr_Escape"};
constexpr int LargestGroup = 20;
} // namespace

QStringList GroupSizeEntries()
{
    QStringList entries{QStringLiteral("  0")};
    for (int size = 2; size <= LargestGroup; ++size)
        entries.append(QStringLiteral("%1").arg(size, 3));
    return entries;
}

AskSelfPeopleForm::AskSelfPeopleForm(Console &console)
    : SmallDialog(console, console.texts.value("MStr_SelfOption"), 3000, 1700, Qt::Tool)
{
    setObjectName(QStringLiteral("AskSelfPeopleForm"));
    console.runtime.dialogs.DialogText.clear();
    // Preset before the window shows, so Cancel or closing the window leaves result 2 with empty
    // text; only OK writes 1.
    console.runtime.dialogs.DialogResult = 2;
    makeLabel(console.texts.value("MStr_OneGroupPeople"), "PeopleLabel", 240, 300, 1680, 300);
    numberCombo_ = new QComboBox(this);
    numberCombo_->setObjectName(QStringLiteral("NumberCombo"));
    numberCombo_->setGeometry(rectFromTwips(1950, 240, 840, 340));
    numberCombo_->addItems(GroupSizeEntries());
    // No entry starts selected, which is why OK stays disabled until an entry is activated.
    numberCombo_->setCurrentIndex(-1);
    setButton_ = makeButton("MStr_Ok", "SetButton", 300, 1000);
    cancelButton_ = makeButton("MStr_Cancel", "CancelButton", 1600, 1000);
    setButton_->setEnabled(false);
    connect(numberCombo_, &QComboBox::activated, this, [this] {
        if (loading())
            return;
        setButton_->setEnabled(true);
        parkFocus();
    });
    connect(setButton_, &QPushButton::clicked, this, [this] {
        // The text goes back padded as it is listed, e.g. "  5", not as a number.
        console_.runtime.dialogs.DialogText = numberCombo_->currentText();
        console_.runtime.dialogs.DialogResult = 1;
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void ShowAskSelfPeopleForm(Console &console)
{
    AskSelfPeopleForm form(console);
    form.exec();
}

GroupModifyForm::GroupModifyForm(Console &console, const GroupModifyDialog &dialog)
    : SmallDialog(console, console.texts.value("MStr_GroupModify"), 3000, 3600, Qt::Tool), dialog_(dialog)
{
    setObjectName(QStringLiteral("GroupModifyForm"));
    nameLabel_ = makeLabel(dialog.nameLabel, "NameLabel", 120, 120, 2760, 300);
    nameLabel_->setAlignment(Qt::AlignCenter);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("ItemFrame"));
    frame->setGeometry(rectFromTwips(240, 480, 2520, 1380));
    // The options land in itemOption_[1] to [4] while slot 0 stays null; each one sits 290 twips
    // below the one before, so state 4 is at 1030.
    for (int state = 1; state <= 4; ++state) {
        QRadioButton *option = makeOption(console.texts.value(AttendanceCaptions[state]),
                                          QStringLiteral("ItemOption%1").arg(state), 360, 160 + (state - 1) * 290,
                                          2000, frame);
        connect(option, &QRadioButton::clicked, this, [this, state] {
            if (loading())
                return;
            ClickGroupModifyOption(dialog_, state);
            showModel();
            parkFocus();
        });
        itemOption_[size_t(state)] = option;
    }
    makeLabel(console.texts.value("MStr_TeamGroupList"), "ListLabel", 240, 2040, 1400, 300);
    noCombo_ = new QComboBox(this);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    noCombo_->setGeometry(rectFromTwips(1700, 1980, 1000, 340));
    noCombo_->addItems(dialog.teams);
    connect(noCombo_, &QComboBox::activated, this, [this](int index) {
        if (loading())
            return;
        // Only the copy changes; nothing reaches the console before OK.
        dialog_.teamIndex = index;
        parkFocus();
    });
    setButton_ = makeButton("MStr_Ok", "SetButton", 300, 2760);
    closeButton_ = makeButton("MStr_Close", "CloseButton", 1600, 2760);
    connect(setButton_, &QPushButton::clicked, this, [this] {
        ConfirmGroupModifyDialog(console_, dialog_);
        accept();
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    showModel();
}

void GroupModifyForm::showModel()
{
    // subspan(1) skips the null slot, and option - 1 turns state 3 into index 2 and option 0 into
    // -1, which clears all four.
    CheckOneOption(std::span(itemOption_).subspan(1), dialog_.option - 1);
    for (int state = 1; state <= 4; ++state) {
        QRadioButton *option = itemOption_[size_t(state)];
        option->setStyleSheet(dialog_.option == state ? QStringLiteral("color: blue") : QString());
    }
    // Keeps the combo from signalling while the model's index is put back into it.
    const QSignalBlocker quiet(noCombo_);
    noCombo_->setCurrentIndex(dialog_.teamIndex);
    noCombo_->setEnabled(dialog_.teamsEnabled);
}

void ShowGroupModifyForm(Console &console, int seat)
{
    const std::optional<GroupModifyDialog> dialog = LoadGroupModifyDialog(console, seat);
    // No window opens when the seat yields no dialog.
    if (!dialog)
        return;
    GroupModifyForm form(console, *dialog);
    form.exec();
}
