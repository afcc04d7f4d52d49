/*
 * A modal form for the team size of a block-team setup. It loads its state into dialog_ and shows
 * the offered sizes in a combo box. Each size pick, each Clear and the final confirm go to the
 * block-team functions, which update dialog_. After each pick or Clear, the Clear button's enabled
 * state is read back from dialog_.clearEnabled.
 */
#include "classes/set_block_team_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

SetBlockTeamForm::SetBlockTeamForm(Console &console)
    : GroupFormBase(console, "MStr_ExerciseItem(1)", 4080, 1908)
{
    setObjectName(QStringLiteral("SetBlockTeamForm"));
    dialog_ = LoadSetBlockTeamDialog(console);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(rectFromTwips(264, 168, 3540, 864));
    auto *peopleLabel = new QLabel(console.texts.value("MStr_OneTeamPeople"), frame);
    peopleLabel->setObjectName(QStringLiteral("PeopleLabel"));
    peopleLabel->setGeometry(rectFromTwips(552, 372, 1680, 252));
    numberCombo_ = new QComboBox(frame);
    numberCombo_->setObjectName(QStringLiteral("NumberCombo"));
    numberCombo_->setGeometry(rectFromTwips(2256, 336, 828, 276));
    numberCombo_->addItems(dialog_.sizes);
    numberCombo_->setCurrentIndex(dialog_.selected);
    // activated fires only on a user's pick, so the setCurrentIndex above does not run
    // sizeClicked.
    connect(numberCombo_, &QComboBox::activated, this, [this](int index) { sizeClicked(index); });

    clearButton_ = makeButton("MStr_Clear", "ClearButton", 264, 1272);
    clearButton_->setEnabled(dialog_.clearEnabled);
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearClicked(); });
    placeButtons(1488, 2712, 1272);
}

void SetBlockTeamForm::sizeClicked(int index)
{
    // Picks that arrive while loading() is true do nothing.
    if (loading())
        return;
    ClickSetBlockTeamSize(console_, dialog_, index);
    clearButton_->setEnabled(dialog_.clearEnabled);
    parkFocus();
}

void SetBlockTeamForm::clearClicked()
{
    ClearSetBlockTeamPlan(console_, dialog_);
    clearButton_->setEnabled(dialog_.clearEnabled);
    parkFocus();
}

void SetBlockTeamForm::confirm()
{
    ConfirmSetBlockTeamDialog(console_, dialog_);
}

void ShowSetBlockTeamForm(Console &console)
{
    // The form lives on the stack; exec blocks until it closes.
    SetBlockTeamForm form(console);
    form.exec();
}
