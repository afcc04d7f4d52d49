/*
 * Paints the recorder button pictures as antialiased 24-pixel shapes on a transparent pixmap:
 * pause as two bars, stop as a square, play as a triangle, and any other index as a circle.
 * RecorderButtonPicture picks grey for a disabled button, red for record and green for the others,
 * and wraps the pixmap in an icon.
 */
#include "rating/recorder_pictures.h"

#include "rating/rating_state.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Size = 24;

QPixmap paint(int button, const QColor &color)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    switch (button) {
    case PauseButtonIndex:
        p.drawRect(6, 5, 4, 14);
        p.drawRect(14, 5, 4, 14);
        break;
    case StopButtonIndex: p.drawRect(6, 6, 12, 12); break;
    case PlayButtonIndex: {
        QPainterPath triangle;
        triangle.moveTo(7, 5);
        triangle.lineTo(19, 12);
        triangle.lineTo(7, 19);
        triangle.closeSubpath();
        p.drawPath(triangle);
        break;
    }
    // The default case draws the record circle, and it also catches any index the other cases do
    // not name.
    default: p.drawEllipse(QPointF(12, 12), 6.5, 6.5); break;
    }
    return pixmap;
}

} // namespace

QIcon RecorderButtonPicture(int button, bool enabled)
{
    static const QColor grey(0x9a, 0x9a, 0x9a);
    static const QColor green(0x1e, 0x7d, 0x32);
    static const QColor red(0xd0, 0x20, 0x20);
    const QColor color = !enabled ? grey : button == RecordButtonIndex ? red : green;
    QIcon icon;
    // The button's own disabled look would grey the picture again.
    const QPixmap pixmap = paint(button, color);
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}
