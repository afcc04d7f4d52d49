/*
 * Draws seat-map captions the way QPainter::drawText would, but shapes each caption only once.
 * drawText keys a cache on everything that changes the pixels: the text, font, flags, rectangle
 * size, the rectangle's fraction within a pixel, the DPI and the direction. On a miss, layOut
 * shapes the text and sets each line's origin. It then renders every cheaper way into an image
 * beside drawText's own output and keeps the first that matches pixel for pixel. drawLines replays
 * the stored result, and Use::DrawText sends the caption back to drawText.
 */
#include "seatmap/text_stamps.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>
#include <functional>

namespace {

bool isWhole(qreal value)
{
    // Finite whole values under a million in size pass, so a translation of 10.0 is placeable and
    // 10.5 is not.
    return value == std::floor(value) && std::fabs(value) < 1e6;
}

// Drawn at whole device pixels and unscaled: a layout checked at one place
// paints the same at every other place with the same fractions.
bool placeable(const QPainter &painter)
{
    const QTransform transform = painter.deviceTransform();
    // Only a translation by whole pixels qualifies; any scale, rotation or fractional offset falls
    // back to drawText.
    return transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) && isWhole(transform.dy());
}

// The flags this layout follows; the rest go to drawText.
constexpr int Handled = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom
    | Qt::AlignVCenter;

int dotsPerMeter(int dpi)
{
    // Converts dots per inch to dots per metre for QImage; for example, 96 / 0.0254 = 3779.5,
    // which rounds to 3780.
    return qRound(dpi / 0.0254);
}

} // namespace

TextStamps::TextStamps() = default;
TextStamps::~TextStamps() = default;

void TextStamps::drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    // Empty text, flags outside Handled (a word-wrap flag, for example), a transformed painter or
    // a missing device all skip the cache.
    if (text.isEmpty() || (flags & ~Handled) || !placeable(painter) || !painter.device()) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QPaintDevice &device = *painter.device();
    // Only the sub-pixel part of the position enters the key, so the same caption at x 10.25 and x
    // 37.25 shares one entry.
    const QPointF fraction(rect.x() - std::floor(rect.x()), rect.y() - std::floor(rect.y()));
    const Key key{text, painter.font(), flags, rect.size(), fraction, device.logicalDpiX(), device.logicalDpiY(),
                  painter.layoutDirection()};
    auto found = laid_.constFind(key);
    if (found == laid_.constEnd()) {
        // Bounded: a class's captions are few (numbers, names, answer keys).
        if (laid_.size() >= MaxLaid)
            laid_.clear();
        // A full cache is emptied at once rather than evicted entry by entry; the next paints
        // re-shape the captions they need.
        found = laid_.insert(key, layOut(painter, rect, flags, text));
    }
    const Laid &laid = found.value();
    if (laid.use == Use::DrawText)
        painter.drawText(rect, flags, text);
    else
        drawLines(painter, laid, rect, laid.use);
}

void TextStamps::drawLines(QPainter &painter, const Laid &laid, const QRectF &rect, Use use)
{
    // Glyph runs are drawn at each line's origin from the rectangle's top left, with no
    // QTextLayout kept alive.
    if (use == Use::Glyphs) {
        for (std::size_t i = 0; i < laid.glyphs.size(); ++i) {
            for (const QGlyphRun &run : laid.glyphs[i])
                painter.drawGlyphRun(rect.topLeft() + laid.origins[i], run);
        }
        return;
    }
    const bool clipped = use == Use::ClippedLines;
    // save and restore keep the added clip from reaching whatever the caller paints next.
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < laid.layout->lineCount(); ++i)
        laid.layout->lineAt(i).draw(&painter, rect.topLeft() + laid.origins[std::size_t(i)]);
    if (clipped)
        painter.restore();
}

TextStamps::Laid TextStamps::layOut(QPainter &painter, const QRectF &rect, int flags, const QString &text) const
{
    Laid laid;
    const QFont font = painter.font();
    // The text as drawText takes it: line breaks apart, returns and tabs
    // as spaces (captions do not expand tabs).
    QString shown = text;
    // Returns and tabs become spaces and line feeds become LineSeparator, so QTextLayout breaks
    // lines only where drawText would.
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    auto layout = std::make_shared<QTextLayout>(shown, font, painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const QFontMetricsF metrics(font, painter.device());
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // A width far beyond any caption keeps the layout from wrapping, so only separators start
        // a new line.
        line.setLineWidth(0x01000000);
        height = std::ceil(height + leading); // lines on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        // Lines that start at or beyond the rectangle's bottom are not laid out, so they are never
        // drawn.
        if (height >= rect.height())
            break;
    }
    layout->endLayout();
    const Qt::Alignment align = QStyle::visualAlignment(painter.layoutDirection(), Qt::Alignment(flags));
    qreal top = 0;
    // Vertical alignment uses the block's total height; a 14.3-high block in a 20-high rectangle,
    // centred, gets a top of 2.85.
    if (align & Qt::AlignBottom)
        top = rect.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (rect.height() - height) / 2;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const qreal advance = layout->lineAt(i).horizontalAdvance();
        qreal left = 0;
        if (align & Qt::AlignRight)
            left = rect.width() - advance;
        else if (align & Qt::AlignHCenter)
            left = (rect.width() - advance) / 2;
        laid.origins.emplace_back(left, top);
        laid.glyphs.push_back(layout->lineAt(i).glyphRuns());
    }
    laid.layout = std::move(layout);

    // Checked against drawText in an image with room around the rectangle
    // for ink that leaves it.
    const int margin = int(std::ceil(metrics.height())) + 4;
    const QSize size(int(std::ceil(rect.width())) + 2 * margin + 1, int(std::ceil(rect.height())) + 2 * margin + 1);
    // The check keeps the real rectangle's sub-pixel position, which is why a stored result is
    // only reused at the same fraction.
    const QRectF at(QPointF(margin + rect.x() - std::floor(rect.x()), margin + rect.y() - std::floor(rect.y())),
                    rect.size());
    const auto image = [&](const std::function<void(QPainter &)> &draw) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.setDotsPerMeterX(dotsPerMeter(painter.device()->logicalDpiX()));
        drawn.setDotsPerMeterY(dotsPerMeter(painter.device()->logicalDpiY()));
        drawn.fill(Qt::white);
        QPainter check(&drawn);
        check.setRenderHints(painter.renderHints());
        check.setLayoutDirection(painter.layoutDirection());
        check.setFont(font);
        check.setPen(Qt::black);
        draw(check);
        return drawn;
    };
    const QImage expected = image([&](QPainter &p) { p.drawText(at, flags, text); });
    // The first way that matches wins, tried from cheapest to dearest; the representation it does
    // not need is dropped.
    for (const Use use : {Use::Glyphs, Use::Lines, Use::ClippedLines}) {
        if (image([&](QPainter &p) { drawLines(p, laid, at, use); }) == expected) {
            laid.use = use;
            if (use == Use::Glyphs)
                laid.layout.reset();
            else
                laid.glyphs.clear();
            return laid;
        }
    }
    // Nothing matched, so nothing is kept, and the default Use::DrawText makes every later paint
    // call drawText.
    laid.layout.reset();
    laid.glyphs.clear();
    return laid;
}
