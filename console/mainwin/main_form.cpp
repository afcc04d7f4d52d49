#include "main_form.h"

#include "core/console.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "core/utilities.h"
#include "mainwin/seat_area_drag.h"
#include "seatfaces/face_pictures.h"
#include "seatmap/seat_map_widget.h"

#include <QPainter>
#include <QCloseEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

QStringList MainForm::timerNames()
{
    return {QStringLiteral("BoxConnectTimer"), QStringLiteral("BoxCallTimer"),
            QStringLiteral("SetAreaTimer"),    QStringLiteral("EnterFlashTimer"),
            QStringLiteral("StudOperTimer"),   QStringLiteral("WaitRecCloseTimer"),
            QStringLiteral("BoxHelpTimer"),    QStringLiteral("DispHandBoxTimer"),
            QStringLiteral("ForceGetTimer"),   QStringLiteral("WaitFunModeTimer"),
            QStringLiteral("RandomGetTimer"),  QStringLiteral("TapeOperTimer"),
            QStringLiteral("ZylSpyTimer"),     QStringLiteral("CallFlashTimer"),
            QStringLiteral("ReceiveTimer")};
}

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
    statusBar();

    for (const QString &name : timerNames()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(name);
        timers_.insert(name, timer);
    }
}

MainForm::~MainForm() = default;

void MainForm::stopTimers(const QStringList &names)
{
    for (const QString &name : names) {
        if (QTimer *t = timers_.value(name))
            t->stop();
    }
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
    if (console_.runtime.HistoryWindowOpen)
        console_.runtime.services.HideHistoryWindow(console_);
}
