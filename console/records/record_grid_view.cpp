/*
 * Builds the widgets for one RecordGrid and mirrors its state into them: head buttons, row-number
 * buttons, read-only cell line edits, a cursor line edit and a vertical scroll bar. Each user
 * event becomes a grid call wrapped in run, which calls refresh to copy the grid's fields into the
 * widgets and then the changed callback. While refresh writes to the widgets syncing_ is set, so
 * the scroll-bar, text and focus signals it sets off are not fed back into the grid.
 */
#include "records/record_grid_view.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "records/record_colors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Every row, the head row included, is this many pixels tall; row r starts at r times it.
constexpr int RowHeight = 24;
constexpr int ScrollWidth = 24;
// The scroll bar keeps this far from the frame's right edge.
constexpr int ScrollRightMargin = 6;

// Focus that moves because another window came up or went away is no
// focus change of the window's own.
bool ownFocusChange(const QFocusEvent *event)
{
    // Focus lost or gained through window activation or a popup leaves the grid's edit state
    // alone.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

QString cellStyle(const QColor &back)
{
    const QColor colour = back.isValid() ? back : QColor(Qt::white);
    return QStringLiteral("QLineEdit { background: %1; border: 1px solid #808080; }").arg(colour.name());
}

} // namespace

RecordGridView::RecordGridView(Console &console, const GridLayout &layout, GridTable &table, QLineEdit *tempText,
                               QWidget *parent)
    : QWidget(parent), console_(console), grid_(console, layout, table), tempText_(tempText)
{
    setObjectName(QStringLiteral("EditFrame"));
    const TextVariables &t = console.texts;
    for (int i = 1; i <= int(layout.heads.size()); ++i) {
        const GridHead &h = layout.heads[size_t(i - 1)];
        auto *head = new QPushButton(t.value(h.caption), this);
        head->setObjectName(QStringLiteral("HeadButton%1").arg(i));
        head->setGeometry(h.left, 0, h.width, RowHeight);
        head->setFocusPolicy(Qt::NoFocus);
        // Clicking a head gives the focus back to the window's focus holder, passing an open edit
        // through the table's leave rule.
        connect(head, &QPushButton::clicked, this, [this] { run([this] { grid_.FocusToTempText(); }); });
    }
    const int columns = layout.cellColumns();
    for (int row = 1; row <= RecordGrid::Rows; ++row) {
        auto *number = new QPushButton(this);
        number->setObjectName(QStringLiteral("NoButton%1").arg(row));
        number->setGeometry(0, RowHeight * row, layout.heads[0].width, RowHeight);
        number->setFocusPolicy(Qt::NoFocus);
        connect(number, &QPushButton::clicked, this, [this] { run([this] { grid_.FocusToTempText(); }); });
        noButtons_[size_t(row)] = number;
        for (int column = 1; column <= columns; ++column) {
            const int index = (row - 1) * columns + column;
            auto *cell = new QLineEdit(this);
            cell->setObjectName(QStringLiteral("EditText%1").arg(index));
            cell->setGeometry(cellRect(column, row));
            cell->setReadOnly(true);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setAlignment(table.rightAligned(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter);
            // The index stored here is what eventFilter hands to CellClick on a mouse release.
            cell->setProperty("cell", index);
            cell->installEventFilter(this);
            cells_[size_t(index)] = cell;
        }
    }
    cursorText_ = new QLineEdit(this);
    cursorText_->setObjectName(QStringLiteral("CursorText"));
    cursorText_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid black; }").arg(CursorCellColor.name()));
    cursorText_->hide();
    cursorText_->installEventFilter(this);
    connect(cursorText_, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited comes only from the user's typing, and the grid's text follows it except
        // during refresh.
        if (!syncing_)
            grid_.CursorText = text;
    });

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll"));
    vScroll_->setFocusPolicy(Qt::NoFocus);
    // One value per student, stepping by one for both arrows and page clicks; the range is set
    // once here from the seat count.
    vScroll_->setRange(1, grid_.seatCount());
    vScroll_->setSingleStep(1);
    vScroll_->setPageStep(1);
    connect(vScroll_, &QScrollBar::sliderMoved, this, [this](int value) {
        if (!syncing_ && !loading)
            run([&] { grid_.ScrollDragged(value); });
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // While the slider is held the drag signal does the work; the value it reaches is handled
        // once on release.
        if (!syncing_ && !loading && !vScroll_->isSliderDown())
            run([&] { grid_.ScrollChanged(value); });
    });
    connect(vScroll_, &QScrollBar::sliderReleased, this, [this] {
        if (!syncing_ && !loading)
            run([&] { grid_.ScrollChanged(vScroll_->value()); });
    });
}

