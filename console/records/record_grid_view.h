#pragma once

#include "records/record_grid.h"

#include <QWidget>

#include <array>
#include <functional>

class Console;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The frame (EditFrame) that draws a RecordGrid: the column heads, twelve
// row-number buttons, the cells, the cursor box over one cell and the
// scroll bar at the frame's right edge. Clicks, focus changes and the
// scroll bar go to the grid; the window hands its keys over with
// handleKey and is told after every change (changed) to redraw the rest.
class RecordGridView : public QWidget {
    Q_OBJECT
public:
    RecordGridView(Console &console, const GridLayout &layout, GridTable &table, QLineEdit *tempText,
                   QWidget *parent);
    ~RecordGridView() override;

    RecordGrid &grid() { return grid_; }
    QLineEdit *cursorBox() const { return cursorText_; }
    QPushButton *noButton(int row) const { return noButtons_[size_t(row)]; }
    // Cell (r, c) is (r - 1) * columns + c.
    QLineEdit *cell(int index) const { return cells_[size_t(index)]; }

    // A key of the window (or of its focus holder, or typed into the cursor
    // box): true when the grid took it.
    bool handleKey(QKeyEvent *key, bool inCursorBox);
    // Runs an action on the grid, then redraws.
    void run(const std::function<void()> &action);
    void refresh();
    // Set while the window loads: the scroll bar's events do nothing.
    bool loading = false;
    std::function<void()> changed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect cellRect(int column, int row) const;

    Console &console_;
    RecordGrid grid_;
    QLineEdit *tempText_;
    std::array<QPushButton *, RecordGrid::Rows + 1> noButtons_{};
    std::array<QLineEdit *, RecordGrid::MaxCells + 1> cells_{};
    QLineEdit *cursorText_ = nullptr;
    QScrollBar *vScroll_ = nullptr;
    bool syncing_ = false;
};
