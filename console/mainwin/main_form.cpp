#include "mainwin/main_form.h"

#include "boxcmd/service_commands.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/language_font.h"
#include "core/main_windows_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/pending_work.h"
#include "mainwin/public_button_clicks.h"
#include "mainwin/seat_area_drag.h"
#include "mainwin/seat_mouse.h"
#include "mainwin/stage_area_buttons.h"
#include "mainwin/teacher_class_frame.h"
#include "modes/function_modes.h"
#include "panel/console_panel_view.h"
#include "platform/clock.h"
#include "platform/console_application.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_map_widget.h"
#include "texts/language_codes.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {

// Widths of the status-bar panels 1 to 6 in pixels (their design widths
// in hundredths of a millimetre at 120 dpi).
constexpr std::array<int, 7> StatusPanelWidths{0, 440, 50, 50, 250, 110, 110};

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    default: return 0;
    }
}

} // namespace

MainForm::MainForm(Console &console) : console_(console)
{
    setObjectName(QStringLiteral("MainForm"));
    console.core.MainWindowWidget = this;
    console.mainwinState.selectors.MainFormLoading = true;
    // Taken away before the window exists: once it is shown, a change of
    // its buttons makes the window system map it anew and it loses focus.
    DisableRestoreMenuItem(this);
    // At start-up the window loads before the language; it takes the
    // built-in font, and the language's font serves every later window.
    if (console.texts.value("SysFontName").isEmpty() || console.texts.value("SysCharSet").isEmpty()) {
        console.texts.set(QStringLiteral("SysFontName"), QLatin1String(FallbackFontName));
        console.texts.set(QStringLiteral("SysCharSet"), QStringLiteral("0"));
    }
    setFont(QFont(console.texts.value("SysFontName")));

    auto *central = new QWidget(this);
    setCentralWidget(central);
    // The key catcher: out of sight, it takes the focus after each action;
    // the window previews every key before the control that has the focus.
    tempText_ = new QLineEdit(central);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(-100, -100, 16, 16);
    // Nothing is typed into it: read-only, its caret (which nobody sees)
    // does not blink.
    tempText_->setReadOnly(true);
    PreviewConsoleKeys(console, this);

    // The seat map fills the window from its top left corner; the seats
    // paint themselves from the seat controls with the faces' artwork.
    seatMap_ = new SeatMapWidget(console, central);
    seatMap_->setObjectName(QStringLiteral("SeatMap"));
    seatMap_->setPictureRenderer([](QPainter &painter, const QRectF &rect, const QString &key) {
        const QImage image = facePictureImage(key, int(std::max(rect.width(), rect.height())));
        if (image.isNull())
            return false;
        painter.drawImage(rect, image);
        return true;
    });
    seatMap_->setGeometry(QRect(QPoint(0, 0), seatMap_->sizeHint()));
    seatDrag_ = new SeatAreaDrag(console, seatMap_);
    // The buttons of the settings pages that read a box's code or set a
    // hub position, and the stage-area buttons over the seats.
    connect(seatMap_, &SeatMapWidget::seatButtonClicked, this,
            [this](SeatElement element, int seat) { SeatButton_Click(console_, element, seat); });
    stageAreas_ = new StageAreaButtons(console, seatMap_);

    // The console column of the 64-seat layout, over the seat map's right
    // side; with 80 seats the model hides its frames and the floating
    // console carries them.
    consolePanel_ = new ConsolePanelView(console, PanelWindow::Main, central);
    // The teacher and class selectors at the column's top, placed by the model.
    teacherClass_ = new TeacherClassFrame(console, ConsoleWindow::Main, central);

    buildStatusBar();
    connectTimers();
    syncWithModel();
}

MainForm::~MainForm() = default;

void MainForm::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (int panel = 1; panel <= 6; ++panel) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(StatusPanelWidths[size_t(panel)]);
        bar->addWidget(label, panel == 1 ? 1 : 0);
        statusPanels_[size_t(panel)] = label;
    }
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
    for (int panel = 1; panel <= 6; ++panel) {
        statusPanels_[size_t(panel)]->setMouseTracking(true);
        statusPanels_[size_t(panel)]->installEventFilter(this);
    }
    // Panels 5 and 6 keep the date and the time: looked at each second,
    // redrawn when what they show (the day, the minute) turns.
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("StatusClock"));
    connect(clockTimer_, &QTimer::timeout, this, &MainForm::showClock);
    MarkQuietTimer(*clockTimer_);
    clockTimer_->start(1000);
    showClock();
}

