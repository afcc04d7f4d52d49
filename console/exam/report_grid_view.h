#pragma once

#include "exam/report_grid.h"

#include <QTableView>

class QAbstractTableModel;

// Shows a ReportGrid as it stands: row 0 as the headings, the cells with
// their texts, colours and alignment, the columns and rows in their widths
// and height; read-only.
class ReportGridView : public QTableView {
    Q_OBJECT
public:
    explicit ReportGridView(QWidget *parent = nullptr);
    ~ReportGridView() override;

    void setGrid(const ReportGrid &grid);
    const ReportGrid &grid() const;

private:
    class Model;
    Model *model_ = nullptr;
};
