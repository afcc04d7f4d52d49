/*
 * Shows one dialog that serves both the group and the team number choice. AssignKind picks the
 * layout and the AssignDialog data that LoadAssignDialog returns. The combo lists dialog_.numbers,
 * and every pick is kept in dialog_.selected. confirm hands that selection to ConfirmAssignDialog.
 * Because every child passes its keys through the form's filter, Enter and Esc work as OK and
 * Cancel from any control. The Show functions run the form modally and return DialogConfirmed.
 */
#include "classes/assign_number_form.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The places that differ between the twins, in twips.
struct AssignLayout {
    // The object name set on the form.
    const char *name;
    // Text key of the caption passed to GroupFormBase.
    const char *captionKey;
    int width;
    int frameLeft;
    // Button positions and their shared top, in twips.
    int okLeft, cancelLeft, buttonTop;
};
constexpr AssignLayout BgLayout{"BgAssignForm", "MStr_GroupNoSet", 4212, 240, 864, 2172, 1212};
constexpr AssignLayout EtLayout{"EtAssignForm", "MStr_TeamNoSet", 4260, 252, 888, 2292, 1200};

const AssignLayout &layoutOf(AssignKind kind)
{
    // Any kind other than BroadcastGroup gets the team layout.
    return kind == AssignKind::BroadcastGroup ? BgLayout : EtLayout;
}

} // namespace

AssignNumberForm::AssignNumberForm(Console &console, AssignKind kind)
    : GroupFormBase(console, layoutOf(kind).captionKey, layoutOf(kind).width, 1788)
{
    const AssignLayout &layout = layoutOf(kind);
    setObjectName(QString::fromLatin1(layout.name));
    dialog_ = LoadAssignDialog(console, kind);
    TempText()->move(twipsToPixels(384), twipsToPixels(300));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(rectFromTwips(layout.frameLeft, 168, 3744, 792));
    auto *listLabel = new QLabel(console.texts.value("MStr_TeamGroupList"), frame);
    listLabel->setObjectName(QStringLiteral("ListLabel"));
    listLabel->setGeometry(rectFromTwips(dialog_.listLabelLeft, 336, 2100, 252));
    noCombo_ = new QComboBox(frame);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    noCombo_->setGeometry(rectFromTwips(dialog_.numberComboLeft, 312, 1092, 276));
    noCombo_->addItems(dialog_.numbers);
    noCombo_->setCurrentIndex(dialog_.selected);
    // A pick is stored at once, before OK.
    connect(noCombo_, &QComboBox::activated, this, [this](int index) {
        dialog_.selected = index;
        parkFocus();
    });
    placeButtons(layout.okLeft, layout.cancelLeft, layout.buttonTop);
    // The form sees the keys first, whichever control has the focus.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// The keys act by clicking the buttons, so they run the same handlers as the mouse.
bool AssignNumberForm::answerKey(int key)
{
    if (key == Qt::Key_Escape) {
        CancelButton()->click();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        SetButton()->click();
        return true;
    }
    return false;
}

bool AssignNumberForm::eventFilter(QObject *watched, QEvent *event)
{
    // A handled key is consumed so that the child, e.g. the combo, does not act on it too.
    if (event->type() == QEvent::KeyPress && answerKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return GroupFormBase::eventFilter(watched, event);
}

// Covers key presses that reach the form itself rather than a child.
void AssignNumberForm::keyPressEvent(QKeyEvent *event)
{
    if (!answerKey(event->key()))
        GroupFormBase::keyPressEvent(event);
}

void AssignNumberForm::confirm()
{
    // A missing selection (-1) becomes entry 0.
    dialog_.selected = qMax(0, noCombo_->currentIndex());
    ConfirmAssignDialog(console_, dialog_);
}

BgAssignForm::BgAssignForm(Console &console)
    : AssignNumberForm(console, AssignKind::BroadcastGroup)
{
}

EtAssignForm::EtAssignForm(Console &console)
    : AssignNumberForm(console, AssignKind::ExerciseTeam)
{
}

bool ShowBgAssignForm(Console &console)
{
    BgAssignForm form(console);
    form.exec();
    // DialogConfirmed is read after the form closes.
    return console.runtime.dialogs.DialogConfirmed;
}

bool ShowEtAssignForm(Console &console)
{
    EtAssignForm form(console);
    form.exec();
    return console.runtime.dialogs.DialogConfirmed;
}
