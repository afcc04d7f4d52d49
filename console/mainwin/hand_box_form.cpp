#include "mainwin/hand_box_form.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/console_arrangements.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/seat_mouse.h"
#include "mainwin/teacher_class_frame.h"
#include "panel/console_panel_view.h"
#include "platform/console_application.h"
#include "platform/twips.h"
#include "platform/widget_stacking.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>

namespace {

constexpr int LeftTopMs = 500;

QTabBar *tabStrip(QWidget *parent, int tabs, const char *name)
{
    auto *bar = new QTabBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setDrawBase(false);
    bar->setExpanding(true);
    // Four blanks, the page's digit, one blank: the page is the caption's
    // number.
    for (int tab = 1; tab <= tabs; ++tab)
        bar->addTab(QStringLiteral("    %1 ").arg(tab));
    bar->hide();
    return bar;
}

void syncTabStrip(QTabBar *bar, const ConsoleTabStrip &strip)
{
    if (strip.Visible)
        bar->setGeometry(strip.Left, strip.Top, strip.Width, strip.Height);
    if (bar->currentIndex() != strip.SelectedTab - 1) {
        const QSignalBlocker block(bar);
        bar->setCurrentIndex(strip.SelectedTab - 1);
    }
    bar->setVisible(strip.Visible);
    RaiseIfCovered(bar);
}

QSize clientSize(const MainWinState &window)
{
    return {twipsToPixels(window.HandBoxWidth) - 2 * ConsoleFrameBorderPixels,
            twipsToPixels(window.HandBoxHeight) - 2 * ConsoleFrameBorderPixels - ConsoleCaptionPixels};
}

} // namespace

HandBoxForm::HandBoxForm(Console &console)
    // A title and a close box only: the window keeps its size, and the
    // room of the other buttons goes to the title ("Pannello di controllo").
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("HandBoxForm"));
    setFont(QFont(console.texts.value("SysFontName")));
    // The key catcher, out of sight; the window previews every key for
    // the main window's key handling.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(-100, -100, 16, 16);
    // Nothing is typed into it: read-only, its caret (which nobody sees)
    // does not blink.
    tempText_->setReadOnly(true);
    PreviewConsoleKeys(console, this);

    consolePanel_ = new ConsolePanelView(console, PanelWindow::HandBox, this);
    teacherClass_ = new TeacherClassFrame(console, ConsoleWindow::HandBox, this);
    tab2_ = tabStrip(this, 2, "SSTab2");
    tab4_ = tabStrip(this, 4, "SSTab4");
    connect(tab2_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            SelectConsoleTab(console_, 2, index + 1);
    });
    connect(tab4_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            SelectConsoleTab(console_, 4, index + 1);
    });
    for (QComboBox *combo : {teacherClass_->TeacherCombo(), teacherClass_->ClassCombo()})
        combo->installEventFilter(this);
    forwardRightReleases();

    connect(&leftTopTimer_, &QTimer::timeout, this, [this] { LeftTopTimer_Timer(console_); });
    // It keeps the console's place in the teacher's row, which no window shows.
    MarkQuietTimer(leftTopTimer_);
    leftTopTimer_.start(LeftTopMs);
    syncWithModel();
}

HandBoxForm::~HandBoxForm() = default;

void HandBoxForm::forwardRightReleases()
{
    // A right release anywhere on the window, its frames and their buttons
    // shows or hides the console; the pictures and the selectors keep
    // their own mouse handling.
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (qobject_cast<QComboBox *>(child) || qobject_cast<QTabBar *>(child) || qobject_cast<QLabel *>(child)
            || qobject_cast<QLineEdit *>(child))
            continue;
        child->installEventFilter(this);
    }
}

void HandBoxForm::syncWithModel()
{
    if (syncing_)
        return;
    syncing_ = true;
    const MainWinState &window = console_.mainwinState;
    if (windowTitle() != window.HandBoxCaption)
        setWindowTitle(window.HandBoxCaption);
    const QPoint place(twipsToPixels(window.HandBoxLeft), twipsToPixels(window.HandBoxTop));
    if (pos() - offset_ != place) {
        ownMovePending_ = true;
        asked_ = place;
        move(place);
    }
    if (size() != clientSize(window))
        resize(clientSize(window));
    if (window.HandBoxBusyPointer)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    consolePanel_->sync();
    teacherClass_->sync();
    syncTabStrip(tab2_, window.SSTab2);
    syncTabStrip(tab4_, window.SSTab4);
    const bool shown = window.HandBoxTag == QLatin1String("*");
    if (shown && !isVisible()) {
        show();
        raise();
    } else if (!shown && isVisible()) {
        hide();
    }
    syncing_ = false;
}

void HandBoxForm::keepOnScreen()
{
    MainWinState &window = console_.mainwinState;
    const QScreen *screen = QGuiApplication::screenAt(QPoint(twipsToPixels(window.HandBoxLeft),
                                                             twipsToPixels(window.HandBoxTop)));
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int width = twipsToPixels(window.HandBoxWidth);
    const int height = twipsToPixels(window.HandBoxHeight);
    const int left = std::clamp(twipsToPixels(window.HandBoxLeft), area.left(),
                                std::max(area.left(), area.right() + 1 - width));
    const int top = std::clamp(twipsToPixels(window.HandBoxTop), area.top(),
                               std::max(area.top(), area.bottom() + 1 - height));
    if (left != twipsToPixels(window.HandBoxLeft))
        window.HandBoxLeft = pixelsToTwips(left);
    if (top != twipsToPixels(window.HandBoxTop))
        window.HandBoxTop = pixelsToTwips(top);
}

void HandBoxForm::focusKeyBox()
{
    tempText_->setFocus();
}

void HandBoxForm::closeEvent(QCloseEvent *event)
{
    // The close box hides the console; it can always be called back.
    event->ignore();
    ShowHandBox(console_, false);
}

void HandBoxForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (ownMovePending_) {
        ownMovePending_ = false;
        offset_ = pos() - asked_;
        return;
    }
    if (syncing_ || !isVisible())
        return;
    // The teacher moved the window: the model keeps the new place.
    MainWinState &window = console_.mainwinState;
    const QPoint place = pos() - offset_;
    if (twipsToPixels(window.HandBoxLeft) != place.x() || twipsToPixels(window.HandBoxTop) != place.y()) {
        window.HandBoxLeft = pixelsToTwips(place.x());
        window.HandBoxTop = pixelsToTwips(place.y());
    }
}

void HandBoxForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && console_.hostlink.HistoryWindowOpen)
        HideHistoryWindow(console_);
}

void HandBoxForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        ToggleConsoleOnRightClick(console_, RightButton);
    QWidget::mouseReleaseEvent(event);
}

bool HandBoxForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && qobject_cast<QComboBox *>(watched)) {
        // While the console is busy the selectors take no keys.
        if (MainPointer(console_) != 0)
            QMetaObject::invokeMethod(this, [this] { focusKeyBox(); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // Handled here, so the release does not climb to the window again.
        ToggleConsoleOnRightClick(console_, RightButton);
        return true;
    }
    return false;
}
