/*
 * Draws the seat map's frame lines and rectangles, either through QPainter directly or, when the
 * result is pixel-exact, by filling cached rectangles. stampFor draws a shape once into an
 * offscreen image with probe colours and reads its pixels back into an outer and an inner
 * rectangle. It keeps them per Key only when filling those rectangles reproduces the drawing
 * exactly; otherwise it caches an empty answer. drawLine, drawRect and drawOutline use a stamp
 * only when the painter, the colours and the shape pass their checks, and fall back to the Stroke
 * functions otherwise.
 */
#include "seatmap/pixel_stamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Two distinct opaque probe colours tell pen pixels from brush pixels in the read-back image.
constexpr QRgb PenProbe = 0xFFFF0000;
constexpr QRgb BrushProbe = 0xFF0000FF;

bool isWhole(qreal value)
{
    // Besides being whole, a value must stay below 1e6 in size, so the int casts that build keys
    // and offsets stay in range.
    return value == std::floor(value) && std::fabs(value) < 1e6;
}

// The painter draws at whole device pixels, unscaled and aliased: a stamp
// found at one place is the same at every other.
bool stampable(const QPainter &painter)
{
    const QTransform transform = painter.deviceTransform();
    // A translate-only transform with whole offsets moves a stamp by whole pixels; scaling,
    // rotation, antialiasing or another composition mode could change which pixels are set, so
    // these take the stroked path.
    return transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) && isWhole(transform.dy())
        && !painter.testRenderHint(QPainter::Antialiasing)
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool opaque(const QColor &color)
{
    // The stamps were found with opaque probe colours, so only fully opaque colours are drawn with
    // them.
    return color.isValid() && color.alpha() == 255;
}

} // namespace

void StrokeFrameLine(QPainter &painter, const QLineF &line, int width, const QColor &color)
{
    QPen pen(color);
    pen.setWidth(width);
    // Square caps reach half the pen width past each end of the line; the margin in stampFor
    // leaves room for them.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(line);
}

void StrokeFrameRect(QPainter &painter, const QRectF &rect, bool framed, int penWidth, const QColor &pen,
                const QColor &brush)
{
    painter.setPen(framed ? QPen(pen, penWidth) : QPen(Qt::NoPen));
    painter.setBrush(brush);
    // When framed, the rectangle is shrunk by one pixel at the right and bottom before drawing; an
    // unframed one is drawn at its full size.
    painter.drawRect(framed ? rect.adjusted(0, 0, -1, -1) : rect);
}

void StrokeFrameOutline(QPainter &painter, const QRectF &rect, int penWidth, const QColor &pen)
{
    painter.setPen(QPen(pen, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

const std::optional<PixelStamps::Stamp> &PixelStamps::stampFor(const Key &key)
{
    auto found = stamps_.constFind(key);
    // A key seen before returns its cached answer, even an empty one, so a shape that failed the
    // test is never drawn offscreen again.
    if (found != stamps_.constEnd())
        return *found;
    // Drawn with a margin on every side, then read back.
    const int margin = std::max(key.width, 0) + 4;
    const QSize size(std::abs(key.dx) + 2 * margin + 1, std::abs(key.dy) + 2 * margin + 1);
    // A negative dx or dy moves the origin right or down by that amount, so the shape stays inside
    // the image.
    const QPoint origin(margin + (key.dx < 0 ? -key.dx : 0), margin + (key.dy < 0 ? -key.dy : 0));
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        if (key.line)
            StrokeFrameLine(painter, QLineF(origin, origin + QPoint(key.dx, key.dy)), key.width, QColor::fromRgba(PenProbe));
        else
            StrokeFrameRect(painter, QRectF(origin, QSizeF(key.dx, key.dy)), key.width >= 0, key.width,
                       QColor::fromRgba(PenProbe), QColor::fromRgba(BrushProbe));
    }
    QRect outer;
    QRect inner;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            // Pixels that are still fully transparent were not touched; every other pixel joins
            // the outer bounding rectangle, and only pixels exactly equal to the brush probe join
            // the inner one.
            if (line[x] == 0)
                continue;
            outer |= QRect(x, y, 1, 1);
            if (line[x] == BrushProbe)
                inner |= QRect(x, y, 1, 1);
        }
    }
    std::optional<Stamp> stamp;
    if (!outer.isEmpty()) {
        // The rectangles must paint exactly what was drawn.
        QImage filled(size, QImage::Format_ARGB32_Premultiplied);
        filled.fill(Qt::transparent);
        {
            QPainter painter(&filled);
            // An unframed rectangle sets only brush pixels, so its outer rectangle is filled with
            // the brush probe.
            const bool framed = key.line || key.width >= 0;
            painter.fillRect(outer, QColor::fromRgba(framed ? PenProbe : BrushProbe));
            if (framed && !inner.isEmpty())
                painter.fillRect(inner, QColor::fromRgba(BrushProbe));
        }
        // Any pixel that differs, e.g. a partly covered edge or a frame that is not one solid
        // rectangle, leaves the stamp empty and the shape is always stroked.
        if (filled == drawn)
            stamp = Stamp{outer.translated(-origin), inner.translated(-origin)};
    }
    return *stamps_.insert(key, stamp);
}

