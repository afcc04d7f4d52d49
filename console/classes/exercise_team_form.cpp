/*
 * Shows the exercise-team dialog as a modal window over the ExerciseTeamDialog model. The
 * constructor loads the model first, then lays out the size combo and six plan options from the
 * model's twip positions, visibility and enabled flags. Each click goes to the model's click
 * function; showModel then copies the model back to the widgets, and the focus is parked. When the
 * size combo takes focus, the current size is recorded so a refused block size can return to it.
 * OK hands the model to ConfirmExerciseTeamDialog.
 */
#include "classes/exercise_team_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// Option captions by plan; "Exclude assignment" keeps its stored blanks.
constexpr std::array<const char *, 6> OptionCaptions{"MStr_TuitionItem(3)", "MStr_VOption",   "MStr_HOption",
                                                      "MStr_BlockOption",    "MStr_RndOption", "MStr_SelfOption"};
} // namespace

ExerciseTeamForm::ExerciseTeamForm(Console &console)
    : GroupFormBase(console, "MStr_ExerciseItem(2)", 4140, 4836)
{
    setObjectName(QStringLiteral("ExerciseTeamForm"));
    // Loading first sets DialogResult to 2 and ExercisePlanChoice to -1, so they keep those values
    // unless confirm runs.
    dialog_ = LoadExerciseTeamDialog(console);

    auto *peopleFrame = new QGroupBox(this);
    peopleFrame->setObjectName(QStringLiteral("PeopleFrame"));
    peopleFrame->setGeometry(rectFromTwips(228, 132, 3684, 888));
    auto *peopleLabel = new QLabel(console.texts.value("MStr_OneTeamPeople"), peopleFrame);
    peopleLabel->setObjectName(QStringLiteral("PeopleLabel"));
    peopleLabel->setGeometry(rectFromTwips(420, 384, 1680, 252));
    numberCombo_ = new QComboBox(peopleFrame);
    numberCombo_->setObjectName(QStringLiteral("NumberCombo"));
    numberCombo_->setGeometry(rectFromTwips(2124, 348, 828, 276));
    numberCombo_->addItems(dialog_.sizes);
    numberCombo_->installEventFilter(this);
    connect(numberCombo_, &QComboBox::activated, this, [this] { sizeClicked(); });

    modeFrame_ = new QGroupBox(this);
    modeFrame_->setObjectName(QStringLiteral("ModeFrame"));
    modeFrame_->setGeometry(rectFromTwips(228, 1176, 3684, dialog_.frameHeight));
    // All six options are created, hidden ones too, so index i is always the plan number passed to
    // optionClicked.
    for (int i = 0; i < 6; ++i) {
        auto *option = new QRadioButton(console.texts.value(OptionCaptions[std::size_t(i)]), modeFrame_);
        option->setObjectName(QStringLiteral("TypeOption%1").arg(i));
        option->setGeometry(rectFromTwips(444, dialog_.optionTop[std::size_t(i)], 2800, 228));
        option->setVisible(dialog_.optionVisible[std::size_t(i)]);
        option->setEnabled(dialog_.optionsEnabled);
        connect(option, &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
        typeOption_[std::size_t(i)] = option;
    }
    numberCombo_->setEnabled(dialog_.sizeEnabled);
    placeButtons(828, 2184, dialog_.buttonTop);
    finishLayout(4140, dialog_.formHeight);
    showModel();
}

void ExerciseTeamForm::showModel()
{
    CheckOneOption(typeOption_, dialog_.selected);
    // The combo is blocked so that showing the size does not count as a pick; an empty or unlisted
    // size finds -1 and shows no selection.
    const QSignalBlocker quiet(numberCombo_);
    numberCombo_->setCurrentIndex(numberCombo_->findText(dialog_.size));
    SetButton()->setEnabled(dialog_.okEnabled);
}

bool ExerciseTeamForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberCombo_ && event->type() == QEvent::FocusIn)
        FocusExerciseTeamSize(dialog_);
    return GroupFormBase::eventFilter(watched, event);
}

void ExerciseTeamForm::sizeClicked()
{
    // Clicks while the base form is still loading are not treated as answers.
    if (loading())
        return;
    ClickExerciseTeamSize(console_, dialog_, numberCombo_->currentText());
    showModel();
    parkFocus();
}

void ExerciseTeamForm::optionClicked(int index)
{
    if (loading())
        return;
    ClickExerciseTeamOption(console_, dialog_, index);
    showModel();
    parkFocus();
}

void ExerciseTeamForm::confirm()
{
    ConfirmExerciseTeamDialog(console_, dialog_);
}

void ShowExerciseTeamForm(Console &console)
{
    ExerciseTeamForm form(console);
    form.exec();
}
