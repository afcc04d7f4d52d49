/*
 * Makes and draws the progress widgets the transfer windows share: a sorted status list in a
 * shrunk fixed font, and rows of icon, "0 %" label, bar and "100 %" label. DrawTransferProgress
 * copies a TransferProgress into these widgets; the file bar is optional.
 */
#include "usbxfer/transfer_bars.h"

#include "platform/text_fit.h"
#include "platform/twips.h"
#include "usbxfer/transfer_progress.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

QListWidget *MakeTransferList(QWidget *parent, const QRect &place)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("DriverList"));
    list->setGeometry(place);
    // With sorting on, the list orders its lines by text, not by the order they were added.
    list->setSortingEnabled(true);
    // The lines are laid out in columns of bytes for a 9-point fixed font
    // whose Latin letters take half its height; the system's fixed font is
    // wider for its size, so it is set as small as needed for a letter to
    // take that half cell, and the lines fit their lists.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    constexpr qreal ListPoints = 9;
    // The cell in pixels: 9 points at 96 dpi is 12 pixels tall, so a digit may take 6 pixels.
    const qreal cell = ListPoints * list->logicalDpiX() / 72.0 / 2.0;
    qreal points = ListPoints;
    fixed.setPointSizeF(points);
    // Shrinks by quarter points until a '0' fits the cell, but stops at 6 points even when it is
    // still too wide.
    while (points > 6 && QFontMetricsF(fixed).horizontalAdvance(QLatin1Char('0')) > cell) {
        points -= 0.25;
        fixed.setPointSizeF(points);
    }
    list->setFont(fixed);
    list->setProperty(NoTextFitProperty, true);
    return list;
}

QProgressBar *MakeTransferBar(QWidget *frame, const TransferBarPlace &place, int row, const QString &name,
                              const QString &imageName, QStyle::StandardPixmap icon, QLabel *&image)
{
    constexpr int ImageTwips = 420;
    constexpr int RowTwips = 300;
    // Rows are place.rowStep twips apart, and the image sits 30 twips above its row.
    const int top = place.top + row * place.rowStep;
    image = new QLabel(frame);
    image->setObjectName(imageName);
    image->setPixmap(QApplication::style()->standardIcon(icon).pixmap(twipsToPixels(360)));
    image->setGeometry(rectFromTwips(place.imageLeft, top - 30, ImageTwips, ImageTwips));
    auto *from = new QLabel(QStringLiteral("0 %"), frame);
    from->setGeometry(rectFromTwips(place.fromLeft, top, place.fromWidth, RowTwips));
    auto *bar = new QProgressBar(frame);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    // A range of 0..1 at value 0 shows an empty bar until the first draw.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setGeometry(rectFromTwips(place.barLeft, top, place.barWidth, RowTwips));
    auto *to = new QLabel(QStringLiteral("100 %"), frame);
    to->setGeometry(rectFromTwips(place.toLeft, top, 780, RowTwips));
    return bar;
}

// A maximum of 0 or less is drawn as 1 and the value is clamped into range, so an unknown total
// shows an empty bar; 7 of 5 draws a full bar.
void DrawTransferBar(QProgressBar *bar, int maximum, int value)
{
    bar->setMaximum(qMax(1, maximum));
    bar->setValue(qBound(0, value, qMax(1, maximum)));
}

void DrawTransferProgress(QWidget *window, const TransferProgress &progress, const TransferWidgets &widgets,
                          QStringList &drawnLines)
{
    window->setWindowTitle(progress.Caption);
    DrawTransferBar(widgets.boxes, progress.BoxesMax, progress.BoxesDone);
    DrawTransferBar(widgets.delay, progress.DelayMax, progress.DelayDone);
    widgets.boxImage->setToolTip(progress.BoxTip);
    // Windows without a file bar pass null and skip both the bar and its tooltip.
    if (widgets.files) {
        DrawTransferBar(widgets.files, progress.FilesMax, progress.FilesDone);
        widgets.fileImage->setToolTip(progress.FileTip);
    }
    QListWidget *list = widgets.list;
    // The list is rebuilt only when its lines change, so identical redraws keep the scroll and the
    // selection.
    if (drawnLines != progress.Lines) {
        list->clear();
        list->addItems(progress.Lines);
        drawnLines = progress.Lines;
    }
    if (progress.SelectLast && list->count() > 0)
        list->setCurrentRow(list->count() - 1);
}
