/*
 * Builds the console's button panel for one window: a function frame with eleven function buttons,
 * one item frame per family (0 to 11 and SystemSettingsFunction) whose item buttons are laid out
 * from the runtime's button grid in twips, two source frames sharing one rectangle, and the hidden
 * Enter and Undo buttons. The constructor creates every control once and ends with syncWithModel,
 * which then brings colours, visibility, enabled state and the function buttons' places in line
 * with the window's view in the console model. Clicks reach the free handler functions through
 * lambdas that carry the console, the window and the button's numbers. Mouse moves over any frame
 * reach ConsoleFrame_MouseMove through the panel's event filter.
 */
#include "mainwin/console_panel.h"

#include "core/console.h"
#include "mainwin/main_window.h"
#include "mainwin/seat_mouse.h"
#include "platform/stored_color.h"
#include "platform/twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

namespace {

// The buttons of each item frame: the family's item buttons 1 to n; the
// interpreter family's buttons 12, 13 and 15 sit in the console frame.
struct FrameButton {
    // The family whose handler and tip text the button uses; it can differ from the frame that
    // holds the button, as with the family 10 buttons placed in frame 11.
    int family;
    int item;
};

// One family's row: the text key its item tips are read under and how many item buttons its frame
// gets; frameButtons and tipOf search these rows in order.
struct FamilyTips {
    int family;
    const char *tips;
    int items;
};

// Each family's frame gets buttons numbered 1 to items, so family 2 gets 18 buttons and the system
// settings frame 20, which runs past the 18 grid slots.
constexpr FamilyTips Families[] = {
    {0, "MStr_NullItem", 5},        {1, "MStr_DataAdItem", 8},    {2, "MStr_TuitionItem", 18},
    {3, "MStr_ExerciseItem", 7},    {4, "MStr_BroadcastItem", 3}, {5, "MStr_FreeMusicItem", 3},
    {6, "MStr_ExamItem", 14},       {7, "MStr_DigRecItem", 4},    {8, "MStr_NetPhoneItem", 3},
    {9, "MStr_StuffMakeItem", 10},  {10, "MStr_TranSysItem", 10}, {11, "MStr_ConsoleItem", 5},
    {SystemSettingsFunction, "MStr_SystemItem", 20},
};

// These family 10 items are appended after frame 11's own five buttons, so they take slots 6, 7
// and 8 there; family 10's own items stop at 10, so their keys never collide.
constexpr int InterpreterInConsoleFrame[] = {12, 13, 15};

// Indexed by function number; entry 0 is never read because buildFunctionFrame starts at 1.
constexpr const char *FunctionTips[12] = {nullptr,           "MStr_DataAd",    "MStr_Tuition",  "MStr_Exercise",
                                          "MStr_Broadcast",  "MStr_FreeMusic", "MStr_Exam",     "MStr_DigRec",
                                          "MStr_NetPhone",   "MStr_StuffMake", "MStr_TranSys",  "MStr_Console"};

// Frames and buttons of the panel, in pixels.
constexpr int PanelWidth = 228;
// Every button gets this size, and its elided caption may use the width minus 6 pixels, that is
// 64.
constexpr QSize ButtonSize(70, 50);
constexpr QRect FunctionFrameRect(0, 4, PanelWidth, 226);
// All item frames share this one rectangle and are stacked there; syncWithModel decides which of
// them is visible.
constexpr int ItemFrameTop = 234;
constexpr int ItemFrameHeight = 380;
constexpr QRect MusicFrameRect(0, 618, PanelWidth, 100);
// Vertical step, in twips, between the extra rows placeButton adds below the grid.
constexpr int SlotRowPitchTwips = 624;

// Returns frame 11's eight entries (five of its own, three of family 10); a frame number found in
// no row yields an empty list.
std::vector<FrameButton> frameButtons(int frame)
{
    std::vector<FrameButton> buttons;
    for (const FamilyTips &family : Families) {
        if (family.family != frame)
            continue;
        for (int item = 1; item <= family.items; ++item)
            buttons.push_back({frame, item});
    }
    if (frame == 11) {
        for (int item : InterpreterInConsoleFrame)
            buttons.push_back({10, item});
    }
    return buttons;
}

// An unknown family gives an empty string, which then becomes both an empty tooltip and an empty
// caption.
QString tipOf(const Console &console, int family, int item)
{
    for (const FamilyTips &row : Families) {
        if (row.family == family)
            return console.texts.item(row.tips, item);
    }
    return QString();
}

// Only the background is set, so the rest of the button keeps its normal style.
QString colorSheet(qint32 stored)
{
    return QStringLiteral("QPushButton { background-color: %1; }").arg(storedToQColor(stored).name());
}

} // namespace

