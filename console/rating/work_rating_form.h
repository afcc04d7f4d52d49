#pragma once

#include "rating/rating_window.h"

#include <memory>

class QLabel;
class QListWidget;
class WorkRatingDialog;

// The homework rating window: the folder list and the student list on the
// left, the score panel of ten works, the player and the scan progress on
// the right, the export choice and the buttons Export, Scan and Close.
class WorkRatingForm : public RatingWindow {
    Q_OBJECT
public:
    explicit WorkRatingForm(Console &console);
    ~WorkRatingForm() override;

    QListWidget *studentList() const { return studentList_; }
    WorkRatingDialog &rules() { return *rules_; }

    void redraw() override;

protected:
    RatingRules &ratingRules() override;

private:
    void exportClicked();
    void moveFocus(int box);

    std::unique_ptr<WorkRatingDialog> rules_;
    QListWidget *studentList_ = nullptr;
};
