#pragma once

#include "rating/rating_window.h"
#include "rating/voice_rating.h"

#include <map>
#include <memory>

class BoothRatingDialog;
class QComboBox;
class QFrame;
class QLabel;

// What the two booth rating windows share over the rating window's
// controls: the segment list, the examinee beside each booth, their rules,
// the drawing of the rules' view and the export. Each window lays out its
// rows and then starts.
class BoothRatingForm : public RatingWindow {
    Q_OBJECT
public:
    ~BoothRatingForm() override;

    QComboBox *segCombo() const { return segCombo_; }
    QLabel *nameLabel(int item) const;
    BoothRatingDialog &rules() { return *rules_; }

    void redraw() override;

protected:
    BoothRatingForm(Console &console, BoothKind kind, const QString &name, const QString &caption);

    // The folder list of the height given, and beside it the heading of
    // the rows with the segment list over the frame of the rows.
    QFrame *makeScoreFrame(int listHeight, int frameHeight);
    // The player under its heading (returned) from top on; the progress bar
    // in its frame; the buttons Export, Scan and Close.
    QLabel *placePlayer(int top);
    QFrame *placeProgress(int top, int height, int barTop);
    void placeButtons(int top);
    // A row's button with its picture and tooltip, and a name label.
    void makeBoothItem(int item, QFrame *frame, const QString &tip);
    QLabel *makeNameLabel(int item, QFrame *frame);
    QLabel *heading(const char *key, const QString &name);
    // Loads the rules and draws them: the last step of a window's making.
    void start();

    RatingRules &ratingRules() override;

    QComboBox *segCombo_ = nullptr;

private:
    void exportClicked();
    void moveFocus(int item);

    std::unique_ptr<BoothRatingDialog> rules_;
    std::map<int, QLabel *> nameLabels_;
    bool focusListAfterDraw_ = false;
};

// The booth recordings: booths 1 to 6 with their examinees and score
// boxes, the audio source and the teacher to listen to.
class VoiceRatingForm : public BoothRatingForm {
    Q_OBJECT
public:
    explicit VoiceRatingForm(Console &console);
};

// The booths' homework: positions 1 to 10, five a column, no names.
class RoomRatingForm : public BoothRatingForm {
    Q_OBJECT
public:
    explicit RoomRatingForm(Console &console);
};
