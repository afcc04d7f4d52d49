#include "main_form.h"

#include "core/console.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "core/utilities.h"
#include "hostlink/serial_history_form.h"
#include "hostlink/service_commands.h"
#include "mainwin/main_window.h"
#include "mainwin/seat_area_drag.h"
#include "panel/console_panel_view.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_map_widget.h"

#include <QPainter>
#include <QCloseEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

MainForm::MainForm(Console &console) : console_(console)
{
    setObjectName(QStringLiteral("MainForm"));
    // At start-up the window loads before the language; it takes the
    // built-in font, and the language's font serves every later window.
    if (console.texts.value("SysFontName").isEmpty() || console.texts.value("SysCharSet").isEmpty()) {
        console.texts.set(QStringLiteral("SysFontName"), QLatin1String(FallbackFontName));
        console.texts.set(QStringLiteral("SysCharSet"), QStringLiteral("0"));
    }
    setFont(QFont(console.texts.value("SysFontName")));

    auto *central = new QWidget(this);
    setCentralWidget(central);
    // The key catcher: out of sight, it takes the focus after each action
    // so the window's key handling sees Enter, Escape and the function keys.
    tempText_ = new QLineEdit(central);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(-100, -100, 16, 16);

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
    seatDrag_ = new SeatAreaDrag(console, seatMap_, [this](const QPoint &point) { return seatMap_->seatAt(point); });
    // The console column of the 64-seat layout, over the seat map's right side.
    consolePanel_ = new ConsolePanelView(console, PanelWindow::Main, central);
    statusBar();

    // The window's timers run their handlers while the window exists.
    const WindowTimers &timers = console.mainwin.timers;
    connect(&timers[QStringLiteral("BoxHelpTimer")], &QTimer::timeout, this, [&console] { BoxHelpTimer_Timer(console); });
    connect(&timers[QStringLiteral("CallFlashTimer")], &QTimer::timeout, this, [&console] { StopCallFlash(console); });
    connect(&timers[QStringLiteral("EnterFlashTimer")], &QTimer::timeout, this,
            [&console] { EnterFlashTimer_Timer(console); });
}

MainForm::~MainForm() = default;

QTimer *MainForm::timer(const QString &name) const
{
    return console_.mainwin.timers.find(name);
}

void MainForm::setBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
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
    UnloadMainForm(console_);
    event->accept();
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    DisableRestoreMenuItem(this);
    if (console_.options.OptTwoScreen)
        DisableMinimizeMenuItem(this);
    if (console_.hostlink.HistoryWindowOpen)
        HideHistoryWindow(console_);
}
