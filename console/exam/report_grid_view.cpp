/*
 * Shows a ReportGrid read-only through a private table model that holds its own copy of the grid:
 * grid row 0 feeds the horizontal header, and grid rows from 1 on become table rows from 0 on.
 * setGrid replaces that copy with a model reset, then applies the grid's font size, row and header
 * height and column widths converted from twips, and moves the current index to the grid's current
 * cell.
 */
#include "exam/report_grid_view.h"

#include "platform/twips.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>

class ReportGridView::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(const ReportGrid &grid)
    {
        beginResetModel();
        grid_ = grid;
        endResetModel();
    }
    const ReportGrid &grid() const { return grid_; }

    int rowCount(const QModelIndex &parent) const override
    {
        // One row fewer than the grid, since row 0 is the header; an empty grid gives 0 rows, not
        // -1.
        return parent.isValid() ? 0 : std::max(grid_.rows() - 1, 0);
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : grid_.columns(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Table row 0 reads grid row 1, past the heading row.
        const ReportCell &cell = grid_.cell(index.row() + 1, index.column());
        switch (role) {
        case Qt::DisplayRole: return cell.text;
        // An invalid colour gives no brush, leaving the view's own background.
        case Qt::BackgroundRole: return cell.back.isValid() ? QVariant(QBrush(cell.back)) : QVariant();
        case Qt::TextAlignmentRole: return alignment(cell);
        default: return QVariant();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QVariant();
        const ReportCell &cell = grid_.cell(0, section);
        if (role == Qt::DisplayRole)
            return cell.text;
        if (role == Qt::TextAlignmentRole)
            return alignment(cell);
        return QVariant();
    }

private:
    static QVariant alignment(const ReportCell &cell)
    {
        const Qt::Alignment horizontal = cell.align == ReportCell::Align::Left ? Qt::AlignLeft : Qt::AlignHCenter;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }

    ReportGrid grid_;
};

ReportGridView::ReportGridView(QWidget *parent) : QTableView(parent), model_(new Model(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

ReportGridView::~ReportGridView() = default;

void ReportGridView::setGrid(const ReportGrid &grid)
{
    model_->setGrid(grid);
    QFont f = font();
    f.setPointSize(grid.fontSize);
    setFont(f);
    // A grid without rows has no heading row to show.
    horizontalHeader()->setVisible(grid.rows() > 0);
    const int height = twipsToPixels(grid.rowHeight);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
    for (int c = 0; c < grid.columns(); ++c)
        setColumnWidth(c, twipsToPixels(grid.columnWidth(c)));
    // currentRow counts grid rows, so grid row 1 maps to table row 0; row 0 or a row past the end
    // leaves the current index unchanged.
    if (grid.currentRow >= 1 && grid.currentRow < grid.rows())
        setCurrentIndex(model_->index(grid.currentRow - 1, grid.currentColumn));
}

const ReportGrid &ReportGridView::grid() const
{
    return model_->grid();
}
