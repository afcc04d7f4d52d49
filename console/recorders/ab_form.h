#pragma once

#include <QDialog>

#include "coursework/browsed_player.h"

#include <memory>

class AudioFilePlayerView;
class AudioFileSession;
class Console;
class QComboBox;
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

    AccSourceBrowser *Browser() const { return view_.browser; }
    AudioFilePlayerView *Player() const { return view_.player; }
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

    Console &console_;
    std::unique_ptr<AudioFileSession> session_;
    BrowsedPlayer view_;
    QComboBox *noCombo_ = nullptr;
    QPushButton *sendButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    bool closed_ = false;
};
