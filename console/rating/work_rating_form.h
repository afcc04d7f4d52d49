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

    void redraw();

protected:
    void onPlay() override;
    void onStop() override;
    void onSlider(int value) override;
    void onSliderPressed() override;
    void onSliderReleased() override;
    void onItem(int item) override;
    void onScoreFocusIn(int item) override;
    void onScoreFocusOut(int item) override;
    void onScoreKeyDown(int item) override;
    void onScoreEntryEnded(int item) override;
    void onScoreEdited(int item, const QString &text) override;
    void onBackgroundClick() override;

    void done(int result) override;

private:
    void exportScores();
    void moveFocus(int box);
    template <typename F>
    void act(F rule)
    {
        rule();
        redraw();
    }

    std::unique_ptr<WorkRatingDialog> rules_;
    QListWidget *studentList_ = nullptr;
    bool unloaded_ = false;
};