void MainForm::connectTimers()
{
    Console &c = console_;
    const WindowTimers &timers = c.mainwinState.timers;
    const auto on = [this, &timers](const char *name, auto tick) {
        connect(&timers[QLatin1String(name)], &QTimer::timeout, this, tick);
    };
    on("BoxHelpTimer", [&c] { BoxHelpTimer_Timer(c); });
    on("CallFlashTimer", [&c] { StopCallFlash(c); });
    on("EnterFlashTimer", [&c] { EnterFlashTimer_Timer(c); });
    on("WaitFunModeTimer", [&c] { WaitFunModeTimer_Timer(c); });
    on("StudOperTimer", [&c] { StudOperTimer_Timer(c); });
    on("BoxCallTimer", [&c] { BoxCallTimer_Timer(c); });
    on("WaitRecCloseTimer", [&c] { WatchRecorderProgram(c); });
    on("ForceGetTimer", [&c] { ForceGetTimer_Timer(c); });
    on("TapeOperTimer", [&c] { TapeOperTimer_Timer(c); });
    on("ZylSpyTimer", [&c] { ZylSpyTimer_Timer(c); });
    on("RandomGetTimer", [&c] { RandomGetTimer_Timer(c); });
    on("NetPhoneTimer", [&c] { NetPhoneTimer_Timer(c); });
    on("SetAreaTimer", [&c] { SetAreaTimer_Timer(c); });
    on("DispHandBoxTimer", [&c] { DispHandBoxTimer_Timer(c, QCursor::pos().x()); });
    // A click that comes during a function switch is replayed from here;
    // the replay timer runs from the window's load until shutdown.
    // It only looks for a kept click until one comes.
    MarkQuietTimer(timers[QStringLiteral("WaitFunModeTimer")]);
    // The help blink ticks from the start on; it tells when it draws.
    MarkQuietTimer(timers[QStringLiteral("BoxHelpTimer")]);
    timers[QStringLiteral("WaitFunModeTimer")].start(FunctionReplayMs);
    timers[QStringLiteral("EnterFlashTimer")].setInterval(EnterFlashMs);
}

QTimer *MainForm::timer(const QString &name) const
{
    return console_.mainwinState.timers.find(name);
}

QLabel *MainForm::StatusPanel(int panel) const
{
    return panel >= 1 && panel <= 6 ? statusPanels_[size_t(panel)] : nullptr;
}

void MainForm::showClock()
{
    const QDateTime now = console_.clock().currentDateTime();
    // The date as the console's language writes it. The rest of the window
    // follows the model as it changes (RefreshConsoleWindows), not the clock.
    const int language = console_.options.OptTextLang;
    const QString texts[] = {languageLocale(language).toString(now.date(), QLocale::ShortFormat),
                             languageTimeText(language, now.time())};
    for (int panel : {5, 6}) {
        QLabel *label = statusPanels_[size_t(panel)];
        if (label->text() != texts[panel - 5])
            label->setText(texts[panel - 5]);
    }
}

void MainForm::syncWithModel()
{
    if (syncing_)
        return;
    syncing_ = true;
    if (const int pointer = MainPointer(console_); pointer != shownPointer_) {
        shownPointer_ = pointer;
        switch (pointer) {
        case 99: setCursor(SeatAreaDrag::DragPointer); break;
        case 11: setCursor(Qt::WaitCursor); break;
        default: unsetCursor(); break;
        }
    }
    const MainWindowsState &state = console_.mainwin;
    for (int panel = 1; panel <= 4; ++panel) {
        QLabel *label = statusPanels_[size_t(panel)];
        if (label->text() != state.StatusPanelText[size_t(panel)])
            label->setText(state.StatusPanelText[size_t(panel)]);
    }
    for (int panel = 1; panel <= 6; ++panel) {
        QLabel *label = statusPanels_[size_t(panel)];
        if (label->toolTip() != state.StatusPanelTip[size_t(panel)])
            label->setToolTip(state.StatusPanelTip[size_t(panel)]);
    }
    consolePanel_->sync();
    stageAreas_->sync();
    teacherClass_->sync();
    syncing_ = false;
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool onStatusBar = watched == statusBar() || watched->parent() == statusBar();
    if (!onStatusBar)
        return QMainWindow::eventFilter(watched, event);
    if (watched == statusBar() && event->type() == QEvent::Show && !statusBar()->currentMessage().isEmpty()) {
        // A message given before the bar first showed (the language file's
        // notice at the start) stands alone in it, as one given later does:
        // the panels make way for it rather than being drawn over it.
        const QString message = statusBar()->currentMessage();
        statusBar()->clearMessage();
        statusBar()->showMessage(message);
    } else if (event->type() == QEvent::MouseMove) {
        StatusBar_MouseMove(console_);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        StatusBar_MouseUp(console_, buttonCode(static_cast<QMouseEvent *>(event)->button()));
    }
    return false;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!QueryUnloadMainForm(console_)) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    // The program's ordered shutdown follows the unload; the console that
    // built this window runs it.
    emit unloading();
    event->accept();
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    console_.mainwinState.selectors.MainFormLoading = false;
    DisableRestoreMenuItem(this);
    if (console_.options.OptTwoScreen)
        DisableMinimizeMenuItem(this);
    if (console_.hostlink.HistoryWindowOpen)
        HideHistoryWindow(console_);
}
