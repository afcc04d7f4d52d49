/*
 * Extends the submit-work window for course-work with a choice of ACC A or B mode and a practice
 * button. startAllowed holds a submission back until a mode is chosen. Practice uses the shared
 * SubmitView flags: it turns off choosing and closing and turns on Stop. When practising_ is set,
 * stop sends the stop frames and turns those flags back; otherwise it is the base stop. The window
 * refuses to close while practice runs.
 */
#include "coursework/acc_turn_in_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/acc_practice.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "platform/frame_caption.h"
#include "platform/twips.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window grows by a row for the practice button.
constexpr int PracticeRowTwips = 600;

} // namespace

AccTurnInForm::AccTurnInForm(Console &console, QWidget *parent)
    : SubmitWorkForm(console, console.coursework.AccTurnIn, parent)
{
    setObjectName(QStringLiteral("AccTurnInForm"));
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);
    StartButton()->setText(t.value("MStr_AccSubmit"));

    modeFrame_ = new QGroupBox(t.value("MStr_AccTurnInMode"), this);
    modeFrame_->setObjectName(QStringLiteral("ModeFrame"));
    modeFrame_->setGeometry(rectFromTwips(1980, 3240, 1860, 600));
    SetControlFontSize(modeFrame_, fontSize);
    modeCombo_ = new QComboBox(modeFrame_);
    modeCombo_->setObjectName(QStringLiteral("ModeCombo"));
    modeCombo_->addItems({QStringLiteral("ACC - A"), QStringLiteral("ACC - B")});
    // No mode is chosen at first, so startAllowed is false until the teacher picks one.
    modeCombo_->setCurrentIndex(-1);
    // The drop-down stands below the frame's caption, however tall its
    // letters are; the frame, and what lies below it, make room for it.
    QRect combo = rectFromTwips(120, 240, 1620, 315);
    const int bottomMargin = modeFrame_->height() - combo.bottom();
    combo.moveTop(TopBelowCaption(*modeFrame_, combo.top()));
    modeCombo_->setGeometry(combo);
    // taller is how far the moved combo plus the frame's old bottom margin overruns the frame. A
    // 40 px frame with the combo ending at 30 has a margin of 10; a combo moved to end at 36 gives
    // 36 + 10 - 40 = 6.
    const int taller = qMax(0, combo.bottom() + bottomMargin - modeFrame_->height());
    modeFrame_->resize(modeFrame_->width(), modeFrame_->height() + taller);
    for (QPushButton *button : {StartButton(), StopButton(), SetButton()})
        button->move(button->x(), button->y() + taller);
    // The window grows by the practice row plus that extra height, and the bar frame moves down by
    // the same amount.
    const int grown = twipsToPixels(PracticeRowTwips) + taller;
    setFixedSize(width(), height() + grown);
    if (auto *bars = findChild<QWidget *>(QStringLiteral("BarFrame")))
        bars->move(bars->x(), bars->y() + grown);
    QRect practice = rectFromTwips(180, 4380, 1140, 420);
    practice.translate(0, taller);
    practiceButton_ = MakeOptionButton(this, QStringLiteral("PracticeButton"), t.value("MStr_AccPractice"),
                                       practice, fontSize);

    connect(modeCombo_, &QComboBox::currentIndexChanged, this, [this] {
        redraw();
        focusSink()->setFocus();
    });
    connect(practiceButton_, &QPushButton::clicked, this, &AccTurnInForm::practice);
    redraw();
    // Centred again at its full height.
    CenterOnMainForm(console, this);
}

bool AccTurnInForm::startAllowed(const SubmitLists &lists) const
{
    return modeCombo_ && modeCombo_->currentIndex() >= 0 && SubmitWorkForm::startAllowed(lists);
}

void AccTurnInForm::redraw()
{
    SubmitWorkForm::redraw();
    if (!modeFrame_)
        return;
    const SubmitWorkView &view = ActiveCollection(console().usbxfer).SubmitView;
    // Both follow ChoiceEnabled, which practice itself turns off while it runs.
    modeFrame_->setEnabled(view.ChoiceEnabled);
    practiceButton_->setEnabled(view.ChoiceEnabled);
}

void AccTurnInForm::practice()
{
    focusSink()->setFocus();
    practising_ = true;
    SubmitWorkView &view = ActiveCollection(console().usbxfer).SubmitView;
    view.ChoiceEnabled = false;
    view.StopEnabled = true;
    view.CloseEnabled = false;
    redraw();
    StartAccPractice(console());
}

void AccTurnInForm::stop()
{
    // Stop serves both a submission and practice; practising_ tells which to end.
    if (!practising_) {
        SubmitWorkForm::stop();
        return;
    }
    focusSink()->setFocus();
    // The stop frames go out before the flags turn back, so choosing is offered again only once
    // practice has been told to end.
    StopAccPractice(console());
    practising_ = false;
    SubmitWorkView &view = ActiveCollection(console().usbxfer).SubmitView;
    view.ChoiceEnabled = true;
    view.StopEnabled = false;
    view.CloseEnabled = true;
    redraw();
}

void AccTurnInForm::reject()
{
    // The window stays while practice runs.
    if (practising_)
        return;
    SubmitWorkForm::reject();
}

void ShowAccTurnInForm(Console &console)
{
    AccTurnInForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
