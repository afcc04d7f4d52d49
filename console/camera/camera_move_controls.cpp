/*
 * Builds the hold-to-move panel of a camera window: six move buttons in a cross around a save
 * button, a "ZOOM" label between the two zoom buttons, and a speed menu. Each move button reports
 * presses and releases of any mouse button together with its index. A right press opens the speed
 * menu at the cursor and a right release is ignored. Any other press emits movePressed and then
 * calls PressMoveButton, and any other release emits moveReleased and then calls
 * ReleaseMoveButton. Choosing a speed stores the level and calls sync, which mirrors the camera
 * state onto the buttons and the menu's check marks.
 */
#include "camera/camera_move_controls.h"

#include "camera/camera_state.h"
#include "camera/hold_to_move.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>

namespace {

// Any button other than right and middle, including extra mouse buttons, counts as the left
// button.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return RightMouse;
    case Qt::MiddleButton: return MiddleMouse;
    default: return LeftMouse;
    }
}

// Side of each square button, in pixels.
constexpr int Side = 34;
// "ZOOM" between the zoom buttons takes a wider place than a button.
constexpr int LabelWidth = 60;
// Panel width: 2 * 34 + 60 = 128 pixels, so the zoom buttons sit at both edges and the label fills
// the gap between them.
constexpr int Width = 2 * Side + LabelWidth;
// Left edge of the middle column: (128 - 34) / 2 = 47, which centres the up, save and down
// buttons.
constexpr int Centre = (Width - Side) / 2;
// Top of the zoom row: 3 * 34 + 20 = 122, clear of the down button, whose bottom edge is at 2 * 34
// + 8 + 34 = 110.
constexpr int ZoomTop = 3 * Side + 20;

// Places in the cross around the save button: up, down, left, right; zoom
// in right and zoom out left of the label below.
const QRect ButtonPlaces[7] = {
    {},
    {Centre, 0, Side, Side},
    {Centre, 2 * Side + 8, Side, Side},
    {Centre - Side - 4, Side + 4, Side, Side},
    {Centre + Side + 4, Side + 4, Side, Side},
    {Width - Side, ZoomTop, Side, Side},
    {0, ZoomTop, Side, Side},
};

} // namespace

CameraMoveButton::CameraMoveButton(int index, QWidget *parent) : QPushButton(parent), index_(index)
{
    // The button never takes the keyboard focus, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void CameraMoveButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    // The button keeps the middle and right buttons' presses, so that their
    // releases come back to it.
    event->accept();
    // The global position lets a right press open the speed menu under the cursor.
    emit mousePressed(index_, buttonCode(event->button()), event->globalPosition().toPoint());
}

void CameraMoveButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    // Emitted for every mouse button; the panel's handler drops right releases, because a right
    // press only opened the menu.
    emit mouseReleased(index_, buttonCode(event->button()));
}

CameraMoveControls::CameraMoveControls(Console &console, bool offerHighSpeed, QWidget *parent)
    : QWidget(parent), console_(console)
{
    setObjectName(QStringLiteral("CameraMoveControls"));
    // Fixed size 128 by 156 pixels: the zoom row's top at 122 plus one button side.
    setFixedSize(Width, ZoomTop + Side);
    // Only entries 1 to 4 are passed to standardIcon; the SP_CustomBase entries are never used.
    const QStyle::StandardPixmap icons[7] = {QStyle::SP_CustomBase, QStyle::SP_ArrowUp,   QStyle::SP_ArrowDown,
                                             QStyle::SP_ArrowLeft,  QStyle::SP_ArrowRight, QStyle::SP_CustomBase,
                                             QStyle::SP_CustomBase};
    // Numbering starts at 1, so each index matches its slot in ButtonPlaces and buttons_, and slot
    // 0 stays empty.
    for (int index = 1; index <= MoveButtonCount; ++index) {
        auto *button = new CameraMoveButton(index, this);
        button->setObjectName(QStringLiteral("CcdButton%1").arg(index));
        button->setGeometry(ButtonPlaces[index]);
        if (index <= 4)
            button->setIcon(style()->standardIcon(icons[index]));
        else
            button->setText(index == 5 ? QStringLiteral("+") : QStringLiteral("-"));
        // A right press opens the speed menu instead of moving. Other presses emit the signal
        // first, so the window can remember its target before the move starts.
        connect(button, &CameraMoveButton::mousePressed, this, [this](int i, int mouse, const QPoint &at) {
            if (mouse == RightMouse) {
                menu_->popup(at);
                return;
            }
            emit movePressed();
            PressMoveButton(console_, i, mouse);
        });
        // The release handler ignores the index, because ReleaseMoveButton takes only the mouse
        // button.
        connect(button, &CameraMoveButton::mouseReleased, this, [this](int, int mouse) {
            if (mouse == RightMouse)
                return;
            emit moveReleased();
            ReleaseMoveButton(console_, mouse);
        });
        buttons_[size_t(index)] = button;
    }
    zoomLabel_ = new QLabel(QStringLiteral("ZOOM"), this);
    zoomLabel_->setObjectName(QStringLiteral("Label1"));
    zoomLabel_->setAlignment(Qt::AlignCenter);
    zoomLabel_->setGeometry(Side, ZoomTop, LabelWidth, Side);

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("SaveButton"));
    save_->setGeometry(Centre, Side + 4, Side, Side);
    save_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save_->setFocusPolicy(Qt::NoFocus);
    // The tooltip text is padded with a space on each side.
    save_->setToolTip(QLatin1Char(' ') + console.texts.value("MStr_SaveCcdTeaching").trimmed() + QLatin1Char(' '));
    connect(save_, &QPushButton::clicked, this, &CameraMoveControls::saveClicked);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("menuSpeed"));
    // Captions and object names are indexed by speed level; slot 0 is unused.
    const char *captions[4] = {nullptr, "MStr_HighSpeed", "MStr_MiddleSpeed", "MStr_LowSpeed"};
    const char *names[4] = {nullptr, "menuHeightSpeed", "menuMiddleSpeed", "menuLowSpeed"};
    for (int level = 1; level <= 3; ++level) {
        QAction *item = menu_->addAction(console.texts.value(captions[level]));
        item->setObjectName(QLatin1String(names[level]));
        item->setCheckable(true);
        // The high-speed item (level 1) is always created but is hidden unless offerHighSpeed is
        // set, which leaves only middle and low.
        item->setVisible(level != 1 || offerHighSpeed);
        // After the level is stored, sync moves the check mark to the chosen item.
        connect(item, &QAction::triggered, this, [this, level] {
            SetCameraSpeedLevel(console_, level);
            sync();
        });
        speeds_[size_t(level)] = item;
    }
    // The first sync sets the enabled state and the check mark before the panel is shown.
    sync();
}

void CameraMoveControls::sync()
{
    const bool enabled = console_.camera.MoveButtonsEnabled;
    for (int index = 1; index <= MoveButtonCount; ++index)
        buttons_[size_t(index)]->setEnabled(enabled);
    save_->setEnabled(enabled);
    // A stored level outside 1 to 3 leaves every speed item unchecked.
    const int level = console_.settings.CameraSpeedLevel;
    for (int l = 1; l <= 3; ++l)
        speeds_[size_t(l)]->setChecked(l == level);
}
