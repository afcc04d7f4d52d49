#include "floor_map.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

FloorMap::FloorMap()
{
    setAutoFillBackground(true);
    resize(1024, 720);
    for (int cell = 1; cell <= Cells; ++cell) {
        texts_[size_t(cell)] = QString::number(cell);
        colors_[size_t(cell)] = QColor(240, 240, 240);
    }
}

QRect FloorMap::cellRect(int cell)
{
    const int index = cell - 1;
    return QRect(28 + index % 10 * 98, 8 + index / 10 * 89, 86, 78);
}

void FloorMap::setCell(int cell, const QString &text, const QColor &color)
{
    texts_[size_t(cell)] = text;
    colors_[size_t(cell)] = color;
    update(cellRect(cell));
}

void FloorMap::paintEvent(QPaintEvent *event)
{
    ++paints;
    QPainter painter(this);
    for (int cell = 1; cell <= Cells; ++cell) {
        const QRect rect = cellRect(cell);
        if (!event->region().intersects(rect))
            continue;
        painter.fillRect(rect, colors_[size_t(cell)]);
        painter.drawText(rect, Qt::AlignCenter, texts_[size_t(cell)]);
    }
}

void runPostedEvents()
{
    for (int i = 0; i < 2; ++i)
        QApplication::processEvents();
}
