/*
 * Asks at start-up which teaching type the run uses and writes the answer to
 * console.runtime.TeachType. The constructor builds the tool window, centres it, fills a frame
 * with two radio buttons, adds OK, and sets TeachType to 1 with the first option checked, so
 * closing without OK leaves 1. confirm stores 1 or 2 from the checked option and accepts.
 * optionClicked moves the focus to the text field from SetUpOptionWindow only after showEvent has
 * cleared loading_.
 */
#include "options/teach_type_select_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/option_window.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "options/options_dialogs.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TeachTypeSelectForm::TeachTypeSelectForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    const TextVariables &texts = console.texts;
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("TeachTypeSelectForm"),
                                  texts.value("MStr_TeachSelect"), 3948, 2400);
    const int fontSize = RefFontSize(console);

    // Centred on the main window: at start-up, before it shows, on the
    // place and size it has been given already; on the screen only when
    // there is none. Either way its title stays on the screen.
    const QWidget *main = console.core.MainWindowWidget.data();
    const QScreen *screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect();
    const QRect area = !main || main->geometry().isEmpty() ? desk
                       : main->isVisible()                 ? main->frameGeometry()
                                                           : main->geometry();
    // This centres the form on area: with an area 1000 wide starting at x 0 and a form 400 wide, x
    // is 300.
    QPoint place((area.width() - width()) / 2 + area.left(), (area.height() - height()) / 2 + area.top());
    if (!desk.isEmpty()) {
        // The upper bound is kept no smaller than desk.left because std::clamp needs low <= high.
        // A form wider than the desk then sits at its left edge, which keeps its title on the
        // screen.
        place.setX(std::clamp(place.x(), desk.left(), std::max(desk.left(), desk.right() + 1 - width())));
        place.setY(std::clamp(place.y(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - height())));
    }
    move(place);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(rectFromTwips(264, 168, 3432, 1344));
    const char *captions[2] = {"MStr_AllTeachMode", "MStr_PartTeachMode"};
    const int tops[2] = {348, 840};
    for (int i = 0; i < 2; ++i) {
        options_[i] = new QRadioButton(texts.value(captions[i]), frame);
        options_[i]->setObjectName(QStringLiteral("TOption%1").arg(i + 1));
        // The frame's own place is taken off: the positions are the form's.
        options_[i]->setGeometry(rectFromTwips(516 - 264, tops[i] - 168, 2856, 252));
        SetControlFontSize(options_[i], fontSize);
        connect(options_[i], &QRadioButton::clicked, this, &TeachTypeSelectForm::optionClicked);
    }
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), texts.value("MStr_Ok"),
                                  rectFromTwips(1128, 1764, 1620, 375), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &TeachTypeSelectForm::confirm);

    // This is set before the form shows, so a close by the title bar, which skips confirm, leaves
    // TeachType at 1.
    console.runtime.TeachType = 1;
    options_[0]->setChecked(true);
}

QRadioButton *TeachTypeSelectForm::TOption(int index) const
{
    // The index is 1-based: 1 and 2 map to options_[0] and options_[1], and any other value gives
    // nullptr.
    return index == 1 || index == 2 ? options_[index - 1] : nullptr;
}

void TeachTypeSelectForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
}

void TeachTypeSelectForm::optionClicked()
{
    if (!loading_)
        tempText_->setFocus();
}

void TeachTypeSelectForm::confirm()
{
    console_.runtime.TeachType = options_[0]->isChecked() ? 1 : 2;
    accept();
}

void ShowTeachTypeSelectForm(Console &console)
{
    // The form lives on the stack, so it is destroyed as soon as exec returns.
    TeachTypeSelectForm form(console);
    form.exec();
}
