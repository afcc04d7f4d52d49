#pragma once

#include "rating/rating_rules.h"
#include "rating/voice_rating.h"

#include <QString>

class Console;

// What a booth rating window shows: its folder list's folder and Scan
// besides the rows, the segment list, the player and the export controls.
struct BoothRatingWindowView : BoothRatingView {
    QString Folder;
    bool ScanEnabled = true;
};

// The rules of the two booth rating windows (the booth recordings and the
// booths' homework): the scan of a transfer folder, the choice of a
// segment and of an item, its playback through the media player, and the
// score boxes, whose scores belong to the segment shown when they were
// typed. The window forwards its events here and draws view() after each;
// it moves the keyboard focus where focusTo says.
class BoothRatingDialog : public RatingRules {
public:
    // Besides the key box and the score boxes, the focus goes to the
    // segment list after a scan.
    static constexpr int SegmentList = -1;

    BoothRatingDialog(Console &console, BoothKind kind, FocusMove focusTo);
    ~BoothRatingDialog() override;

    BoothKind kind() const { return kind_; }
    const BoothRatingWindowView &view() const { return view_; }

    // The window opens and closes: the control PC's source is on while it
    // is open; nothing plays on after it.
    void load();
    void unload() override;

    // A folder of the folder list opened: a transfer folder (one with
    // booth folders) is scanned at once.
    void folderClicked(const QString &path);
    void scan();
    // An entry of the segment list chosen (its position).
    void segmentChosen(int index);
    void itemClicked(int item) override;
    void updateExportState() override;

protected:
    RatingScoreBox *scoreBox(int item) override;
    RatingPlayerView &player() override { return view_.Player; }
    int scoreOwner() const override { return shownSegment(); }
    void storeScore(int item, int segment, qint16 score) override;

private:
    int shownSegment() const;
    void dropCurrentItem();
    void markMissing(int item, bool tellFirst);

    BoothKind kind_;
    BoothRatingWindowView view_;
};
