/*
 * Builds the modal IP settings window, where five octets are edited: the three prefix octets and
 * the host octets of the teacher's box (row 81) and the control PC (row 82). They sit in three
 * framed rows of four boxes, and the other boxes are greyed. An event filter on the editable boxes
 * clears an error mark on any key, passes prefix keys to prefixKey, and checks a field when the
 * focus moves off it within the window. confirm refuses blank fields; otherwise it writes the five
 * texts back to the settings tables and accepts with DialogResult 1.
 */
#include "netbox/ip_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "netbox/ip_fields.h"
#include "netbox/network_boxes.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Width = 4380;
constexpr int Height = 3420;
constexpr int FrameWidth = 4140;
constexpr int FrameHeight = 780;
// Fill of a field in error. markedInError compares the palette to it, so this colour is the only
// record of the error state.
const QColor ErrorColour(255, 128, 128);

constexpr int TeacherBoxRow = 81;
constexpr int ControlPcRow = 82;

} // namespace

IpForm::IpForm(Console &console)
    : IpDialog(console, 19, QStringLiteral("IpForm"), Width, Height)
{
    const TextVariables &t = console.texts;
    struct FrameRow {
        const char *name, *captionKey, *boxName;
        Row *row;
        std::array<bool, 4> editable;
    };
    const FrameRow frames[] = {
        {"StartFrame", "MStr_StartIP", "StartText", &startText_, {true, true, true, false}},
        {"TeacherFrame", "MStr_TeacherIP", "TeacherText", &teacherText_, {false, false, false, true}},
        {"ControlFrame", "MStr_ControlIP", "ControlText", &controlText_, {false, false, false, true}},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        auto *frame = new QGroupBox(t.value(frames[i].captionKey), this);
        frame->setObjectName(QLatin1String(frames[i].name));
        // The frames stack down the window with tops at 60, 900 and 1740 twips.
        frame->setGeometry(rectFromTwips(120, 60 + int(i) * (FrameHeight + 60), FrameWidth, FrameHeight));
        *frames[i].row = makeRow(frame, frames[i].boxName, frames[i].editable);
    }
    setButton_ = makeButton("MStr_Ok", "SetButton", 1620, 2640, 1200, 420);
    cancelButton_ = makeButton("MStr_Cancel", "CancelButton", 2940, 2640, 1200, 420);
    // confirm checks only these five boxes; all the others are read-only.
    editable_ = {startText_[0], startText_[1], startText_[2], teacherText_[3], controlText_[3]};

    const SettingsTables &s = console.settings;
    for (int i = 0; i < 3; ++i)
        startText_[size_t(i)]->setText(s.IpPrefix[size_t(i + 1)]);
    // Column 3 of an IpTable row is its host octet.
    teacherText_[3]->setText(s.IpTable[TeacherBoxRow][3]);
    controlText_[3]->setText(s.IpTable[ControlPcRow][3]);

    connect(setButton_, &QPushButton::clicked, this, &IpForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

IpForm::Row IpForm::makeRow(QGroupBox *frame, const char *name, std::array<bool, 4> editable)
{
    Row row{};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(frame);
        // Names run from 1 to 4, for example StartText1 to StartText4.
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1));
        // Boxes start at 180, 1170, 2160 and 3150 twips, and the colons at 990, 1980 and 2970 fall
        // between them.
        box->setGeometry(rectFromTwips(180 + i * 990, 300, 780, 330));
        box->setAlignment(Qt::AlignCenter);
        if (editable[size_t(i)]) {
            // Only editable boxes get the length limit and the filter, so eventFilter sees only
            // those.
            box->setMaxLength(3);
            box->installEventFilter(this);
        } else {
            // Greyed: the focus never stays in it.
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
            box->setStyleSheet(QStringLiteral("background-color: #C0C0C0"));
        }
        row[size_t(i)] = box;
        if (i < 3) {
            auto *colon = new QLabel(QStringLiteral(":"), frame);
            colon->setGeometry(rectFromTwips(990 + i * 990, 330, 150, 270));
            colon->setAlignment(Qt::AlignCenter);
        }
    }
    return row;
}

bool IpForm::markedInError(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base) == ErrorColour;
}

void IpForm::markError(QLineEdit *field, bool error)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, error ? ErrorColour : QColor(Qt::white));
    field->setPalette(palette);
}

bool IpForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    // Events of anything other than a line edit go to the base filter.
    if (!field)
        return SmallDialog::eventFilter(watched, event);
    // Leaving a field is a move of the focus within the window, not the
    // window losing it (to a message box among others).
    if (event->type() == QEvent::FocusOut && !loading()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave(field);
    }
    if (event->type() != QEvent::KeyPress)
        return SmallDialog::eventFilter(watched, event);
    // Any key in a field marked in error clears the mark first.
    if (markedInError(field))
        markError(field, false);
    // Only the prefix octets filter keys; a key in a host box passes through.
    for (int box = 0; box < 3; ++box)
        if (field == startText_[size_t(box)])
            return prefixKey(box, static_cast<QKeyEvent *>(event));
    return false;
}

// Keys of a prefix octet: Enter and Tab go on to the next octet, the arrows
// to the neighbours (round the three), and only the accepted characters
// stay.
bool IpForm::prefixKey(int box, QKeyEvent *key)
{
    int next = -1;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Right:
        // From box 2, the next box wraps to box 0.
        next = (box + 1) % 3;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        // From box 0, going back wraps to box 2.
        next = (box + 2) % 3;
        break;
    default:
        break;
    }
    if (next >= 0) {
        startText_[size_t(next)]->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString text = key->text();
    // Keys without printable text, such as Backspace, pass through; for a printable key, returning
    // true drops it.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // For example, '5' and '.' stay, and 'a' is dropped.
    return !IsIpPrefixCharacter(text.at(0));
}

void IpForm::leave(QLineEdit *field)
{
    // A field left empty is not checked here; confirm catches it.
    if (field->text().isEmpty())
        return;
    if (const std::optional<QString> value = IpFieldValue(field->text())) {
        field->setText(*value);
        return;
    }
    // Out of range: the field is marked, the message is shown, and the field is emptied and given
    // the focus back.
    markError(field, true);
    overRange();
    field->clear();
    field->setFocus();
}

void IpForm::confirm()
{
    bool empty = false;
    // Every blank field is marked, not just the first, before the single message.
    for (QLineEdit *field : editable_) {
        if (field->text().trimmed().isEmpty()) {
            markError(field, true);
            empty = true;
        }
    }
    if (empty) {
        overRange();
        parkFocus();
        return;
    }
    SettingsTables &s = console_.settings;
    // The octets are stored as the fields' text, not as numbers.
    for (int i = 0; i < 3; ++i)
        s.IpPrefix[size_t(i + 1)] = startText_[size_t(i)]->text();
    s.IpTable[TeacherBoxRow][3] = teacherText_[3]->text();
    s.IpTable[ControlPcRow][3] = controlText_[3]->text();
    console_.runtime.dialogs.DialogResult = 1;
    accept();
}

void IpForm::overRange()
{
    // The same over-range message serves for blank fields in confirm.
    ShowMessage(console_, console_.texts.value("MStr_SetOverRange"), 64, console_.texts.value("MStr_Message"));
}

void ShowIpForm(Console &console)
{
    // Modal and on the stack; the settings change only if confirm accepted.
    IpForm form(console);
    form.exec();
}