void PixelStamps::drawLine(QPainter &painter, const QLineF &line, int width, const QColor &color)
{
    // Only horizontal or vertical lines are stamped; e.g. a line from (5, 7) to (5, 20) gets the
    // key dx 0, dy 13, and its stamp is filled at (5, 7).
    const bool straight = line.x1() == line.x2() || line.y1() == line.y2();
    if (straight && width >= 0 && opaque(color) && isWhole(line.x1()) && isWhole(line.y1()) && isWhole(line.x2())
        && isWhole(line.y2()) && stampable(painter)) {
        const Key key{true, int(line.x2() - line.x1()), int(line.y2() - line.y1()), width};
        if (const std::optional<Stamp> &stamp = stampFor(key)) {
            painter.fillRect(stamp->outer.translated(int(line.x1()), int(line.y1())), color);
            return;
        }
    }
    StrokeFrameLine(painter, line, width, color);
}

void PixelStamps::drawRect(QPainter &painter, const QRectF &rect, bool framed, int penWidth, const QColor &pen,
                           const QColor &brush)
{
    // The pen must be opaque only when framed, but the brush must always be, since it fills the
    // outer area when unframed and the inner area when framed.
    if ((!framed || (penWidth >= 0 && opaque(pen))) && opaque(brush) && isWhole(rect.x()) && isWhole(rect.y())
        && isWhole(rect.width()) && isWhole(rect.height()) && rect.width() > 0 && rect.height() > 0
        && stampable(painter)) {
        // An unframed rectangle gets -1 as the width in its key, so it never shares a stamp with a
        // framed rectangle of the same size.
        const Key key{false, int(rect.width()), int(rect.height()), framed ? penWidth : -1};
        if (const std::optional<Stamp> &stamp = stampFor(key)) {
            const QPoint at(int(rect.x()), int(rect.y()));
            painter.fillRect(stamp->outer.translated(at), framed ? pen : brush);
            // The inner rectangle is empty when the frame covers the whole shape, e.g. a thick pen
            // on a small rectangle; then only the pen colour is painted.
            if (framed && !stamp->inner.isEmpty())
                painter.fillRect(stamp->inner.translated(at), brush);
            return;
        }
    }
    StrokeFrameRect(painter, rect, framed, penWidth, pen, brush);
}

void PixelStamps::drawOutline(QPainter &painter, const QRectF &rect, int penWidth, const QColor &pen)
{
    // The pen sets the same pixels with or without a brush inside: the
    // framed shape's stamp, less its fill.
    if (penWidth >= 0 && opaque(pen) && isWhole(rect.x()) && isWhole(rect.y()) && isWhole(rect.width())
        && isWhole(rect.height()) && rect.width() > 0 && rect.height() > 0 && stampable(painter)) {
        const Key key{false, int(rect.width()), int(rect.height()), penWidth};
        if (const std::optional<Stamp> &stamp = stampFor(key)) {
            const QRect outer = stamp->outer.translated(int(rect.x()), int(rect.y()));
            if (stamp->inner.isEmpty()) {
                painter.fillRect(outer, pen);
                return;
            }
            const QRect inner = stamp->inner.translated(int(rect.x()), int(rect.y()));
            // The frame is painted as four strips around the inner rectangle: the top and bottom
            // strips span the full width, and the left and right strips lie between them.
            const QRect strips[] = {
                QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
                QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
                QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
                QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
            };
            for (const QRect &strip : strips) {
                // A strip with no pixels, e.g. when the inner area reaches the outer edge on that
                // side, is invalid and is skipped.
                if (strip.isValid())
                    painter.fillRect(strip, pen);
            }
            return;
        }
    }
    StrokeFrameOutline(painter, rect, penWidth, pen);
}