// Draws a 32 by 32 transparent picture: a circle with a 1.5 pixel outline, yellow when highlighted
// and white otherwise, with a bold "OK" centred in it.
QImage EnterPicture(bool highlighted)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(highlighted ? QColor(255, 230, 0) : QColor(Qt::white));
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

ConsolePanel::ConsolePanel(Console &console, ConsoleWindow window, QWidget *parent)
    : QWidget(parent), console_(console), window_(window)
{
    setObjectName(window == ConsoleWindow::Main ? QStringLiteral("MainConsolePanel") : QStringLiteral("HandBoxPanel"));
    // QRect's bottom is top plus height minus one, here 717, so the panel is 718 pixels high and
    // ends with the source frames.
    resize(PanelWidth, MusicFrameRect.bottom() + 1);
    buildFunctionFrame();
    buildItemFrames();
    // Both source frames share one rectangle; the view's two flags decide which of them shows.
    musicFrame_ = makeFrame(MusicFrameRect);
    musicFrame_->setObjectName(QStringLiteral("MusicFrame"));
    noMusicFrame_ = makeFrame(MusicFrameRect);
    noMusicFrame_->setObjectName(QStringLiteral("NoMusicFrame"));

    // Enter and Undo stay hidden: their state tells that a selection waits.
    enterButton_ = new QPushButton(this);
    enterButton_->setObjectName(QStringLiteral("EnterButton"));
    // Enter and Undo are created after the frames and lie inside the source frames' rectangle, so
    // as later siblings they are stacked above those frames.
    enterButton_->setGeometry(QRect(QPoint(8, 640), ButtonSize));
    enterButton_->setIconSize(QSize(32, 32));
    enterButton_->hide();
    connect(enterButton_, &QPushButton::clicked, this, [this] { EnterButton_Click(console_); });
    undoButton_ = new QPushButton(this);
    undoButton_->setObjectName(QStringLiteral("UndoButton"));
    undoButton_->setGeometry(QRect(QPoint(86, 640), ButtonSize));
    undoButton_->hide();
    connect(undoButton_, &QPushButton::clicked, this, [this] { UndoButton_Click(console_); });
    // Runs last because it dereferences every frame and button created above.
    syncWithModel();
}

ConsolePanel::~ConsolePanel() = default;

// Mouse tracking delivers moves without a pressed button, and the filter passes them to
// eventFilter.
QFrame *ConsolePanel::makeFrame(const QRect &geometry)
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(geometry);
    // Moving over a frame clears the seat's team details.
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    return frame;
}

// Slots 1 to 18 read their twips straight from ButtonGrid at the slot's index. Later slots take
// their left from grid slots 16, 17 and 18 in turn and sit one or more pitches below slot 18: slot
// 20 gives extra 1, so grid slot 17's left and slot 18's top plus 624. Twips are divided by
// TwipsPerPixel with integer truncation.
void ConsolePanel::placeButton(QPushButton *button, int slot)
{
    // Slots past the grid's 18 continue its rows at the same pitch.
    constexpr int GridSlots = 18;
    const auto &grid = console_.runtime.ButtonGrid;
    QPoint twips;
    if (slot <= GridSlots) {
        twips = QPoint(grid[size_t(slot)].Left, grid[size_t(slot)].Top);
    } else {
        const int extra = slot - GridSlots - 1;
        twips = QPoint(grid[size_t(GridSlots - 2 + extra % 3)].Left,
                       grid[size_t(GridSlots)].Top + (extra / 3 + 1) * SlotRowPitchTwips);
    }
    button->setGeometry(QRect(QPoint(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel), ButtonSize));
}

void ConsolePanel::buildFunctionFrame()
{
    functionFrame_ = makeFrame(FunctionFrameRect);
    functionFrame_->setObjectName(QStringLiteral("FunctionFrame"));
    // Buttons are not placed here; syncWithModel places the visible ones each time it runs.
    for (int function = 1; function <= 11; ++function) {
        auto *button = new QPushButton(functionFrame_);
        button->setObjectName(QStringLiteral("FunctionButton%1").arg(function));
        const QString tip = console_.texts.value(FunctionTips[function]);
        button->setToolTip(tip);
        button->setText(QFontMetrics(button->font()).elidedText(tip.trimmed(), Qt::ElideRight, ButtonSize.width() - 6));
        // NoFocus keeps a click from taking the keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [this, function] { FunctionButton_Click(console_, window_, function); });
        // Entry 0 of the array stays null.
        functionButtons_[size_t(function)] = button;
    }
}

