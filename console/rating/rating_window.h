#pragma once

#include "exam/result_exports.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <map>

class Console;
class FolderListBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class RatingRules;
class ScoreBox;
struct RatingExportView;
struct RatingItemButton;
struct RatingPlayerView;
struct RatingScoreBox;

// What the three rating windows (homework, booth recordings, room
// recordings) share: the folder list, the item buttons with their score
// boxes, the player (play, stop, position slider, length and position),
// the progress bar, the export choice and the buttons Export, Scan and
// Close, and the hidden key box that takes the keys from a score box. Each
// window lays them out, forwards their events to its rules and draws the
// rules' view with the draw functions here.
class RatingWindow : public QDialog {
    Q_OBJECT
public:
    QToolButton *stopButton() const { return stopButton_; }
    QSlider *posSlider() const { return slider_; }
    QLabel *lenLabel() const { return lenLabel_; }
    QLabel *posLabel() const { return posLabel_; }
    FolderListBox *pathDir() const { return pathDir_; }
    QPushButton *scanButton() const { return scanButton_; }
    QPushButton *outButton() const { return outButton_; }
    QPushButton *setButton() const { return setButton_; }
    QRadioButton *textOption() const { return textOption_; }
    QRadioButton *excelOption() const { return excelOption_; }
    QProgressBar *progress() const { return progress_; }
    QLineEdit *tempText() const { return tempText_; }
    QPushButton *noButton(int item) const;
    ScoreBox *scoreText(int item) const;

    ExportFormat chosenFormat() const;

    void reject() override;

protected:
    RatingWindow(Console &console, const QString &name, const QString &caption, QWidget *parent);

    // The controls, made with the window; the item buttons and boxes by
    // number (the booth windows skip some numbers).
    void makeItem(int item, QWidget *parent);
    QFrame *makePlayerFrame();
    QFrame *makeProgressFrame();
    QFrame *makeOptionFrame(QWidget *parent);

    void drawPlayer(const RatingPlayerView &player);
    void drawExport(const RatingExportView &exportView);
    void drawItem(int item, const RatingItemButton &button, const RatingScoreBox &box);
    // The text option is chosen when no option is, or the spreadsheet is
    // not offered.
    void chooseTextWhenNeeded();
    // A spreadsheet export failed: the text choice from now on.
    void spreadsheetFailed();
    ExportFeedback feedback();
    void focusTempText();
    // The Export button: the save dialog offers the report's default name
    // (its kind of MakeReportFileName), then write makes the report in the
    // chosen format and says whether it was written. After a failed
    // workbook the text choice is the only one.
    void exportScores(int reportKind,
                      const std::function<bool(ExportFormat format, const ExportTarget &target,
                                               const QDateTime &now)> &write);

    // The rules behind the window, and its drawing of their view.
    virtual RatingRules &ratingRules() = 0;
    virtual void redraw() = 0;

    // The events of the shared controls, each given to the rules and the
    // window drawn again.
    void onPlay();
    void onStop();
    void onSlider(int value);
    void onSliderPressed();
    void onSliderReleased();
    void onItem(int item);
    void onScoreFocusIn(int item);
    void onScoreFocusOut(int item);
    // The first key typed in a freshly focused box replaces the old score.
    void onScoreKeyDown(int item);
    void onScoreEntryEnded(int item);
    void onScoreEdited(int item, const QString &text);
    // A click on the window, a frame or an export option: the keys go back
    // to the hidden key box.
    void onBackgroundClick();
    // A rule, then the window drawn again.
    template <typename F>
    void act(F rule)
    {
        rule();
        redraw();
    }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The rules let go of what the window held, once.
    void done(int result) override;

    Console &console_;
    FolderListBox *pathDir_ = nullptr;
    QToolButton *playButton_ = nullptr;
    QToolButton *stopButton_ = nullptr;
    QSlider *slider_ = nullptr;
    QGroupBox *lenFrame_ = nullptr;
    QGroupBox *posFrame_ = nullptr;
    QLabel *lenLabel_ = nullptr;
    QLabel *posLabel_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QRadioButton *textOption_ = nullptr;
    QRadioButton *excelOption_ = nullptr;
    QPushButton *outButton_ = nullptr;
    QPushButton *scanButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    std::map<int, QPushButton *> noButtons_;
    std::map<int, ScoreBox *> scoreBoxes_;
    bool unloaded_ = false;
};

// Where the rating exports keep their folder: RatingFolder, remembered in
// teacher column 26; the status hint "It is export the score" while one
// runs.
struct ExportPlace;
const ExportPlace &RatingExportPlace();
