/*
 * Draws a grid of numbered cells, each with a filled body holding two centred lines of text and,
 * once set, a small answer box in its lower right corner. setCell and setAnswer store a cell's
 * text and colour and invalidate only the rectangle that changed. paintEvent then checks the
 * invalidated region to decide, per cell, whether the body, the box or both are redrawn. laidOut
 * caches each prepared QStaticText by its string, so a repeated text is laid out only once.
 */
#include "floor_map.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

FloorMap::FloorMap()
{
    setAutoFillBackground(true);
    resize(1024, 720);
    for (int cell = 1; cell <= Cells; ++cell) {
        // The number line and the name line both start as the cell's number; setCell replaces only
        // the name line.
        numbers_[size_t(cell)] = laidOut(QString::number(cell));
        texts_[size_t(cell)] = laidOut(QString::number(cell));
        colors_[size_t(cell)] = QColor(240, 240, 240);
        // answers_ stays empty here, so no box is drawn until setAnswer gives the cell a text.
        answerColors_[size_t(cell)] = Qt::white;
    }
}

QRect FloorMap::cellRect(int cell)
{
    const int index = cell - 1;
    // Ten columns 98 px apart and rows 89 px apart; for example, cell 11 gives index 10, column 0
    // and row 1, so QRect(28, 97, 86, 78).
    return QRect(28 + index % 10 * 98, 8 + index / 10 * 89, 86, 78);
}

QRect FloorMap::answerRect(int cell)
{
    const QRect seat = cellRect(cell);
    // right() and bottom() are inclusive, so for cell 1 (right 113, bottom 85) the box is
    // QRect(86, 64, 24, 18).
    return QRect(seat.right() - 27, seat.bottom() - 21, 24, 18);
}

void FloorMap::setCell(int cell, const QString &text, const QColor &color)
{
    texts_[size_t(cell)] = laidOut(text);
    colors_[size_t(cell)] = color;
    update(cellRect(cell));
}

void FloorMap::setAnswer(int cell, const QString &text, const QColor &color)
{
    answers_[size_t(cell)] = laidOut(text);
    answerColors_[size_t(cell)] = color;
    update(answerRect(cell));
}

void FloorMap::paintEvent(QPaintEvent *event)
{
    ++paints;
    QPainter painter(this);
    for (int cell = 1; cell <= Cells; ++cell) {
        const QRect rect = cellRect(cell);
        if (!event->rect().intersects(rect))
            continue;
        // The seat's body is painted where the region reaches beyond its
        // answer box, the box where the region reaches it.
        const QRect answer = answerRect(cell);
        bool body = false, box = false;
        for (const QRect &part : event->region()) {
            if (!part.intersects(rect))
                continue;
            box = box || part.intersects(answer);
            // The body counts as reached only if some part of the region over the cell lies
            // outside the box, so an update from setAnswer repaints the box alone.
            body = body || !answer.contains(part.intersected(rect));
        }
        if (body) {
            painter.fillRect(rect, colors_[size_t(cell)]);
            const int half = rect.height() / 2;
            drawCentred(painter, QRect(rect.left(), rect.top(), rect.width(), half), numbers_[size_t(cell)]);
            drawCentred(painter, QRect(rect.left(), rect.top() + half, rect.width(), half), texts_[size_t(cell)]);
        }
        // With an empty answer the box is skipped even when reached; any repaint of the box's area
        // then comes from the body's fill.
        if (box && !answers_[size_t(cell)].text().isEmpty()) {
            painter.fillRect(answer, answerColors_[size_t(cell)]);
            drawCentred(painter, answer, answers_[size_t(cell)]);
        }
    }
}

const QStaticText &FloorMap::laidOut(const QString &text)
{
    const auto found = laid_.constFind(text);
    if (found != laid_.constEnd())
        return *found;
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font());
    // Callers copy the returned value into their arrays at once.
    return *laid_.insert(text, laid);
}

void FloorMap::drawCentred(QPainter &painter, const QRect &rect, const QStaticText &text)
{
    const QSizeF size = text.size();
    painter.drawStaticText(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                                   rect.top() + (rect.height() - size.height()) / 2),
                           text);
}

void runPostedEvents()
{
    for (int i = 0; i < 2; ++i)
        QApplication::processEvents();
}