void ConsolePanel::buildItemFrames()
{
    std::vector<int> frames;
    for (int frame = 0; frame <= 11; ++frame)
        frames.push_back(frame);
    frames.push_back(SystemSettingsFunction);
    for (int frameNo : frames) {
        QFrame *frame = makeFrame(QRect(0, ItemFrameTop, PanelWidth, ItemFrameHeight));
        frame->setObjectName(QStringLiteral("ItemFrame%1").arg(frameNo));
        itemFrames_[frameNo] = frame;
        // Slots restart at 1 in each frame, so every frame fills the grid from its first place.
        int slot = 0;
        for (const FrameButton &entry : frameButtons(frameNo)) {
            auto *button = new QPushButton(frame);
            button->setObjectName(QStringLiteral("ItemButton%1_%2").arg(entry.family).arg(entry.item));
            const QString tip = tipOf(console_, entry.family, entry.item);
            button->setToolTip(tip);
            button->setText(
                QFontMetrics(button->font()).elidedText(tip.trimmed(), Qt::ElideRight, ButtonSize.width() - 6));
            button->setFocusPolicy(Qt::NoFocus);
            placeButton(button, ++slot);
            connect(button, &QPushButton::clicked, this, [this, entry] {
                ItemButton_Click(console_, window_, entry.family, entry.item);
            });
            itemButtons_[{entry.family, entry.item}] = button;
        }
    }
}

QPushButton *ConsolePanel::functionButton(int function) const
{
    // Any number outside 1 to 11, including 0, gives null.
    return function >= 1 && function <= 11 ? functionButtons_[size_t(function)] : nullptr;
}

QPushButton *ConsolePanel::itemButton(int family, int item) const
{
    const auto it = itemButtons_.find({family, item});
    return it == itemButtons_.end() ? nullptr : it->second;
}

QFrame *ConsolePanel::itemFrame(int frame) const
{
    const auto it = itemFrames_.find(frame);
    return it == itemFrames_.end() ? nullptr : it->second;
}

// Writes the style sheet only when it changes. An empty sheet returns the button to its normal
// look. The "tag" property mirrors the on state as "1" or empty. Visibility is compared relative
// to the parent, so a button in a hidden frame is not shown again on every call.
void ConsolePanel::paintButton(QPushButton *button, bool on, bool visible)
{
    const QString sheet = on ? colorSheet(console_.colors.ActiveButtonColor) : QString();
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
    button->setProperty("tag", on ? QStringLiteral("1") : QString());
    if (button->isVisibleTo(button->parentWidget()) != visible)
        button->setVisible(visible);
}

void ConsolePanel::syncWithModel()
{
    const MainWinState &state = console_.mainwin;
    const ConsoleView &view = View(console_, window_);
    // The busy state disables the main window's panels; the floating
    // console only shows its hourglass.
    const bool enabled = window_ == ConsoleWindow::HandBox || state.ConsolePanelsEnabled;
    functionFrame_->setEnabled(enabled);
    int slot = 0;
    for (int function = 1; function <= 11; ++function) {
        QPushButton *button = functionButtons_[size_t(function)];
        const bool visible = view.FunctionButtonVisible[size_t(function)];
        // Visible function buttons take consecutive slots in function order, so hidden ones leave
        // no gaps: if only 2, 5 and 7 are visible they sit in slots 1, 2 and 3. Hidden buttons
        // keep their last place.
        if (visible)
            placeButton(button, ++slot);
        paintButton(button, view.FunctionButtonOn[size_t(function)], visible);
    }
    for (const auto &[frameNo, frame] : itemFrames_) {
        // The system settings frame stays usable even while the panels are disabled.
        frame->setEnabled(enabled || frameNo == SystemSettingsFunction);
        const bool visible = ItemFrameVisible(console_, window_, frameNo);
        if (frame->isVisibleTo(this) != visible)
            frame->setVisible(visible);
    }
    for (const auto &[key, button] : itemButtons_)
        paintButton(button, ItemButtonOn(console_, key.first, key.second), true);
    musicFrame_->setVisible(view.MusicFrameVisible);
    musicFrame_->setEnabled(enabled);
    noMusicFrame_->setVisible(view.NoMusicFrameVisible);
    enterButton_->setEnabled(state.EnterButtonEnabled);
    undoButton_->setEnabled(state.UndoButtonEnabled);
    const bool highlighted = !state.EnterPictureAtRest;
    // The icon is rebuilt only when the highlight changes, or on the first call when there is no
    // icon yet; the unset property reads as false.
    if (enterButton_->property("highlighted").toBool() != highlighted || enterButton_->icon().isNull()) {
        enterButton_->setIcon(QIcon(QPixmap::fromImage(EnterPicture(highlighted))));
        enterButton_->setProperty("highlighted", highlighted);
    }
}

bool ConsolePanel::eventFilter(QObject *, QEvent *event)
{
    // Returning false lets the frame still handle the move.
    if (event->type() == QEvent::MouseMove)
        ConsoleFrame_MouseMove(console_);
    return false;
}
