#include "seatmap/pixel_stamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paints on a patterned background (so a pixel left out or set too many
// shows), with the painter set up by `prepare`.
QImage paint(const std::function<void(QPainter &)> &prepare, const std::function<void(QPainter &)> &draw)
{
    QImage image(90, 70, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? 0xFF203040 : 0xFFE0D0C0);
    QPainter painter(&image);
    prepare(painter);
    draw(painter);
    return image;
}

struct LineCase {
    QLineF line;
    int width;
    QColor color;
};

struct RectCase {
    QRectF rect;
    bool framed;
    int penWidth;
    QColor pen, brush;
};

const LineCase Lines[] = {
    {QLineF(10, 10, 60, 10), 1, QColor(64, 64, 128)},
    {QLineF(10, 10, 10, 50), 1, Qt::red},
    {QLineF(60, 12, 10, 12), 2, Qt::black},  // drawn right to left
    {QLineF(20, 55, 20, 5), 3, Qt::blue},    // bottom to top, odd width
    {QLineF(15, 20, 55, 20), 4, Qt::green},  // even width
    {QLineF(15, 30, 15, 30), 2, Qt::yellow}, // a point
    {QLineF(5, 40, 70, 40), 0, Qt::black},   // cosmetic
    {QLineF(10, 10, 50, 40), 2, Qt::red},    // slanted: stroked
    {QLineF(10.5, 20, 50.5, 20), 1, Qt::red}, // between pixels: stroked
    {QLineF(10, 25, 60, 25), 2, QColor(255, 0, 0, 128)}, // see-through: stroked
};

const RectCase Rects[] = {
    {QRectF(5, 5, 40, 30), true, 1, Qt::black, QColor(192, 192, 192)},
    {QRectF(5, 5, 40, 30), false, 1, Qt::black, QColor(192, 255, 192)},
    {QRectF(12, 8, 25, 20), true, 2, Qt::blue, Qt::white},
    {QRectF(12, 8, 25, 20), true, 3, Qt::blue, Qt::white},
    {QRectF(30, 20, 2, 2), true, 1, Qt::red, Qt::green}, // no room inside
    {QRectF(30, 20, 1, 1), true, 4, Qt::red, Qt::green},
    {QRectF(8, 8, 40, 30), true, 0, Qt::darkRed, Qt::cyan},
    {QRectF(8.5, 8, 40, 30), true, 1, Qt::black, Qt::white},        // between pixels: stroked
    {QRectF(8, 8, 40, 30), true, 1, Qt::black, QColor(0, 0, 0, 0)}, // no fill: stroked
};

// The places the seat map paints from: its own origin, a child's offset,
// a clip of part of the map, and an antialiased or scaled painter that the
// stamps leave to the pen.
const std::function<void(QPainter &)> Painters[] = {
    [](QPainter &) {},
    [](QPainter &p) { p.translate(7, -3); },
    [](QPainter &p) { p.setClipRect(QRect(18, 9, 23, 17)); },
    [](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); },
    [](QPainter &p) { p.scale(1.5, 1.5); },
};

} // namespace

TEST(PixelStamps, PaintExactlyThePixelsThePenWould)
{
    PixelStamps stamps;
    // Twice each, the second time from the stamp learnt the first time.
    for (int round = 0; round < 2; ++round) {
        for (size_t p = 0; p < std::size(Painters); ++p) {
            for (const LineCase &k : Lines) {
                const QImage stroked = paint(Painters[p], [&](QPainter &painter) { StrokeFrameLine(painter, k.line, k.width, k.color); });
                const QImage stamped = paint(Painters[p], [&](QPainter &painter) { stamps.drawLine(painter, k.line, k.width, k.color); });
                EXPECT_EQ(stamped, stroked) << "line " << k.line.x1() << "," << k.line.y1() << "-" << k.line.x2() << ","
                                            << k.line.y2() << " width " << k.width << " painter " << p;
            }
            for (const RectCase &k : Rects) {
                const auto stroke = [&](QPainter &painter) { StrokeFrameRect(painter, k.rect, k.framed, k.penWidth, k.pen, k.brush); };
                const auto stamp = [&](QPainter &painter) { stamps.drawRect(painter, k.rect, k.framed, k.penWidth, k.pen, k.brush); };
                EXPECT_EQ(paint(Painters[p], stamp), paint(Painters[p], stroke))
                    << "rect " << k.rect.x() << "," << k.rect.y() << " " << k.rect.width() << "x" << k.rect.height()
                    << (k.framed ? " framed " : " plain ") << k.penWidth << " painter " << p;
                // The outline alone leaves the inside as it was.
                const auto strokeOutline = [&](QPainter &painter) { StrokeFrameOutline(painter, k.rect, k.penWidth, k.pen); };
                const auto stampOutline = [&](QPainter &painter) { stamps.drawOutline(painter, k.rect, k.penWidth, k.pen); };
                EXPECT_EQ(paint(Painters[p], stampOutline), paint(Painters[p], strokeOutline))
                    << "outline " << k.rect.x() << "," << k.rect.y() << " " << k.rect.width() << "x" << k.rect.height()
                    << " pen " << k.penWidth << " painter " << p;
            }
        }
    }
}
