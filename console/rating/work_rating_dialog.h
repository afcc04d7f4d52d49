#pragma once

#include "rating/rating_view.h"
#include "rating/work_rating.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Console;
class QTimer;
class RatingPlayer;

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
class WorkRatingDialog {
public:
    // Where the keys go after a rule: the hidden key box (which ends a
    // score entry), or score box 1..10.
    using FocusMove = std::function<void(int scoreBox)>;
    static constexpr int TempText = 0;

    WorkRatingDialog(Console &console, FocusMove focusTo);
    ~WorkRatingDialog();
    WorkRatingDialog(const WorkRatingDialog &) = delete;
    WorkRatingDialog &operator=(const WorkRatingDialog &) = delete;

    const WorkRatingView &view() const { return view_; }
    // The window redraws while a scan waits between seat folders, and
    // after every poll of the playback timer.
    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    // The window loads and unloads.
    void load();
    void unload();

    // A folder of the folder list opened: a folder holding seat folders is
    // scanned at once.
    void folderClicked(const QString &path);
    void scan();
    // A line of the student list chosen.
    void studentClicked(int line);
    // Up, Down and Space of the window's keys move through the list.
    void goToNextItem(int keyCode);
    void itemClicked(int button);

    void play();
    void stop();
    void sliderChanged(int value);
    void sliderPressed();
    void sliderReleased();

    // The score boxes: focus in and out, and the text as the teacher typed
    // it. A box holding the focus gives its score before any other rule
    // moves the focus.
    void scoreFocusIn(int box);
    void scoreFocusOut(int box);
    void scoreEdited(int box, const QString &text);
    // The first key in a freshly focused box empties it: true when it did.
    bool takeFirstKey(int box);
    int focusedBox() const { return focusedBox_; }

    // Any rule that takes the keys away from a score box (the export
    // button, the format choice, a click on the window).
    void focusTemp();
    // The export controls again from the scores (after an export, which
    // may have taken the spreadsheet away).
    void updateExportState();

    // The work playing now: 0 none, else its source.
    enum Source { NoSource, WaveSource, MediaSource };
    Source source() const { return source_; }
    bool playing() const { return state_ == Playing; }
    int selectedItem() const { return selectedItem_; }

private:
    enum PlayerState { Idle = 1, Loaded, Stopped, Playing };

    void poll();
    void focusBox(int box);
    void focusBoxAfterListening();
    void clearPanel();
    void refreshList(int seat);
    void resetPlayer();
    void loadItem(int button);
    void markInvalid(int button, int seat);
    int selectedSeat() const;
    void showPosition(int second);
    void message(const QString &text);

    Console &console_;
    FocusMove focusTo_;
    std::function<void()> redraw_;
    WorkRatingView view_;
    std::unique_ptr<RatingPlayer> media_;
    std::unique_ptr<QTimer> recTimer_;

    PlayerState state_ = Idle;
    Source source_ = NoSource;
    int selectedItem_ = -1;
    bool dragResume_ = false;
    // The score box with the focus (0 none), whether its next key first
    // empties it, its text and the seat when it took the focus.
    int focusedBox_ = 0;
    bool firstKey_ = false;
    QString textAtFocus_;
    int seatAtFocus_ = 0;
};
