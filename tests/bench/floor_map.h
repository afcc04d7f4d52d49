#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

// The floor of the seat map's benchmarks: a window of the seat map's size
// painting 80 cells, each one filled rectangle and one text, in the same
// ten columns and eight rows. A changed cell asks for its own rectangle.
class FloorMap : public QWidget {
public:
    static constexpr int Cells = 80;

    FloorMap();

    static QRect cellRect(int cell);
    void setCell(int cell, const QString &text, const QColor &color);

    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QString, Cells + 1> texts_;
    std::array<QColor, Cells + 1> colors_;
};

// Runs the posted events twice: a change's update, then its paint.
void runPostedEvents();
