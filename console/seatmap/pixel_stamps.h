#pragma once

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QRect>

#include <optional>

class QPainter;

// The frame line and framed shape stroked with a pen: what the stamps
// reproduce, and what is painted where they cannot.
void StrokeFrameLine(QPainter &painter, const QLineF &line, int width, const QColor &color);
void StrokeFrameRect(QPainter &painter, const QRectF &rect, bool framed, int penWidth, const QColor &pen,
                     const QColor &brush);
// The outline alone of such a framed shape; the inside is left as it is.
void StrokeFrameOutline(QPainter &painter, const QRectF &rect, int penWidth, const QColor &pen);

// The seat map's frame lines and framed shapes as the solid rectangles of
// pixels the painter sets for them. Stroking a line with a pen costs far
// more than filling its pixels, and a class map has 640 frame lines. The
// first time a kind of line or shape comes (its size and pen width), it is
// stroked into a small image, the pixels it set are taken as one or two
// rectangles, and those rectangles are checked to paint exactly the same
// pixels; from then on it is filled. Anything else (an antialiased or
// transformed painter, a slanted line, a colour that is not opaque, a
// fractional place, pixels that are no rectangles) is stroked as before.
class PixelStamps {
public:
    // A line with a square-capped pen of the width.
    void drawLine(QPainter &painter, const QLineF &line, int width, const QColor &color);
    // A rectangle filled with the brush; when framed, its outline drawn with
    // a pen of penWidth on the rectangle's outer pixels.
    void drawRect(QPainter &painter, const QRectF &rect, bool framed, int penWidth, const QColor &pen,
                  const QColor &brush);
    // The outline alone (an edit box's frame): the pen's pixels of the
    // framed rectangle, at most four strips around the inside.
    void drawOutline(QPainter &painter, const QRectF &rect, int penWidth, const QColor &pen);

private:
    // The pixels of a kind, relative to the line's start or the rectangle's
    // top left: the outer rectangle (pen), and inside it the fill.
    struct Stamp {
        QRect outer;
        QRect inner;
    };
    struct Key {
        bool line;
        int dx, dy;
        int width; // the pen's; -1 for a rectangle without one
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.line, key.dx, key.dy, key.width);
    }

    const std::optional<Stamp> &stampFor(const Key &key);

    QHash<Key, std::optional<Stamp>> stamps_;
};
