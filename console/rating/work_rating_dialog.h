#pragma once

#include "rating/rating_rules.h"
#include "rating/rating_view.h"
#include "rating/work_rating.h"

#include <QString>
#include <QStringList>

class Console;

// What the homework rating window shows.
struct WorkRatingView {
    // The folder list's folder and whether Scan works.
    QString Folder;
    bool ScanEnabled = true;
    // The scan's progress.
    int ProgressValue = 0;
    int ProgressMax = 0;
    QStringList StudentLines;
    int SelectedLine = -1;
    WorkPanelView Panel;
    RatingPlayerView Player;
    RatingExportView Export;
};

// The homework rating window's rules: the scan of a collected class
// folder, the choice of a student and of a work, its playback (wave files
// through the console's wave recorder, MP3 through the media player), the
// score boxes and the keys. The window forwards its events here and draws
// view() after each; it moves the keyboard focus where focusTo says.
class WorkRatingDialog : public RatingRules {
public:
    WorkRatingDialog(Console &console, FocusMove focusTo);
    ~WorkRatingDialog() override;

    const WorkRatingView &view() const { return view_; }

    // The window loads and unloads.
    void load();
    void unload() override;

    // A folder of the folder list opened: a folder holding seat folders is
    // scanned at once.
    void folderClicked(const QString &path);
    void scan();
    // A line of the student list chosen.
    void studentClicked(int line);
    // Up, Down and Space of the window's keys move through the list.
    void goToNextItem(int keyCode);
    void itemClicked(int button) override;
    void updateExportState() override;

protected:
    RatingScoreBox *scoreBox(int box) override;
    RatingPlayerView &player() override { return view_.Player; }
    int scoreOwner() const override { return selectedSeat(); }
    void storeScore(int box, int seat, qint16 score) override;

private:
    void clearPanel();
    void refreshList(int seat);
    void loadItem(int button);
    void markInvalid(int button, int seat);
    int selectedSeat() const;

    WorkRatingView view_;
};
