/*
 * Runs the modal dialog for picking a broadcast pattern. Five radio options sit in a frame, and
 * their places, visibility and enabling come from a BroadcastGroupDialog model loaded when the
 * form is built. A click goes through ClickBroadcastGroupOption to the model. showModel then
 * checks the model's selected option and enables the set button from it. confirm hands the model
 * to ConfirmBroadcastGroupDialog, and ShowBroadcastGroupForm runs the form with exec.
 */
#include "classes/broadcast_group_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr std::array<const char *, 5> OptionCaptions{"MStr_NullOption", "MStr_VOption", "MStr_HOption",
                                                      "MStr_FlowerOption", "MStr_SelfOption"};
} // namespace

BroadcastGroupForm::BroadcastGroupForm(Console &console)
    : GroupFormBase(console, "MStr_BroadcastItem(1)", 3672, 2556)
{
    setObjectName(QStringLiteral("BroadcastGroupForm"));
    dialog_ = LoadBroadcastGroupDialog(console);

    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("BgFrame"));
    for (int i = 0; i < 5; ++i) {
        auto *option = new QRadioButton(console.texts.value(OptionCaptions[std::size_t(i)]), frame_);
        option->setObjectName(QStringLiteral("TypeOption%1").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
        typeOption_[std::size_t(i)] = option;
    }
    // The model is loaded first because the buttons are placed at its buttonTop.
    placeButtons(468, 1800, dialog_.buttonTop);

    frame_->setGeometry(rectFromTwips(216, 120, 3156, dialog_.frameHeight));
    for (int i = 0; i < 5; ++i) {
        QRadioButton *option = typeOption_[std::size_t(i)];
        // The hidden "None" keeps its design place.
        option->setGeometry(i == 0 ? rectFromTwips(1416, 1248, 948, 228)
                                   : rectFromTwips(dialog_.optionLeft, dialog_.optionTop[std::size_t(i)],
                                                   dialog_.optionWidth, 228));
        option->setVisible(dialog_.optionVisible[std::size_t(i)]);
        // Option 0 is always enabled; the pattern options follow patternsEnabled.
        option->setEnabled(i == 0 || dialog_.patternsEnabled);
    }
    finishLayout(3672, dialog_.formHeight);
    showModel();
}

void BroadcastGroupForm::showModel()
{
    CheckOneOption(typeOption_, dialog_.selected);
    SetButton()->setEnabled(dialog_.okEnabled);
}

void BroadcastGroupForm::optionClicked(int index)
{
    // Clicks are ignored while loading() is true.
    if (loading())
        return;
    ClickBroadcastGroupOption(dialog_, index);
    showModel();
    parkFocus();
}

void BroadcastGroupForm::confirm()
{
    ConfirmBroadcastGroupDialog(console_, dialog_);
}

void ShowBroadcastGroupForm(Console &console)
{
    BroadcastGroupForm form(console);
    form.exec();
}
