#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// The seat map's captions drawn as QPainter::drawText(rect, flags, text)
// draws them, without shaping the text again on every paint. A caption is
// laid out once per text, font, flags, direction, rectangle size and place
// within a pixel; the first time, its shaped glyphs (or else its laid-out
// lines, unclipped or clipped to the rectangle) are drawn beside drawText's
// own result in a small image, and the cheapest way whose every pixel
// agrees is kept. Anything else (a transformed painter, flags beyond the
// alignment, a layout that paints differently) is drawn by drawText as
// before.
class TextStamps {
public:
    TextStamps();
    ~TextStamps();
    TextStamps(const TextStamps &) = delete;
    TextStamps &operator=(const TextStamps &) = delete;

    // With the painter's font and pen.
    void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text);
    // Forgets every layout (the fonts' resolution changed).
    void clear() { laid_.clear(); }

private:
    struct Key {
        QString text;
        QFont font;
        int flags;
        QSizeF size;
        QPointF fraction; // the rectangle's place within its pixel
        int dpiX, dpiY;
        Qt::LayoutDirection direction;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.font, key.flags, key.size.width(), key.size.height(),
                          key.fraction.x(), key.fraction.y(), key.dpiX, key.dpiY, int(key.direction));
    }
    // Cheapest first: the shaped glyphs alone, the laid-out lines, the
    // lines clipped to the rectangle.
    enum class Use { DrawText, Glyphs, Lines, ClippedLines };
    struct Laid {
        Use use = Use::DrawText;
        std::shared_ptr<QTextLayout> layout;
        std::vector<QPointF> origins; // per line, from the rectangle's top left
        // per line, its glyphs placed from the line's origin
        std::vector<QList<QGlyphRun>> glyphs;
    };
    static constexpr qsizetype MaxLaid = 4096;

    Laid layOut(QPainter &painter, const QRectF &rect, int flags, const QString &text) const;
    static void drawLines(QPainter &painter, const Laid &laid, const QRectF &rect, Use use);

    QHash<Key, Laid> laid_;
};
