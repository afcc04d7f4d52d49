#pragma once

#include <QDialog>

#include <memory>

class AccSourceBrowser;
class AudioFilePlayerView;
class AudioFileSession;
class Console;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The A-B repeat points (material making, item 5): the teacher opens a
// WAV or MP3 file of the PC, listens with a position slider, marks up to
// 20 points with the A and B buttons on the selected line and sends them
// for a segment of the boxes. The points and the drive, folders and
// segment outlive the window (ab_points.h).
class ABForm : public QDialog {
    Q_OBJECT
public:
    explicit ABForm(Console &console);
    ~ABForm() override;

    AccSourceBrowser *Browser() const { return browser_; }
    AudioFilePlayerView *Player() const { return player_; }
    QListWidget *PointList() const;
    QComboBox *NoCombo() const { return noCombo_; }
    QPushButton *AButton() const;
    QPushButton *BButton() const;
    QPushButton *SendButton() const { return sendButton_; }
    QPushButton *ClearButton() const { return clearButton_; }
    QPushButton *SetButton() const { return setButton_; }

    void done(int result) override;

private:
    void buildControls();
    void setPoint(bool pointA);
    void send();
    void clearPoints();
    // One line of the point list, or all of them (row -1, the first
    // selected).
    void showPoints(int row);
    void toTempText();

    Console &console_;
    std::unique_ptr<AudioFileSession> session_;
    AccSourceBrowser *browser_ = nullptr;
    AudioFilePlayerView *player_ = nullptr;
    QComboBox *noCombo_ = nullptr;
    QPushButton *sendButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool closed_ = false;
};
