#include "seatmap/text_stamps.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paints on a patterned background (so a pixel left out or set too many
// shows), with the painter set up by `prepare` and the font given.
QImage paint(const std::function<void(QPainter &)> &prepare, const QFont &font,
             const std::function<void(QPainter &)> &draw)
{
    QImage image(160, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? 0xFFE8E8E8 : 0xFFC0E0C0);
    QPainter painter(&image);
    prepare(painter);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 160));
    draw(painter);
    return image;
}

struct TextCase {
    QString text;
    QRectF rect;
    int flags;
};

const TextCase Texts[] = {
    {QStringLiteral("7"), QRectF(20, 20, 18, 18), Qt::AlignCenter},                         // an answer box
    {QStringLiteral("12"), QRectF(20.4, 21.6, 17.6, 17.6), Qt::AlignCenter},                // between pixels
    {QStringLiteral("Anna Ros"), QRectF(10, 30, 90, 24), Qt::AlignLeft | Qt::AlignVCenter}, // a name plate
    {QStringLiteral("WWWWWWWWWWWWWW"), QRectF(30, 30, 40, 20), Qt::AlignCenter},            // wider than its box
    {QStringLiteral("Massimiliano"), QRectF(30, 30, 40, 20), Qt::AlignLeft | Qt::AlignVCenter},
    {QStringLiteral("1-2\n3-4"), QRectF(30, 10, 60, 60), Qt::AlignCenter},                  // two lines
    {QStringLiteral("\u5F20\u4F1F"), QRectF(15, 15, 70, 30), Qt::AlignLeft | Qt::AlignVCenter},
    {QStringLiteral("Niccol\u00F2 "), QRectF(15, 15, 90, 30), Qt::AlignRight | Qt::AlignBottom},
    {QStringLiteral("a\tb"), QRectF(15, 15, 90, 30), Qt::AlignLeft | Qt::AlignTop},
    {QStringLiteral("?"), QRectF(40, 40, 6, 4), Qt::AlignCenter},                            // no room at all
};

// Where the seat map paints from: its own origin, a child's offset, a clip
// of part of the map, right to left, and a scaled painter left to drawText.
const std::function<void(QPainter &)> Painters[] = {
    [](QPainter &) {},
    [](QPainter &p) { p.translate(7, -3); },
    [](QPainter &p) { p.setClipRect(QRect(25, 18, 50, 30)); },
    [](QPainter &p) { p.setLayoutDirection(Qt::RightToLeft); },
    [](QPainter &p) { p.scale(1.5, 1.5); },
    [](QPainter &p) { p.translate(0.5, 0); },
};

} // namespace

TEST(TextStamps, DrawTextsExactlyAsDrawTextDoes)
{
    QFont bold = QApplication::font();
    bold.setPointSize(11);
    bold.setBold(true);
    QFont small = QApplication::font();
    small.setPointSizeF(6.5);
    TextStamps stamps;
    // Twice each, the second time from the layout kept the first time.
    for (int round = 0; round < 2; ++round) {
        for (size_t p = 0; p < std::size(Painters); ++p) {
            for (const QFont &font : {QApplication::font(), bold, small}) {
                for (const TextCase &k : Texts) {
                    const QImage drawn = paint(Painters[p], font, [&](QPainter &painter) { painter.drawText(k.rect, k.flags, k.text); });
                    const QImage stamped = paint(Painters[p], font, [&](QPainter &painter) { stamps.drawText(painter, k.rect, k.flags, k.text); });
                    EXPECT_EQ(stamped, drawn) << k.text.toStdString() << " in " << k.rect.x() << "," << k.rect.y() << " "
                                              << k.rect.width() << "x" << k.rect.height() << " flags " << k.flags
                                              << " font " << font.pointSizeF() << " painter " << p << " round " << round;
                }
            }
        }
    }
}
