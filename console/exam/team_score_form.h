#pragma once

#include <QDialog>

class Console;
class QPushButton;
class ReportGridView;

// The fixed-team scores: the teams of a finished quiz ranked by their
// members' average score.
class TeamScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TeamScoreForm(Console &console, QWidget *parent = nullptr);

    ReportGridView *reportGrid() const { return grid_; }
    QPushButton *setButton() const { return setButton_; }

private:
    ReportGridView *grid_ = nullptr;
    QPushButton *setButton_ = nullptr;
};