RecordGridView::~RecordGridView()
{
    // The filters come off before QWidget's destructor deletes the child widgets, so no event
    // raised while they go away is filtered through this view.
    for (QLineEdit *cell : cells_)
        if (cell)
            cell->removeEventFilter(this);
    cursorText_->removeEventFilter(this);
}

QRect RecordGridView::cellRect(int column, int row) const
{
    const GridHead &h = grid_.layout().heads[size_t(column)];
    // One pixel wider and taller, shifted up and left, so neighbouring cell borders overlap: a
    // head at left 40 and width 100 gives row 2 the rectangle (39, 47, 101, 25).
    return {h.left - 1, RowHeight * row - 1, h.width + 1, RowHeight + 1};
}

void RecordGridView::run(const std::function<void()> &action)
{
    action();
    // Every action is followed by a full redraw before the window hears of it.
    refresh();
    if (changed)
        changed();
}

void RecordGridView::refresh()
{
    syncing_ = true;
    vScroll_->setGeometry(width() - ScrollWidth - ScrollRightMargin, 0, ScrollWidth, height() - 4);
    const int columns = grid_.layout().cellColumns();
    for (int row = 1; row <= RecordGrid::Rows; ++row)
        noButtons_[size_t(row)]->setText(grid_.RowNumbers[size_t(row)]);
    for (int index = 1; index <= RecordGrid::Rows * columns; ++index) {
        QLineEdit *cell = cells_[size_t(index)];
        const RecordGrid::Cell &c = grid_.Cells[size_t(index)];
        // Text and style are only set when they differ, which avoids restyling every cell on each
        // event.
        if (cell->text() != c.text)
            cell->setText(c.text);
        const QString style = cellStyle(c.back);
        if (cell->styleSheet() != style)
            cell->setStyleSheet(style);
    }
    cursorText_->setGeometry(cellRect(grid_.CursorColumn, grid_.CursorRow));
    // cells_ at index CursorColumn is row 1's cell of that column, whose alignment every row of
    // the column shares.
    cursorText_->setAlignment(cells_[size_t(grid_.CursorColumn)]->alignment());
    if (cursorText_->text() != grid_.CursorText) {
        cursorText_->setText(grid_.CursorText);
        cursorText_->end(false);
    }
    cursorText_->setVisible(grid_.CursorVisible);
    cursorText_->raise();
    vScroll_->setValue(grid_.ScrollValue);
    // Focus follows CursorFocused: into the box when an edit is open, else to the window's focus
    // holder.
    if (grid_.CursorFocused && !cursorText_->hasFocus())
        cursorText_->setFocus(Qt::OtherFocusReason);
    else if (!grid_.CursorFocused && cursorText_->hasFocus())
        tempText_->setFocus(Qt::OtherFocusReason);
    syncing_ = false;
}

bool RecordGridView::handleKey(QKeyEvent *key, bool inCursorBox)
{
    // Control counts as alone even with the keypad flag, so Control with keypad Home or End still
    // jumps.
    const bool ctrlOnly = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    bool handled = false;
    run([&] { handled = grid_.KeyDown(key->key(), ctrlOnly); });
    if (handled)
        return true;
    const QString text = key->text();
    if (inCursorBox && grid_.EditMark) {
        // Keys without a printable text, Backspace aside, go to the line edit itself.
        if (text.isEmpty() || (!text.front().isPrint() && text.front() != u'\b'))
            return false; // caret keys and Delete edit in the box
        // The table's rule sees the box's text as it now stands.
        grid_.CursorText = cursorText_->text();
        // A character the table refuses comes back as true, as if the grid had taken it; one it
        // takes returns false and is left for the box to insert.
        return !grid_.CursorKeyTaken(text.front());
    }
    if (!text.isEmpty())
        run([&] { grid_.KeyPress(text.front()); });
    return true;
}

bool RecordGridView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == cursorText_ && !syncing_ && ownFocusChange(static_cast<QFocusEvent *>(event)))
            run([this] { grid_.CursorGotFocus(); });
        break;
    case QEvent::FocusOut:
        if (watched == cursorText_ && !syncing_ && ownFocusChange(static_cast<QFocusEvent *>(event)))
            run([this] { grid_.FocusToTempText(); });
        break;
    case QEvent::MouseButtonPress:
        // A click into the cursor box edits its text as it stands.
        if (watched == cursorText_ && !grid_.EditMark && grid_.CursorVisible)
            run([this] { grid_.CursorGotFocus(); });
        break;
    case QEvent::MouseButtonRelease:
        if (const QVariant cell = watched->property("cell"); cell.isValid()) {
            // A release on a cell line edit becomes a click on the grid and is not passed on.
            run([&] { grid_.CellClick(cell.toInt()); });
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
